/*
 * Checks the solver that turns a hip and a knee so that the tip of a stilt meets a target. The
 * fixture spawns a rig with a chain whose lower part can be lengthened; each test moves the foot,
 * steps a frame and reads the bones back. Bones are posed only during Step, so whatever a test
 * changes shows in the pose after the next one. The tests also cover partial weight, disabled
 * constraints and a tip that follows a replaceable source.
 */
#include "engine/rig/TwoBoneIK.h"

#include "engine/rig/MultiPositionConstraint.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

constexpr float StickLength = 0.3f;
constexpr float PartLength = 0.5f;

/// A hip, a knee and a stilt strapped to the shin, its tip below the knee by the stick and its parts.
class TwoBoneIKTest : public Testing::WorldTest {
protected:
    // The knee hangs 1 below the hip, which fixes the upper length. The Follow constraint starts
    // disabled, so Proxy stays at the knee until the last test switches it on.
    TwoBoneIKTest() {
        Object& skin = Spawn(R"({
            "components": {"Rig": {}},
            "children": [
                {"name": "Hip", "position": [0, 3, 0], "children": [
                    {"name": "Knee", "position": [0, -1, 0], "children": [
                        {"name": "Stilt", "children": [{"name": "Tip"}]},
                        {"name": "Proxy"}]}]},
                {"name": "Knee forward", "position": [3, 2, 0]},
                {"name": "Follow", "components": {"MultiPositionConstraint": {"enabled": false,
                    "Constrained": "Proxy", "Sources": [{"Object": "Tip", "Weight": 2}]}}},
                {"name": "LegIK", "components": {"TwoBoneIK": {
                    "Root": "Hip", "Mid": "Knee", "Tip": "Tip", "Target": "/Foot", "Hint": "/Knee forward"}}},
                {"name": "Foot", "position": [0, 0, 0]}]})");
        hip = skin.FindObject("Hip");
        knee = skin.FindObject("Knee");
        tip = skin.FindObject("Tip");
        foot = skin.FindObject("Foot");
        hint = skin.FindObject("Knee forward");
        ik = &skin.FindObject("LegIK")->Get<TwoBoneIK>();
    }

    // The stilt and the tip start without rotation, so the length runs straight down the shin: 2
    // parts put the tip at y = -(0.3 + 0.5 * 2) = -1.3 below the knee.
    void SetParts(int parts) { tip->SetLocalPosition({0, -(StickLength + PartLength * parts), 0}); }

    Object* hip;
    Object* knee;
    Object* tip;
    Object* foot;
    Object* hint;
    TwoBoneIK* ik;
};

TEST_F(TwoBoneIKTest, TheTipReachesWhatItCanAndPointsAtWhatItCannot) {
    // From the hip at (0, 3, 0) the hint lies along (3, -1, 0). None of these directions is
    // parallel to that, so the hint picks a side for each of them.
    const std::vector<Vec3> directions{
        {0, -1, 0}, glm::normalize(Vec3(1, -1, 0)),    glm::normalize(Vec3(-1, -2, 0.5f)), {1, 0, 0},
        {0, 1, 0},  glm::normalize(Vec3(0.2f, -1, -1))};
    for (const int parts : {0, 1, 2, 10, 50}) {
        SetParts(parts);
        const float upper = 1;
        const float lower = StickLength + PartLength * parts;
        // Two bones reach only distances between the difference and the sum of their lengths.
        // Without parts the lower one is 0.3, which gives 0.7 to 1.3; with 10 parts it is 5.3,
        // which gives 4.3 to 6.3.
        const float shortest = std::abs(upper - lower);
        const float longest = upper + lower;
        for (const Vec3& direction : directions) {
            // In order: the target on the hip itself, too near, just inside the near limit,
            // midway, just inside the far limit, and out of reach.
            for (const float distance :
                 {0.0f, shortest * 0.5f, shortest + 0.05f, (shortest + longest) / 2, longest - 0.05f, longest + 3}) {
                const Vec3 root = hip->Position();
                foot->SetPosition(root + direction * distance);
                Step();
                const std::string where = fmt::format("{} parts, {} along ({}, {}, {})", parts, distance, direction.x,
                                                      direction.y, direction.z);
                ASSERT_TRUE(IsFinite(knee->Position()) && IsFinite(tip->Position())) << where;
                // A target out of range is met as closely as the bones allow: too near, the tip
                // stays at the shortest reach; too far, at the longest.
                const float reach = std::clamp(distance, shortest, longest);
                EXPECT_NEAR(glm::distance(tip->Position(), root), reach, 2e-3f) << where;
                // A target on the hip gives no direction to point in, so there only the length is
                // checked.
                if (distance > 0)
                    EXPECT_NEAR(glm::distance(tip->Position(), root + direction * reach), 0, 2e-3f) << where;
                // Bent, the knee goes the way of the hint; straight, it lies on the line to the target.
                const Vec3 toHint = hint->Position() - root;
                // Taking away the part along the target line leaves the sideways part, which is
                // the way the knee should bend.
                const Vec3 side = toHint - direction * glm::dot(toHint, direction);
                const Vec3 toKnee = knee->Position() - root;
                const float off = glm::length(toKnee - direction * glm::dot(toKnee, direction));
                // The margin of 0.01 is smaller than the 0.05 used for the distances, so both
                // targets near the limits still count as bent. For targets that are too near, the
                // knee's side is left open.
                if (distance > shortest + 0.01f && distance < longest - 0.01f) {
                    EXPECT_GT(glm::dot(toKnee, side), 0) << where;
                } else if (distance > longest) {
                    EXPECT_NEAR(off, 0, 2e-3f) << where;
                }
            }
        }
    }
}

