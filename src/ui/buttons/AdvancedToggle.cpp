/*
 * Switches a toggle and, in a group, its siblings. Siblings are switched through SetImpl and not
 * Set, so turning one off does not spread back through the group.
 */
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {

void AdvancedToggle::Describe(Fields<AdvancedToggle>& fields) {
    fields.Include<AdvancedButton>()("_unToggleSiblings", &AdvancedToggle::_unToggleSiblings)(
        "_isOn", &AdvancedToggle::_isOn)("_siblings", &AdvancedToggle::_siblings);
}

void AdvancedToggle::Set(bool value) {
    SetImpl(value);
    UnToggleSiblings();
}

void AdvancedToggle::SetImpl(bool value) {
    _isOn = value;
    OnChanged(value);
}

void AdvancedToggle::UnToggleSiblings() {
    if (!_unToggleSiblings) return;
    CacheSiblings();
    for (const Ref<AdvancedToggle>& sibling : _siblings) {
        if (sibling) sibling->SetImpl(false);
    }
}

void AdvancedToggle::CacheSiblings() {
    // A list given by content or found earlier is kept. If no sibling was found, the list stays
    // empty and the next call searches again.
    if (!_siblings.empty()) return;
    const Object* parent = Self().Parent();
    if (!parent) return;
    for (AdvancedToggle* toggle : parent->FindAllInChildren<AdvancedToggle>()) {
        if (toggle != this) _siblings.emplace_back(toggle);
    }
}

}  // namespace CodeBase
