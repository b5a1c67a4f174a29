#include "character/CharacterFixture.h"
#include "character/raycasts/INearMissRaycastProvider.h"
#include "character/raycasts/PhysicsRaycastProvider.h"

namespace CodeBase::Testing {
namespace {

class NearMissRaycastProviderTest : public CharacterTest {
protected:
    RaycastResult Land(float x) {
        return Service<INearMissRaycastProvider>().RaycastDown(Vec3(x, 5, 0), Vec3(x, 4, 0));
    }
    static bool Hits(const RaycastResult& result, const Engine::Object& object) {
        return result.Collider && &result.Collider->Self() == &object;
    }
};

TEST_F(NearMissRaycastProviderTest, AFootJustBesideGoodGroundLandsOnIt) {
    Engine::Object& ground = Ground(0, 2);
    Engine::Object& fail = Ground(2, 4, 0.3f, "GroundFail");
    const RaycastResult plain = Land(1);
    EXPECT_EQ(plain.Result, eRaycastResult::HitSuccess);
    EXPECT_TRUE(Hits(plain, ground));
    // On failing ground 0.15 past the edge: a near miss on the good ground.
    const RaycastResult beside = Land(2.15f);
    EXPECT_EQ(beside.Result, eRaycastResult::NearMiss);
    EXPECT_TRUE(Hits(beside, ground));
    EXPECT_NEAR(beside.Hit.y, 0.5f, 0.005f);
    EXPECT_LE(beside.Hit.x, 2);
    // Farther than 0.2 the failure stands.
    const RaycastResult far = Land(2.5f);
    EXPECT_EQ(far.Result, eRaycastResult::HitFailure);
    EXPECT_TRUE(Hits(far, fail));
}

TEST_F(NearMissRaycastProviderTest, GoodGroundAtTheBrinkOfADropIsANearMissOnTheSamePoint) {
    Engine::Object& ground = Ground(0, 2);
    const RaycastResult brink = Land(1.95f);
    EXPECT_EQ(brink.Result, eRaycastResult::NearMiss);
    EXPECT_TRUE(Hits(brink, ground));
    EXPECT_FLOAT_EQ(brink.Hit.x, 1.95f);
    EXPECT_EQ(Land(1.5f).Result, eRaycastResult::HitSuccess);
    // Over nothing, with nothing near: the zero point and no collider.
    const RaycastResult nothing = Land(3);
    EXPECT_EQ(nothing.Result, eRaycastResult::HitNothing);
    EXPECT_EQ(nothing.Hit, Vec3(0));
    EXPECT_FALSE(nothing.Collider);
}

TEST_F(NearMissRaycastProviderTest, GoodGroundOnBothSidesAtOneDistanceTakesTheForwardOne) {
    Engine::Object& behind = Ground(0, 1.9f);
    Engine::Object& ahead = Ground(2.1f, 4);
    Ground(1.9f, 2.1f, 0.3f, "GroundFail");
    const RaycastResult between = Land(2);
    EXPECT_EQ(between.Result, eRaycastResult::NearMiss);
    EXPECT_TRUE(Hits(between, ahead));
    EXPECT_FALSE(Hits(between, behind));
}

TEST_F(NearMissRaycastProviderTest, AThrowLandsWhereItsArcFirstMeetsGround) {
    auto& provider = Spawn(R"({"components": {"PhysicsRaycastProvider": {
        "_raycastMask": ["Ground", "GroundFail"], "_correctLayer": ["Ground"] }}})")
                         .Get<PhysicsRaycastProvider>();
    Engine::Object& near = Ground(1, 3);
    Engine::Object& far = Ground(3, 12, 0.5f, "GroundFail");
    // A low, slow throw comes down on the near ground; a fast one flies past it onto the failing ground.
    const RaycastResult slow = provider.RaycastProjectile({0, 2, 0}, 2, 30);
    EXPECT_EQ(slow.Result, eRaycastResult::HitSuccess);
    EXPECT_TRUE(Hits(slow, near));
    EXPECT_NEAR(slow.Hit.y, 0.5f, 0.005f);
    const RaycastResult fast = provider.RaycastProjectile({0, 2, 0}, 7, 45);
    EXPECT_EQ(fast.Result, eRaycastResult::HitFailure);
    EXPECT_TRUE(Hits(fast, far));
    // Straight up and away from everything it never comes down on anything.
    EXPECT_EQ(provider.RaycastProjectile({-50, 2, 0}, 5, 135).Result, eRaycastResult::HitNothing);
}

}  // namespace
}  // namespace CodeBase::Testing
