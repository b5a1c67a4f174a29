/*
 * Ties a mission's view to its running mission. The facade stores the kind and raises
 * `OnConstructed`; the parts answer by fetching the mission from the service, subscribing to its
 * progress and drawing themselves. The announcement isn't repeated, so a part has to be enabled
 * before `Construct` runs, and one that was disabled shows nothing new until the next
 * announcement. After that each progress change redraws both the claim state and the numbers, and
 * a level change redraws the numbers as well.
 */
#include "menus/missions/MissionView.h"

#include <stdexcept>

#include "common/math/MathExtensions.h"
#include "common/text/ConvertExtensions.h"
#include "core/missions/IMissionsService.h"
#include "core/save/PersistentProgressService.h"
#include "menus/missions/RuntimeMission.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/widgets/attention/AttractAttentionAnimationBase.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"

namespace CodeBase {

// The kind is stored before the event is raised, because the parts read it back through `ID()`
// while handling it.
void MissionViewFacade::Construct(eMissions id) {
    _id = id;
    OnConstructed();
}

void MissionsViewRewardSetter::Describe(Fields<MissionsViewRewardSetter>& fields) {
    using Self = MissionsViewRewardSetter;
    fields("_goldText", &Self::_goldText)("_goldIcon", &Self::_goldIcon)("_gemsText", &Self::_gemsText)(
        "_gemsIcon", &Self::_gemsIcon)("_diamondsText", &Self::_diamondsText)("_diamondsIcon", &Self::_diamondsIcon)(
        "_starsText", &Self::_starsText)("_starsIcon", &Self::_starsIcon);
}

// Hides the groups up front because `Setup` touches only the currencies it is given; one that a
// level doesn't pay would otherwise stay visible.
void MissionsViewRewardSetter::WhenCreated() {
    // Gold keeps the state its template gives it.
    for (const Ref<Engine::Label>* text : {&_gemsText, &_diamondsText, &_starsText}) {
        if (*text) (*text)->Self().Parent()->SetActive(false);
    }
}

// Pairs each currency with its text and icon, so that both getters share one mapping and one
// failure. The slot holds references to this component's fields and must not outlive it.
MissionsViewRewardSetter::Slot MissionsViewRewardSetter::SlotOf(eCurrency currency) const {
    switch (currency) {
        case eCurrency::Gold: return {_goldText, _goldIcon};
        case eCurrency::Gems: return {_gemsText, _gemsIcon};
        case eCurrency::Diamonds: return {_diamondsText, _diamondsIcon};
        case eCurrency::Stars: return {_starsText, _starsIcon};
        default: throw std::out_of_range("currency");
    }
}

void MissionsViewRewardSetter::Setup(const std::vector<CurrencyRewardPair>& rewards) {
    for (const CurrencyRewardPair& reward : rewards) UpdateReward(reward.Currency, reward.Reward);
}

void MissionsViewRewardSetter::UpdateReward(eCurrency currency, int value) {
    Engine::Label& text = GetTextByCurrency(currency);
    text.SetText(ConvertExtensions::HideBigNumber(value));
    text.Self().Parent()->SetActive(value > 0);
}

Vec3 MissionsViewRewardSetter::GetIconPosition(eCurrency currency) const { return SlotOf(currency).Icon->Position(); }

Engine::Label& MissionsViewRewardSetter::GetTextByCurrency(eCurrency currency) const { return *SlotOf(currency).Text; }

void MissionViewPart::WhenEnabled() { Facade().OnConstructed.Add(this, &MissionViewPart::Constructed); }

void MissionViewPart::WhenDisabled() {
    Facade().OnConstructed.Remove(this, &MissionViewPart::Constructed);
    Release();
}

// Also runs with nothing followed, as on the first announcement, so both the mission and the
// followed kind may be empty here.
void MissionViewPart::Release() {
    if (_mission) _mission->OnProgressChanged.Remove(this, &MissionViewPart::ProgressChanged);
    Unfollow();
    _mission.reset();
}

void MissionViewPart::Constructed() {
    // Drops the former mission first; otherwise a second announcement would leave this part
    // listening to two missions.
    Release();
    _mission = _missionsService->GetMission(Facade().ID());
    _mission->OnProgressChanged.Add(this, &MissionViewPart::ProgressChanged);
    Follow();
    // The events report later changes only, so the present state is drawn by hand.
    Refresh();
}

void MissionViewStatesSwitcher::WhenCreated() {
    _button = &Get<AdvancedButton>();
    // Searches inactive children too, as the animation may sit in a group that is hidden at this
    // moment. It may also be missing, which `Refresh` allows for.
    _attention = Self().FindInChildren<AttractAttentionAnimationBase>(Engine::Inactive::Include);
}

void MissionViewStatesSwitcher::Refresh() {
    const bool isClaimable = _mission->IsCanClaimMission();
    _button->SetInteractivity(isClaimable);
    _progressGroup->SetActive(!isClaimable);
    _claimGroup->SetActive(isClaimable);
    if (_claimHighlight) _claimHighlight->SetActive(isClaimable);
    if (!_attention) return;
    isClaimable ? _attention->Play() : _attention->Stop();
}

void MissionViewUpdater::Follow() {
    // Remembers the kind subscribed to: when the view is told another one, the facade already
    // returns the new kind by the time `Unfollow` runs, and the handler would be removed from the
    // wrong record.
    _followed = Facade().ID();
    _persistentProgress->PlayerProgress().MissionsProgress.GetOrCreateNew(_followed).CurrentLevel.OnChanged.Add(
        this, &MissionViewUpdater::LevelChanged);
}

void MissionViewUpdater::Unfollow() {
    if (_followed == eMissions::None) return;
    _persistentProgress->PlayerProgress().MissionsProgress.GetOrCreateNew(_followed).CurrentLevel.OnChanged.Remove(
        this, &MissionViewUpdater::LevelChanged);
    _followed = eMissions::None;
}

// Goals are overall totals, while the view counts within the level. With a previous goal of 10, a
// current goal of 30 and a progress of 15, the span is 20, the bar stands at 0.25 and the text
// gets 5 and 20. Only the bar is clamped: a progress of 35 fills it, and the text gets 25 and 20.
void MissionViewUpdater::Refresh() {
    const MissionLevelConfig level = _mission->GetCurrentLevelConfig();
    _description->SetText(Engine::Format(_mission->Config().Description(), level.Goal));
    _rewardSetter->Setup(level.Reward);
    float current = 0, previous = 0;
    _mission->GetCurrentAndPreviousOverallGoal(current, previous);
    const float progress = static_cast<float>(_mission->GetCurrentOverallProgress());
    const float span = current - previous;
    // A level with nothing to count is done: its bar is full.
    _progressBar->SetFillNow(span > 0 ? MathExtensions::Clamp01((progress - previous) / span) : 1);
    _progressText->SetText(Engine::Format("{0}/{1}", progress - previous, span));
}

}  // namespace CodeBase
