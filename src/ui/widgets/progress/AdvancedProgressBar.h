#pragma once

#include <functional>
#include <string>

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

/// The fill bar of the windows: the fill amount of a masked image, with an optional number. Owners mostly set it
/// frame by frame from tweens of their own.
class AdvancedProgressBar final : public Component {
public:
    static void Describe(Fields<AdvancedProgressBar>& fields);

    void SetFillNow(float fill01);
    /// Eases from what is shown to `fill01`; the tweens carry the bar as their id.
    void SetFillAnimated(float fill01, std::function<void()> callback = {});
    /// The last value set: the target of a running animation, not what is shown.
    float CurrentFill01() const { return _currentFill01; }
    void EditorUpdateFill();

private:
    void WhenCreated() override { FindMaskImage(); }
    void FindMaskImage();
    void Show(float fill01);

    Ref<Engine::Image> _maskImage;  ///< Else the image beside the first mask at or below the bar.
    Ref<Engine::Label> _fillText;
    float _textFillMultiplier = 1;  ///< 100 shows a percentage.
    std::string _textFormat{"{0}"};
    float _duration = 0.2f;  ///< Seconds.
    Engine::Ease _ease = Engine::Ease::OutCubic;
    float _currentFill01 = 0;
};

}  // namespace CodeBase
