#pragma once

#include "ui/buttons/BaseButton.h"

namespace Engine {
class Image;
}

namespace CodeBase {

/// The button of every window. Its add-ons beside it take their timing from `Duration`.
class AdvancedButton : public BaseButton {
public:
    static void Describe(Fields<AdvancedButton>& fields);

    /// Seconds: presses take two thirds of it, the rise of a release pop one third.
    float Duration() const { return _duration; }

    /// A content check: true when the images on the button and below it that take presses are not exactly one.
    bool RaycastImageCheck() const;

protected:
    void WhenDestroyed() override;

private:
    float _duration = 0.15f;
    /// The image meant to take presses; only the content check names it.
    Ref<Engine::Image> _mainRaycastImage;
};

}  // namespace CodeBase
