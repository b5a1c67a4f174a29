/*
 * Adds to the base button a duration set by content, a check of its images and the killing of its
 * tweens on destruction.
 */
#include "ui/buttons/AdvancedButton.h"

#include "engine/canvas/Image.h"

namespace CodeBase {

void AdvancedButton::Describe(Fields<AdvancedButton>& fields) {
    fields.Include<BaseButton>()("_duration", &AdvancedButton::_duration)("_mainRaycastImage",
                                                                          &AdvancedButton::_mainRaycastImage);
}

bool AdvancedButton::RaycastImageCheck() const {
    int taking = 0;
    // Hidden images count too: one visible and one hidden image that both take presses give 2,
    // hence true.
    for (const Engine::Image* image : Self().FindAllInChildren<Engine::Image>(Engine::Inactive::Include)) {
        if (image->TakesPresses) ++taking;
    }
    return taking != 1;
}

void AdvancedButton::WhenDestroyed() {
    Engine::Tweener::Kill(*this);
    Engine::Tweener::KillOn(*this);
}

}  // namespace CodeBase
