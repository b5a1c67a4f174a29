#pragma once

#include "common/Basics.h"
#include "common/Currency.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

class IPersistentProgressService;

/// Shows a balance of the saved progress and counts up to each new one, ending on the exact amount.
class UICurrencyUpdater final : public Component {
public:
    static void Describe(Fields<UICurrencyUpdater>& fields) {
        fields("_currency", &UICurrencyUpdater::_currency)(
            "_animationDuration", &UICurrencyUpdater::_animationDuration)("_useAbbreviations",
                                                                          &UICurrencyUpdater::_useAbbreviations);
    }

    void Construct(IPersistentProgressService& persistentProgressService) {
        _persistentProgressService = &persistentProgressService;
    }

private:
    void WhenCreated() override { _text = GetInChildren<Engine::Label>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnBalanceChanged(int amount);
    /// A count-up replaced before its end leaves the cached amount where it began, so the next starts there.
    Task<> CountUp(int target);
    void ShowAmount(int amount);

    eCurrency _currency = eCurrency::Gold;
    float _animationDuration = 0.15f;  ///< Seconds of game time.
    bool _useAbbreviations = false;
    IPersistentProgressService* _persistentProgressService = nullptr;
    Ref<Engine::Label> _text;
    int _cachedAmount = 0;
    Task<> _countUp;
};

}  // namespace CodeBase
