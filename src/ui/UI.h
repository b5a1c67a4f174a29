#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/IUIMediator.h"
#include "ui/flying/UIFlyingItems.h"

namespace CodeBase {

class IUIFactory;
class IUIWindowsOpener;
class IUIWindowsRegistry;

/// The mediator: the opener and the registry do the windows' work, the factory builds what it needs.
class UI final : public IUIMediator, public Engine::Tracked {
public:
    UI(IUIFactory& factory, IUIWindowsOpener& opener, IUIWindowsRegistry& registry);

    Engine::Task<> Construct() override;
    void SetSceneCamera(Engine::Camera& sceneCamera) override;
    void OpenWindow(eUIWindows key, bool isMenu, bool now, OnOpenCallback onOpen = {}) override;
    Engine::Task<Engine::Ref<UIWindow>> OpenWindowAsync(eUIWindows key, bool isMenu, bool now) override;
    Engine::Ref<UIWindow> OpenWindowSync(eUIWindows key, bool isMenu, bool now) override;
    void CloseCurrentMenu(bool now) override;
    void CloseAll(eUIWindows key, bool now) override;
    /// The same as `CloseAll`.
    void CloseWindows(eUIWindows key, bool now) { CloseAll(key, now); }
    Engine::Vec3 UIPointToScenePoint(Engine::Vec3 uiWorldPosition) override;
    Engine::Vec3 ScenePointToUIPoint(Engine::Vec3 sceneWorldPoint) override;
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() override;
    Engine::Object& WindowsContainer() override { return *_windowsContainer; }
    UIFlyingItems& FlyingItems() override;
    Engine::Vec3 ViewportPointToUIPoint(Engine::Vec2 viewportPoint) override;
    bool IsOpen(eUIWindows key) override;
    Engine::Ref<UIWindow> GetWindow(eUIWindows key) override;

    /// `amount` icons from `from` to `to`, UI points, each calling back as it arrives.
    void PlayFlyingItem(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount,
                        std::function<void(FlyingItem&)> callback);
    /// Ends when every icon has arrived.
    Engine::Task<> PlayFlyingItem(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount);
    template <class Payload>
    void PlayFlyingItemWithPayload(eUIFlyingItems id, Engine::Vec3 from, Engine::Vec3 to, int amount, Payload payload,
                                   std::function<void(FlyingItem&, Payload)> callback) {
        FlyingItems().FlyWithPayload(id, from, to, amount, std::move(payload), std::move(callback));
    }

    /// The keys with a window that is open and not closing, in key order; the play driver's report lists them.
    std::vector<std::string> OpenWindowKeys();

private:
    void RaiseWindowOpen(UIWindow& window) { OnWindowOpen(window); }
    void RaiseWindowClosed(UIWindow& window) { OnWindowClosed(window); }
    Engine::Camera& SceneCamera() const;
    /// Screen pixels onto the UI plane: the depth is that of the windows container in front of the UI camera.
    Engine::Vec3 ScreenPointToUIPoint(Engine::Vec2 screenPoint) const;

    IUIFactory& _factory;
    IUIWindowsOpener& _opener;
    IUIWindowsRegistry& _registry;
    Engine::Ref<Engine::Object> _uiRoot;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::Camera> _sceneCamera;
    Engine::Ref<Engine::Object> _windowsContainer;
    Engine::Ref<UIFlyingItems> _flyingItems;
};

}  // namespace CodeBase
