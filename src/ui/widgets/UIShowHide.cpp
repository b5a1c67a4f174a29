/*
 * Fades a canvas group by tweening its alpha. `_isShown` flips at the start of a fade, not at its
 * end, so an opposite call in mid-fade is accepted and goes on from the alpha reached.
 */
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

void UIShowHide::WhenStarted() {
    if (_showOnStart) {
        ShowNow();
    } else if (_hideOnStart) {
        // Called directly because `_isShown` starts false, and `Hide(true)` would return before
        // touching the group.
        HideNow();
    }
}

void UIShowHide::Show(bool now) {
    if (_isShown) return;
    if (now) return ShowNow();
    _isShown = true;
    // Ends a running hide, which would write the same alpha.
    Tweens().Kill();
    Engine::CanvasGroup& group = Group();
    Tweens()
        .To([&group] { return group.Alpha; }, [&group](float alpha) { group.Alpha = alpha; }, 1.0f, _showDuration)
        .SetTarget(group)
        .SetUnscaled(_unscaledTime)
        .OnComplete([&group] { group.BlocksPointers = true; });
}

void UIShowHide::Hide(bool now) {
    if (!_isShown) return;
    if (now) return HideNow();
    _isShown = false;
    // Also drops the completion callback of an unfinished show, which would turn `BlocksPointers`
    // back on after it is cleared below.
    Tweens().Kill();
    Engine::CanvasGroup& group = Group();
    group.BlocksPointers = false;
    Tweens()
        .To([&group] { return group.Alpha; }, [&group](float alpha) { group.Alpha = alpha; }, 0.0f, _hideDuration)
        .SetTarget(group)
        .SetUnscaled(_unscaledTime);
}

void UIShowHide::ShowNow() {
    _isShown = true;
    Tweens().Kill();
    Group().Alpha = 1;
    Group().BlocksPointers = true;
}

void UIShowHide::HideNow() {
    _isShown = false;
    Tweens().Kill();
    Group().Alpha = 0;
    Group().BlocksPointers = false;
}

Engine::CanvasGroup& UIShowHide::Group() {
    if (!_canvasGroup) _canvasGroup = Get<Engine::CanvasGroup>();
    return *_canvasGroup;
}

}  // namespace CodeBase
