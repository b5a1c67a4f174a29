/*
 * Drives the attention animations frame by frame and checks where scale, position and rotation end
 * up after a stop, a restart or a disable. The widgets are spawned from JSON with short durations,
 * and the waits are chosen to land inside or just past a phase of the animation. Changing a
 * duration in the JSON therefore means changing the waits below it.
 */
#include <algorithm>

#include "ui/widgets/WidgetsTest.h"
#include "ui/widgets/attention/AttractAttentionAnimation.h"
#include "ui/widgets/attention/IconAnimations.h"

namespace {

using namespace CodeBase;
using Engine::Object;

class AttentionTest : public Testing::WidgetsTest {
protected:
    /// The largest x scale seen over that many seconds.
    float LargestScaleOver(const Object& object, float seconds) {
        // The scale before the first step counts too, so the result is never below the starting
        // scale. At 60 frames a second, 0.75 seconds makes 45 steps.
        float largest = object.LocalScale().x;
        for (int frame = 0; frame < Engine::RoundToInt(seconds * 60); ++frame) {
            Step();
            largest = std::max(largest, object.LocalScale().x);
        }
        return largest;
    }
};

TEST_F(AttentionTest, AStopDuringTheDelayCancelsTheStartAndAPlayRestartsFromTheRestingPose) {
    auto& pulse = SpawnOn<AttractAttentionAnimation>(R"({"scale": 2, "components": {"CanvasRect": {},
        "AttractAttentionAnimation": {"_delay": 0.5, "_duration": 0.4}}})");
    Object& self = pulse.Self();
    pulse.Play();
    Wait(0.2f);
    pulse.Stop();
    // The 1.5 seconds watched here run well past the 0.5 second delay, so a start that was only
    // postponed would show as a scale above 2.
    EXPECT_EQ(LargestScaleOver(self, 1.5f), 2) << "the loop never began";

    pulse.Play();
    EXPECT_GT(LargestScaleOver(self, 0.75f), 2.2f);
    // A scale of 5 set from outside must not become the new resting pose. Just after the delay the
    // scale is back near 2, which is what the limit of 2.5 tells apart from 5.
    self.SetLocalScale(Vec3(5));
    pulse.Play();
    EXPECT_EQ(self.LocalScale(), Vec3(5)) << "nothing moves during the delay";
    Wait(0.51f);
    EXPECT_LT(self.LocalScale().x, 2.5f) << "restarted from the recorded scale";
    pulse.Stop();
    Wait(0.5f);
    EXPECT_NEAR(self.LocalScale().x, 2, 1e-5f);
    EXPECT_NEAR(glm::angle(self.LocalRotation()), 0, 1e-4f);
}

TEST_F(AttentionTest, AJumpStoppedInTheAirReturnsItsScaleFirst) {
    auto& jumps = SpawnOn<AttractAttentionAnimationJumps>(R"({"components": {"CanvasRect": {},
        "AttractAttentionAnimationJumps": {"_scaleAmount": 1.3, "_jumpPower": 40, "_duration": 0.6}}})");
    Object& self = jumps.Self();
    const float ground = self.LocalPosition().y;
    jumps.Play();
    Wait(0.2f);
    // Taken before the stop, since the jump must hang at this height for the 0.6 seconds in which
    // the scale returns.
    const float height = self.LocalPosition().y - ground;
    EXPECT_GT(height, 30);
    jumps.Stop();
    Wait(0.6f);
    EXPECT_NEAR(self.LocalScale().x, 1, 1e-5f);
    EXPECT_NEAR(self.LocalPosition().y - ground, height, 1e-3f) << "the position waits for the scale";
    Wait(0.6f);
    EXPECT_NEAR(self.LocalPosition().y, ground, 1e-3f);
    EXPECT_NEAR(glm::angle(self.LocalRotation()), 0, 1e-4f);
}

TEST_F(AttentionTest, ACoinPopsOnceForCallsDuringAPop) {
    auto& coin = SpawnOn<UIAnimateCoinIcon>(R"({"components": {"Image": {}, "UIAnimateCoinIcon": {}}})");
    Object& self = coin.Self();
    coin.Play();
    Wait(0.1f);
    coin.Play();
    EXPECT_NEAR(self.LocalScale().x, 1.5f, 1e-5f) << "the second call did not start over";
    // With the 0.1 seconds before it this makes 0.32 seconds since the first call, when a single
    // pop is over.
    Wait(0.22f);
    EXPECT_NEAR(self.LocalScale().x, 1, 1e-5f);
    coin.Play();
    EXPECT_GT(LargestScaleOver(self, 0.3f), 1.45f) << "a call after the pop pops again";
}

TEST_F(AttentionTest, AShakingIconSettlesUprightWhenDisabled) {
    Object& root = SpawnCanvas(R"({"name": "Badge", "components": {"CanvasRect": {},
            "UIIconShaker": {"_shakeIcon": true, "_iconRect": "Icon", "_shakePower": 25}},
        "children": [{"name": "Icon", "components": {"Image": {}}}]})");
    Object& badge = *root.FindObject("Badge");
    const Object& icon = *root.FindObject("Icon");
    float widest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        // The angle carries no sign, so a tilt to either side counts.
        widest = std::max(widest, glm::degrees(glm::angle(icon.LocalRotation())));
    }
    EXPECT_GT(widest, 10);
    badge.SetActive(false);
    Wait(0.25f);
    EXPECT_NEAR(glm::angle(icon.Rotation()), 0, 1e-4f);
}

}  // namespace
