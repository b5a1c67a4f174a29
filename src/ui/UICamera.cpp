/*
 * Refits the camera to the screen on enabling and again every frame, so a change of screen size is
 * picked up without an event.
 */
#include "ui/UICamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace CodeBase {

void UICamera::Validate(const Engine::JsonReader& source) const {
    source.Require(_distance > 0, "_distance", "must be above 0");
}

void UICamera::Fit() {
    const auto* screen = Engine::World::Current().Services().TryResolve<Engine::Screen>();
    if (!screen) return;
    auto& camera = Get<Engine::Camera>();
    camera.IsOrthographic = true;
    camera.OrthographicSize = static_cast<float>(screen->Height) / 2;
    camera.Viewport = {{0, 0}, {1, 1}};
    camera.Near = _distance / 2;
    camera.Far = _distance * 2;
    // For a 1920 by 1080 screen at distance 100: half-height 540, position (960, 540, -100),
    // planes at 50 and 200 around the canvas.
    Self().SetPosition(Engine::Vec3(screen->Size() / 2.0f, -_distance));
    Self().SetRotation(Engine::Quat(1, 0, 0, 0));
}

}  // namespace CodeBase
