/*
 * Draws a bar by moving one anchor of the fill rectangle, or by the fill amount of a radial image,
 * and animates its scale, transparency and colour. Three ids keep tweens apart: the fill image for
 * the fill, `fillArea` for the pop and the shrink of a hide, and the canvas group for blinking.
 * One kind can so be killed without touching the others.
 */
#include "ui/widgets/progress/ProgressBar.h"

#include <algorithm>

namespace CodeBase {

using Engine::Ease;
using Engine::Tweener;

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields("fill", &ProgressBar::fill)("fillTime", &ProgressBar::fillTime)(
        "highlightColor", &ProgressBar::highlightColor)("text", &ProgressBar::text)("direction",
                                                                                    &ProgressBar::direction);
}

void ProgressBar::WhenCreated() {
    canvasGroup = Get<Engine::CanvasGroup>();
    fillRect = *fill;
    // The scale tweens act on the bar itself and use this rectangle only as their id.
    if (Object* parent = fill->Self().Parent()) fillArea = parent->Find<Engine::CanvasRect>();
    initialColor = fill->Tint();
}

void ProgressBar::WhenDestroyed() {
    if (fillArea) Tweener::Kill(*fillArea);
    if (fill) Tweener::Kill(*fill);
}

// Pins the edge the bar grows from, so the callers move only the other one. A radial fill is
// emptied instead, so its animation sweeps up from 0 on each call, while a linear one goes on from
// where its edge stands.
void ProgressBar::PrepareFill() {
    switch (direction) {
        case Direction::LeftToRight: fillRect->SetAnchorMin({0, fillRect->AnchorMin().y}); break;
        case Direction::RightToLeft: fillRect->SetAnchorMax({1, fillRect->AnchorMax().y}); break;
        case Direction::Radial: fill->FillAmount = 0; break;
    }
}

void ProgressBar::UpdateFillNow(float fill01) {
    if (!IsLive()) return;
    PrepareFill();
    const float value = std::clamp(fill01, 0.0f, 1.0f);
    switch (direction) {
        case Direction::LeftToRight: fillRect->SetAnchorMax({value, fillRect->AnchorMax().y}); break;
        // Right to left mirrors the value: 0.3 puts the left anchor at 0.7 with the right one at
        // 1, so 30% is covered.
        case Direction::RightToLeft: fillRect->SetAnchorMin({1 - value, fillRect->AnchorMin().y}); break;
        case Direction::Radial: fill->FillAmount = value; break;
    }
}

void ProgressBar::UpdateFillAnimated(float fill01) {
    if (!IsLive()) return;
    PrepareFill();
    Pop();
    Tweener::Kill(*fill);
    Engine::CanvasRect& rect = *fillRect;
    Engine::Image& image = *fill;
    Tween tween;
    switch (direction) {
        case Direction::Radial:
            tween = Tweens().To([&image] { return image.FillAmount; }, [&image](float v) { image.FillAmount = v; },
                                fill01, fillTime);
            break;
        case Direction::RightToLeft:
            tween = Tweens().To([&rect] { return rect.AnchorMin().x; },
                                [&rect](float v) { rect.SetAnchorMin({v, rect.AnchorMin().y}); }, 1 - fill01, fillTime);
            break;
        case Direction::LeftToRight:
            tween = Tweens().To([&rect] { return rect.AnchorMax().x; },
                                [&rect](float v) { rect.SetAnchorMax({v, rect.AnchorMax().y}); }, fill01, fillTime);
            break;
    }
    // The id is what `Kill(*fill)` looks for on the next call and at destruction.
    tween.SetTarget(image).SetId(image);
}

void ProgressBar::Pop() {
    Tweener::Kill(*fillArea);
    const Tweener tweens = Tweens();
    // Ends at scale 1, which is how `Show` brings back a bar that a hide has shrunk to 0.
    tweens.Sequence().Append(tweens.Scale(Self(), 1.1f, 0.1f)).Append(tweens.Scale(Self(), 1, 0.2f)).SetId(*fillArea);
}

void ProgressBar::StartBlinking(float frequency, float duration) {
    if (!IsLive()) return;
    StopBlinking();
    Engine::CanvasGroup& group = *canvasGroup;
    // `frequency` is the length of one fade in seconds: 0.5 fades out in 0.5 s and back in another
    // 0.5 s, so a blink takes 1 s.
    Tweens()
        .To([&group] { return group.Alpha; }, [&group](float alpha) { group.Alpha = alpha; }, 0.0f, frequency)
        .SetLoops(Tween::Forever, Engine::LoopType::Yoyo)
        .SetId(group);
    // Zero blinks until stopped. The timer shares the group's id, so `StopBlinking` cancels it too
    // and an old timer cannot end a newer blink.
    if (duration != 0) Tweens().DelayedCall(duration, [this] { StopBlinking(); }).SetId(group);
}

void ProgressBar::StopBlinking() {
    if (!IsLive()) return;
    Tweener::Kill(*canvasGroup);
    canvasGroup->Alpha = 1;
}

void ProgressBar::SetColor(Color color, float duration) {
    Tweens().Property(*fill, &Engine::Image::Tint, &Engine::Image::SetTint, color, duration);
}

void ProgressBar::ResetColor(float duration) { SetColor(initialColor, duration); }

void ProgressBar::Hide(bool now) {
    if (isHidden) return;
    isHidden = true;
    if (now) {
        canvasGroup->Alpha = 0;
        return;
    }
    // A pop still running would fight the shrink over the scale.
    Tweener::Kill(*fillArea);
    const Tweener tweens = Tweens();
    tweens.Sequence()
        .Append(tweens.Scale(Self(), 0, 0.2f))
        .AppendCallback([this] { canvasGroup->Alpha = 0; })
        .SetId(*fillArea);
}

void ProgressBar::Show(bool now) {
    if (!isHidden) return;
    isHidden = false;
    canvasGroup->Alpha = 1;
    if (now) {
        // A hide still shrinking the bar would otherwise finish after this and leave it unseen.
        Tweener::Kill(*fillArea);
        Self().SetLocalScale(Vec3(1));
    } else {
        Pop();
    }
}

void ProgressBar::SetText(std::string value) { text->SetText(std::move(value)); }

const std::string& ProgressBar::Text() const { return text->Text(); }

}  // namespace CodeBase
