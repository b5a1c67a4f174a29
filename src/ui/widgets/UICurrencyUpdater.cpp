/*
 * Follows one currency's balance from enable to disable. Enabling shows the present amount at
 * once; a later change starts a count-up from `_cachedAmount`, or is written straight out when the
 * label is not active.
 */
#include "ui/widgets/UICurrencyUpdater.h"

#include <algorithm>
#include <string>

#include "common/text/ConvertExtensions.h"
#include "core/save/PersistentProgressService.h"

namespace CodeBase {

void UICurrencyUpdater::WhenEnabled() {
    ReactiveInt& balance = _persistentProgressService->PlayerProgress().GetCurrencyData(_currency);
    balance.OnChanged.Add(this, &UICurrencyUpdater::OnBalanceChanged);
    _cachedAmount = balance.Value();
    ShowAmount(_cachedAmount);
}

void UICurrencyUpdater::WhenDisabled() {
    _persistentProgressService->PlayerProgress().GetCurrencyData(_currency).OnChanged.Remove(
        this, &UICurrencyUpdater::OnBalanceChanged);
}

void UICurrencyUpdater::OnBalanceChanged(int amount) {
    // Two count-ups would write to the same label in turn, so the old one ends first.
    _countUp.Stop();
    if (_text->IsActiveAndEnabled()) {
        _countUp = CountUp(amount);
    } else {
        ShowAmount(amount);
    }
}

Task<> UICurrencyUpdater::CountUp(int target) {
    const double start = _cachedAmount;
    float elapsed = 0;
    while (elapsed <= _animationDuration) {
        if (!_text->IsActiveAndEnabled()) {
            ShowAmount(target);
            break;
        }
        elapsed += Engine::Time().Delta();
        // From 100 to 200 in 0.15 s, an elapsed 0.05 s gives a share of 1/3 and shows 133. The
        // clamp lands a frame that overshoots on the target, and a zero duration goes there in one
        // step.
        const double share = _animationDuration > 0 ? std::clamp(elapsed / _animationDuration, 0.0f, 1.0f) : 1.0;
        ShowAmount(Engine::RoundToInt(start + share * (target - start)));
        co_await Engine::NextFrame();
    }
    _cachedAmount = target;
}

void UICurrencyUpdater::ShowAmount(int amount) {
    _text->SetText(_useAbbreviations ? ConvertExtensions::HideBigNumber(amount) : std::to_string(amount));
}

}  // namespace CodeBase
