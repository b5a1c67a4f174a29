#pragma once

#include <string>

#include "common/Basics.h"
#include "common/Currency.h"

namespace Engine {
class Label;
}

namespace CodeBase {

class IRuntimeProgressService;
class UIShowHide;

/// The gems or diamonds picked up in this run, written into its label's own text ("{0}"); the counter fades in
/// with the first one and out again when the run's count is back to none.
class UICurrencyPerRunUpdater final : public Component {
public:
    static void Describe(Fields<UICurrencyPerRunUpdater>& fields) {
        fields("_currency", &UICurrencyPerRunUpdater::_currency);
    }
    void Validate(const Engine::JsonReader& source) const;

    void Construct(IRuntimeProgressService& runtimeProgressService) {
        _runtimeProgressService = &runtimeProgressService;
    }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Show(int count);

    eCurrency _currency = eCurrency::Gems;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    Ref<Engine::Label> _text;
    UIShowHide* _uiShowHide = nullptr;
    std::string _initialText;
};

}  // namespace CodeBase
