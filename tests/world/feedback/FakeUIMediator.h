#pragma once

#include <stdexcept>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "ui/IUIMediator.h"

namespace Testing {

/// The UI as the effects see it: a windows container on a screen canvas, and conversions that map the level's
/// viewport onto the screen's pixels, as the UI plane is in this engine. It remembers what it was asked to convert.
class FakeUIMediator final : public CodeBase::IUIMediator {
public:
    explicit FakeUIMediator(Engine::Object& windowsContainer) : _windowsContainer(windowsContainer) {}

    Engine::Vec3 ScenePointToUIPoint(Engine::Vec3 sceneWorldPoint) override {
        ScenePoints.push_back(sceneWorldPoint);
        return {sceneWorldPoint.x * 10 + 100, sceneWorldPoint.y * 10 + 200, 0};
    }
    Engine::Vec3 ViewportPointToUIPoint(Engine::Vec2 viewportPoint) override {
        ViewportPoints.push_back(viewportPoint);
        const Engine::Screen& screen = Engine::World::Current().Services().Resolve<Engine::Screen>();
        return {viewportPoint * screen.Size(), 0};
    }
    Engine::Object& WindowsContainer() override { return _windowsContainer; }

    std::vector<Engine::Vec3> ScenePoints;
    std::vector<Engine::Vec2> ViewportPoints;

    // The effects need none of the rest.
    Engine::Task<> Construct() override { return {}; }
    void SetSceneCamera(Engine::Camera&) override {}
    void OpenWindow(CodeBase::eUIWindows, bool, bool, OnOpenCallback) override {}
    Engine::Task<Engine::Ref<CodeBase::UIWindow>> OpenWindowAsync(CodeBase::eUIWindows, bool, bool) override {
        return {};
    }
    Engine::Ref<CodeBase::UIWindow> OpenWindowSync(CodeBase::eUIWindows, bool, bool) override { return {}; }
    void CloseCurrentMenu(bool) override {}
    void CloseAll(CodeBase::eUIWindows, bool) override {}
    Engine::Vec3 UIPointToScenePoint(Engine::Vec3 point) override { return point; }
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() override { return {}; }
    CodeBase::UIFlyingItems& FlyingItems() override { throw std::logic_error("no flying icons here"); }
    bool IsOpen(CodeBase::eUIWindows) override { return false; }
    Engine::Ref<CodeBase::UIWindow> GetWindow(CodeBase::eUIWindows) override { return {}; }

private:
    Engine::Object& _windowsContainer;
};

}  // namespace Testing
