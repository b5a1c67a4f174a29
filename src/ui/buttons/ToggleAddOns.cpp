/*
 * Carries a toggle's state over to its scale, to other objects, to a sprite and to its drawing
 * order. Each component finds its toggle on creation, subscribes when enabled and unsubscribes
 * when disabled. Enabling only subscribes; the work is done in the handlers when the toggle raises
 * an event.
 */
#include "ui/buttons/ToggleAddOns.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"

namespace CodeBase {

void AdvancedToggleScale::Describe(Fields<AdvancedToggleScale>& fields) {
    fields("_onScale", &AdvancedToggleScale::_onScale)("_offScale", &AdvancedToggleScale::_offScale)(
        "_pressedScale", &AdvancedToggleScale::_pressedScale);
}

void AdvancedToggleScale::WhenEnabled() {
    _advancedToggle->OnDown.Add(this, &AdvancedToggleScale::Down);
    _advancedToggle->OnFailedUp.Add(this, &AdvancedToggleScale::FailedUp);
    _advancedToggle->OnChanged.Add(this, &AdvancedToggleScale::Changed);
}

void AdvancedToggleScale::WhenDisabled() {
    if (!_advancedToggle) return;
    _advancedToggle->OnDown.Remove(this, &AdvancedToggleScale::Down);
    _advancedToggle->OnFailedUp.Remove(this, &AdvancedToggleScale::FailedUp);
    _advancedToggle->OnChanged.Remove(this, &AdvancedToggleScale::Changed);
}

// The pressed scale is a target of its own and does not multiply the on or off scale: with an on
// scale of 1.2 and a pressed scale of 0.9, the toggle goes to 0.9.
void AdvancedToggleScale::Down() {
    if (_pressedScale <= 0) return;
    Tweens().Kill();
    Tweens().Scale(Self(), _pressedScale, _advancedToggle->Duration() * 2 / 3);
}

// Goes back to the scale of the unchanged state; when presses are left alone, that is normally
// where the toggle already stands.
void AdvancedToggleScale::FailedUp() {
    Tweens().Kill();
    Tweens().Scale(Self(), StateScale(), _advancedToggle->Duration() * 2 / 3);
}

// Kills a press tween still under way, then lets OutBack run a little past the new scale before it
// settles.
void AdvancedToggleScale::Changed(bool) {
    Tweens().Kill();
    Tweens().Scale(Self(), StateScale(), _advancedToggle->Duration()).SetEase(Engine::Ease::OutBack);
}

void AdvancedToggleObjectsActivator::WhenEnabled() {
    _advancedToggle->OnChanged.Add(this, &AdvancedToggleObjectsActivator::Changed);
}

void AdvancedToggleObjectsActivator::WhenDisabled() {
    if (_advancedToggle) _advancedToggle->OnChanged.Remove(this, &AdvancedToggleObjectsActivator::Changed);
}

// The new state's objects are switched on before the others are switched off, so an object in both
// lists ends up inactive. Empty references are skipped.
void AdvancedToggleObjectsActivator::Changed(bool isOn) const {
    for (const Ref<Object>& object : isOn ? _onObjects : _offObjects) {
        if (object) object->SetActive(true);
    }
    for (const Ref<Object>& object : isOn ? _offObjects : _onObjects) {
        if (object) object->SetActive(false);
    }
}

void AdvancedToggleSpriteSwitcher::Describe(Fields<AdvancedToggleSpriteSwitcher>& fields) {
    fields("_image", &AdvancedToggleSpriteSwitcher::_image)("_onSprite", &AdvancedToggleSpriteSwitcher::_onSprite)(
        "_offSprite", &AdvancedToggleSpriteSwitcher::_offSprite);
}

void AdvancedToggleSpriteSwitcher::WhenEnabled() {
    _advancedToggle->OnChanged.Add(this, &AdvancedToggleSpriteSwitcher::Changed);
}

void AdvancedToggleSpriteSwitcher::WhenDisabled() {
    if (_advancedToggle) _advancedToggle->OnChanged.Remove(this, &AdvancedToggleSpriteSwitcher::Changed);
}

// A state without a sprite clears the image's sprite instead of keeping the other state's. The
// image itself must be set.
void AdvancedToggleSpriteSwitcher::Changed(bool isOn) const {
    const Engine::AssetRef<Engine::Texture>& sprite = isOn ? _onSprite : _offSprite;
    _image->SetSprite(sprite ? sprite.Load() : nullptr);
}

void AdvancedToggleOverrideSorting::WhenEnabled() {
    _advancedToggle->OnChanged.Add(this, &AdvancedToggleOverrideSorting::Changed);
}

void AdvancedToggleOverrideSorting::WhenDisabled() {
    if (_advancedToggle) _advancedToggle->OnChanged.Remove(this, &AdvancedToggleOverrideSorting::Changed);
}

void AdvancedToggleOverrideSorting::Changed(bool isOn) {
    Engine::Canvas* canvas = nullptr;
    // One asked to go at the end of this frame is as good as gone.
    for (Engine::Canvas* own : Self().FindAll<Engine::Canvas>()) {
        // When the toggle goes off and on within one frame, the old canvas is still found here;
        // setting it up again would be lost when it goes, so a new one is added.
        if (!own->IsPendingDestruction()) canvas = own;
    }
    if (!isOn) {
        if (canvas) canvas->DestroyComponent();
        return;
    }
    // A live canvas is used again, so repeated changes to on do not pile up canvases.
    if (!canvas) canvas = &Self().Add<Engine::Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortOrder = _sortingOrder;
}

}  // namespace CodeBase
