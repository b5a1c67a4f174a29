/*
 * Runs the tutorial fingers frame by frame and reads back their position, scale and icon alpha.
 * The fixture puts a camera ten units behind the origin and binds it in a sub-container, which the
 * game factory is then given. Two tests take a finger in the world through start, wait and stop.
 * The third feeds pointer events and steps the world after them, as the finger on the canvas
 * answers in the next frame.
 */
#include "character/CharacterFixture.h"
#include "character/factories/GameFactory.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "world/tutorials/UIFingerFollowPoiner.h"
#include "world/tutorials/WorldTutorialFingers.h"

namespace CodeBase {
namespace {

class TutorialFingersTest : public Testing::CharacterTest {
protected:
    TutorialFingersTest() {
        camera = &Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})").Get<Engine::Camera>();
        level.BindInstance<Engine::Camera>(*camera);
        games.SetContainer(level);
    }

    float IconAlpha(const Object& finger) const {
        return finger.FindInChildren<Engine::SpriteRenderer>()->GetColor().A;
    }

    // Initialised in this order before the constructor's body runs, so the container is there by
    // the time the camera is bound in it.
    Engine::Camera* camera = nullptr;
    Engine::Container& level = world.AllScenes().ProjectServices().CreateSubContainer();
    GameFactory games{assetsProvider, *configs};
};

TEST_F(TutorialFingersTest, TheFactorysDragFingerSlidesBetweenPointsPulledTowardItsCameraAndStartsOverEachCycle) {
    Engine::Task<Ref<WorldTutorialFinger>> made = games.CreteTutorialFinger();
    // The finger is made over several frames. The bound of five keeps a task that does not finish
    // from hanging the test.
    for (int i = 0; i < 5 && made.IsRunning(); ++i) Step();
    WorldTutorialFinger& finger = *made.Result();
    const float offset = 1;  // The template's.
    // Moves a point one unit toward the camera. The origin, seen from z -10, becomes (0, 0, -1);
    // (4, 0, 0) becomes about (3.63, 0, -0.93), so x shrinks as well.
    const auto pulled = [&](Vec3 point) { return point - offset * glm::normalize(point - camera->Self().Position()); };

    finger.StartDragTutorial(Vec3(0, 0, 0), Vec3(4, 0, 0));
    Step();
    EXPECT_NEAR(glm::distance(finger.Self().Position(), pulled({0, 0, 0})), 0, 1e-4f);
    Wait(0.3f + 1.0f);  // Fading in, then the slide.
    EXPECT_NEAR(glm::distance(finger.Self().Position(), pulled({4, 0, 0})), 0, 0.05f);
    EXPECT_NEAR(IconAlpha(finger.Self()), 1, 0.01f);
    Wait(0.2f + 0.2f + 0.1f);  // Fading out, the pause and into the next cycle.
    EXPECT_LT(finger.Self().Position().x, 1) << "back at the start";

    finger.Stop();
    Wait(0.3f);
    EXPECT_NEAR(IconAlpha(finger.Self()), 0, 0.01f);
}

TEST_F(TutorialFingersTest, TheTapFingerWithoutAnOffsetTapsExactlyOnItsPointAndFadesWhenStopped) {
    Object& tap = Spawn(R"({"components": {"WorldTutorialFingerTap": {}}, "children": [
        {"name": "Icon", "components": {"SpriteRenderer": {"FacesCamera": true}}}]})");
    auto& finger = tap.Get<WorldTutorialFingerTap>();
    finger.PlayTap(Vec3(2, 1, 0));
    // Samples one tap twice: 0.3 s in, the scale is near 0.7, and 0.5 s in it is back at 1.
    Wait(0.3f);
    EXPECT_EQ(tap.Position(), Vec3(2, 1, 0));
    EXPECT_NEAR(tap.LocalScale().x, 0.7f, 0.02f) << "pressed in";
    Wait(0.2f);
    EXPECT_NEAR(tap.LocalScale().x, 1, 0.02f) << "lifted";
    finger.Stop();
    Wait(0.3f);
    EXPECT_NEAR(IconAlpha(tap), 0, 0.01f);
}

TEST_F(TutorialFingersTest, TheScreenFingerFollowsThePointerLeansWithItsMovementAndPressesInWhileHeld) {
    Object& canvas =
        Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {}}, "children": [{"name": "Hand", "components": {
        "CanvasRect": {}, "UIFingerFollowPoiner": {"_smoothness1": 1000, "_smoothness2": 1000,
                                                    "_minMaxZRotation": [-30, 30], "_clickScale": 0.8}}}]})");
    Object& hand = *canvas.FindObject("Hand");
    auto& finger = hand.Get<UIFingerFollowPoiner>();
    // The lean runs against the movement, 0.6 degrees for each unit, and stops at the range's
    // ends: 25 gives -15, while 50 and 90 both give -30.
    const std::vector<std::pair<float, float>> leans = {{-80, 30}, {-50, 30}, {0, 0}, {25, -15}, {50, -30}, {90, -30}};
    for (const auto& [deltaX, angle] : leans) EXPECT_FLOAT_EQ(finger.TargetAngle(deltaX), angle) << deltaX;

    auto& pointers = world.Services().Resolve<Engine::Pointers>();
    // The first move sets the position that the next is measured from. The step of 60 units then
    // passes the limit of 50, so the hand leans by -30 degrees, read back as 330.
    pointers.Feed({0, Engine::PointerPhase::Move, Vec2(100, 200)});
    Step();
    pointers.Feed({0, Engine::PointerPhase::Move, Vec2(160, 200)});
    Step();
    EXPECT_NEAR(Engine::EulerAngles(hand.LocalRotation()).z, 330, 0.5f) << "leaning right, to the smallest angle";
    EXPECT_EQ(hand.Get<Engine::CanvasRect>().AnchorMin(),
              Vec2(160, 200) / world.Services().Resolve<Engine::Screen>().Size());
    pointers.Feed({0, Engine::PointerPhase::Move, Vec2(160.5f, 200)});
    Step();
    // The dot product is the cosine of the lean. Half a unit leans the hand by 0.3 degrees at
    // most, which is within the tolerance.
    EXPECT_NEAR(glm::dot(hand.Rotation() * Engine::Axis::Up, Engine::Axis::Up), 1, 1e-4f) << "a resting pointer";

    pointers.Feed({0, Engine::PointerPhase::Down, Vec2(160.5f, 200)});
    Step();
    // What one frame of pressing covers is kept, to compare with the first frame of lifting from
    // the fully pressed scale.
    const float pressedIn = 1 - hand.LocalScale().x;
    EXPECT_GT(pressedIn, 0);
    Wait(2);
    EXPECT_NEAR(hand.LocalScale().x, 0.8f, 1e-3f);
    pointers.Feed({0, Engine::PointerPhase::Up, Vec2(160.5f, 200)});
    Step();
    EXPECT_NEAR(hand.LocalScale().x - 0.8f, pressedIn, 1e-4f) << "back at the same rate";
}

}  // namespace
}  // namespace CodeBase
