/*
 * Checks the timing and limits of rumble patterns with a fake motor that records its calls.
 * Connect installs the motor, Play sends the first pulse at once, and Wait lets frames pass so
 * that later pulses come due.
 */
#include "engine/input/Haptics.h"
#include "support/WorldTest.h"

namespace {

using Engine::HapticPreset;

struct Buzz {
    long Frame;
    float Low;
    float High;
};

class HapticsTest : public Testing::WorldTest {
protected:
    // canRumble is what the motor answers; the call is recorded either way.
    void Connect(bool canRumble = true) {
        haptics.SetMotor([this, canRumble](float low, float high, float) {
            buzzes.push_back({world.FrameClock().FrameCount(), low, high});
            return canRumble;
        });
    }

    Engine::Haptics& haptics = world.Services().Resolve<Engine::Haptics>();
    std::vector<Buzz> buzzes;
};

TEST_F(HapticsTest, APatternStartsAtOnceAndPlaysItsPulsesOnTime) {
    Connect();
    haptics.Play(HapticPreset::Failure);
    ASSERT_EQ(buzzes.size(), 1u);
    Wait(0.5f);
    ASSERT_EQ(buzzes.size(), 3u);
    // At 60 frames a second the pulses 0.12 s apart land 7 or 8 frames apart.
    EXPECT_NEAR(static_cast<double>(buzzes[1].Frame - buzzes[0].Frame), 7.5, 1);
    EXPECT_GT(buzzes[2].Low, buzzes[0].Low);

    // A new pattern replaces what is left of the old one.
    buzzes.clear();
    haptics.Play(HapticPreset::Success);
    haptics.Play(HapticPreset::HeavyImpact);
    Wait(0.5f);
    // These are the first pulse of Success and the single one of HeavyImpact.
    ASSERT_EQ(buzzes.size(), 2u);
    EXPECT_EQ(buzzes[1].Low, Engine::PatternOf(HapticPreset::HeavyImpact)[0].Low);
}

TEST_F(HapticsTest, EveryPresetBuzzesWithinReasonAndNothingRumblesWithoutAMotor) {
    for (const auto& member : Engine::EnumTable::Of<HapticPreset>().Members()) {
        SCOPED_TRACE(member.Name);
        const auto pattern = Engine::PatternOf(static_cast<HapticPreset>(member.Value));
        ASSERT_FALSE(pattern.empty());
        for (const Engine::RumblePulse& pulse : pattern) {
            EXPECT_GT(std::max(pulse.Low, pulse.High), 0);
            EXPECT_LE(std::max(pulse.Low, pulse.High), 1);
            // Keeps a pattern within the 0.5 s that the tests wait for it.
            EXPECT_LE(pulse.Delay + pulse.Seconds, 0.5f);
        }
    }
    haptics.Play(HapticPreset::Warning);
    Wait(0.5f);
    EXPECT_FALSE(haptics.HasMotor());

    // A gamepad unplugged mid-pattern ends it.
    Connect(false);
    haptics.Play(HapticPreset::Failure);
    Wait(0.5f);
    // Failure has three pulses, but the motor's false at the first drops the other two.
    EXPECT_EQ(buzzes.size(), 1u);
}

}  // namespace
