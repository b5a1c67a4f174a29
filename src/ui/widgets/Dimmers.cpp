/*
 * Holds three independent widgets that change how images look: by desaturation, by scroll position
 * and by a timed fade. Each gathers in WhenCreated the references or the alpha that its later
 * calls depend on.
 */
#include "ui/widgets/Dimmers.h"

#include "engine/canvas/Effects.h"

namespace CodeBase {

using Engine::Tweener;

void UIImageDesaturator::WhenCreated() {
    if (_autoCacheImages) {
        for (Engine::Image* image : Self().FindAllInChildren<Engine::Image>()) _images.emplace_back(image);
    }
    for (const Ref<Engine::Image>& image : _images) {
        if (image && !image->Find<Engine::Desaturate>()) {
            // Starts at 0, so adding the effect leaves the image looking the same.
            image->Self().Add<Engine::Desaturate>([](Engine::Desaturate& effect) { effect.Amount = 0; });
        }
    }
}

void UIImageDesaturator::SetSaturation(float saturation) {
    for (const Ref<Engine::Image>& image : _images) {
        if (image) image->Get<Engine::Desaturate>().Amount = 1 - saturation;
    }
}

void ScrollRectVerticalDimmerActivator::WhenCreated() {
    _scrollRect = GetInParent<Engine::ScrollView>();
    _image = Get<Engine::Image>();
}

void ScrollRectVerticalDimmerActivator::EveryFrame() {
    const float position = _scrollRect->NormalizedPosition().y;
    // With `_visibleAt` at (1, 0.8), position 0.9 gives -0.1 / -0.2 = 0.5, so a reversed range
    // works too.
    _image->SetAlpha((position - _visibleAt.x) / (_visibleAt.y - _visibleAt.x));
}

void UIDimmer::WhenCreated() {
    // Read before HideDimmer starts to lower it; ShowDimmer fades back to this value.
    initialDimmerAlpha = backgroundDimmer->Alpha();
    HideDimmer();
}

void UIDimmer::ShowDimmer() {
    if (!useDarkBackground) return;
    Engine::Image& background = *backgroundDimmer;
    // Stops a fade-out under way, whose completion would switch the background off during the new
    // fade.
    Tweener::Kill(background);
    background.Self().SetActive(true);
    background.SetAlpha(0);
    Tweens()
        .Property(background, &Engine::Image::Alpha, &Engine::Image::SetAlpha, initialDimmerAlpha, 0.2f)
        .SetId(background);
}

void UIDimmer::HideDimmer() {
    if (!useDarkBackground) return;
    Engine::Image& background = *backgroundDimmer;
    Tweener::Kill(background);
    Tweens()
        .Property(background, &Engine::Image::Alpha, &Engine::Image::SetAlpha, 0.0f, 0.2f)
        .SetId(background)
        .OnComplete([&background] { background.Self().SetActive(false); });
}

void UIDimmer::BlackOn() { black->Self().SetActive(true); }

void UIDimmer::BlackOff() { black->Self().SetActive(false); }

}  // namespace CodeBase