TEST_F(TwoBoneIKTest, PosingWaitsForTheFrameSoTheOldTipCanBeRead) {
    // The target is about 2.69 from the hip. Four parts reach from 1.3 to 3.3 and five from 1.8 to
    // 3.8, so it can be met before and after the change.
    SetParts(4);
    foot->SetPosition({1, 0.5f, 0});
    Step();
    EXPECT_NEAR(glm::distance(tip->Position(), foot->Position()), 0, 1e-3f);
    // A longer stilt moves its tip along the shin as it stands until the next pose.
    const Vec3 before = tip->Position();
    const Vec3 shin = glm::normalize(before - knee->Position());
    SetParts(5);
    // No frame has passed, so the knee has not turned and the tip has moved by exactly one part,
    // 0.5, along the old shin.
    EXPECT_NEAR(glm::distance(tip->Position(), before + shin * PartLength), 0, 1e-4f);
    Step();
    EXPECT_NEAR(glm::distance(tip->Position(), foot->Position()), 0, 1e-3f);
}

TEST_F(TwoBoneIKTest, ItIsTheSameWhateverPoseItStartsFrom) {
    SetParts(3);
    foot->SetPosition({1.2f, 0.4f, 0.3f});
    Step();
    const Quat hipRotation = hip->Rotation();
    const Quat kneeRotation = knee->Rotation();
    // Thirty unrelated poses in between: a solver that built on the previous pose would carry some
    // of their twist into the final one.
    for (int i = 0; i < 30; ++i) {
        foot->SetPosition({std::sin(i * 0.7f) * 2, 0.5f + std::cos(i * 1.3f), std::sin(i * 0.4f)});
        Step();
    }
    foot->SetPosition({1.2f, 0.4f, 0.3f});
    Step();
    // A dot product of 1 between unit quaternions means the same rotation.
    EXPECT_NEAR(glm::dot(hip->Rotation(), hipRotation), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(knee->Rotation(), kneeRotation), 1, 1e-5f);
}

TEST_F(TwoBoneIKTest, WeightAndDisablingLeaveTheBonesToOthers) {
    SetParts(2);
    foot->SetPosition({1.5f, 1, 0});
    ik->Weight = 0.5f;
    Step();
    // The half-weight step comes first, while the hip is still unrotated, so its angle can be
    // compared with half of the full one.
    const float half = glm::angle(hip->LocalRotation());
    ik->Weight = 1;
    Step();
    EXPECT_NEAR(half, glm::angle(hip->LocalRotation()) / 2, 1e-3f);
    // A ragdoll owns the bones of a dead figure: a disabled constraint or rig must not fight it.
    ik->SetEnabled(false);
    hip->SetLocalRotation(Euler({0, 0, 30}));
    Step();
    EXPECT_NEAR(glm::dot(hip->LocalRotation(), Euler({0, 0, 30})), 1, 1e-6f);
    ik->SetEnabled(true);
    // The constraint is enabled again first, so that it is the rig alone that holds the pose back.
    ik->Self().Parent()->Get<Rig>().SetEnabled(false);
    Step();
    EXPECT_NEAR(glm::dot(hip->LocalRotation(), Euler({0, 0, 30})), 1, 1e-6f);
}

TEST_F(TwoBoneIKTest, ASourceReplacedAtRunTimeIsFollowed) {
    // The chain's tip is a proxy that a position constraint keeps on whichever stilt is worn.
    Object& skin = *hip->Parent();
    Object& other = knee->CreateChild("Other stilt");
    Object& otherTip = other.CreateChild("Tip");
    otherTip.SetLocalPosition({0, -4, 0});
    SetParts(1);
    Object& proxy = *knee->FindObject("Proxy");
    auto& follow = skin.FindObject("Follow")->Get<MultiPositionConstraint>();
    // The proxy has to reach its source before the chain is solved in the same frame, or the leg
    // would be posed for the proxy's old place.
    follow.SetEnabled(true);
    ik->Tip = &proxy;
    foot->SetPosition({0.5f, 1.5f, 0});
    Step();
    EXPECT_NEAR(glm::distance(tip->Position(), foot->Position()), 0, 1e-3f);
    // The worn stilt reaches 1.8 at most, and the new target is about 4.12 from the hip. Only the
    // other one, with a reach of 3 to 5, can meet it. A lone source decides the place whether its
    // weight is 2, as before, or 1.
    follow.Sources = {{&otherTip, 1}};
    foot->SetPosition({1, -1, 0});
    Step();
    EXPECT_NEAR(glm::distance(otherTip.Position(), foot->Position()), 0, 1e-3f);
}

}  // namespace
