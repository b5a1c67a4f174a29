/*
 * Reads and checks the general and competition settings, and holds the logic that goes beyond
 * plain storage. Validate refuses negative amounts and delays and an empty prize list;
 * GetLevelCyclic depends on the latter, as it divides by the list's length. The debug switch is
 * filtered by build type, and analytics entries are put into text here.
 */
#include "core/configs/GameConfigs.h"

namespace CodeBase {

void GeneralConfig::Describe(Engine::Fields<GeneralConfig>& fields) {
    fields("GameFancyName", &GeneralConfig::GameFancyName)("InitialCurrencyGold", &GeneralConfig::InitialCurrencyGold)(
        "InitialCurrencyGems", &GeneralConfig::InitialCurrencyGems)("InitialCurrencyDiamonds",
                                                                    &GeneralConfig::InitialCurrencyDiamonds)(
        "OpenCompletedWindowDelay", &GeneralConfig::OpenCompletedWindowDelay)("CoinsLauncherCoinsLimit",
                                                                              &GeneralConfig::CoinsLauncherCoinsLimit)(
        "ResetStateCurtainOnDuration", &GeneralConfig::ResetStateCurtainOnDuration)(
        "_debugMode", &GeneralConfig::_debugMode)("GroundLayer", &GeneralConfig::GroundLayer)(
        "GroundMovingLayer", &GeneralConfig::GroundMovingLayer)("GroundFailLayer", &GeneralConfig::GroundFailLayer);
}

// The name, the debug switch and the three ground masks are accepted as they come.
void GeneralConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(InitialCurrencyGold >= 0, "InitialCurrencyGold", "must not be negative");
    source.Require(InitialCurrencyGems >= 0, "InitialCurrencyGems", "must not be negative");
    source.Require(InitialCurrencyDiamonds >= 0, "InitialCurrencyDiamonds", "must not be negative");
    source.Require(OpenCompletedWindowDelay >= 0, "OpenCompletedWindowDelay", "must not be negative");
    source.Require(CoinsLauncherCoinsLimit >= 1, "CoinsLauncherCoinsLimit", "must be at least 1");
    source.Require(ResetStateCurtainOnDuration >= 0, "ResetStateCurtainOnDuration", "must not be negative");
}

bool GeneralConfig::DebugMode() const {
#ifdef NDEBUG
    // With NDEBUG defined, a true _debugMode in the file has no effect.
    return false;
#else
    return _debugMode;
#endif
}

void CompetitionConfig::Describe(Engine::Fields<CompetitionConfig>& fields) {
    fields("CompetitionLevelsConfigs", &CompetitionConfig::CompetitionLevelsConfigs)(
        "BotsStepsDelay", &CompetitionConfig::BotsStepsDelay)("BotUIGroupTemplate",
                                                              &CompetitionConfig::BotUIGroupTemplate)(
        "BotMovementDelay", &CompetitionConfig::BotMovementDelay)("DebugBot", &CompetitionConfig::DebugBot);
}

void CompetitionConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(!CompetitionLevelsConfigs.empty(), "CompetitionLevelsConfigs", "must hold at least one prize");
    // {0, 1} passes, while {2, 1} and {-1, 1} fail. The upper end needs no sign check of its own,
    // being at least x.
    source.Require(BotsStepsDelay.x >= 0 && BotsStepsDelay.x <= BotsStepsDelay.y, "BotsStepsDelay",
                   "must run from a least to a most delay, neither negative");
    source.Require(BotMovementDelay >= 0, "BotMovementDelay", "must not be negative");
}

// Turns the number into an index from 0 and wraps it. With 3 prizes, number 3 gives 2 and number 4
// gives 3 % 3 = 0, the first again. The remainder keeps the sign of its left side, so number 0
// gives -1, which becomes 2, the last prize.
const CompetitionLevelConfig& CompetitionConfig::GetLevelCyclic(int number) const {
    const int count = static_cast<int>(CompetitionLevelsConfigs.size());
    const int rest = (number - 1) % count;
    return CompetitionLevelsConfigs[static_cast<std::size_t>(rest < 0 ? rest + count : rest)];
}

std::string AnalyticsProgressionEventConfig::ToString() const {
    // An empty message is left out together with its separator, so the text is then the status
    // alone.
    std::string text = "Status = " + Engine::NameOf(Status);
    if (!Message.empty()) text += ", Message = " + Message;
    return text;
}

}  // namespace CodeBase
