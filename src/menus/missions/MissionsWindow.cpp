/*
 * Runs the missions window: it builds the views, pays out claims, brings in successors and tracks
 * the stars towards a shop item. A claim sends the rewards flying, raises the mission's level,
 * marks the view and destroys it. The view's destruction event then reaches the generator, which
 * has the service swap the kind and, after a pause, puts a new view in the same place. Claimer and
 * generator are linked only through that event and the claimed mark, so the order of steps in a
 * claim matters. The saved progress is the state they share.
 */
#include "menus/missions/MissionsWindow.h"

#include <stdexcept>

#include "common/CurrencyExtensions.h"
#include "common/math/MathExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "core/UIWindows.h"
#include "core/configs/CurrencyConfig.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MissionsConfig.h"
#include "core/missions/IMissionsService.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Layouts.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "menus/levelend/UIEffects.h"
#include "menus/missions/MissionView.h"
#include "menus/missions/RuntimeMission.h"
#include "ui/IUIMediator.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/flying/UIFlyingItems.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {
namespace {

constexpr float AppearAnimationInterval = 0.05f;  ///< Seconds between one view's pop and the next's.
constexpr float AppearAnimationTime = 0.4f;       ///< Seconds.
constexpr float ReplacementDelay = 1;             ///< Seconds from a claim to its successor's view.

}  // namespace

void MissionsWindowGenerator::Construct(IMissionsService& missionsService, IConfigsService& configsService,
                                        IPersistentProgressService& persistentProgress) {
    _missionsService = &missionsService;
    _config = configsService.GetConfig<MissionsConfig>();
    _persistentProgress = &persistentProgress;
}

// The parent may have no layout, so `_layout` is checked wherever it is used.
void MissionsWindowGenerator::WhenCreated() { _layout = _viewsParent->Find<Engine::LayoutGroup>(); }

// The service must already hold a running mission of this kind, as the view's parts look it up
// once `Construct` announces it. A kind without a record throws before anything is instantiated.
MissionViewFacade& MissionsWindowGenerator::CreateMissionView(eMissions id) {
    const std::shared_ptr<MissionConfig> config = _config->GetConfigForMission(id);
    if (!config) throw Engine::Error("The mission {} has no record", Engine::NameOf(id));
    const int layer = _viewsParent->Layer();
    // Gives the whole view the layer of its parent, whatever the template was made with.
    Object& view = Engine::Instantiate(config->Template(), {.Parent = &*_viewsParent, .SetUp = [layer](Object& made) {
                                                                TransformExtensions::SetLayerRecursively(made, layer);
                                                            }});
    auto& facade = view.Get<MissionViewFacade>();
    facade.Construct(id);
    facade.OnDestroyed.Add(this, &MissionsWindowGenerator::ViewDestroyed);
    _createdMissionViews.emplace_back(facade);
    return facade;
}

Task<> MissionsWindowGenerator::Build() {
    if (_layout) _layout->SetEnabled(true);
    TransformExtensions::ClearChildren(*_viewsParent);
    // A copy, so the loop doesn't depend on the saved list staying unchanged while views are made.
    const std::vector<eMissions> ids = _persistentProgress->PlayerProgress().MissionsProgress.CurrentMissionsIDs;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The views pop one after another: the third waits 0.1 s and is done at 0.5 s.
        Appear(CreateMissionView(ids[i]).Self(), AppearAnimationInterval * static_cast<float>(i));
    }
    // Leaves the layout a frame to arrange the new views before it is switched off.
    co_await Engine::NextFrame();
    // From here on the views keep their places when one goes and another comes.
    if (_layout) _layout->SetEnabled(false);
}

// The view starts at scale 0, so it can't be seen during its delay. It then grows slightly too
// large, to 1.05 in 0.2 s, and settles at 1 in another 0.2 s.
void MissionsWindowGenerator::Appear(Object& view, float delay) {
    view.SetLocalScale(Vec3(0));
    Engine::Tween appear = Tweens().Sequence().SetId(*this);
    if (delay > 0) appear.AppendInterval(delay);
    appear.Append(Tweens().Scale(view, 1.05f, AppearAnimationTime / 2).SetEase(Engine::Ease::OutSine))
        .Append(Tweens().Scale(view, 1, AppearAnimationTime / 2).SetEase(Engine::Ease::InSine));
}

void MissionsWindowGenerator::ViewDestroyed(MissionViewFacade& view) {
    // A view that goes with its window leaves its mission on offer.
    if (!view.IsClaimed()) return;
    eMissions replacement = eMissions::None;
    // The slot is swapped and saved right away; only the new view waits. Closing the window during
    // the pause therefore doesn't lose the replacement.
    _missionsService->ReplaceWithNewMission(view.ID(), replacement);
    static_cast<void>(Replace(replacement, view.Self().Position()));
}

