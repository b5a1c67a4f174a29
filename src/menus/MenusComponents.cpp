/*
 * Registers the menu components with the engine's type table, so that content can refer to them by
 * name. One function does all of it, in calls grouped roughly by feature, such as daily rewards,
 * missions, the shop and the competition. `Add` takes types alone, while `AddAs` pairs a type with
 * a name given as text and is used here for types in a nested namespace. The function keeps
 * nothing itself; what it adds goes into the `types` it is handed.
 */
#include "menus/MenusComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "menus/competition/CompetitionMenuAnimations.h"
#include "menus/competition/CompetitionMenuGroups.h"
#include "menus/competition/ParticipantFacade.h"
#include "menus/competition/RaceBar.h"
#include "menus/competition/SpinRectTransformAnimation.h"
#include "menus/dailyrewards/DailyRewardCollector.h"
#include "menus/dailyrewards/DailyRewardItem.h"
#include "menus/dailyrewards/DailyRewardsButtons.h"
#include "menus/dailyrewards/DailyRewardsGenerator.h"
#include "menus/debug/DebugTools.h"
#include "menus/hud/BonusLevelGemsUpdater.h"
#include "menus/hud/HUDButtons.h"
#include "menus/hud/HUDInfo.h"
#include "menus/hud/SprintModeTexts.h"
#include "menus/hud/UICurrencyPerRunUpdater.h"
#include "menus/levelend/LevelEndButtons.h"
#include "menus/levelend/LevelRewardFlyingItemsWrapper.h"
#include "menus/levelend/MenuRewarders.h"
#include "menus/levelend/RewardTexts.h"
#include "menus/levelend/UIMenuConfettiPlayer.h"
#include "menus/levelend/UIMenuRewardButtonsAdapter.h"
#include "menus/levels/LevelElement.h"
#include "menus/levels/LevelMarkers.h"
#include "menus/levels/LevelsProgressionWindow.h"
#include "menus/loading/LoadingMenuProgressUpdater.h"
#include "menus/main/MainMenuPlayButton.h"
#include "menus/missions/MissionView.h"
#include "menus/missions/MissionsWindow.h"
#include "menus/multipliers/MultipliersBarArrow.h"
#include "menus/multipliers/MultipliersBarFacade.h"
#include "menus/multipliers/MultipliersBarPositioner.h"
#include "menus/multipliers/MultipliersBarSection.h"
#include "menus/multipliers/UIMultipliersBar.h"
#include "menus/newfeature/NewFeatureGroupUpdater.h"
#include "menus/nextskin/NextSkinProgressStageActivator.h"
#include "menus/nextskin/NextSkinProgressUpdater.h"
#include "menus/nextskin/SkinUnlockedMenu.h"
#include "menus/pluslength/PlusLengthButtonActivator.h"
#include "menus/pluslength/PlusLengthButtonTutorialWindowActivator.h"
#include "menus/pluslength/PlusLengthWindow.h"
#include "menus/pluslength/PlusLengthWindowActivator.h"
#include "menus/progress/CheckpointBarUpdater.h"
#include "menus/progress/CheckpointMarkerActivator.h"
#include "menus/progress/GameProgressBar.h"
#include "menus/progress/GameProgressBarLevelsUpdater.h"
#include "menus/progress/Marker.h"
#include "menus/rateus/StagesSwitcher.h"
#include "menus/rateus/StarsUpdater.h"
#include "menus/rateus/SubmitButtonClickResponse.h"
#include "menus/settings/ConsentButtonFacade.h"
#include "menus/settings/SettingsButtons.h"
#include "menus/shop/ShopButtons.h"
#include "menus/shop/ShopItem.h"
#include "menus/shop/ShopRandomItemUnlocker.h"
#include "menus/shop/ShopRedIndicator.h"
#include "menus/shop/ShopTutorials.h"
#include "menus/shop/ShopWindow.h"
#include "menus/shop/preview/ShopPreviewAreaLoader.h"
#include "menus/shop/preview/ShopPreviewCharactersAndStiltsUpdater.h"
#include "menus/shop/preview/ShopPreviewScene.h"
#include "menus/upgrades/LengthUpgradeTutorialWindowActivator.h"
#include "menus/upgrades/UIUpgradeButtonClickResponse.h"
#include "menus/upgrades/UIUpgradeButtonRVUpdater.h"
#include "menus/upgrades/UIUpgradeButtonUpdater.h"

