/*
 * Checks that the first launch lasts while the game runs and ends, with a single save, when the
 * game quits. The constructor binds a progress record that counts analytics saves and spawns the
 * component over it; the test then lets frames pass and asks the device to quit.
 */
#include "sdk/adapters/HandleFirstLaunchAnalyticsEvent.h"

#include "core/save/PersistentProgressService.h"
#include "engine/platform/Device.h"
#include "sdk/SdkComponents.h"
#include "support/WorldTest.h"

namespace Halvoro {
namespace {

/// Counts the saves of the statistics record.
class Progress final : public CodeBase::IPersistentProgressService {
public:
    CodeBase::PlayerProgress& PlayerProgress() override { return _progress; }
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress>) override {}
    CodeBase::AnalyticsData& Analytics() override { return _analytics; }
    void SetAnalytics(std::unique_ptr<CodeBase::AnalyticsData>) override {}
    bool HasRecords() const override { return true; }
    void SavePlayerProgress() override {}
    void SaveAnalytics() override { ++AnalyticsSaves; }

    int AnalyticsSaves = 0;

private:
    CodeBase::PlayerProgress _progress;
    CodeBase::AnalyticsData _analytics;
};

class HandleFirstLaunchAnalyticsEventTest : public Testing::WorldTest {
protected:
    HandleFirstLaunchAnalyticsEventTest() {
        RegisterSdkComponents(world.Types());
        // Bound before the component is spawned, so the record is there by the time it starts in
        // the step below.
        world.AllScenes().ProjectServices().BindInstance<CodeBase::IPersistentProgressService>(progress);
        Spawn(R"({"components": {"HandleFirstLaunchAnalyticsEvent": {}}})");
        Step();
    }

    // Member initialisers run before the constructor's body, so the device system exists when the
    // component is spawned.
    Engine::Device& device = world.AddSystem<Engine::Device>("US");
    Progress progress;
};

TEST_F(HandleFirstLaunchAnalyticsEventTest, TheFirstLaunchEndsAndIsSavedWhenTheGameQuits) {
    Step(10);
    EXPECT_TRUE(progress.Analytics().IsFirstLaunch);
    // No step follows: the flag must be cleared and the record saved within the request itself, as
    // no further frame can be counted on once the game quits.
    device.RequestQuit();
    EXPECT_FALSE(progress.Analytics().IsFirstLaunch);
    EXPECT_EQ(progress.AnalyticsSaves, 1);
}

}  // namespace
}  // namespace Halvoro
