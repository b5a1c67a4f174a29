#pragma once

#include <functional>
#include <memory>

#include "common/Basics.h"
#include "engine/canvas/Effects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace Engine {
class CanvasOutline;
class CanvasRect;
class Image;
class Label;
class Reveal;
}  // namespace Engine

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
class NextSkinProgressUpdaterConfig;
class ShopConfig;

/// The next shop item's silhouette with its fill and percentage: fills from where the player stood before the
/// level to where the level took them, with a flash and a swell, and glows on once full.
class NextSkinProgressUpdater final : public Component {
public:
    static void Describe(Fields<NextSkinProgressUpdater>& fields) {
        using Self = NextSkinProgressUpdater;
        fields("_iconSilhouette", &Self::_iconSilhouette)("_iconFill", &Self::_iconFill)(
            "_percentText", &Self::_percentText)("_fillTransitionEffect", &Self::_fillTransitionEffect)(
            "_silhouetteOutline", &Self::_silhouetteOutline);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService);

    /// `callback` runs when the fill ends, or at once without an item ahead.
    void StartAnimation(std::function<void()> callback);

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    Task<> Animate(std::function<void()> callback);
    void SetPercent(float value01);
    void StartOutlineLoop();

    Ref<Engine::Image> _iconSilhouette;
    Ref<Engine::Image> _iconFill;
    Ref<Engine::Label> _percentText;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<ShopConfig> _shopConfig;
    std::shared_ptr<NextSkinProgressUpdaterConfig> _config;
    Ref<Engine::Reveal> _fillTransitionEffect;
    Ref<Engine::CanvasOutline> _silhouetteOutline;
    Ref<Engine::CanvasRect> _rectTransform;
};

}  // namespace CodeBase
