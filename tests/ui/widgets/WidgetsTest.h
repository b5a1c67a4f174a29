#pragma once

#include <memory>
#include <string>

#include "core/progress/PlayerProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/platform/Links.h"
#include "ui/buttons/ButtonComponents.h"
#include "ui/widgets/UIWidgetsComponents.h"

namespace Testing {

/// Holds one progress record and counts the saves.
class FakeProgressService final : public CodeBase::IPersistentProgressService {
public:
    CodeBase::PlayerProgress& PlayerProgress() override { return *_progress; }
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress> progress) override {
        _progress = std::move(progress);
    }
    CodeBase::AnalyticsData& Analytics() override { throw Engine::Error("no analytics here"); }
    void SetAnalytics(std::unique_ptr<CodeBase::AnalyticsData>) override {}
    bool HasRecords() const override { return true; }
    void SavePlayerProgress() override { ++Saves; }
    void SaveAnalytics() override {}

    int Saves = 0;

private:
    std::unique_ptr<CodeBase::PlayerProgress> _progress = std::make_unique<CodeBase::PlayerProgress>();
};

/// A screen canvas with the buttons and widgets registered, a progress record and a closed link opener.
class WidgetsTest : public CanvasTest {
protected:
    WidgetsTest() : links(world.AddSystem<Engine::Links>(false)) {
        CodeBase::RegisterButtonComponents(world.Types());
        CodeBase::RegisterUIWidgetsComponents(world.Types());
        world.AllScenes().ProjectServices().BindInstance<CodeBase::IPersistentProgressService>(progressService);
    }

    CodeBase::PlayerProgress& Progress() { return progressService.PlayerProgress(); }

    /// The canvas's only child, made from JSON, and the component `T` on it.
    template <class T>
    T& SpawnOn(const std::string& child) {
        Engine::Object& root = SpawnCanvas(child);
        return root.Children().front()->Get<T>();
    }

    static constexpr Engine::Vec2 Middle{270, 480};

    FakeProgressService progressService;
    Engine::Links& links;
};

}  // namespace Testing
