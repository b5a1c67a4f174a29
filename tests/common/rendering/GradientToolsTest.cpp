/*
 * Runs the gradient helpers on a trail and a line renderer and reads the color and alpha keys back
 * from their gradients. Most tests load a faded gradient, start an immediate or timed change and
 * let Wait run the frames that carry it on. A running change keeps writing to its renderer's
 * gradient, so the order of calls within a test matters. Blending two gradients is tested at the
 * end on plain values, without a world.
 */
#include "common/rendering/GradientTools.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::Gradient;

// The tests rely on the shape this gives: alpha key 1 holds the visible middle, the outer alpha
// keys are 0, and color key 1 sits at time 1.
Gradient Faded(Color color) {
    Gradient g;
    GradientTools::Make3PointSolidColorStartEndFade(g, color, 0.5f);
    return g;
}

class GradientToolsTest : public Testing::WorldTest {
protected:
    // A frame lasts 0.1 s here, the shortest wait the timed tests use.
    GradientToolsTest() { framesPerSecond = 10; }

    Engine::TrailRenderer& trail = NewObject("Trail").Add<Engine::TrailRenderer>();
    Engine::LineRenderer& line = NewObject("Line").Add<Engine::LineRenderer>();
};

TEST_F(GradientToolsTest, ChangesAtOnceOnlyTheKeysItOwns) {
    trail.Colors = Faded(Color::White());
    // A wrong end value, so the test can tell that SetAlpha rewrites the ends to 0 as well as
    // setting the middle.
    trail.Colors.AlphaKeys[0].Value = 0.3f;
    GradientTools::SetAlpha(trail, 0.25f);
    EXPECT_EQ(trail.Colors.AlphaKeys[0].Value, 0);
    EXPECT_EQ(trail.Colors.AlphaKeys[1].Value, 0.25f);

    line.Colors = Faded(Color::White());
    GradientTools::SetColor(line, {1, 0, 0, 0.5f}, 0);
    EXPECT_EQ(line.Colors.ColorKeys[1].Value, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(line.Colors.ColorKeys[1].Time, 1);

    // Three-key forms leave two or four alpha keys alone, now and later.
    for (const int count : {2, 4}) {
        line.Colors.AlphaKeys.assign(count, {0.7f, 0});
        GradientTools::SetAlpha(line, 0, 0.5f);
        GradientTools::SetColorAndAlpha(line, Color::Black(), 0, 0);
        // Outlasts the 0.5 s change, so a late write to the keys would show.
        Wait(1);
        ASSERT_EQ(line.Colors.AlphaKeys.size(), std::size_t(count));
        for (const auto& key : line.Colors.AlphaKeys) EXPECT_EQ(key.Value, 0.7f) << count;
    }
    // A negative or NaN duration changes nothing, neither at once nor during the wait.
    GradientTools::SetAlphaForAllKeys(line, 0.1f, -1);
    GradientTools::SetAlphaForAllKeys(line, 0.1f, std::nanf(""));
    Wait(0.5f);
    EXPECT_EQ(line.Colors.AlphaKeys[0].Value, 0.7f);
}

TEST_F(GradientToolsTest, TimedChangesAdvanceByFrameAndANewOneTakesOver) {
    trail.Colors = Faded(Color::White());
    GradientTools::SetAlpha(trail, 0, 0.4f);  // the first step runs at once, with the last frame's time
    Wait(0.1f);
    const float partWay = trail.Colors.AlphaKeys[1].Value;
    EXPECT_GT(partWay, 0.1f);
    EXPECT_LT(partWay, 0.9f);

    // An immediate change is overwritten by the running one on its next frame.
    GradientTools::SetColorAndAlpha(trail, Color::Black(), 1, 0);
    Wait(0.1f);
    // The immediate call had put this key at 1, so a value below partWay must come from the
    // running fade.
    EXPECT_LT(trail.Colors.AlphaKeys[1].Value, partWay);
    // The fade brings white back too: it writes the colors along with the alpha.
    EXPECT_EQ(trail.Colors.ColorKeys[0].Value, Color::White());

    // A new change starts from where the old one left the gradient, and the old one no longer writes.
    const float left = trail.Colors.AlphaKeys[1].Value;
    GradientTools::SetAlphaForAllKeys(trail, 1, 1);
    Wait(1.2f);
    for (const auto& key : trail.Colors.AlphaKeys) EXPECT_EQ(key.Value, 1);
    // The fade to 0 was still unfinished when it was replaced.
    EXPECT_GT(left, 0);
}

TEST_F(GradientToolsTest, StoppingKeepsTheLastFrameWritten) {
    line.Colors = Faded(Color::White());
    GradientTools::StopAllColorAlphaRoutines(line);  // nothing runs: nothing happens
    GradientTools::SetColor(line, Color::Black(), 1);
    Wait(0.3f);
    const Color reached = line.Colors.ColorKeys[0].Value;
    GradientTools::StopAllColorAlphaRoutines(line);
    // Long enough for the 1 s change to have finished had it not been stopped.
    Wait(1);
    EXPECT_EQ(line.Colors.ColorKeys[0].Value, reached);
    EXPECT_LT(reached.R, 1);
    EXPECT_GT(reached.R, 0);
}

TEST_F(GradientToolsTest, ARendererDestroyedMidChangeEndsIt) {
    line.Colors = Faded(Color::White());
    GradientTools::SetAlpha(line, 0, 1);
    line.Self().Destroy();
    Wait(0.5f);
    // A fresh renderer shows that later changes still run to their end after one lost its target.
    Engine::LineRenderer& next = NewObject("Next").Add<Engine::LineRenderer>();
    next.Colors = Faded(Color::White());
    GradientTools::SetAlpha(next, 0, 0.2f);
    Wait(0.5f);
    EXPECT_EQ(next.Colors.AlphaKeys[1].Value, 0);
}

TEST(GradientLerpTest, SamplesEveryKeyTimeOfBoth) {
    Gradient a;
    a.ColorKeys = {{Color::Black(), 0}, {Color::Black(), 1}};
    a.AlphaKeys = {{1, 0}, {1, 1}};
    Gradient b;
    b.ColorKeys = {{Color::White(), 0}, {Color::White(), 0.5f}};
    b.AlphaKeys = {{0, 0.25f}, {0, 1}};
    const Gradient both = GradientTools::Lerp(a, b, 0.5f);
    // Both kinds of key are sampled at all key times of both inputs, 2 + 2 + 2 + 2 = 8, and shared
    // times such as 0 and 1 are not merged.
    EXPECT_EQ(both.ColorKeys.size(), 8u);
    EXPECT_EQ(both.AlphaKeys.size(), 8u);
    EXPECT_NEAR(both.Evaluate(0.25f).R, 0.5f, 1e-5f);
    EXPECT_NEAR(both.Evaluate(0.25f).A, 0.5f, 1e-5f);
    // With alpha left out, the color key times alone count: 2 + 2 = 4.
    EXPECT_EQ(GradientTools::LerpNoAlpha(a, b, 2).ColorKeys.size(), 4u);
    EXPECT_NEAR(GradientTools::LerpNoAlpha(a, b, 2).Evaluate(0).R, 1, 1e-5f);  // t is clamped
    EXPECT_EQ(GradientTools::LerpNoColor(a, b, 0).AlphaKeys.size(), 4u);
    EXPECT_EQ(a.ColorKeys.size(), 2u);
}

}  // namespace
