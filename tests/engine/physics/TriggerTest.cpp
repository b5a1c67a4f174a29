#include "PhysicsFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public PhysicsTest {};

// The zone stays put; the probe is moved into it, so the pair is not one of two colliders that never move.
TEST_F(TriggerTest, BothSidesHearEnterStaysAndExitAgainstTriggersAndSolids) {
    for (const bool probeIsTrigger : {true, false}) {
        SCOPED_TRACE(probeIsTrigger ? "trigger" : "solid");
        BoxCollider& zone = Box("Zone", {0, 0, 0}, Vec3(2), true);
        BoxCollider& probe = Box("Probe", {5, 0, 0}, Vec3(1), probeIsTrigger);
        ContactLog& zoneLog = Log(zone);
        ContactLog& probeLog = Log(probe);
        Step();
        probe.Self().SetPosition({0.5f, 0, 0});
        Step(3);  // two physics steps a frame at 60 a second
        probe.Self().SetPosition({5, 0, 0});
        Step();
        EXPECT_EQ(zoneLog.Count("enter Probe"), 1);
        EXPECT_EQ(zoneLog.Count("stay Probe"), 5);
        EXPECT_EQ(zoneLog.Count("exit Probe"), 1);
        std::vector<std::string> mirrored;
        for (const std::string& entry : zoneLog.Entries) mirrored.push_back(entry.substr(0, entry.find(' ')) + " Zone");
        EXPECT_EQ(probeLog.Entries, mirrored);
        zone.Self().Destroy();
        probe.Self().Destroy();
        Step();
    }
}

TEST_F(TriggerTest, ShapesReportOnlyWhenTheyOverlap) {
    // A long thin plank along the diagonal: its bounding box covers the ball, the plank itself does not.
    BoxCollider& plank = Box("Plank", {0, 0, 0}, {4, 0.1f, 1}, true);
    plank.Self().SetEulerAngles({0, 0, 45});
    Object& ball = NewObject("Ball");
    ball.SetPosition({5, 5, 0});
    ball.Add<SphereCollider>().SetRadius(0.2f);
    ContactLog& log = Log(plank);
    Step();
    ball.SetPosition({1, -1, 0});
    Step(3);
    EXPECT_THAT(log.Entries, IsEmpty());
    ball.SetPosition({0.5f, 0.5f, 0});
    Step();
    EXPECT_EQ(log.Count("enter Ball"), 1);
}

TEST_F(TriggerTest, CollidersThatNeverMoveDoNotReportEachOther) {
    ContactLog& log = Log(Box("Zone", {0, 0, 0}, Vec3(2), true));
    BoxCollider& wall = Box("Wall", {0.5f, 0, 0}, Vec3(1));
    Step(3);
    EXPECT_THAT(log.Entries, IsEmpty());
    // Moved while it was disabled, it is no longer scenery.
    wall.SetEnabled(false);
    wall.Self().SetPosition({0.4f, 0, 0});
    wall.SetEnabled(true);
    Step();
    EXPECT_EQ(log.Count("enter Wall"), 1);
}

TEST_F(TriggerTest, EnablingAnOverlappingColliderGivesAFreshEnter) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, Vec3(2), true);
    BoxCollider& probe = Box("Probe", {3, 0, 0}, Vec3(1), true);
    ContactLog& zoneLog = Log(zone);
    ContactLog& probeLog = Log(probe);
    Step();
    probe.Self().SetPosition({0, 0, 0});
    Step();
    probe.SetEnabled(false);
    EXPECT_THAT(zoneLog.Entries, ElementsAre("enter Probe", "stay Probe", "exit Probe"));
    EXPECT_THAT(probeLog.Entries, ElementsAre("enter Zone", "stay Zone", "exit Zone"));
    zoneLog.Entries.clear();
    Step();
    probe.SetEnabled(true);
    Step();
    EXPECT_THAT(zoneLog.Entries, ElementsAre("enter Probe", "stay Probe"));
    // The same when the object itself comes back.
    zone.Self().SetActive(false);
    zone.Self().SetActive(true);
    zoneLog.Entries.clear();
    Step();
    EXPECT_THAT(zoneLog.Entries, ElementsAre("enter Probe", "stay Probe"));
}

TEST_F(TriggerTest, AColliderEndedInsideItsOwnCallbackGivesItsExits) {
    struct Case {
        const char* Name;
        std::function<void(ContactLog&)> End;
    };
    const Case cases[] = {
        {"destroyed", [](ContactLog& log) { log.Self().Destroy(); }},
        {"disabled", [](ContactLog& log) { log.Get<BoxCollider>().SetEnabled(false); }},
        {"deactivated", [](ContactLog& log) { log.Self().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BoxCollider& zone = Box("Zone", {0, 0, 0}, Vec3(2), true);
        BoxCollider& probe = Box("Probe", {3, 0, 0}, Vec3(1), true);
        ContactLog& zoneLog = Log(zone);
        // The probe is enabled after the zone, so it hears of the pair second, once the zone has heard.
        const Ref<Object> probeObject = &probe.Self();
        bool probeHeard = false;
        Log(probe).OnEnter = [&](ContactLog& log) {
            probeHeard = true;
            c.End(log);
        };
        Step();
        probe.Self().SetPosition({0, 0, 0});
        Step(2);
        EXPECT_TRUE(probeHeard);
        EXPECT_THAT(zoneLog.Entries, ElementsAre("enter Probe", "exit Probe"));
        zone.Self().Destroy();
        if (probeObject) probeObject->Destroy();
        Step();
    }
}

/// Lowers its object at a steady speed onto the ground's top at y 0, as a landing foot does.
class Descender final : public Component {
public:
    float Speed = 20;

private:
    void EveryFrame() override {
        const Vec3 at = Self().Position();
        Self().SetPosition({at.x, std::max(at.y - Speed * Time().Delta(), 0.0f), at.z});
    }
};

TEST_F(TriggerTest, ANarrowTriggerBelowAFallingFootReportsTheGroundBeforeTheFootArrives) {
    for (const int fps : {30, 60, 120}) {
        SCOPED_TRACE(fps);
        framesPerSecond = fps;
        BoxCollider& ground = Box("Ground", {0, -0.5f, 0}, {4, 1, 4});
        Object& foot = NewObject("Foot");
        foot.SetPosition({0, 3, 0});
        foot.Add<Descender>();
        auto& sensor = foot.CreateChild("Sensor").Add<BoxCollider>();
        sensor.SetTrigger(true);
        sensor.SetSize({0.05f, 0.75f, 0.05f});
        sensor.SetCenter({0, -0.375f, 0});
        float heightAtEnter = -1;
        ContactLog& log = Log(sensor);
        log.OnEnter = [&](ContactLog&) { heightAtEnter = foot.Position().y; };
        Wait(0.5f);
        EXPECT_EQ(log.Count("enter Ground"), 1);
        EXPECT_GT(heightAtEnter, 0);
        ground.Self().Destroy();
        foot.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Testing
