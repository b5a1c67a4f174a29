#pragma once

#include <memory>
#include <vector>

#include "core/configs/IConfigsService.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Error.h"
#include "ui/IUIFactory.h"

namespace Testing {

/// Hands out the records it is given.
class FakeConfigs final : public CodeBase::IConfigsService {
public:
    std::vector<std::shared_ptr<CodeBase::Config>> Records;

protected:
    // Returns the list itself and not a copy, so records added later are seen by the next lookup.
    const std::vector<std::shared_ptr<CodeBase::Config>>& AllConfigs() const override { return Records; }
};

/// Counts the saves of a progress record that it holds.
class FakeProgress final : public CodeBase::IPersistentProgressService {
public:
    CodeBase::PlayerProgress& PlayerProgress() override { return _progress; }
    // The given record is dropped and the held one stays, so references from PlayerProgress()
    // remain valid for as long as the fake lives.
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress>) override {}
    CodeBase::AnalyticsData& Analytics() override { return _analytics; }
    void SetAnalytics(std::unique_ptr<CodeBase::AnalyticsData>) override {}
    bool HasRecords() const override { return true; }
    // Writes nothing: a test compares the count before and after to see whether the code under
    // test saved. Saves of the analytics are not counted.
    void SavePlayerProgress() override { ++Saves; }
    void SaveAnalytics() override {}

    int Saves = 0;

private:
    CodeBase::PlayerProgress _progress;
    CodeBase::AnalyticsData _analytics;
};

/// Builds flying icons as the UI factory does, from the records of `configs`; nothing else.
class FakeUIFactory final : public CodeBase::IUIFactory {
public:
    // Keeps only a reference, so the configs must outlive this factory.
    explicit FakeUIFactory(CodeBase::IConfigsService& configs) : _configs(configs) {}

    CodeBase::FlyingItem& CreateFlyingItem(CodeBase::eUIFlyingItems id, Engine::Object& parent) override;

    // This and the other unused members throw at the call itself, before any task exists, so a
    // test that strays into them fails at once.
    Engine::Task<Engine::Ref<Engine::Object>> CreateUIRoot() override { throw Unused(); }
    Engine::Task<> Warmup() override { throw Unused(); }
    Engine::Task<Engine::Ref<Engine::Object>> CreateWindow(CodeBase::eUIWindows, Engine::Object&) override {
        throw Unused();
    }
    Engine::Ref<Engine::Object> CreateWindowSync(CodeBase::eUIWindows, Engine::Object&) override { throw Unused(); }
    Engine::Task<Engine::Ref<Engine::Object>> CreateWindow(CodeBase::eUIWindows, Engine::Object&,
                                                           Engine::Vec3) override {
        throw Unused();
    }
    Engine::Task<Engine::Ref<CodeBase::PopupMessage>> CreteAnimatedTextMessage(Engine::Vec3, Engine::Object&) override {
        throw Unused();
    }
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger(Engine::Object&) override { throw Unused(); }

    // Goes up only for an icon whose preset was found.
    int Created = 0;

private:
    // Returns the error for the caller to throw, so the overrides need no return value after it.
    static Engine::Error Unused() { return Engine::Error("not part of this fake"); }

    CodeBase::IConfigsService& _configs;
};

}  // namespace Testing
