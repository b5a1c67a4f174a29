/*
 * Checks the accelerating processors and the pinch composite, first on their own with hand-fed
 * times and touches, then through a real action set. In the second half, RegisteredInputTest
 * registers the extensions, parses a small binding map that names them, and feeds device and
 * pointer changes. Values then depend on frames, so the tests step the world between changes.
 */
#include <gmock/gmock.h>

#include "core/input/InputProcessors.h"
#include "engine/input/ActionSet.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::Vec2;

TEST(InputProcessorsTest, AcceleratedValuesRampUpOverTheirTime) {
    Testing::LogCapture log;
    AccelerateFloatProcessor floats;
    // The ramp takes 0.1 seconds: 0.025 is a quarter of it, giving 2 * 0.25 = 0.5. At 0.075 it
    // gives 1.5, and past 0.1 it is held at the full value. An input of 0 starts the ramp again.
    EXPECT_FLOAT_EQ(floats.Process(2, 0.025f), 0.5f);
    EXPECT_FLOAT_EQ(floats.Process(2, 0.05f), 1.5f);
    EXPECT_FLOAT_EQ(floats.Process(2, 0.05f), 2);
    EXPECT_FLOAT_EQ(floats.Process(0, 0.05f), 0);
    EXPECT_FLOAT_EQ(floats.Process(1, 0.05f), 0.5f);
    EXPECT_EQ(log.Infos().back(), "result = 0.5");

    AccelerateVector2Processor vectors;
    // The middle argument is the frame number. Half the ramp time gives half of 4, and the next
    // frame completes it.
    EXPECT_EQ(vectors.Process({4, 0}, 10, 0.05f), Vec2(2, 0));
    EXPECT_EQ(vectors.Process({4, 0}, 11, 0.05f), Vec2(4, 0));
    // A gap of two frames starts the ramp again.
    EXPECT_EQ(vectors.Process({4, 0}, 13, 0.05f), Vec2(2, 0));
    // Frame 14 directly follows the last processed frame, 13, so it is the same press; 16 comes
    // after a gap and counts as a new one.
    EXPECT_FALSE(vectors.OnPressed(14));
    EXPECT_TRUE(vectors.OnPressed(16));
}

TEST(InputProcessorsTest, APinchReadsHowFarTwoMovingTouchesSpreadOrClosed) {
    PinchingComposite pinch(2, 3);
    const PinchTouch left{{0, 0}, {0, 0}, true};
    struct Case {
        PinchTouch Right;
        float Value;
    };
    // The value is the ratio of first to second distance, less 1: 10 / 5 - 1 = 1, times the
    // positive scale 3. For 10 / 20 - 1 = -0.5 the negative scale 2 applies. A touch that is not
    // moving, or a distance of zero, gives 0.
    for (const Case& entry : {Case{{{10, 0}, {5, 0}, true}, 3.0f}, Case{{{10, 0}, {20, 0}, true}, -1.0f},
                              Case{{{10, 0}, {5, 0}, false}, 0.0f}, Case{{{10, 0}, {0, 0}, true}, 0.0f}}) {
        EXPECT_FLOAT_EQ(pinch.ReadValue(left, entry.Right), entry.Value);
    }
}

// The custom delimiter j is needed because the text itself contains a bracket followed by a quote,
// which would end a plain raw string.
constexpr std::string_view RegisteredMaps = R"j({"maps": [{"name": "M",
    "actions": [{"name": "Push", "type": "Value"}, {"name": "Pinch", "type": "Value"}], "bindings": [
    {"path": "<Keyboard>/h", "action": "Push", "processors": "AccelerateFloat(AccelTime=0.1)"},
    {"path": "Pinching(negativeScale=2)", "action": "Pinch", "isComposite": true},
    {"name": "firstTouch", "path": "<Touchscreen>/touch0/*", "isPartOfComposite": true},
    {"name": "secondTouch", "path": "<Touchscreen>/touch1/*", "isPartOfComposite": true}]}]})j";

/// A binding can name the accelerating processor and the pinch once they are registered.
class RegisteredInputTest : public Testing::WorldTest {
protected:
    RegisteredInputTest() {
        // Registration comes first, since the action set has to find the processor and the
        // composite by name.
        RegisterInputExtensions(input.Extensions);
        set = std::make_unique<Engine::ActionSet>(input, Engine::ActionMapsData::Parse(RegisteredMaps, "Test"));
        set->Enable();
    }

    void Touch(int id, Engine::PointerPhase phase, Vec2 position) {
        pointers.Feed({.Id = id, .Phase = phase, .Position = position, .IsTouch = true});
    }

    Testing::LogCapture log;
    Engine::Input& input = world.Services().Resolve<Engine::Input>();
    Engine::Pointers& pointers = world.Services().Resolve<Engine::Pointers>();
    std::unique_ptr<Engine::ActionSet> set;
};

TEST_F(RegisteredInputTest, AHeldKeyRampsUpFrameByFrame) {
    Engine::InputAction& push = (*set)["M"]["Push"];
    input.Feed({Engine::DeviceKind::Keyboard, "h", Vec2(1, 0)});
    // The key is fed once and stays held. Three frames at 60 a second are 0.05 of the 0.1 second
    // ramp, hence about one half.
    Step(3);
    EXPECT_NEAR(push.ReadFloat(), 0.5f, 0.01f);
    Step(3);
    EXPECT_FLOAT_EQ(push.ReadFloat(), 1);
}

TEST_F(RegisteredInputTest, TwoTouchesPinchOnlyInTheFrameTheyMove) {
    Engine::InputAction& pinch = (*set)["M"]["Pinch"];
    Touch(1, Engine::PointerPhase::Down, {100, 100});
    Touch(2, Engine::PointerPhase::Down, {200, 100});
    EXPECT_EQ(pinch.ReadFloat(), 0) << "touches that begin have not moved";
    Step();
    Touch(1, Engine::PointerPhase::Move, {50, 100});
    Touch(2, Engine::PointerPhase::Move, {250, 100});
    // The touches began 100 apart and are now 200 apart: 100 / 200 - 1 = -0.5, times the scale of
    // 2.
    EXPECT_FLOAT_EQ(pinch.ReadFloat(), -1) << "spread to twice the distance, scaled by 2";
    Step();
    EXPECT_EQ(pinch.ReadFloat(), 0);
    Touch(2, Engine::PointerPhase::Move, {150, 100});
    Touch(1, Engine::PointerPhase::Move, {100, 100});
    // The measure is the distance at which the touches began, not that of the last frame: 100 / 50
    // - 1 = 1.
    EXPECT_FLOAT_EQ(pinch.ReadFloat(), 1) << "closed to half";
    Touch(2, Engine::PointerPhase::Up, {150, 100});
    EXPECT_EQ(pinch.ReadFloat(), 0);
}

}  // namespace
