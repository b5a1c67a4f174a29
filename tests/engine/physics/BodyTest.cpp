/*
 * Drops, pushes and freezes rigid bodies in a running world and checks where they end up, how fast
 * they move and which contacts they report. Tests on BodyTest get a cube with a Rigidbody from
 * Body, let time pass through Step, Wait or world.Step, then read the position, the velocity or a
 * ContactLog. The explosion test alone reads velocities with no step in between. The settings test
 * builds its own world, so that its asset is added before the modules are installed.
 */
#include "PhysicsFixture.h"
#include "engine/Modules.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::Not;

class BodyTest : public PhysicsTest {
protected:
    // The box is one unit on a side, so a body resting on ground whose top is at y 0 has its
    // centre at 0.5.
    Rigidbody& Body(Vec3 position, bool usesGravity = true) {
        BoxCollider& box = Box("Body", position, Vec3(1));
        auto& body = box.Self().Add<Rigidbody>();
        body.SetUseGravity(usesGravity);
        return body;
    }
};

TEST_F(BodyTest, ABodyFallsAndRestsOnTheGroundTellingOfTheContact) {
    ContactLog& groundLog = Log(Box("Ground", {0, -0.5f, 0}, {10, 1, 10}));
    Rigidbody& body = Body({0, 3, 0});
    ContactLog& log = Log(body);
    Wait(2);
    EXPECT_NEAR(body.Self().Position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
    EXPECT_EQ(log.Count("hit Ground"), 1);
    // Touches come once per physics step, not once per frame: at 120 steps a second, two seconds
    // hold about 240, less those spent falling.
    EXPECT_GT(log.Count("touch Ground"), 100);
    EXPECT_EQ(log.Count("part Ground"), 0);
    EXPECT_EQ(groundLog.Count("hit Body"), 1);
    // Each side's normal points toward itself.
    EXPECT_NEAR(log.EnterNormal.y, 1, 1e-3f);
    EXPECT_NEAR(groundLog.EnterNormal.y, -1, 1e-3f);
    body.SetVelocity({0, 5, 0});
    Wait(0.3f);
    EXPECT_EQ(log.Count("part Ground"), 1);
}

TEST_F(BodyTest, AKinematicBodyFollowsItsObjectUntilItIsSimulated) {
    Rigidbody& body = Body({0, 3, 0});
    body.SetKinematic(true);
    Wait(0.5f);
    EXPECT_EQ(body.Self().Position(), Vec3(0, 3, 0));
    body.Self().SetPosition({1, 3, 0});
    Step();
    EXPECT_EQ(body.Self().Position(), Vec3(1, 3, 0));
    // Afterwards x must still be 1: the simulation takes over from where the object was moved, not
    // from where the body was created.
    body.SetKinematic(false);
    Wait(0.5f);
    EXPECT_LT(body.Self().Position().y, 2);
    EXPECT_NEAR(body.Self().Position().x, 1, 1e-4f);
}

TEST_F(BodyTest, ForcesDragAndConstraintsChangeTheVelocity) {
    struct Case {
        const char* Name;
        float Mass;
        float Drag;
        ForceMode Mode;
        Vec3 Push;
        BodyConstraints Constraints;
        Vec3 Velocity;  ///< After one step.
    };
    const float step = 1.0f / 120;
    // With mass 4 and a step of 1/120, the impulse gives 2 / 4 = 0.5, the force 480 / 120 / 4 = 1
    // and the acceleration, which ignores mass, 120 / 120 = 1. Drag divides the velocity by 1 +
    // drag * step, so 1.1 / (1 + 12 / 120) = 1; multiplying by 1 - 0.1 would give 0.99, outside
    // the tolerance.
    const Case cases[] = {
        {"velocity change", 4, 0, ForceMode::VelocityChange, {2, 0, 0}, BodyConstraints::None, {2, 0, 0}},
        {"impulse", 4, 0, ForceMode::Impulse, {2, 0, 0}, BodyConstraints::None, {0.5f, 0, 0}},
        {"force", 4, 0, ForceMode::Force, {480, 0, 0}, BodyConstraints::None, {480 * step / 4, 0, 0}},
        {"acceleration", 4, 0, ForceMode::Acceleration, {120, 0, 0}, BodyConstraints::None, {1, 0, 0}},
        {"drag", 1, 12, ForceMode::VelocityChange, {1.1f, 0, 0}, BodyConstraints::None, {1, 0, 0}},
        {"frozen",
         1,
         0,
         ForceMode::VelocityChange,
         {1, 1, 1},
         BodyConstraints::FreezePositionX | BodyConstraints::FreezePositionZ,
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Rigidbody& body = Body({0, 0, 0}, false);
        body.SetMass(c.Mass);
        body.SetDrag(c.Drag);
        body.SetConstraints(c.Constraints);
        Step();
        body.AddForce(c.Push, c.Mode);
        // Exactly one physics step, as the table expects. A frame at 60 a second runs two, and
        // drag would then act twice: 1.1 / 1.1 / 1.1 is about 0.91.
        world.Step(step);
        EXPECT_NEAR(glm::distance(body.Velocity(), c.Velocity), 0, 1e-3f);
        // The next case puts its body at the same spot, so this one has to be gone first or the
        // two would push each other apart.
        body.Self().Destroy();
        Step();
    }
}

TEST_F(BodyTest, AnExplosionPushesAwayLessWithDistanceAndNotBeyondItsRadius) {
    Rigidbody& near = Body({1, 0, 0}, false);
    Rigidbody& far = Body({0, 3, 0}, false);
    Rigidbody& out = Body({0, 0, 6}, false);
    // The push fades linearly with the distance to the body's centre: 10 * (1 - 1 / 5) = 8 for
    // near, 10 * (1 - 3 / 5) = 4 for far, and nothing at 6, past the radius of 5.
    for (Rigidbody* body : {&near, &far, &out}) body->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::VelocityChange);
    EXPECT_NEAR(glm::distance(near.Velocity(), Vec3(8, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(far.Velocity(), Vec3(0, 4, 0)), 0, 1e-4f);
    EXPECT_EQ(out.Velocity(), Vec3(0));
}

// A part dropped from a stilt gets a body at run time; a dead character's stilt turns solid and falls with its leg.
TEST_F(BodyTest, CollidersJoinABodyAddedAtRunTimeOrWhenTheyTurnSolid) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider& part = Box("Part", {-3, 2, 0}, Vec3(0.5f));
    Step();
    auto& dropped = part.Self().Add<Rigidbody>();
    EXPECT_EQ(part.AttachedBody(), &dropped);

    Rigidbody& leg = Body({3, 3, 0});
    leg.SetKinematic(true);
    auto& stilt = leg.Self().CreateChild("Stilt").Add<BoxCollider>();
    stilt.Self().SetLocalPosition({0, -1.5f, 0});
    // Centred 1.5 below the leg and 2 tall, the stilt reaches from 0.5 to 2.5 below it.
    stilt.SetSize({0.2f, 2, 0.2f});
    stilt.SetTrigger(true);
    Wait(1);
    EXPECT_NEAR(part.Self().Position().y, 0.25f, 0.02f);
    EXPECT_EQ(leg.Self().Position().y, 3);
    ContactLog& legLog = Log(leg);
    stilt.SetTrigger(false);
    leg.SetKinematic(false);
    // Without this the leg could tip over, as it stands on a foot only 0.2 wide.
    leg.SetConstraints(BodyConstraints::FreezeRotationX | BodyConstraints::FreezeRotationY |
                       BodyConstraints::FreezeRotationZ);
    Wait(2);
    // The stilt's foot, 2.5 below the leg, stands on the ground.
    EXPECT_NEAR(leg.Self().Position().y, 2.5f, 0.03f);
    EXPECT_NEAR(stilt.Self().Position().y, 1, 0.03f);
    EXPECT_EQ(stilt.AttachedBody(), &leg);
    // The body's object hears the contacts of the colliders that move with it.
    EXPECT_EQ(legLog.Count("hit Ground"), 1);
    // A trigger again, the stilt no longer holds the leg up.
    stilt.SetTrigger(true);
    Wait(1);
    EXPECT_NEAR(leg.Self().Position().y, 0.5f, 0.03f);
    EXPECT_EQ(stilt.AttachedBody(), &leg);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

using namespace Engine;

TEST_F(BodyTest, ATriggerRidingOnABodyHearsOthersButNotTheBodyItself) {
    Rigidbody& body = Body({0, 0, 0}, false);
    auto& sensor = body.Self().CreateChild("Sensor").Add<SphereCollider>();
    sensor.SetTrigger(true);
    ContactLog& log = Log(sensor);
    BoxCollider& other = Box("Other", {5, 0, 0}, Vec3(1));
    Step();
    // Other now overlaps the sensor, which has overlapped the body's own box from the start. The
    // frame's two physics steps give the enter and the stay.
    other.Self().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_THAT(log.Entries, testing::ElementsAre("enter Other", "stay Other"));
}

TEST_F(BodyTest, LayersThatDoNotMeetPassThroughEachOtherUnheard) {
    BoxCollider& ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.Self().SetLayer(3);
    Rigidbody& body = Body({0, 1, 0});
    body.Self().SetLayer(11);
    ContactLog& log = Log(body);
    physics.SetLayersMeet(3, 11, false);
    Wait(1);
    EXPECT_LT(body.Self().Position().y, -1);
    EXPECT_TRUE(log.Entries.empty());
    // Queries see every layer that their own mask names.
    EXPECT_TRUE(physics.Raycast({{0, 5, 0}, Axis::Down}, Infinity, {.Layers = LayerMask::Of(3)}));
}

TEST(PhysicsSettingsTest, GravityAndTheLayersThatMeetAreReadFromTheAsset) {
    LogCapture log;
    World world({.AssetsFolder = GameAssets()});
    Assets::Current().AddFile("Physics.settings.json",
                              R"({ "Gravity": [0, -20, 0], "IgnoredPairs": [["Debris", "Character"], [2, 2]] })");
    InstallModules(world);
    const Physics& physics = world.Services().Resolve<Physics>();
    EXPECT_EQ(physics.Gravity(), Vec3(0, -20, 0));
    // The asset lists this pair the other way round, so the order of the two layers does not
    // matter.
    EXPECT_FALSE(physics.LayersMeet(LayerNamed("Character"), LayerNamed("Debris")));
    EXPECT_FALSE(physics.LayersMeet(2, 2));
    EXPECT_TRUE(physics.LayersMeet(2, 3));
    world.EndGame();
}

}  // namespace
}  // namespace Testing
