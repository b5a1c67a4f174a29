#pragma once

#include "common/Basics.h"

namespace CodeBase {

class AdvancedButton;
class IPersistentProgressService;

/// Tells what a button costs in gems.
class IUIButtonGoldInfoHolder {
public:
    virtual ~IUIButtonGoldInfoHolder() = default;
    virtual int GoldPrice() const = 0;
};

/// Keeps a button pressable only while the gems balance pays its price, which a holder on the button or above it
/// gives.
class UIButtonInteractivityUpdater final : public Component {
public:
    static void Describe(Fields<UIButtonInteractivityUpdater>&) {}

    void Construct(IPersistentProgressService& persistentProgressService) {
        _persistentProgressService = &persistentProgressService;
    }

private:
    void WhenCreated() override;
    void EveryFrame() override;

    IPersistentProgressService* _persistentProgressService = nullptr;
    Ref<Component> _goldInfoHolder;  ///< The component that is the holder.
    Ref<AdvancedButton> _button;
};

}  // namespace CodeBase
