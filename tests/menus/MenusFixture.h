#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/scene/ComponentTypes.h"
#include "menus/MenusComponents.h"
#include "ui/UIComponents.h"
#include "ui/buttons/ButtonFixture.h"

namespace Testing {

/// Remembers the states entered, by type; the last one entered, or the one a test sets, is active.
class FakeStateMachine final : public CodeBase::IGameStateMachine {
public:
    CodeBase::IExitableGameState* ActiveState() const override { return _active ? &_state : nullptr; }
    template <class TState>
    void SetActive() {
        _active = Engine::TypeKey::Of<TState>();
    }

    std::vector<Engine::TypeKey> Entered;

protected:
    void EnterState(Engine::TypeKey state) override {
        Entered.push_back(state);
        _active = state;
    }
    Engine::TypeKey ActiveStateType() const override { return *_active; }
    bool IsActiveKindOf(Engine::TypeKey state) const override { return _active == state; }

private:
    class Nothing final : public CodeBase::IExitableGameState {
    public:
        void Exit() override {}
    };
    mutable Nothing _state;
    std::optional<Engine::TypeKey> _active;
};

/// Holds one progress record.
class HeldProgress final : public CodeBase::IPersistentProgressService {
public:
    CodeBase::PlayerProgress& PlayerProgress() override { return _progress; }
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress>) override {}
    CodeBase::AnalyticsData& Analytics() override { return _analytics; }
    void SetAnalytics(std::unique_ptr<CodeBase::AnalyticsData>) override {}
    bool HasRecords() const override { return true; }
    void SavePlayerProgress() override {}
    void SaveAnalytics() override {}

private:
    CodeBase::PlayerProgress _progress;
    CodeBase::AnalyticsData _analytics;
};

/// The game's window templates on a 540 x 960 screen, with the services their components take; the buttons' sounds
/// and vibrations are written down.
class MenusTest : public CanvasTest {
protected:
    MenusTest() {
        CodeBase::RegisterUIComponents(world.Types());
        CodeBase::RegisterMenusComponents(world.Types());
        Engine::Container& services = world.AllScenes().ProjectServices();
        services.BindInstance<CodeBase::IPersistentProgressService>(progress);
        services.BindInstance<CodeBase::IRuntimeProgressService>(runtime);
        services.BindInstance<CodeBase::IGameStateMachine>(states);
        services.BindInstance<CodeBase::ISoundsService>(feedback);
        services.BindInstance<CodeBase::IVibrationsService>(feedback);
    }

    /// A window template of assets/windows on the screen, laid out.
    Engine::Object& SpawnWindow(const std::string& name) {
        Engine::Object& canvas = SpawnCanvas(R"({"name": "Window", "template": "windows/)" + name + R"("})");
        Step();
        return *canvas.FindObject("Window");
    }

    HeldProgress progress;
    CodeBase::RuntimeProgressService runtime;
    FakeStateMachine states;
    FakeFeedback feedback;
};

}  // namespace Testing
