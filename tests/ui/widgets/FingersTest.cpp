/*
 * Checks the two finger hints: one taps on a target and follows it, the other slides along a path
 * of canvas objects. Both are read in the middle of their motion and again after a stop, which
 * resets the tapping finger but leaves the sliding one where it is.
 */
#include "ui/widgets/Fingers.h"
#include "ui/widgets/WidgetsTest.h"

namespace {

using namespace CodeBase;
using Engine::Object;

using FingersTest = Testing::WidgetsTest;

TEST_F(FingersTest, ATapFollowsItsTargetAndAStopLiftsAndFadesTheHand) {
    Object& root = SpawnCanvas(R"({"name": "Target", "components": {"CanvasRect": {"AnchoredPosition": [100, 50]}}},
        {"name": "Finger", "components": {"CanvasRect": {}, "UIFingerTap": {"_tapScale": 0.5}},
         "children": [{"name": "Hand", "components": {"Image": {}}}]})");
    Object& target = *root.FindObject("Target");
    auto& finger = root.FindObject("Finger")->Get<UIFingerTap>();
    const auto& hand = root.FindObject("Hand")->Get<Engine::Image>();
    finger.PlayTap(target);
    // Moved after the tap began, so a position copied once at the start would be wrong. The finger
    // takes over x and y but keeps z at 0, although the target now has a z of its own.
    target.SetPosition(target.Position() + Vec3(40, -30, 5));
    Wait(0.2f);
    EXPECT_EQ(finger.Self().Position(), Vec3(target.Position().x, target.Position().y, 0));
    EXPECT_LT(finger.Self().LocalScale().x, 1);

    finger.Stop();
    Wait(0.25f);
    EXPECT_EQ(finger.Self().LocalScale(), Vec3(1));
    EXPECT_EQ(hand.Alpha(), 0);
    finger.StartPlayingTaps();
    // Starting again shows the hand at once, without a step in between.
    EXPECT_EQ(hand.Alpha(), 1);
}

TEST_F(FingersTest, ATutorialFingerSlidesAlongItsPathAtAnEvenSpeed) {
    Object& root = SpawnCanvas(R"({"name": "A", "components": {"CanvasRect": {"AnchoredPosition": [0, 0]}}},
        {"name": "B", "components": {"CanvasRect": {"AnchoredPosition": [100, 0]}}},
        {"name": "C", "components": {"CanvasRect": {"AnchoredPosition": [100, 300]}}},
        {"name": "Finger", "components": {"CanvasRect": {},
            "TutorialFinger": {"_path": ["A", "B", "C"], "_fingerRect": ".", "_time": 2}}})");
    auto& finger = root.FindObject("Finger")->Get<TutorialFinger>();
    finger.Play();
    // The path is 100 + 300 = 400 long and takes 2 seconds. After 1 second the finger has gone
    // 200: the whole first leg and 100 up the second.
    Wait(1);
    const Vec3 start = root.FindObject("A")->LocalPosition();
    EXPECT_NEAR(finger.Self().LocalPosition().x - start.x, 100, 1e-3f);
    EXPECT_NEAR(finger.Self().LocalPosition().y - start.y, 100, 1e-3f) << "half the length, a third up the long leg";
    finger.Stop();
    const Vec3 stopped = finger.Self().LocalPosition();
    Wait(0.5f);
    EXPECT_EQ(finger.Self().LocalPosition(), stopped);
}

}  // namespace
