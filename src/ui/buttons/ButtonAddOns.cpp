/*
 * Gives a button its motion, glints, sounds and window closing as separate components on the same
 * object. Each looks the button up once when created, adds its handlers when enabled and removes
 * them when disabled, so an add-on that is switched off does not react. The press and scale
 * motions kill their running tweens before starting new ones, so that a quick down and up do not
 * pull the same value two ways.
 */
#include "ui/buttons/ButtonAddOns.h"

#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "engine/canvas/Effects.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {

void AdvancedButtonPress::WhenCreated() {
    _advancedButton = Get<AdvancedButton>();
    PlaceAtRest();
}

void AdvancedButtonPress::PlaceAtRest() const {
    // Only y is set to the resting height; x keeps its value from the layout.
    if (_pressRect) _pressRect->SetAnchoredPosition({_pressRect->AnchoredPosition().x, _height});
}

void AdvancedButtonPress::WhenEnabled() {
    _advancedButton->OnDown.Add(this, &AdvancedButtonPress::Down);
    _advancedButton->OnUp.Add(this, &AdvancedButtonPress::Up);
    _advancedButton->OnFailedUp.Add(this, &AdvancedButtonPress::FailedUp);
}

void AdvancedButtonPress::WhenDisabled() {
    // The button may already be gone when the add-on is disabled, and then there is nothing to
    // unsubscribe from.
    if (!_advancedButton) return;
    _advancedButton->OnDown.Remove(this, &AdvancedButtonPress::Down);
    _advancedButton->OnUp.Remove(this, &AdvancedButtonPress::Up);
    _advancedButton->OnFailedUp.Remove(this, &AdvancedButtonPress::FailedUp);
}

// Callers test _pressRect first, as it is dereferenced here.
Tween AdvancedButtonPress::MoveTo(float y, float seconds) const {
    // The lambdas hold their own Ref to the rect and not this component. They read x afresh at
    // each step, so the tween moves y alone.
    const Ref<Engine::CanvasRect> rect = _pressRect;
    return Tweens()
        .To([rect] { return rect->AnchoredPosition().y; },
            [rect](float value) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, value}); }, y, seconds)
        .SetTarget(*rect);
}

void AdvancedButtonPress::Down() {
    if (!_pressRect) return;
    Tweens().Kill();
    // Down means y = 0. At a duration of 0.15 s the move takes 0.1 s.
    MoveTo(0, _advancedButton->Duration() * 2 / 3);
}

void AdvancedButtonPress::Up() {
    if (!_pressRect) return;
    Tweens().Kill();
    const float d = _advancedButton->Duration();
    // Overshoots by a fifth, then settles. With a height of 10 and a duration of 0.15 s it rises
    // to 12 in 0.05 s and returns to 10 in 0.1 s, so the whole pop lasts one duration.
    Tweens().Sequence().Append(MoveTo(_height * 1.2f, d / 3)).Append(MoveTo(_height, d * 2 / 3));
}

void AdvancedButtonPress::FailedUp() {
    if (!_pressRect) return;
    Tweens().Kill();
    // An abandoned press goes back to rest without the overshoot, so only a real click pops.
    MoveTo(_height, _advancedButton->Duration() * 2 / 3);
}

void AdvancedButtonScale::WhenCreated() {
    _advancedButton = Get<AdvancedButton>();
    // The rect serves only as a condition: the handlers do nothing without one, while the scaling
    // itself is applied to the object.
    _baseRect = Find<Engine::CanvasRect>();
    // Read at creation, before this component starts any tween, so that Up and FailedUp return to
    // the scale of the layout and not to one caught halfway.
    _initialScale = Self().LocalScale();
}

void AdvancedButtonScale::WhenEnabled() {
    _advancedButton->OnDown.Add(this, &AdvancedButtonScale::Down);
    _advancedButton->OnUp.Add(this, &AdvancedButtonScale::Up);
    _advancedButton->OnFailedUp.Add(this, &AdvancedButtonScale::FailedUp);
}

void AdvancedButtonScale::WhenDisabled() {
    if (!_advancedButton) return;
    _advancedButton->OnDown.Remove(this, &AdvancedButtonScale::Down);
    _advancedButton->OnUp.Remove(this, &AdvancedButtonScale::Up);
    _advancedButton->OnFailedUp.Remove(this, &AdvancedButtonScale::FailedUp);
}

void AdvancedButtonScale::Down() {
    if (!_baseRect) return;
    Tweens().Kill();
    // The two parts of _scale are separate targets: x is the scale while held, y the peak of the
    // release pop.
    Tweens().Scale(Self(), _scale.x, _advancedButton->Duration() * 2 / 3);
}