// Takes its arguments by value, because the old view they come from is gone when the wait ends.
Task<> MissionsWindowGenerator::Replace(eMissions newMission, Vec3 at) {
    co_await Engine::Seconds(ReplacementDelay);
    Object& view = CreateMissionView(newMission).Self();
    // The layout is off by now, so the view has to be put into the free place by hand.
    view.SetPosition(at);
    Appear(view, 0);
}

void MissionsWindowGenerator::WhenDestroyed() {
    for (const Ref<MissionViewFacade>& view : _createdMissionViews) {
        // Views already destroyed leave an empty reference in the list. The others must be
        // disconnected, or their destruction would call into a generator that no longer exists.
        if (view) view->OnDestroyed.Remove(this, &MissionsWindowGenerator::ViewDestroyed);
    }
    Tweens().Kill();
}

// Only stars, gems and diamonds have a point to fly to; any other currency, gold included, throws.
Vec3 MissionsWindowInfo::GetFlyToPoint(eCurrency currency) const {
    switch (currency) {
        case eCurrency::Stars: return StarIconPosition->Position();
        case eCurrency::Gems: return GemsIconPosition->Position();
        case eCurrency::Diamonds: return DiamondsIconPosition->Position();
        default: throw std::out_of_range("currency");
    }
}

void MissionViewClaimer::Construct(IMissionsService& missionsService, IPersistentProgressService& persistentProgress,
                                   IUIMediator& uiMediator, IEffectsPlayer& effects, IConfigsService& configsService) {
    _missionsService = &missionsService;
    _persistentProgress = &persistentProgress;
    _uiMediator = &uiMediator;
    _effects = &effects;
    _currencyConfig = configsService.GetConfig<CurrencyConfig>().get();
}

// The view has to sit below an object with `MissionsWindowInfo` and have a reward setter among its
// children, as a claim uses both.
void MissionViewClaimer::WhenCreated() {
    _button = &Get<AdvancedButton>();
    _facade = &Get<MissionViewFacade>();
    _info = &GetInParent<MissionsWindowInfo>();
    _rewards = &GetInChildren<MissionsViewRewardSetter>();
}

void MissionViewClaimer::WhenEnabled() { _button->OnUp.Add(this, &MissionViewClaimer::Claim); }
void MissionViewClaimer::WhenDisabled() { _button->OnUp.Remove(this, &MissionViewClaimer::Claim); }

// Pays the current level's rewards, then moves the mission on and removes the view. The rewards
// must be read before the level is raised, or the next level's would be paid.
void MissionViewClaimer::Claim() {
    const std::shared_ptr<RuntimeMission> mission = _missionsService->GetMission(_facade->ID());
    // The claimed mark stops a second release of the button from paying again before the view is
    // gone.
    if (!mission || !mission->IsCanClaimMission() || _facade->IsClaimed()) return;
    // The callbacks capture this pointer instead of the claimer, which is destroyed at the end of
    // this method while items may still be in flight.
    IPersistentProgressService* persistent = _persistentProgress;
    for (const CurrencyRewardPair& reward : mission->GetCurrentLevelConfig().Reward) {
        if (reward.Reward <= 0) continue;
        const Vec3 from = _rewards->GetIconPosition(reward.Currency);
        _uiMediator->FlyingItems().FlyWithRewardAndPayload<eCurrency>(
            CurrencyExtensions::ToUIRewardFlyingItem(reward.Currency), reward.Reward, from,
            _info->GetFlyToPoint(reward.Currency), reward.Currency,
            [persistent](int share, eCurrency currency) {
                ReactiveInt& balance = persistent->PlayerProgress().GetCurrencyData(currency);
                // The sum stops at the largest integer instead of wrapping to a negative balance.
                balance.SetValue(Engine::SaturatingAdd(balance.Value(), share));
            },
            0, [persistent](eCurrency) { persistent->SavePlayerProgress(); });
        const SingleCurrencyConfig* look = _currencyConfig ? _currencyConfig->Get(reward.Currency) : nullptr;
        // The burst starts at the reward's icon in the currency's own color, or in white when none
        // is configured.
        static_cast<void>(PlayTintedOnUI(*_info, _effects, _uiMediator, eEffects::CoinsBurst, from,
                                         look ? look->RepresentingColor : Color::White()));
    }
    // The level belongs to the saved record of the kind, so a mission drawn again later goes on
    // from here: a claim at level 4 leaves it at 5.
    ReactiveInt& level = mission->PersistentData().CurrentLevel;
    level.SetValue(Engine::SaturatingAdd(level.Value(), 1));
    _persistentProgress->SavePlayerProgress();
    _effects->Play(eEffects::MissionViewClaim, Self().Position(), Vec3(0));
    // Has to precede the destruction: `ViewDestroyed` ignores unmarked views, and the slot would
    // keep the claimed kind.
    _facade->MarkClaimed();
    Self().Destroy();
}

void ClaimMissionRewardButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }
// Listens to the button's release only while enabled; the removal below must name the same
// handler.
void ClaimMissionRewardButtonClickResponse::WhenEnabled() {
    _button->OnUp.Add(this, &ClaimMissionRewardButtonClickResponse::Clicked);
}
void ClaimMissionRewardButtonClickResponse::WhenDisabled() {
    _button->OnUp.Remove(this, &ClaimMissionRewardButtonClickResponse::Clicked);
}

void MissionsWindowStarsUpdater::Construct(IPersistentProgressService& persistentProgress,
                                           IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _config = configsService.GetConfig<MissionsConfig>();
}

// The star events report changes only, so the bar is drawn once by hand when the window starts.
void MissionsWindowStarsUpdater::WhenStarted() {
    Refresh();
    // Stars earned while the window was shut count too.
    TryUnlock();
}

void MissionsWindowStarsUpdater::WhenEnabled() {
    _persistentProgress->PlayerProgress().Stars.OnChanged.Add(this, &MissionsWindowStarsUpdater::StarsChanged);
}

void MissionsWindowStarsUpdater::WhenDisabled() {
    _persistentProgress->PlayerProgress().Stars.OnChanged.Remove(this, &MissionsWindowStarsUpdater::StarsChanged);
}

void MissionsWindowStarsUpdater::StarsChanged(int) {
    if (_starIcon) {
        // Ends a pop still running, so that stars arriving in quick succession don't leave several
        // animations scaling the same icon. The new one grows it to 1.2 in about 0.07 s and brings
        // it back to 1 in about 0.13 s.
        Tweens().Kill();
        Tweens()
            .Sequence()
            .SetId(*this)
            .Append(Tweens().Scale(*_starIcon, 1.2f, 0.2f / 3).SetEase(Engine::Ease::OutSine))
            .Append(Tweens().Scale(*_starIcon, 1, 0.4f / 3).SetEase(Engine::Ease::OutSine));
    }
    Refresh();
    TryUnlock();
}

// With a goal of 20, 5 stars fill a quarter of the bar, while 25 are shown as 20 of 20 and hide
// the reward group. A goal of 0 counts as reached. The goal must not be negative, since
// `std::clamp` needs an upper bound no lower than the lower one.
void MissionsWindowStarsUpdater::Refresh() {
    const int goal = _config->StarsUntilReward;
    const int stars = _persistentProgress->PlayerProgress().Stars.Value();
    const int shown = std::clamp(stars, 0, goal);
    _bar->SetFillNow(goal > 0 ? MathExtensions::Clamp01(static_cast<float>(shown) / static_cast<float>(goal)) : 1);
    if (_text) _text->SetText(Engine::Format("{0}/{1}", shown, goal));
    if (_rewardGroup) _rewardGroup->SetActive(stars < goal);
}

// Called at the start and on each change of the stars, so it has to be repeatable: the item's own
// unlocked flag makes every call after the first success return without saving. The stars are
// compared, not spent.
void MissionsWindowStarsUpdater::TryUnlock() {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    if (_config->StarsReward == eShopItem::None || progress.Stars.Value() < _config->StarsUntilReward) return;
    ShopItemData& item = progress.ShopItemsData.GetOrCreateNew(_config->StarsReward);
    if (item.IsUnlocked.Value()) return;
    item.IsUnlocked.SetValue(true);
    if (_rewardGroup) _rewardGroup->SetActive(false);
    _persistentProgress->SavePlayerProgress();
}

void OpenMissionsWindowButton::WhenCreated() { _button = &Get<AdvancedButton>(); }
void OpenMissionsWindowButton::WhenEnabled() { _button->OnUp.Add(this, &OpenMissionsWindowButton::Open); }
void OpenMissionsWindowButton::WhenDisabled() { _button->OnUp.Remove(this, &OpenMissionsWindowButton::Open); }
// Goes through the mediator on the button's release, so this component needs no reference to the
// window itself.
void OpenMissionsWindowButton::Open() { _uiMediator->OpenWindow(eUIWindows::Missions, false, false); }

}  // namespace CodeBase
