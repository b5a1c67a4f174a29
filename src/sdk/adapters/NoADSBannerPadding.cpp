/*
 * Reserves screen space for the ad banner with two components that both listen to the ads service.
 * One opens or closes the padding window, the other sets the height of its own rectangle from the
 * banner height, the safe area and the canvas scale. Construct has to supply the services before
 * either component is enabled, since the handlers are added through them.
 */
#include "sdk/adapters/NoADSBannerPadding.h"

#include "common/text/AdsExtensions.h"
#include "core/UIWindows.h"
#include "core/ads/IAdsService.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "sdk/services/OutsideServices.h"
#include "ui/IUIMediator.h"

namespace Halvoro {

void NoADSBannerPaddingActivator::WhenEnabled() {
    _adsService->OnBannerVisibilityChanged.Add(this, &NoADSBannerPaddingActivator::OnBannerVisibilityChanged);
}

void NoADSBannerPaddingActivator::WhenDisabled() {
    _adsService->OnBannerVisibilityChanged.Remove(this, &NoADSBannerPaddingActivator::OnBannerVisibilityChanged);
}

// The event's argument is ignored and the service is asked instead, so the window follows the
// banner's actual state.
void NoADSBannerPaddingActivator::OnBannerVisibilityChanged(bool) {
    if (_adsService->IsBannerShown()) {
        _uiMediator->OpenWindow(CodeBase::eUIWindows::NoAdsBannerWindow, false, true);
    } else {
        _uiMediator->CloseAll(CodeBase::eUIWindows::NoAdsBannerWindow, true);
    }
}

void NoADSBannerPaddingSizeUpdater::WhenCreated() {
    _rectTransform = &Get<Engine::CanvasRect>();
    _canvas = &GetInParent<Engine::Canvas>();
}

void NoADSBannerPaddingSizeUpdater::WhenEnabled() {
    _adsService->OnBannerVisibilityChanged.Add(this, &NoADSBannerPaddingSizeUpdater::OnBannerVisibilityChanged);
}

void NoADSBannerPaddingSizeUpdater::WhenDestroyed() {
    _adsService->OnBannerVisibilityChanged.Remove(this, &NoADSBannerPaddingSizeUpdater::OnBannerVisibilityChanged);
}

void NoADSBannerPaddingSizeUpdater::UpdateSize() {
    Engine::World& world = Engine::World::Current();
    const Engine::Screen& screen = world.Services().Resolve<Engine::Screen>();
    const auto* services = world.Services().TryResolve<OutsideServices>();
    // The services may be unregistered or hold no mediation. Both cases fall back to the screen's
    // own density and a height of 50 points.
    const IAdMediation* mediation = services ? services->Mediation.get() : nullptr;
    const float density = mediation ? mediation->ScreenDensity() : screen.Density;
    // The mediation takes the width in points, not pixels: 1080 pixels at density 3 are passed as
    // 360.
    const float points = mediation ? mediation->AdaptiveBannerHeight(static_cast<float>(screen.Width) / density) : 50;
    const float pixels = CodeBase::AdsExtensions::GetAdaptiveBannerHeight(points, density);
    // The root canvas scales the whole screen; a nested one takes its scale from there.
    const Engine::Canvas* root = _canvas.Get();
    while (root && !root->IsRoot()) root = &root->Self().Parent()->GetInParent<Engine::Canvas>();
    const float scale = root ? root->ScaleFactor() : 1;
    // Only the height changes; the width delta is written back as it was.
    _rectTransform->SetSizeDelta(
        {_rectTransform->SizeDelta().x,
         CodeBase::AdsExtensions::GetBannerHeightForRectTransformWithSafeArea(pixels, screen.SafeInsetMin.y, scale)});
}

}  // namespace Halvoro
