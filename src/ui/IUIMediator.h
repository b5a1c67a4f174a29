#pragma once

#include <functional>

#include "core/UIWindows.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace CodeBase {

class UIFlyingItems;
class UIWindow;

/// The one way into the UI for the rest of the game: windows by key, the flying icons layer, and conversions
/// between the level's camera, its viewport and the UI plane.
class IUIMediator {
public:
    using OnOpenCallback = std::function<void(UIWindow&)>;

    virtual ~IUIMediator() = default;

    /// Raised for every created window, after its caller's `onOpen` and before it starts to open.
    Engine::Event<UIWindow&> OnWindowOpen;
    /// Raised when a window object is destroyed, at the end of its close animation or otherwise.
    Engine::Event<UIWindow&> OnWindowClosed;

    /// Builds the UI root and warms the first windows; nothing opens before it completes.
    virtual Engine::Task<> Construct() = 0;
    virtual void SetSceneCamera(Engine::Camera& sceneCamera) = 0;
    virtual void OpenWindow(eUIWindows key, bool isMenu, bool now, OnOpenCallback onOpen = {}) = 0;
    virtual Engine::Task<Engine::Ref<UIWindow>> OpenWindowAsync(eUIWindows key, bool isMenu, bool now) = 0;
    virtual Engine::Ref<UIWindow> OpenWindowSync(eUIWindows key, bool isMenu, bool now) = 0;
    virtual void CloseCurrentMenu(bool now) = 0;
    virtual void CloseAll(eUIWindows key, bool now) = 0;
    /// World points of the UI plane and of the level; the depth of a level point is dropped.
    virtual Engine::Vec3 UIPointToScenePoint(Engine::Vec3 uiWorldPosition) = 0;
    virtual Engine::Vec3 ScenePointToUIPoint(Engine::Vec3 sceneWorldPoint) = 0;
    virtual Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() = 0;
    virtual Engine::Object& WindowsContainer() = 0;
    virtual UIFlyingItems& FlyingItems() = 0;
    /// `viewportPoint` is 0..1 on both axes of the level camera's viewport, from the bottom left.
    virtual Engine::Vec3 ViewportPointToUIPoint(Engine::Vec2 viewportPoint) = 0;
    /// Still true while a window of the key plays its close animation.
    virtual bool IsOpen(eUIWindows key) = 0;
    virtual Engine::Ref<UIWindow> GetWindow(eUIWindows key) = 0;
};

}  // namespace CodeBase
