#include <limits>

#include "character/CharacterFixture.h"
#include "character/movement/CharacterBodyTargetMover.h"

namespace CodeBase::Testing {
namespace {

class CharacterBodyTargetMoverTest : public CharacterTest {
protected:
    CharacterBodyTargetMover& Mover() { return character->Self().Get<CharacterBodyTargetMover>(); }
    Vec3 Body() const { return character->TargetBody().Position(); }
};

TEST_F(CharacterBodyTargetMoverTest, TheBodyFollowsSpringilyJumpsWhenToldAndIgnoresWhatIsNotANumber) {
    Ground(-5, 30);
    MakeCharacter();
    Step(60);
    const Vec3 rest = Body();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    for (const bool now : {true, false}) {
        Mover().UpdateBodyTargetPosition(now, Vector2d(NaN, 1));
        EXPECT_EQ(Body(), rest) << now;
    }
    // Smoothed, the body lags behind a new position; placed at once, it is there.
    for (int i = 0; i < 3; ++i) Mover().UpdateBodyTargetPosition(false, Vector2d(rest.x + 1, rest.y));
    EXPECT_GT(Body().x, rest.x);
    EXPECT_LT(Body().x, rest.x + 0.5f);
    Mover().UpdateBodyTargetPosition(true, Vector2d(rest.x + 1, rest.y));
    EXPECT_EQ(Body(), Vec3(rest.x + 1, rest.y, rest.z));
    // Left alone, it solves its place from the feet again.
    Step(120);
    EXPECT_LT(glm::distance(Body(), rest), 1e-3f);
}

}  // namespace
}  // namespace CodeBase::Testing
