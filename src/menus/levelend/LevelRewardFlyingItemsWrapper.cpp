/*
 * Turns a list of currency rewards into groups of flying icons and pays the balances as the icons
 * land. Launch builds one group for each reward, hands them all to the mediator's flying items,
 * then plays the sound, the vibration and a tinted burst at each starting point. Balances change
 * only in the arrival callbacks, and the save waits for the closing callback, so Launch returns
 * before anything has been paid.
 */
#include "menus/levelend/LevelRewardFlyingItemsWrapper.h"

#include <stdexcept>

#include "common/CurrencyExtensions.h"
#include "core/configs/CurrencyConfig.h"
#include "core/configs/IConfigsService.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/save/PersistentProgressService.h"
#include "menus/levelend/UIEffects.h"
#include "ui/IUIMediator.h"
#include "ui/flying/UIFlyingItems.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {
void LevelRewardFlyingItemsWrapper::Construct(IPersistentProgressService& persistentProgress,
                                              IConfigsService& configsService, IUIMediator& uiMediator,
                                              ISoundsService& sounds, IVibrationsService& vibrations,
                                              IEffectsPlayer& effectsPlayer) {
    _persistentProgress = &persistentProgress;
    // A plain pointer that owns nothing: the config has to be kept alive elsewhere for as long as
    // this component uses it.
    _currencyConfig = configsService.GetConfig<CurrencyConfig>().get();
    _uiMediator = &uiMediator;
    _sounds = &sounds;
    _vibrations = &vibrations;
    _effectsPlayer = &effectsPlayer;
}

void LevelRewardFlyingItemsWrapper::Launch(std::function<void()> callback,
                                           const std::vector<CurrencyRewardPair>& rewards) {
    std::vector<FlyingItemsGroupInfo> groups;
    bool paysAnything = false;
    for (const CurrencyRewardPair& reward : rewards) {
        // Points throws for a currency it doesn't know. That happens here, before the flight is
        // launched, so a bad list pays nothing at all.
        const auto [from, to] = Points(reward.Currency);
        // The callbacks capture these local copies and not this component, since icons may still
        // arrive after the window is gone.
        IPersistentProgressService* progress = _persistentProgress;
        IVibrationsService* vibrations = _vibrations;
        const eCurrency currency = reward.Currency;
        groups.push_back({.ItemID = CurrencyExtensions::ToUIRewardFlyingItem(currency),
                          .OverallReward = reward.Reward,
                          .From = from->Position(),
                          .To = to->Position(),
                          .ItemArrivedCallback =
                              [progress, vibrations, currency](int share) {
                                  ReactiveInt& balance = progress->PlayerProgress().GetCurrencyData(currency);
                                  // Each icon adds only its own share, so a balance of 100 shows
                                  // 103 after a share of 3. The sum saturates instead of
                                  // overflowing.
                                  balance.SetValue(Engine::SaturatingAdd(balance.Value(), share));
                                  vibrations->Trigger(eVibrations::CoinArrived);
                              },
                          .CallbackDelay = 0.25f});
        // One amount above zero is enough for the sound. The vibration and the bursts don't depend
        // on it.
        paysAnything = paysAnything || reward.Reward > 0;
    }
    IPersistentProgressService* progress = _persistentProgress;
    std::vector<Vec3> starts;
    // The groups are moved away in the call below, so their starting points are copied first, in
    // the order of the rewards; starts[i] therefore belongs to rewards[i].
    for (const FlyingItemsGroupInfo& group : groups) starts.push_back(group.From);
    _uiMediator->FlyingItems().FlyWithReward(
        [progress, callback = std::move(callback)] {
            // Saved before the callback, which may leave the state, so that the new balances are
            // stored by then.
            progress->SavePlayerProgress();
            if (callback) callback();
        },
        std::move(groups));
    if (paysAnything) _sounds->PlaySound(eSounds::CoinsCollect, 1);
    _vibrations->Trigger(eVibrations::DoReward);
    for (std::size_t i = 0; i < rewards.size(); ++i) PlayBurst(rewards[i].Currency, starts[i]);
}

std::pair<Object*, Object*> LevelRewardFlyingItemsWrapper::Points(eCurrency currency) const {
    switch (currency) {
        case eCurrency::Gold: return {&*_goldFrom, &*_goldTo};
        case eCurrency::Gems: return {&*_gemsFrom, &*_gemsTo};
        case eCurrency::Diamonds: return {&*_diamondsFrom, &*_diamondsTo};
        default: throw std::out_of_range("currency");
    }
}

void LevelRewardFlyingItemsWrapper::PlayBurst(eCurrency currency, Vec3 uiPoint) {
    const SingleCurrencyConfig* config = _currencyConfig ? _currencyConfig->Get(currency) : nullptr;
    // White stands in when there is no currency config or it has no entry for this currency.
    const Color color = config ? config->RepresentingColor : Color::White();
    static_cast<void>(PlayTintedOnUI(*this, _effectsPlayer, _uiMediator, eEffects::CoinsBurst, uiPoint, color));
}

}  // namespace CodeBase
