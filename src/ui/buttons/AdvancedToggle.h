#pragma once

#include <vector>

#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

/// An on/off control. A click alone never switches it: its owner calls `Set` from its `OnUp` handler.
/// With `_unToggleSiblings` it is one of a group, the toggles under its parent, of which one is on at a time.
class AdvancedToggle : public AdvancedButton {
public:
    static void Describe(Fields<AdvancedToggle>& fields);

    bool IsOn() const { return _isOn; }
    /// Stores, announces, then switches the siblings off, also after `Set(false)`.
    void Set(bool value);
    /// Stores and announces, leaving the siblings alone.
    void SetImpl(bool value);
    void Toggle() { Set(!_isOn); }

    /// Switches every sibling off and announces it, whether or not it was on; only with `_unToggleSiblings`.
    void UnToggleSiblings();
    /// Looks the siblings up unless some are cached already: the toggles on the parent and on its active objects below.
    void CacheSiblings();

    Event<bool> OnChanged;

private:
    bool _unToggleSiblings = false;
    bool _isOn = false;
    std::vector<Ref<AdvancedToggle>> _siblings;
};

}  // namespace CodeBase
