/*
 * Forwards window calls to the opener and the registry, and converts points between the level's
 * camera and the UI plane. Construct must finish first, since it finds the camera, the container
 * and the flying icons layer that other methods dereference unchecked. Conversions meet in screen
 * pixels: one camera projects a point to the screen and the other takes it back into its world.
 * Those that involve the level also need SetSceneCamera.
 */
#include "ui/UI.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Report.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "ui/IUIFactory.h"
#include "ui/windows/IUIWindowsOpener.h"
#include "ui/windows/IUIWindowsRegistry.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {

UI::UI(IUIFactory& factory, IUIWindowsOpener& opener, IUIWindowsRegistry& registry)
    : _factory(factory), _opener(opener), _registry(registry) {
    // Opening is reported by the opener but closing by the registry, which raises its event for a
    // window destroyed in whatever way.
    _opener.OnWindowOpen.Add(this, &UI::RaiseWindowOpen);
    _registry.OnWindowDestroyed.Add(this, &UI::RaiseWindowClosed);
}

Engine::Task<> UI::Construct() {
    const Engine::Ref<Engine::Object> root = co_await _factory.CreateUIRoot();
    root->KeepAcrossLoads();
    auto* camera = root->FindInChildren<Engine::Camera>();
    auto* canvas = root->FindInChildren<Engine::Canvas>();
    auto* flyingItems = root->FindInChildren<UIFlyingItems>();
    // Checked on locals before any member is set, so a root that lacks a part leaves this object
    // as it was.
    if (!camera || !canvas || !flyingItems) {
        throw Engine::Error("The UI root {} needs a camera, a canvas and a flying icons layer", root->Name());
    }
    _uiRoot = root;
    _uiCamera = camera;
    _windowsContainer = canvas->Self();
    _opener.Construct(*root, *_windowsContainer);
    _flyingItems = flyingItems;
    // The report is optional; without one the UI works the same. The lambda collects the keys when
    // it is called, not now.
    if (auto* report = Engine::World::Current().Services().TryResolve<Engine::Report>()) {
        report->Add(*this, "windows", [this] { return Engine::ReportValue(OpenWindowKeys()); });
    }
    // Comes last, so that the members and the opener are already set up while the templates load.
    co_await _factory.Warmup();
}

// Walks the keys rather than the windows, so a key appears once however many of its windows are
// open.
std::vector<std::string> UI::OpenWindowKeys() {
    std::vector<std::string> keys;
    for (const eUIWindows key : Engine::AllValues<eUIWindows>()) {
        const auto& windows = _registry.GetWindowsByKey(key);
        if (std::ranges::any_of(windows,
                                [](const Engine::Ref<UIWindow>& window) { return window && window->IsOpen(); })) {
            keys.emplace_back(Engine::NameOf(key));
        }
    }
    return keys;
}

void UI::SetSceneCamera(Engine::Camera& sceneCamera) { _sceneCamera = sceneCamera; }

void UI::OpenWindow(eUIWindows key, bool isMenu, bool now, OnOpenCallback onOpen) {
    _opener.OpenWindow(key, isMenu, now, std::move(onOpen));
}

Engine::Task<Engine::Ref<UIWindow>> UI::OpenWindowAsync(eUIWindows key, bool isMenu, bool now) {
    co_return co_await _opener.OpenWindowAsync(key, isMenu, now);
}

Engine::Ref<UIWindow> UI::OpenWindowSync(eUIWindows key, bool isMenu, bool now) {
    return _opener.OpenWindowSync(key, isMenu, now);
}

void UI::CloseCurrentMenu(bool now) { _opener.CloseCurrentMenu(now); }

void UI::CloseAll(eUIWindows key, bool now) { _opener.CloseAll(key, now); }

// Asks only whether the registry still holds a window, so one that is closing counts here, though
// OpenWindowKeys leaves it out.
bool UI::IsOpen(eUIWindows key) { return !_registry.GetWindowsByKey(key).empty(); }

Engine::Ref<UIWindow> UI::GetWindow(eUIWindows key) { return _registry.GetWindowByKey(key); }

Engine::Task<Engine::Ref<Engine::Object>> UI::CreateTutorialFinger() {
    co_return co_await _factory.CreateTutorialFinger(*_windowsContainer);
}

UIFlyingItems& UI::FlyingItems() { return *_flyingItems; }

void UI::PlayFlyingItem(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount,
                        std::function<void(FlyingItem&)> callback) {
    FlyingItems().Fly(id, from, to, amount, std::move(callback));
}

Engine::Task<> UI::PlayFlyingItem(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount) {
    // Hands on the layer's own task, so awaiting it waits for the icons directly.
    return FlyingItems().Fly(id, from, to, amount);
}

Engine::Camera& UI::SceneCamera() const {
    if (!_sceneCamera) throw Engine::Error("There is no scene camera to convert with; a level load sets it");
    return *_sceneCamera;
}

Engine::Vec3 UI::ScreenPointToUIPoint(Engine::Vec2 screenPoint) const {
    // Measured on each call, so it follows the container if that moves. A container 10 units
    // straight ahead of the camera gives a depth of 10, which puts the point on its plane.
    const float depth = glm::distance(_windowsContainer->Position(), _uiCamera->Self().Position());
    return _uiCamera->ScreenToWorldPoint(Engine::Vec3(screenPoint, depth));
}

Engine::Vec3 UI::ScenePointToUIPoint(Engine::Vec3 sceneWorldPoint) {
    // Only x and y are kept: the distance from the level's camera means nothing to the UI camera,
    // and ScreenPointToUIPoint supplies its own depth.
    return ScreenPointToUIPoint(Engine::Vec2(SceneCamera().WorldToScreenPoint(sceneWorldPoint)));
}

Engine::Vec3 UI::ViewportPointToUIPoint(Engine::Vec2 viewportPoint) {
    const Engine::Rect pixels = SceneCamera().PixelRect();
    // Scales into the camera's own pixel rectangle, which need not start at the screen's corner:
    // with a minimum of (0, 100) and a size of 1000 by 800, (0.5, 0.25) gives (500, 300).
    return ScreenPointToUIPoint(pixels.Min + viewportPoint * pixels.Size());
}

Engine::Vec3 UI::UIPointToScenePoint(Engine::Vec3 uiWorldPosition) {
    // The reverse path hands the UI camera's screen point on whole, without cutting it to x and y.
    return SceneCamera().ScreenToWorldPoint(_uiCamera->WorldToScreenPoint(uiWorldPosition));
}

}  // namespace CodeBase
