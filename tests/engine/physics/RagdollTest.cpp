#include "PhysicsFixture.h"
#include "engine/Modules.h"
#include "engine/physics/Joints.h"

namespace Testing {
namespace {

using namespace Engine;

// Hips, a chest on a cone joint and a leg on a hinge, with a solid stilt below the leg, standing by a ledge.
constexpr const char* Ragdoll = R"({
  "children": [
    { "name": "Ledge", "position": [0, -0.5, 0], "components": { "BoxCollider": { "Size": [4, 1, 4] } } },
    { "name": "Floor", "position": [0, -4.5, 0], "components": { "BoxCollider": { "Size": [40, 1, 40] } } },
    { "name": "Hips", "position": [1.5, 2.2, 0],
      "components": {
        "CapsuleCollider": { "Radius": 0.15, "Height": 0.5, "Direction": "X" },
        "Rigidbody": { "Mass": 3, "IsKinematic": true }
      },
      "children": [
        { "name": "Chest", "position": [0, 0.5, 0],
          "components": {
            "CapsuleCollider": { "Radius": 0.15, "Height": 0.5 },
            "Rigidbody": { "Mass": 2, "IsKinematic": true, "AngularDrag": 0.5 },
            "ConeTwistJoint": { "ConnectedBody": "Hips", "Anchor": [0, -0.25, 0], "Axis": [0, 1, 0],
                                "SwingLimit1": 30, "SwingLimit2": 30, "TwistLimit": 20 }
          } },
        { "name": "Leg", "position": [0, -0.5, 0],
          "components": {
            "CapsuleCollider": { "Radius": 0.1, "Height": 0.5 },
            "Rigidbody": { "Mass": 1, "IsKinematic": true, "AngularDrag": 0.5 },
            "HingeJoint": { "ConnectedBody": "Hips", "Anchor": [0, 0.25, 0], "Axis": [0, 0, 1],
                            "UsesLimits": true, "LowerLimit": -60, "UpperLimit": 60 }
          },
          "children": [
            { "name": "Stilt", "position": [0, -0.8, 0],
              "components": { "BoxCollider": { "Size": [0.1, 1, 0.1] } } }
          ] }
      ] }
  ]
})";

struct Pose {
    std::vector<Vec3> Positions;
    std::vector<Quat> Rotations;
    float Stretch = 0;         ///< The widest gap between the two halves of a joint.
    std::vector<float> Spans;  ///< From the hips to the chest and to the leg, 0.5 apart as built.
    float Speed = 0;           ///< Of the fastest body.
    bool StiltRidesLeg = false;
};

/// Plays the fall in a world of its own, as a new run of the game would.
Pose Fall() {
    World world({.AssetsFolder = GameAssets()});
    InstallModules(world);
    Assets::Current().AddFile("spawned/Ragdoll.json", Ragdoll);
    Object& root = Instantiate("spawned/Ragdoll", {});
    for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);
    std::vector<Rigidbody*> bodies = root.FindAllInChildren<Rigidbody>();
    for (Rigidbody* body : bodies) body->SetKinematic(false);
    root.FindObject("Hips")->Get<Rigidbody>().AddForce({3, 0, 0}, ForceMode::VelocityChange);
    root.FindObject("Hips/Chest")->Get<Rigidbody>().AddForce({5, 0, 0}, ForceMode::VelocityChange);
    for (int i = 0; i < 6 * 60; ++i) world.Step(1.0 / 60);

    Pose pose;
    for (Rigidbody* body : bodies) {
        pose.Positions.push_back(body->Self().Position());
        pose.Rotations.push_back(body->Self().Rotation());
        pose.Speed = std::max(pose.Speed, glm::length(body->Velocity()));
    }
    for (Joint* joint : root.FindAllInChildren<Joint>()) {
        pose.Stretch = std::max(pose.Stretch, glm::distance(joint->WorldAnchor(), joint->ConnectedWorldAnchor()));
    }
    const Object& leg = *root.FindObject("Leg");
    const Vec3 hips = root.FindObject("Hips")->Position();
    pose.Spans = {glm::distance(hips, root.FindObject("Chest")->Position()), glm::distance(hips, leg.Position())};
    pose.StiltRidesLeg = root.FindObject("Stilt")->Get<BoxCollider>().AttachedBody() == &leg.Get<Rigidbody>();
    world.EndGame();
    return pose;
}

TEST(RagdollTest, APushedRagdollFallsOffTheLedgeSettlesInOnePieceAndEndsInTheSamePlaceEveryRun) {
    LogCapture log;
    const Pose first = Fall();
    EXPECT_TRUE(first.StiltRidesLeg);
    EXPECT_LT(first.Positions[0].y, -3);  // on the floor, below the ledge
    EXPECT_GT(first.Positions[0].x, 2);
    EXPECT_LT(first.Stretch, 0.05f);
    EXPECT_THAT(first.Spans, testing::Each(testing::FloatNear(0.5f, 0.05f)));
    EXPECT_LT(first.Speed, 0.1f);
    const Pose second = Fall();
    EXPECT_EQ(first.Positions, second.Positions);
    EXPECT_EQ(first.Rotations, second.Rotations);
}

}  // namespace
}  // namespace Testing
