#pragma once

#include <vector>

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"

namespace CodeBase {

/// Greys images while it is enabled: owners grey an element by enabling it. Each image gets a desaturation
/// effect of its own, full while enabled and none while disabled.
class UIImageDesaturator final : public Component {
public:
    static void Describe(Fields<UIImageDesaturator>& fields) {
        fields("_autoCacheImages", &UIImageDesaturator::_autoCacheImages)("_images", &UIImageDesaturator::_images);
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override { SetSaturation(0); }
    void WhenDisabled() override { SetSaturation(1); }
    void SetSaturation(float saturation);

    /// Takes every active image on its object and below.
    bool _autoCacheImages = true;
    std::vector<Ref<Engine::Image>> _images;
};

/// Fades its image with a scroll view's vertical position: clear at `_visibleAt.x`, full at `_visibleAt.y`, and
/// beyond both ends on the same line, as drawing clamps the alpha.
class ScrollRectVerticalDimmerActivator final : public Component {
public:
    static void Describe(Fields<ScrollRectVerticalDimmerActivator>& fields) {
        fields("_visibleAt", &ScrollRectVerticalDimmerActivator::_visibleAt);
    }
    void Validate(const Engine::JsonReader& source) const {
        source.Require(_visibleAt.x != _visibleAt.y, "_visibleAt", "needs two different positions");
    }

private:
    void WhenCreated() override;
    void EveryFrame() override;

    Vec2 _visibleAt{0, 1};  ///< Normalised positions, 0 at the bottom and 1 at the top.
    Ref<Engine::ScrollView> _scrollRect;
    Ref<Engine::Image> _image;
};

/// Darkens what lies behind a window, and can black it out. It starts hidden.
class UIDimmer final : public Component {
public:
    static void Describe(Fields<UIDimmer>& fields) {
        fields("useDarkBackground", &UIDimmer::useDarkBackground)("backgroundDimmer", &UIDimmer::backgroundDimmer)(
            "black", &UIDimmer::black);
    }

    /// Fades in to the background's authored alpha in 0.2 s.
    void ShowDimmer();
    /// Fades out in 0.2 s, then switches the background off.
    void HideDimmer();
    void BlackOn();
    void BlackOff();
    bool IsDimmed() const { return backgroundDimmer && backgroundDimmer->Alpha() > 0; }

private:
    void WhenCreated() override;

    bool useDarkBackground = true;
    Ref<Engine::Image> backgroundDimmer;
    Ref<Engine::Image> black;
    float initialDimmerAlpha = 0;
};

}  // namespace CodeBase
