/*
 * Writes a fill to the mask image and, if there is one, to the text, always through `Show`, so the
 * two agree at every step of an animation. `_currentFill01` takes the target at once, while the
 * image's `FillAmount` holds what is seen.
 */
#include "ui/widgets/progress/AdvancedProgressBar.h"

#include "engine/canvas/Groups.h"

namespace CodeBase {

void AdvancedProgressBar::Describe(Fields<AdvancedProgressBar>& fields) {
    fields("_maskImage", &AdvancedProgressBar::_maskImage)("_fillText", &AdvancedProgressBar::_fillText)(
        "_textFillMultiplier", &AdvancedProgressBar::_textFillMultiplier)(
        "_textFormat", &AdvancedProgressBar::_textFormat)("_duration", &AdvancedProgressBar::_duration)(
        "_ease", &AdvancedProgressBar::_ease)("_currentFill01", &AdvancedProgressBar::_currentFill01);
}

void AdvancedProgressBar::FindMaskImage() {
    if (_maskImage) return;
    const auto* mask = Self().FindInChildren<Engine::RectMask>(Engine::Inactive::Include);
    if (!mask) throw Engine::DataError("{}: a progress bar needs a mask image, set or under a mask", Self().Path());
    _maskImage = mask->Get<Engine::Image>();
}

void AdvancedProgressBar::SetFillNow(float fill01) {
    _currentFill01 = fill01;
    Show(fill01);
}

void AdvancedProgressBar::SetFillAnimated(float fill01, std::function<void()> callback) {
    _currentFill01 = fill01;
    Tweens().Kill();
    // The start is read from the image, so a new call in mid-animation goes on from the visible
    // fill. `_currentFill01` already equals the target and would give no movement.
    const Tween tween =
        Tweens()
            .To([this] { return _maskImage->FillAmount; }, [this](float value) { Show(value); }, fill01, _duration)
            .SetEase(_ease);
    if (callback) tween.OnComplete(std::move(callback));
}

void AdvancedProgressBar::EditorUpdateFill() {
    // Finds the image itself, so it does not depend on `WhenCreated` having run.
    FindMaskImage();
    Show(_currentFill01);
}

void AdvancedProgressBar::Show(float fill01) {
    _maskImage->FillAmount = fill01;
    // A fill of 0.25 with a multiplier of 100 passes 25 to the format.
    if (_fillText) _fillText->SetText(Engine::Format(_textFormat, fill01 * _textFillMultiplier));
}

}  // namespace CodeBase
