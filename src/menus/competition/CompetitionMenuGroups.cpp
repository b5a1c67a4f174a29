/*
 * Fills the competition window once, as each component starts, and does not listen for later
 * changes. The player's and the opponent's updaters read progress, look up a portrait by item
 * through IconOf, and hand the results to the ParticipantFacade on their own object. The generator
 * feeds rows it instantiates from a template in the same way, but with random picks. The prize
 * updater goes from the current level number to a competition level and shows what that level
 * pays. Construct must come before WhenStarted, which dereferences the services stored there.
 */
#include "menus/competition/CompetitionMenuGroups.h"

#include "common/ShopTab.h"
#include "common/random/RandomExtensions.h"
#include "common/text/ConvertExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/configs/PresentationConfigs.h"
#include "core/configs/ShopConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Label.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "menus/competition/ParticipantFacade.h"

namespace CodeBase {

namespace {

/// The item's square portrait; null when the item or its portrait is missing.
std::shared_ptr<const Engine::Texture> IconOf(IConfigsService& configs, eShopItem item) {
    for (const std::shared_ptr<ItemConfig>& config : configs.GetConfigs<ItemConfig>()) {
        // The first config with this UID settles the search: if it has no portrait the answer is
        // null, and later entries are not tried.
        if (config->UID == item) return config->IconSquare ? config->IconSquare.Load() : nullptr;
    }
    return nullptr;
}

}  // namespace

void PlayerGroupUpdater::Construct(IConfigsService& configsService,
                                   IPersistentProgressService& persistentProgressService) {
    _configsService = &configsService;
    _persistentProgressService = &persistentProgressService;
}

void PlayerGroupUpdater::WhenStarted() {
    ParticipantFacade& row = Get<ParticipantFacade>();
    const eShopItem chosen =
        _persistentProgressService->PlayerProgress().ShopItemsData.ChosenItems().Get(eShopTab::Characters);
    // An item without a config or a portrait arrives here as null, and the row still gets its
    // name.
    row.SetIcon(IconOf(*_configsService, chosen));
    row.SetName("YOU");
}

void OpponentGroupUpdater::Construct(IConfigsService& configsService, IRuntimeProgressService& runtimeProgressService) {
    _configsService = &configsService;
    _runtimeProgressService = &runtimeProgressService;
}

void OpponentGroupUpdater::WhenStarted() {
    const std::shared_ptr<BotRuntimeData>& opponent =
        _runtimeProgressService->PlayerProgress().CurrentOpponentData.Value();
    // Off a race the in-level interface has no opponent, and its marker stays hidden.
    if (!opponent) return;
    ParticipantFacade& row = Get<ParticipantFacade>();
    row.SetIcon(IconOf(*_configsService, opponent->CharacterSkinID));
    row.SetFlag(opponent->Flag);
    row.SetName(opponent->Name);
}

void FindingOpponentGroupGenerator::WhenStarted() {
    if (!_content) return;
    // Rows already in the list go first, so the generated ones do not mix with them. This happens
    // before the template check, so the list is cleared even when that check throws.
    TransformExtensions::ClearChildren(*_content);
    const auto competition = _configsService->GetConfig<CompetitionConfig>();
    const auto characters = _configsService->GetConfig<CharacterConfig>();
    const auto names = _configsService->GetConfig<NamesConfig>();
    const auto flags = _configsService->GetConfig<FlagsConfig>();
    // Checked ahead of the loop, so a missing template is reported even when the row count is
    // zero.
    if (!competition || !competition->BotUIGroupTemplate) {
        throw Engine::Error("the competition configuration names no template for an opponent's row");
    }
    for (int i = 0; i < _opponentsGroupsCount; ++i) {
        Object& made = Engine::Instantiate(competition->BotUIGroupTemplate, {.Parent = _content.Get()});
        ParticipantFacade* row = made.Find<ParticipantFacade>();
        if (!row) throw Engine::Error("an opponent's row has no participant on its root");
        // Portrait, nickname and flag are separate draws: they are not matched to one another, and
        // nothing here keeps two rows from showing the same one.
        row->SetIcon(IconOf(*_configsService, RandomExtensions::Random(characters->Bots).ItemID));
        row->SetName(RandomExtensions::Random(names->Nicknames));
        row->SetFlag(RandomExtensions::Random(flags->Flags).Load());
    }
}

void CompetitionMenuPrizeUpdater::Construct(IConfigsService& configsService,
                                            IPersistentProgressService& persistentProgressService) {
    _configsService = &configsService;
    _persistentProgressService = &persistentProgressService;
}

void CompetitionMenuPrizeUpdater::WhenStarted() {
    const int level = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    // Prizes are looked up by this count of competition levels, not by the level number itself.
    const int count = _configsService->GetConfig<LevelsConfig>()->GetCompetitionLevelsCountUntilLevel(level);
    const CompetitionLevelConfig& prize = _configsService->GetConfig<CompetitionConfig>()->GetLevelCyclic(count);
    // A group is shown for a strictly positive amount: a prize of 50 gems and 0 diamonds shows the
    // gems and hides the diamonds. The texts below are set either way, and each widget may be left
    // unassigned on its own.
    if (_diamondsGroup) _diamondsGroup->SetActive(prize.PrizeDiamonds > 0);
    if (_gemsGroup) _gemsGroup->SetActive(prize.PrizeGems > 0);
    if (_gemsText) _gemsText->SetText(ConvertExtensions::HideBigNumber(prize.PrizeGems));
    if (_diamondsText) _diamondsText->SetText(ConvertExtensions::HideBigNumber(prize.PrizeDiamonds));
}

}  // namespace CodeBase
