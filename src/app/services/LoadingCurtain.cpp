/*
 * Shows and hides the curtain by moving one canvas group's opacity, at once or over several
 * frames. A new request stops the running fade first, so two fades don't write the opacity in
 * turn. A callback, where given, runs after the last step.
 */
#include "app/services/LoadingCurtain.h"

#include <algorithm>

#include "engine/canvas/Groups.h"
#include "engine/scene/World.h"

namespace CodeBase {

void LoadingCurtain::WhenCreated() { _canvasGroup = &GetInChildren<Engine::CanvasGroup>(); }

void LoadingCurtain::Show(bool now) {
    StopFade();
    if (now) {
        SetOpacity(1);
    } else {
        Fade(1, {});
    }
}

void LoadingCurtain::Show(Callback callback) {
    StopFade();
    Fade(1, std::move(callback));
}

void LoadingCurtain::Hide(bool now) {
    StopFade();
    if (now) {
        SetOpacity(0);
    } else {
        Fade(0, {});
    }
}

void LoadingCurtain::Hide(Callback callback) {
    StopFade();
    Fade(0, std::move(callback));
}

void LoadingCurtain::Fade(float to, Callback callback) { _fadeCor = FadeCor(to, std::move(callback)); }

float LoadingCurtain::Opacity() const { return _canvasGroup->Alpha; }

void LoadingCurtain::SetOpacity(float opacity) {
    _canvasGroup->Alpha = opacity;
    // A clear curtain must not swallow the presses meant for the level and the menus.
    _canvasGroup->BlocksPointers = opacity > 0;
}

Engine::Task<> LoadingCurtain::FadeCor(float to, Callback callback) {
    // Fading from the present opacity avoids a jump when an earlier fade was cut short.
    const float start = Opacity();
    float elapsed = 0;
    while (elapsed <= _time) {
        elapsed += Engine::World::Current().FrameClock().Delta();
        // From 1 to 0 with _time 0.5, 0.25 elapsed gives 0.5. The last step passes _time and is
        // clamped to 1, so the target is reached; a zero _time gets there in one step.
        const float progress = _time > 0 ? std::clamp(elapsed / _time, 0.0f, 1.0f) : 1.0f;
        SetOpacity(start + (to - start) * progress);
        co_await Engine::NextFrame();
    }
    if (callback) callback();
}

}  // namespace CodeBase
