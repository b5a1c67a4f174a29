/*
 * Turns a press on a claim button into a payout. Claim checks that a reward waits, finds where it
 * flies from and to, launches the flight, then records the day as claimed and saves. The balance
 * does not grow in Claim itself but in the flight's callback, share by share, with another save
 * when the flight completes. The claimed number changes at once, and ClaimButtonUpdater listens to
 * it, so a button carrying that component refreshes as soon as a claim goes through.
 */
#include "menus/dailyrewards/DailyRewardCollector.h"

#include <algorithm>

#include "common/CurrencyExtensions.h"
#include "common/math/MathExtensions.h"
#include "common/time/DateTimeExtensions.h"
#include "core/configs/CurrencyConfig.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "menus/dailyrewards/DailyRewardItem.h"
#include "menus/dailyrewards/DailyRewardsGenerator.h"
#include "menus/dailyrewards/DailyRewardsRules.h"
#include "menus/levelend/UIEffects.h"
#include "ui/IUIMediator.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/flying/UIFlyingItems.h"

namespace CodeBase {

void DailyRewardCollector::Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                                     IRuntimeProgressService& runtimeProgress, IUIMediator& uiMediator,
                                     ISoundsService& sounds, IVibrationsService& vibrations, IEffectsPlayer& effects) {
    // Only a raw pointer is kept, here and for the currencies, so the configs must be kept alive
    // elsewhere for as long as this component uses them.
    _config = configsService.GetConfig<DailyRewardsConfig>().get();
    _currencyConfig = configsService.GetConfig<CurrencyConfig>().get();
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _uiMediator = &uiMediator;
    _sounds = &sounds;
    _vibrations = &vibrations;
    _effects = &effects;
}

void DailyRewardCollector::WhenEnabled() {
    if (_claimButton) _claimButton->OnUp.Add(this, &DailyRewardCollector::ClaimOnce);
    if (_doubleClaimButton) _doubleClaimButton->OnUp.Add(this, &DailyRewardCollector::ClaimTwice);
}

void DailyRewardCollector::WhenDisabled() {
    if (_claimButton) _claimButton->OnUp.Remove(this, &DailyRewardCollector::ClaimOnce);
    if (_doubleClaimButton) _doubleClaimButton->OnUp.Remove(this, &DailyRewardCollector::ClaimTwice);
}

// Null means that the currency has no balance to fly to, either because it is not listed or
// because its target is not assigned. Claim then stops before paying or recording anything.
Object* DailyRewardCollector::Target(eCurrency currency) const {
    switch (currency) {
        case eCurrency::Gold: return _goldTarget.Get();
        case eCurrency::Gems: return _gemsTarget.Get();
        case eCurrency::Diamonds: return _diamondsTarget.Get();
        default: return nullptr;
    }
}

void DailyRewardCollector::Claim(int times) {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    DailyRewardsData& data = progress.DailyRewardsData;
    // Asked again here: a plain claim made while the double claim's video plays must not pay a second day.
    if (!DailyRewardsRules::IsRewardWaiting(data, _runtimeProgress->PlayerProgress())) return;
    // The reward is the one after the last claimed: with 3 claimed, number 4 is looked up. The
    // early returns below leave the claimed number and date untouched, so the day is not used up.
    const RewardConfig reward = _config->GetConfig(data.LastClaimedNumber.Value() + 1);
    if (reward.RewardType != eDailyRewardType::Currency) return;
    Object* const to = Target(reward.CurrencyReward);
    if (!to) return;
    // The cell is matched by the day number the configuration derives from the claimed count, the
    // same call the cells use to find the current day.
    const int day = _config->GetCurrentDayNumber(data.LastClaimedNumber.Value());
    const auto& cells = Get<Registry>().RewardItems;
    const auto cell = std::ranges::find_if(
        cells, [day](const Ref<DailyRewardItemFacade>& each) { return each && each->DayNumber() == day; });
    // If no cell carries that day, the reward flies from this component's own position.
    const Vec3 from = cell != cells.end() ? (*cell)->Self().Position() : Self().Position();
    // An amount of 50 claimed twice gives 100; a product too large for an int stops at the limit
    // instead of wrapping.
    const int amount = Engine::SaturatingMultiply(reward.CurrencyRewardAmount, times);

    // The callbacks capture these copies and not this component, so the flight can finish paying
    // after the window is gone. The services themselves must outlive the flight.
    IPersistentProgressService* persistent = _persistentProgress;
    IVibrationsService* vibrations = _vibrations;
    const eCurrency currency = reward.CurrencyReward;
    _uiMediator->FlyingItems().FlyWithReward(
        CurrencyExtensions::ToUIRewardFlyingItem(currency), amount, from, to->Position(),
        [persistent, vibrations, currency](int share) {
            ReactiveInt& balance = persistent->PlayerProgress().GetCurrencyData(currency);
            // Each share is added to the balance as it stands on arrival, so a change made by
            // something else during the flight is kept.
            balance.SetValue(Engine::SaturatingAdd(balance.Value(), share));
            vibrations->Trigger(eVibrations::CoinArrived);
        },
        0, [persistent] { persistent->SavePlayerProgress(); });
    _sounds->PlaySound(eSounds::CoinsCollect, 1);
    _vibrations->Trigger(eVibrations::DoReward);
    const SingleCurrencyConfig* look = _currencyConfig ? _currencyConfig->Get(currency) : nullptr;
    static_cast<void>(PlayTintedOnUI(*this, _effects, _uiMediator, eEffects::CoinsBurst, from,
                                     look ? look->RepresentingColor : Color::White()));

    // The date has to be written before the number: SetValue notifies the listeners, and their
    // refresh asks whether a reward waits. In the other order they would judge the new number by
    // the old date.
    data.LastClaimedDate =
        DateTimeExtensions::ToInvariantString(_runtimeProgress->PlayerProgress().GetCurrentDateTime());
    data.LastClaimedNumber.SetValue(Engine::SaturatingAdd(data.LastClaimedNumber.Value(), 1));
    // Records the claimed day without waiting for the flight, which saves again once it is done.
    _persistentProgress->SavePlayerProgress();
}

void ClaimButtonUpdater::WhenCreated() { _button = &Get<AdvancedButton>(); }

void ClaimButtonUpdater::WhenEnabled() {
    _persistentProgress->PlayerProgress().DailyRewardsData.LastClaimedNumber.OnChanged.Add(
        this, &ClaimButtonUpdater::Claimed);
}

void ClaimButtonUpdater::WhenDisabled() {
    _persistentProgress->PlayerProgress().DailyRewardsData.LastClaimedNumber.OnChanged.Remove(
        this, &ClaimButtonUpdater::Claimed);
}

void ClaimButtonUpdater::Refresh() {
    const bool isWaiting = DailyRewardsRules::IsRewardWaiting(_persistentProgress->PlayerProgress().DailyRewardsData,
                                                              _runtimeProgress->PlayerProgress());
    // The cast gives null for a plain claim button, which then only has its interactivity set. A
    // video button is also muted while no reward waits.
    if (auto* video = dynamic_cast<AdvancedButtonRV*>(_button)) isWaiting ? video->Unmute() : video->Mute();
    _button->SetInteractivity(isWaiting);
}

}  // namespace CodeBase
