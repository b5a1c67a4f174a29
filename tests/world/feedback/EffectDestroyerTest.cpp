/*
 * Checks that an object with an EffectDestroyer is gone after its delay, watched through a `Ref`
 * that turns false once the object is destroyed.
 */
#include "world/feedback/EffectDestroyer.h"

#include "support/WorldTest.h"
#include "world/WorldComponents.h"

namespace CodeBase {
namespace {

class EffectDestroyerTest : public Testing::WorldTest {
protected:
    EffectDestroyerTest() { RegisterWorldComponents(world.Types()); }
};

TEST_F(EffectDestroyerTest, AnEffectGoesAfterItsDelayOfGameTimeAndDoesNotAgeWhileTheGameStandsStill) {
    const Ref<Object> effect(&Spawn(R"({"components": {"EffectDestroyer": {"delay": 0.5}}})"));
    Wait(0.4f);
    ASSERT_TRUE(effect);
    Engine::Time().SetTimeScale(0);
    Wait(2);
    ASSERT_TRUE(effect);
    Engine::Time().SetTimeScale(1);
    // Only scaled time counts: 0.4 + 0.15 = 0.55 passes the delay of 0.5, while the two seconds at
    // scale 0 add nothing.
    Wait(0.15f);
    EXPECT_FALSE(effect);

    const Ref<Object> byDefault(&Spawn(R"({"components": {"EffectDestroyer": {}}})"));
    Wait(1.9f);
    EXPECT_TRUE(byDefault) << "two seconds unless the template says otherwise";
    Wait(0.2f);
    EXPECT_FALSE(byDefault);
}

}  // namespace
}  // namespace CodeBase