namespace CodeBase {

// Run this before loading content that names these components. A new one needs its header included
// above and its type in a call here. The long include list stays in this place because the header
// only forward-declares `ComponentTypes`, which spares its callers the rest. Plain helpers stay
// out: `VideoMarkCaption`, for one, is not a `Component` but an ordinary value.
void RegisterMenusComponents(Engine::ComponentTypes& types) {
    types.Add<HUDInfo, LoadingMenuProgressUpdater, MainMenuPlayButton>();
    // This plain `Registry` is a different type from `ShopSkins::Registry` further down, which
    // goes in under a longer name so that the two stay apart.
    types.Add<Registry, DailyRewardsGenerator, DailyRewardItemFacade, DailyRewardUpdater,
              DailyRewardItemClaimedVisualsUpdater, DailyRewardItemCurrentDaySelector, DailyRewardCollector,
              ClaimButtonUpdater, DailyRewardsIndicatorActivator, OpenDailyRewardsButtonClickResponse>();
    // `NewFeatureGroupUpdater` has a header folder of its own but is registered along with the
    // missions.
    types.Add<MissionViewFacade, MissionsViewRewardSetter, MissionViewStatesSwitcher, MissionViewUpdater,
              MissionsWindowGenerator, MissionsWindowInfo, MissionViewClaimer, ClaimMissionRewardButtonClickResponse,
              MissionsWindowStarsUpdater, OpenMissionsWindowButton, NewFeatureGroupUpdater>();
    types.Add<UIMultipliersBar, MultipliersBarSection, MultipliersBarPositioner, MultipliersBarArrowMover,
              MultipliersBarSectionsHighlighter, MultipliersBarFacade, HighlightRotate>();
    types.Add<UIMenuRewardButtonsAdapter, LevelRewardFlyingItemsWrapper, CompletedMenuRewarder, FailedMenuRewarder,
              SprintModeCompletedMenuRewarder, CompletedMenuEarnedGroupUpdater, MultipliersButtonUpdater,
              NoThanksButtonUpdater, CompletedMenuContinueButtonClicker, FailedMenuRestartButton,
              UIMenuConfettiPlayer>();
    types.Add<NextSkinProgressStageActivator, NextSkinProgressUpdater, SkinUnlockedMenuUpdater,
              SkinUnlockedMenuAnimations, GetButtonClickResponse, GetButtonUpdater, SkipButtonActivator,
              SkipButtonClickResponse, SkinUnlockedMenuOpener>();
    types.Add<UICurrencyPerRunUpdater, BonusLevelGemsUpdater, RestartButtonClickResponse,
              EnterSprintModeButtonClickResponse, ExitSprintModeButtonClickResponse, CurrentDistanceTextUpdater,
              BestDistanceTextUpdater, SprintModeUIVisibilityUpdater>();
    types.Add<GameProgressBarBuilder, GameProgressBarFiller, GameProgressBarFacade, Marker, CheckpointMarkerActivator,
              GameProgressBarLevelsUpdater, CheckpointBarUpdater>();
    types.Add<MarkerLevelVisualSwitcher, MarkerLevelUpdater, MarkerBiomeCurrentUpdater, MarkerBiomeNextUpdater>();
    types.Add<SettingsButtonClickResponse, SoundButtonHandler, VibroButtonHandler, SoundButtonUpdater>();
    types.Add<StarsUpdater, SubmitButtonClickResponse, StagesSwitcher>();
    types.Add<UIUpgradeButtonUpdater, UIUpgradeButtonRVUpdater, UIUpgradeButtonClickResponse,
              LengthUpgradeTutorialWindowActivator>();
    types
        .Add<PlusLengthWindowActivator, PlusLengthWindowUpdater, PlusLengthButtonClickResponse, PlusLengthButtonUpdater,
             PlusLengthText, PlusLengthButtonActivator, PlusLengthButtonTutorialWindowActivator>();
    types.Add<ShopTabHeaderFacade, TabContentFacade, TabHeaderClickResponse, CloseShopButtonClickResponse,
              ShopEventsSender, OpenShopButtonClickResponse, OpenShopButtonActivator, ShopItemFacade,
              ShopItemAvailableFromLevelUpdater, ShopItemRVUnlockUpdater, ShopItemMissionLocker, ShopItemLocker,
              ShopItemSelector, ShopRVButtonSwitcher, UnlockRandomButtonSwitcher, ShopButtonsSwitcher,
              UnlockRandomButtonUpdater, AddRVGoldButtonUpdater, AdsUnlockButtonClickResponse,
              AddRVGoldButtonClickResponse, ShopRandomItemUnlocker, ShopRedIndicatorUpdater>();
    types.Add<ShopPreviewAreaLoader, ShopPreviewSceneVisualsSwitcher, ShopPreviewCamerasSwitcher,
              ShopPreviewCharactersAndStiltsUpdater, ShopPreviewObjectsSpawner, PreviewObjectRotator>();
    // The names carry the namespace in front because the class names alone are too common:
    // `ShopSkins.Generator` and `LevelsProgression.Generator` would otherwise both be `Generator`.
    // The text is separate from the C++ name, so renaming the type leaves it as it was, while
    // changing the text breaks content that still uses the old one.
    types.AddAs<ShopSkins::Registry>("ShopSkins.Registry");
    types.AddAs<ShopSkins::Generator>("ShopSkins.Generator");
    // Back to plain `Add`: these names are distinct without a namespace in front.
    types.Add<ShopButtonTutorialWindowActivator, ShopTutorialWindowActivator>();
    // The same pattern as for the shop skins, with a dot in place of `::`. `LevelElement` and the
    // click responses carry the prefix too, so the whole group is spelled one way in content.
    types.AddAs<LevelsProgression::Generator>("LevelsProgression.Generator");
    types.AddAs<LevelsProgression::Updater>("LevelsProgression.Updater");
    types.AddAs<LevelsProgression::LevelElement>("LevelsProgression.LevelElement");
    types.AddAs<LevelsProgression::OpenButtonClickResponse>("LevelsProgression.OpenButtonClickResponse");
    types.AddAs<LevelsProgression::PlayButtonClickResponse>("LevelsProgression.PlayButtonClickResponse");
    types.Add<ConsentButtonFacade>();
    // `CompetitionMenuFacade` fetches `CompetitionMenuAnimations` when it is created, so content
    // that uses the first needs the second as well. The facade has to be listed even though its
    // `Describe` names no fields. `SpinRectTransformAnimation` is a looser tie: the animations
    // look it up and play without the spin if it is not found.
    types.Add<ParticipantFacade, CompetitionMenuAnimations, CompetitionMenuFacade, SpinRectTransformAnimation,
              PlayerGroupUpdater, OpponentGroupUpdater, FindingOpponentGroupGenerator, CompetitionMenuPrizeUpdater>();
    types.Add<CompetitionBarVisibilityUpdater, CharacterMarkerPositioner, CompetitionCountdownPlayer>();
    // No build condition stands around the debug components, so content that names them can do so
    // in whatever build runs this function.
    types.Add<DebugLevelsSwitch, DebugTimeStopper, EnableEngineLogger, GameDebugs, GameVersionTextUpdater,
              DebugLevelTimer, DebugMenuOpenButton, FPSCounter>();
}

}  // namespace CodeBase
