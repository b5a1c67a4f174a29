#pragma once

#include <vector>

#include "core/Feedback.h"
#include "engine/canvas/CanvasRect.h"
#include "ui/buttons/AdvancedButton.h"

namespace Engine {
class Glint;
}

namespace CodeBase {

class ISoundsService;
class IVibrationsService;
class UIWindow;

/// Sinks the button's face into its lip while pressed and lets it spring back up on a click.
class AdvancedButtonPress final : public Component {
public:
    static void Describe(Fields<AdvancedButtonPress>& fields) {
        fields("_height", &AdvancedButtonPress::_height)("_pressRect", &AdvancedButtonPress::_pressRect);
    }

    /// For content tools, after `_height` changed: the face goes to its new rest at once.
    void EditorOnHeightValueChanged() { PlaceAtRest(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void PlaceAtRest() const;
    void Down();
    void Up();
    void FailedUp();
    Tween MoveTo(float y, float seconds) const;

    float _height = 8;  ///< Canvas units that the face stands above its rest while up.
    Ref<Engine::CanvasRect> _pressRect;
    Ref<AdvancedButton> _advancedButton;
};

/// Shrinks the button while pressed and pops it on a click.
class AdvancedButtonScale final : public Component {
public:
    static void Describe(Fields<AdvancedButtonScale>& fields) { fields("_scale", &AdvancedButtonScale::_scale); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Down();
    void Up();
    void FailedUp();

    Vec2 _scale{0.95f, 1.05f};  ///< The pressed scale, then the pop's.
    Ref<AdvancedButton> _advancedButton;
    Ref<Engine::CanvasRect> _baseRect;
    Vec3 _initialScale{1};
};

/// Lets the glints on the button sweep only while it can be pressed.
class AdvancedButtonShinyActivator final : public Component {
public:
    static void Describe(Fields<AdvancedButtonShinyActivator>&) {}

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void SetShining(bool isShining) const;
    void ToInteractive() { SetShining(true); }
    void ToNonInteractive() { SetShining(false); }

    Ref<AdvancedButton> _advancedButton;
    std::vector<Ref<Engine::Glint>> _uiShinies;
};

/// The click's sound at the press, and the release's sound and vibration at a completed click.
class AdvancedButtonSoundsAndVibro final : public Component {
public:
    static void Describe(Fields<AdvancedButtonSoundsAndVibro>& fields);

    void Construct(ISoundsService& sounds, IVibrationsService& vibrations) {
        _soundsService = &sounds;
        _vibrationsService = &vibrations;
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Down();
    void Up();

    eSounds _downSoundID = eSounds::ButtonDefaultDown;
    eSounds _upSoundID = eSounds::ButtonDefaultUp;
    eVibrations _upVibroID = eVibrations::ButtonDefaultUp;
    ISoundsService* _soundsService = nullptr;
    IVibrationsService* _vibrationsService = nullptr;
    Ref<AdvancedButton> _advancedButton;
};

/// Closes the window that the button is in, on a click, with the window's own close unless told to close at once.
class AdvancedButtonWindowCloser final : public Component {
public:
    static void Describe(Fields<AdvancedButtonWindowCloser>& fields) {
        fields("_now", &AdvancedButtonWindowCloser::_now)("_destroy", &AdvancedButtonWindowCloser::_destroy)(
            "_playSound", &AdvancedButtonWindowCloser::_playSound);
    }

    void Construct(ISoundsService& sounds) { _soundsService = &sounds; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Up();

    bool _now = false;
    bool _destroy = true;
    bool _playSound = true;
    ISoundsService* _soundsService = nullptr;
    Ref<UIWindow> _uiWindow;
    Ref<AdvancedButton> _advancedButton;
};

}  // namespace CodeBase
