#pragma once

#include "common/Basics.h"
#include "engine/canvas/Groups.h"

namespace CodeBase {

/// Fades a group in and out. A shown group blocks presses only once it has fully appeared; a hidden one lets them
/// through from the moment it starts to fade.
class UIShowHide final : public Component {
public:
    static void Describe(Fields<UIShowHide>& fields) {
        fields("_showOnStart", &UIShowHide::_showOnStart)("_hideOnStart", &UIShowHide::_hideOnStart)(
            "_showDuration", &UIShowHide::_showDuration)("_hideDuration", &UIShowHide::_hideDuration)(
            "_unscaledTime", &UIShowHide::_unscaledTime);
    }

    /// Nothing while shown, even with `now`.
    void Show(bool now);
    /// Nothing while hidden.
    void Hide(bool now);
    bool IsShown() const { return _isShown; }

private:
    void WhenCreated() override { Group(); }
    void WhenStarted() override;
    void ShowNow();
    void HideNow();
    /// Taken at creation, or at the first call before it.
    Engine::CanvasGroup& Group();

    bool _showOnStart = false;
    bool _hideOnStart = false;
    float _showDuration = 0.2f;  ///< Seconds.
    float _hideDuration = 0.15f;
    /// Fades on real time, for a panel that must appear while the game is paused.
    bool _unscaledTime = false;
    Ref<Engine::CanvasGroup> _canvasGroup;
    bool _isShown = false;
};

}  // namespace CodeBase
