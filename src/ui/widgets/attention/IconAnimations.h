#pragma once

#include "common/Basics.h"
#include "engine/canvas/CanvasRect.h"

namespace CodeBase {

/// Gives an icon a shake every 1.5 s while its object is enabled. The tweens carry the icon as their id.
class UIIconShaker final : public Component {
public:
    static void Describe(Fields<UIIconShaker>& fields) {
        fields("_shakeIcon", &UIIconShaker::_shakeIcon)("_iconRect", &UIIconShaker::_iconRect)(
            "_shakePower", &UIIconShaker::_shakePower);
    }

    void PlayIconShake();
    /// Turns the icon back upright in 0.2 s.
    void StopIconShake();
    void StopIconShakeNow();

private:
    void WhenCreated() override;
    void WhenEnabled() override { PlayIconShake(); }
    void WhenDisabled() override { StopIconShake(); }

    bool _shakeIcon = false;
    Ref<Engine::CanvasRect> _iconRect;
    float _shakePower = 10;  ///< Degrees about z.
    Quat _initialIconRotation{1, 0, 0, 0};
};

/// Pops a coin icon once when told, ignoring calls while a pop is still playing. A template binds `Play` to an event.
class UIAnimateCoinIcon final : public Component {
public:
    static void Describe(Fields<UIAnimateCoinIcon>&) {}

    void Play();

private:
    Tween _continueMenuCoinIcon;
};

}  // namespace CodeBase
