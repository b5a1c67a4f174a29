/*
 * Turns the game's analytics calls into events for two targets: HalvoAnalytics goes through the
 * static HalvoSDK calls, GAAnalytics through the Progression service of the current world. Both
 * use AnalyticsConfig to map an event id to a level status or a message, so what is sent depends
 * on configuration as well as on the call. GAAnalytics also has direct calls for levels and the
 * store that bypass that lookup. In debug mode, which is read at each call, they log before they
 * send.
 */
#include "sdk/analytics/HalvoAnalytics.h"

#include <fmt/format.h>

#include "core/configs/IConfigsService.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/World.h"
#include "sdk/HalvoSDK.h"
#include "sdk/services/OutsideServices.h"

namespace Halvoro {

using CodeBase::eAnalyticsCustomEvent;
using CodeBase::eAnalyticsProgressionEvent;
using CodeBase::eLevelStatus;

namespace {

// Looked up again on each call, so no reference is kept beyond the world it came from; a current
// world has to exist.
IProgressionAnalytics& Progression() { return *OutsideServices::Of(Engine::World::Current()).Progression; }

// Pads to four digits, so level 7 becomes Level0007 and names sort in level order up to 9999;
// 12345 stays whole as Level12345.
std::string LevelName(int levelNumber) { return fmt::format("Level{:04}", levelNumber); }

}  // namespace

HalvoAnalytics::HalvoAnalytics(CodeBase::IConfigsService& configsService, CodeBase::IRuntimeProgressService&,
                               CodeBase::IPersistentProgressService&)
    : _generalConfig(configsService.GetConfig<CodeBase::GeneralConfig>()),
      _analyticsConfig(configsService.GetConfig<CodeBase::AnalyticsConfig>()) {}

void HalvoAnalytics::SendProgressionEvent(eAnalyticsProgressionEvent id, int levelNumber, int coinsAmount) {
    // Leaves before the config lookup, so None needs no entry there.
    if (id == eAnalyticsProgressionEvent::None) return;
    const CodeBase::AnalyticsProgressionEventConfig& config = _analyticsConfig->GetProgressionEventConfig(id);
    if (_generalConfig->DebugMode()) {
        Engine::Log::Info(
            "<color=cyan>HalvoAnalytics - Send Progression Event, id = {} ({}), levelNumber = {:04}, coinsAmount = "
            "{}</color>",
            Engine::NameOf(id), config.Message, levelNumber, coinsAmount);
    }
    // The configured status decides, not the id: two ids with the status Started send the same
    // kind of event. Status None sends nothing, though the debug line above has been written.
    switch (config.Status) {
        case eLevelStatus::Started: HalvoSDK::SendLevelDataStartEvent(levelNumber, coinsAmount, ""); break;
        case eLevelStatus::CompletedWin:
            HalvoSDK::SendLevelDataCompleteEvent(LevelStatus::complete, levelNumber, LevelResult::win, false,
                                                 coinsAmount, 0);
            break;
        case eLevelStatus::Failed:
            HalvoSDK::SendLevelDataCompleteEvent(LevelStatus::fail, levelNumber, LevelResult::fail, false, coinsAmount,
                                                 0);
            break;
        // A level that ended without a win still counts as complete; the result, none instead of
        // win, tells the two apart.
        case eLevelStatus::CompletedNoWin:
            HalvoSDK::SendLevelDataCompleteEvent(LevelStatus::complete, levelNumber, LevelResult::none, false,
                                                 coinsAmount, 0);
            break;
        case eLevelStatus::None: break;
    }
}

void HalvoAnalytics::SendCustomEvent(eAnalyticsCustomEvent id) {
    if (_generalConfig->DebugMode()) {
        Engine::Log::Info("<color=cyan>HalvoAnalytics - Send Custom Event, id = {}</color>", Engine::NameOf(id));
    }
    // The store events have calls of their own and need no configured message; None ends here too.
    // Other ids leave the switch and are sent by their message.
    switch (id) {
        case eAnalyticsCustomEvent::None: return;
        case eAnalyticsCustomEvent::StoreOpen: HalvoSDK::OpenInGameStore(); return;
        case eAnalyticsCustomEvent::StoreClosed: HalvoSDK::CloseInGameStore(); return;
    }
    HalvoSDK::TrackCustomEvent(_analyticsConfig->GetCustomEventConfig(id).Message, AnalyticsProvider::GameAnalytics);
}

GAAnalytics::GAAnalytics(CodeBase::IConfigsService& configsService)
    : _generalConfig(configsService.GetConfig<CodeBase::GeneralConfig>()),
      _analyticsConfig(configsService.GetConfig<CodeBase::AnalyticsConfig>()) {}

bool GAAnalytics::IsDebug() const { return _generalConfig->DebugMode(); }

void GAAnalytics::SendProgressionEvent(eAnalyticsProgressionEvent id, int levelNumber, int) {
    const eLevelStatus status = _analyticsConfig->GetProgressionEventConfig(id).Status;
    if (IsDebug()) Engine::Log::Info("GAAnalytics - {} {}", Engine::NameOf(id), LevelName(levelNumber));
    switch (status) {
        case eLevelStatus::Started:
            Progression().AddProgressionEvent(eProgressionStatus::Start, LevelName(levelNumber));
            break;
        case eLevelStatus::Failed:
            Progression().AddProgressionEvent(eProgressionStatus::Fail, LevelName(levelNumber));
            break;
        // Both endings share one status, so a win can't be told here from a completion without
        // one, as it can in HalvoAnalytics by the result.
        case eLevelStatus::CompletedWin:
        case eLevelStatus::CompletedNoWin:
            Progression().AddProgressionEvent(eProgressionStatus::Complete, LevelName(levelNumber));
            break;
        case eLevelStatus::None: break;
    }
}

// Store ids get no special treatment here: their configured message is sent, while SendStoreOpen
// and SendStoreClosed send fixed names.
void GAAnalytics::SendCustomEvent(eAnalyticsCustomEvent id) {
    const std::string& message = _analyticsConfig->GetCustomEventConfig(id).Message;
    if (IsDebug()) Engine::Log::Info("GAAnalytics - design event {}", message);
    Progression().AddDesignEvent(message);
}

// Without a number the level is reported as Level0000, the name that SendLevelFinished(float) uses
// too, so start and end match.
void GAAnalytics::SendLevelStarted() {
    if (IsDebug()) Engine::Log::Info("GAAnalytics - level started");
    Progression().AddProgressionEvent(eProgressionStatus::Start, LevelName(0));
}

void GAAnalytics::SendLevelStarted(int levelNumber) {
    if (IsDebug()) Engine::Log::Info("GAAnalytics - level {} started", levelNumber);
    Progression().AddProgressionEvent(eProgressionStatus::Start, LevelName(levelNumber));
}

void GAAnalytics::SendLevelFinished(float score) {
    if (IsDebug()) Engine::Log::Info("GAAnalytics - level finished, score {}", score);
    Progression().AddProgressionEvent(eProgressionStatus::Complete, LevelName(0), Engine::TruncateToInt(score));
}

// Unlike the overload that takes just a score, this one can report a failure; the score is sent in
// that case too, as an integer.
void GAAnalytics::SendLevelFinished(bool isCompleted, float score, int levelNumber) {
    if (IsDebug())
        Engine::Log::Info("GAAnalytics - level {} finished, completed {}, score {}", levelNumber, isCompleted, score);
    Progression().AddProgressionEvent(isCompleted ? eProgressionStatus::Complete : eProgressionStatus::Fail,
                                      LevelName(levelNumber), Engine::TruncateToInt(score));
}

void GAAnalytics::SendStoreOpen() {
    if (IsDebug()) Engine::Log::Info("GAAnalytics - store open");
    Progression().AddDesignEvent("store_open");
}

void GAAnalytics::SendStoreClosed() {
    if (IsDebug()) Engine::Log::Info("GAAnalytics - store closed");
    Progression().AddDesignEvent("store_closed");
}

}  // namespace Halvoro