void AdvancedButtonScale::Up() {
    if (!_baseRect) return;
    Tweens().Kill();
    const float d = _advancedButton->Duration();
    // Goes from wherever the press left the scale to the peak in a third of the duration, then to
    // the initial scale in the rest.
    Tweens()
        .Sequence()
        .Append(Tweens().Scale(Self(), _scale.y, d / 3))
        .Append(Tweens().Scale(Self(), _initialScale, d * 2 / 3));
}

void AdvancedButtonScale::FailedUp() {
    if (!_baseRect) return;
    Tweens().Kill();
    Tweens().Scale(Self(), _initialScale, _advancedButton->Duration() * 2 / 3);
}

void AdvancedButtonShinyActivator::WhenCreated() {
    _advancedButton = Get<AdvancedButton>();
    // Gathered once, so glints added below the button later are not switched.
    for (Engine::Glint* glint : Self().FindAllInChildren<Engine::Glint>()) _uiShinies.emplace_back(glint);
}

void AdvancedButtonShinyActivator::WhenEnabled() {
    _advancedButton->OnInteractive.Add(this, &AdvancedButtonShinyActivator::ToInteractive);
    _advancedButton->OnNonInteractive.Add(this, &AdvancedButtonShinyActivator::ToNonInteractive);
}

void AdvancedButtonShinyActivator::WhenDisabled() {
    if (!_advancedButton) return;
    _advancedButton->OnInteractive.Remove(this, &AdvancedButtonShinyActivator::ToInteractive);
    _advancedButton->OnNonInteractive.Remove(this, &AdvancedButtonShinyActivator::ToNonInteractive);
}

void AdvancedButtonShinyActivator::SetShining(bool isShining) const {
    for (const Ref<Engine::Glint>& glint : _uiShinies) {
        // A glint destroyed since the search is passed over.
        if (glint) glint->SetEnabled(isShining);
    }
}

void AdvancedButtonSoundsAndVibro::Describe(Fields<AdvancedButtonSoundsAndVibro>& fields) {
    fields("_downSoundID", &AdvancedButtonSoundsAndVibro::_downSoundID)(
        "_upSoundID", &AdvancedButtonSoundsAndVibro::_upSoundID)("_upVibroID",
                                                                 &AdvancedButtonSoundsAndVibro::_upVibroID);
}

void AdvancedButtonSoundsAndVibro::WhenCreated() { _advancedButton = Get<AdvancedButton>(); }

void AdvancedButtonSoundsAndVibro::WhenEnabled() {
    _advancedButton->OnDown.Add(this, &AdvancedButtonSoundsAndVibro::Down);
    // OnFailedUp has no handler here, so an abandoned press plays the down sound and nothing after
    // it.
    _advancedButton->OnUp.Add(this, &AdvancedButtonSoundsAndVibro::Up);
}

void AdvancedButtonSoundsAndVibro::WhenDisabled() {
    if (!_advancedButton) return;
    _advancedButton->OnDown.Remove(this, &AdvancedButtonSoundsAndVibro::Down);
    _advancedButton->OnUp.Remove(this, &AdvancedButtonSoundsAndVibro::Up);
}

void AdvancedButtonSoundsAndVibro::Down() { _soundsService->PlaySound(_downSoundID, 1); }

void AdvancedButtonSoundsAndVibro::Up() {
    _soundsService->PlaySound(_upSoundID, 1);
    _vibrationsService->Trigger(_upVibroID);
}

void AdvancedButtonWindowCloser::WhenCreated() {
    _advancedButton = Get<AdvancedButton>();
    // Up relies on this, so the button has to sit below a UIWindow.
    _uiWindow = Self().FindInParent<UIWindow>();
}

// Listens to OnUp alone, so sliding off the button before the release keeps the window open.
void AdvancedButtonWindowCloser::WhenEnabled() { _advancedButton->OnUp.Add(this, &AdvancedButtonWindowCloser::Up); }

void AdvancedButtonWindowCloser::WhenDisabled() {
    if (_advancedButton) _advancedButton->OnUp.Remove(this, &AdvancedButtonWindowCloser::Up);
}

void AdvancedButtonWindowCloser::Up() {
    _uiWindow->Close(_now, _destroy);
    // The flag silences only this sound; the window closes either way.
    if (_playSound) _soundsService->PlaySound(eSounds::CloseWindow, 1);
}

}  // namespace CodeBase
