#pragma once

#include <string>

#include "common/Basics.h"
#include "engine/canvas/Groups.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

ENGINE_ENUM(ProgressBarDirection, LeftToRight = 0, RightToLeft = 1, Radial = 2);

/// A bar that fills along its width or round its middle, pops when it grows, blinks, and shrinks away when hidden.
/// Its fill tweens carry the fill as their id, its pops and hides the fill's parent, its blinks its group.
class ProgressBar final : public Component {
public:
    using Direction = ProgressBarDirection;

    static void Describe(Fields<ProgressBar>& fields);

    /// Clamped to 0..1; ignored while the bar is inactive, as the animated form and the blinks are.
    void UpdateFillNow(float fill01);
    /// Not clamped, so that an overfull bar can overshoot on purpose. A radial bar starts from empty every time.
    void UpdateFillAnimated(float fill01);
    /// Fades in and out every `frequency` seconds; for `duration` seconds unless it is 0.
    void StartBlinking(float frequency, float duration);
    void StopBlinking();
    void SetColor(Color color, float duration);
    void ResetColor(float duration);
    void Show(bool now);
    void Hide(bool now);
    void SetText(std::string text);
    const std::string& Text() const;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void PrepareFill();
    void Pop();
    bool IsLive() const { return Self().IsActive(); }

    Ref<Engine::Image> fill;
    float fillTime = 1;  ///< Seconds.
    Color highlightColor{1, 0, 1, 1};
    Ref<Engine::Label> text;
    Direction direction = Direction::LeftToRight;

    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<Engine::CanvasRect> fillRect;
    Ref<Engine::CanvasRect> fillArea;
    Color initialColor = Color::White();
    bool isHidden = false;
};

}  // namespace CodeBase
