/*
 * Times real waits to check that a limiter holds a loop to its rate and that a rate of 0 does not
 * slow it.
 */
#include "engine/platform/FrameLimiter.h"

#include "support/WorldTest.h"

namespace {

TEST(FrameLimiter, KeepsALoopToItsRateButNotAnUncappedOne) {
    using namespace std::chrono;
    Engine::FrameLimiter capped(100);
    const auto start = steady_clock::now();
    double reported = 0;
    for (int i = 0; i < 5; ++i) reported += capped.WaitForNextFrame();
    // Five waits at 100 a second take 5 x 10 = 50 ms; one millisecond is left for rounding.
    EXPECT_GE(steady_clock::now() - start, milliseconds(49));
    EXPECT_NEAR(reported, duration<double>(steady_clock::now() - start).count(), 0.02);

    Engine::FrameLimiter uncapped(0);
    const auto free = steady_clock::now();
    for (int i = 0; i < 100; ++i) uncapped.WaitForNextFrame();
    EXPECT_LT(steady_clock::now() - free, milliseconds(20));
}

}  // namespace
