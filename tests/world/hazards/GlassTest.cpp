/*
 * Checks that a glass pane breaks once and that its shards fly the right way. One test walks the
 * character through the pane and counts the sound, the vibration and the parts that become active.
 * The other calls `Break` directly with chosen hit points and forces, lets the shards move for a
 * moment and judges the direction from their velocities.
 */
#include <fmt/format.h>

#include "character/CharacterFixture.h"
#include "core/states/GameStates.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "world/hazards/Shatter.h"

namespace CodeBase {
namespace {

/// A real character before a pane of the real glass template.
class GlassTest : public Testing::CharacterTest {
protected:
    GlassTest() {
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3,
                      R"("CharacterCollisionsDetector": {}, "CharacterShatterResponse": {})");
    }

    // `force` is passed on to the template, so a test can turn the push off with 0.
    Shatter& Pane(float x, float force = 220) {
        return Spawn(
                   fmt::format(R"({{"template": "hazards/Glass", "position": [{}, 0.5, 0], "with": {{"force": {}}}}})",
                               x, force))
            .Get<Shatter>();
    }
    static std::vector<Object*> Shards(Shatter& pane) { return pane.Self().FindObject("Shards")->Children(); }
};

TEST_F(GlassTest, AStrideThroughAPaneBurstsItOnceWithOneCrashAndOneBuzz) {
    Shatter& pane = Pane(2.2f);
    Step();
    Press();
    Wait(0.35f);
    Release();
    WaitForLanding();
    ASSERT_TRUE(pane.IsShattered());
    EXPECT_FALSE(pane.Self().FindObject("Intact")->IsActive());
    EXPECT_TRUE(pane.Self().FindObject("Shards")->IsActive());
    // The shards need a body and a collider each, or they could not fall and knock against each
    // other.
    for (Object* shard : Shards(pane)) {
        EXPECT_NE(shard->Find<Engine::Rigidbody>(), nullptr);
        EXPECT_NE(shard->Find<Engine::BoxCollider>(), nullptr);
    }
    EXPECT_EQ(std::ranges::count(sounds.Played, eSounds::GlassBreak), 1);
    // Both feet and the body may meet the pane during the stride, so exact counts of 1 show that
    // further contacts are ignored.
    EXPECT_EQ(std::ranges::count(feedback.Vibrations, eVibrations::GlassBreak), 1);

    // Walking on through the broken pane breaks nothing more.
    Press();
    Wait(0.35f);
    Release();
    WaitForLanding();
    EXPECT_EQ(std::ranges::count(sounds.Played, eSounds::GlassBreak), 1);
}

TEST_F(GlassTest, ShardsFlyFromTheHitOrFromThePaneItselfAndOnlyFallWithoutForce) {
    struct Case {
        float force;
        Vec3 hit;
        float expectedSideways;  // sign of the mean x velocity of the shards
    };
    // The pane stands at x 1. A hit at x -1 comes from its left and drives the shards towards
    // positive x, a hit at x 3 drives them back, and a force of 0 should leave almost no sideways
    // motion.
    for (const Case& c : {Case{220, {-1, 1.7f, 0}, 1}, Case{220, {3, 1.7f, 0}, -1}, Case{0, {-1, 1.7f, 0}, 0}}) {
        Shatter& pane = Pane(1, c.force);
        Step();
        pane.Break(c.hit);
        // The second call meets a pane that is already broken and must not upset the outcome.
        pane.Break(c.hit);
        Wait(0.1f);
        float sideways = 0;
        // Adds up the sideways speeds, so shards knocked in opposite directions cancel out and the
        // common push remains.
        for (Object* shard : Shards(pane)) sideways += shard->Get<Engine::Rigidbody>().Velocity().x;
        if (c.expectedSideways == 0) {
            EXPECT_LT(std::abs(sideways), 1) << "no push: the shards only knock each other as they fall";
        } else {
            // Multiplying by the expected sign lets one check serve both directions: a sum of -5
            // with an expected -1 becomes 5.
            EXPECT_GT(sideways * c.expectedSideways, 1) << "pushed away from x " << c.hit.x;
        }
        // The next pane is spawned at the same x, so the old one and its shards have to be gone
        // first.
        pane.Self().Destroy();
        Step();
    }
    // A zero hit point centres the push on the pane: the shards spread both ways along z.
    Shatter& pane = Pane(1);
    Step();
    // Taken as a real point, the zero vector would lie to the left of the pane at x 1 and push the
    // shards along x. The checks below rely on the first and last shard being at opposite ends
    // along z.
    pane.Break(Vec3(0));
    Wait(0.1f);
    const std::vector<Object*> shards = Shards(pane);
    EXPECT_LT(shards.front()->Get<Engine::Rigidbody>().Velocity().z, 0);
    EXPECT_GT(shards.back()->Get<Engine::Rigidbody>().Velocity().z, 0);
}

}  // namespace
}  // namespace CodeBase
