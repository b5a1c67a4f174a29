#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Object;
class Shadow;
}  // namespace Engine

namespace CodeBase {

class IExitableGameState;
class IGameStateMachine;
class UIWindow;
class UIWindowAnimations;

/// Closes its window whenever the game enters a state, the kind that is already active included.
class UIWindowCloser final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIWindowCloser>& fields);

    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void CloseWindow(IExitableGameState& state);

    bool _closeOnStateChange = true;
    bool _closeNow = false;
    bool _destroy = true;
    IGameStateMachine* _gameStateMachine = nullptr;
    Engine::Ref<UIWindow> _window;
};

/// Destroys objects that the window does not own, such as its decorations in the level, as soon as it closes.
class UIWindowCloseObjectsDestroyer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIWindowCloseObjectsDestroyer>& fields);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    void DestroyObjects();

    std::vector<Engine::Ref<Engine::Object>> _objectsToDestroy;  ///< In the order destroyed.
    Engine::Ref<UIWindow> _window;
};

/// Switches the window's shadows off as its close animation starts, so that they do not linger as it fades.
class UIShadowsDisabler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIShadowsDisabler>& fields);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void DisableShadows();

    std::vector<Engine::Ref<Engine::Shadow>> _uiShadowComponents;
    Engine::Ref<UIWindowAnimations> _animations;
};

}  // namespace CodeBase
