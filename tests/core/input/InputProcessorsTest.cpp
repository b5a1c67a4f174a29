#include <gmock/gmock.h>

#include "core/input/InputProcessors.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::Vec2;

TEST(InputProcessorsTest, AcceleratedValuesRampUpOverTheirTime) {
    Testing::LogCapture log;
    AccelerateFloatProcessor floats;
    EXPECT_FLOAT_EQ(floats.Process(2, 0.025f), 0.5f);
    EXPECT_FLOAT_EQ(floats.Process(2, 0.05f), 1.5f);
    EXPECT_FLOAT_EQ(floats.Process(2, 0.05f), 2);
    EXPECT_FLOAT_EQ(floats.Process(0, 0.05f), 0);
    EXPECT_FLOAT_EQ(floats.Process(1, 0.05f), 0.5f);
    EXPECT_EQ(log.Infos().back(), "result = 0.5");

    AccelerateVector2Processor vectors;
    EXPECT_EQ(vectors.Process({4, 0}, 10, 0.05f), Vec2(2, 0));
    EXPECT_EQ(vectors.Process({4, 0}, 11, 0.05f), Vec2(4, 0));
    // A gap of two frames starts the ramp again.
    EXPECT_EQ(vectors.Process({4, 0}, 13, 0.05f), Vec2(2, 0));
    EXPECT_FALSE(vectors.OnPressed(14));
    EXPECT_TRUE(vectors.OnPressed(16));
}

TEST(InputProcessorsTest, APinchReadsHowFarTwoMovingTouchesSpreadOrClosed) {
    PinchingComposite pinch{.negativeScale = 2, .positiveScale = 3};
    const PinchTouch left{{0, 0}, {0, 0}, true};
    struct Case {
        PinchTouch Right;
        float Value;
    };
    for (const Case& entry : {Case{{{10, 0}, {5, 0}, true}, 3.0f}, Case{{{10, 0}, {20, 0}, true}, -1.0f},
                              Case{{{10, 0}, {5, 0}, false}, 0.0f}, Case{{{10, 0}, {0, 0}, true}, 0.0f}}) {
        EXPECT_FLOAT_EQ(pinch.ReadValue(left, entry.Right), entry.Value);
    }
}

}  // namespace
