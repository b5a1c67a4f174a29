#pragma once

#include <functional>

#include "common/Basics.h"
#include "engine/canvas/Groups.h"

namespace CodeBase {

/// Moves the rating window between its stars and its thanks. The window opens on the stars as authored.
class StagesSwitcher final : public Component {
public:
    static void Describe(Fields<StagesSwitcher>& fields) {
        fields("_starsContent", &StagesSwitcher::_starsContent)("_thanksContent", &StagesSwitcher::_thanksContent);
    }

    /// Fades the stars out and the thanks in with a pop; `callback`, when given, runs half a second after.
    void ToThanksStage(std::function<void()> callback);
    void ToStarsStage();

private:
    void WhenDisabled() override { Tweens().Kill(); }
    Tween Fade(Engine::CanvasGroup& group, float to, float duration) const;

    Ref<Engine::CanvasGroup> _starsContent;
    Ref<Engine::CanvasGroup> _thanksContent;
};

}  // namespace CodeBase
