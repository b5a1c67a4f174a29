/*
 * Plays a one-off burst through the setup helper and inspects the live particles after a step. One
 * test passes position, colors, count and size and expects them on the particles; the other passes
 * empty ranges and clear colors and expects the system's own settings to survive.
 */
#include "common/rendering/RenderingExtensions.h"
#include "engine/particles/ParticleSystem.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

class ParticleExtensionsTest : public Testing::WorldTest {
protected:
    // With no play on awake, no looping and a zero rate, the particles counted later can come from
    // a burst alone. The start size of 3 lies outside the range the first test asks for, so a size
    // left unchanged would be noticed.
    Engine::ParticleSystem& Burst() {
        auto& system = NewObject("Sparks").Add<Engine::ParticleSystem>([](Engine::ParticleSystem& s) {
            s.PlaysOnAwake = false;
            s.Looping = false;
            s.RateOverTime = 0;
            s.StartSize = Engine::FloatRange::Constant(3);
        });
        Step();
        return system;
    }
};

TEST_F(ParticleExtensionsTest, PlaysABurstOfEitherColourWhereAsked) {
    Engine::ParticleSystem& system = Burst();
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 0.5f};
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(system, {4, 5, 6}, red, blue, {40, 40}, {0.5f, 1}, {0, 0});
    Step();
    EXPECT_EQ(system.Self().Position(), Vec3(4, 5, 6));
    ASSERT_EQ(system.Live().size(), 40u);
    int reds = 0;
    for (const Engine::Particle& particle : system.Live()) {
        EXPECT_TRUE(particle.StartColor == red || particle.StartColor == blue);
        reds += particle.StartColor == red;
        EXPECT_GE(particle.Size, 0.5f);
        EXPECT_LE(particle.Size, 1);
    }
    // The color is picked per particle, so the split varies. Six to 34 of 40 leaves room for
    // chance but still demands both colors.
    EXPECT_GT(reds, 5);
    EXPECT_LT(reds, 35);
}

TEST_F(ParticleExtensionsTest, ZeroRangesAndClearColoursKeepTheSystemsOwn) {
    Engine::ParticleSystem& system = Burst();
    // Set before the call: the empty count range must leave these seven particles alone.
    system.Bursts = {{.Time = 0, .Count = {7, 7}}};
    system.StartColor = Engine::ColorRange::Constant({0, 1, 0, 1});
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(system, {}, Color::Clear(), Color::Clear(), {}, {}, {});
    Step();
    ASSERT_EQ(system.Live().size(), 7u);
    EXPECT_EQ(system.Live()[0].Size, 3);
    EXPECT_EQ(system.Live()[0].StartColor, (Color{0, 1, 0, 1}));
}

}  // namespace
