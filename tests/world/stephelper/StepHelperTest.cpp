/*
 * Checks the aim line that drops from a moving foot to the ground. A test moves the foot, reports
 * the start or end of a step to the helper, and reads the line's points, its colours and which tip
 * is active. The fixture's two grounds and the gap between them give the three possible aims,
 * chosen by the foot's x.
 */
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "world/LevelFixture.h"
#include "world/stephelper/StepHelper.h"

namespace CodeBase {
namespace {

/// The game's aim line over ground that holds, ground that kills, and a gap between them.
class StepHelperTest : public Testing::LevelTest {
protected:
    StepHelperTest() {
        // The boxes are 4 wide and 1 high around their centres, so this one covers x -2 to 2 and
        // the next 8 to 12. Both have their tops at y 0.5, and the gap runs from 2 to 8.
        Spawn(R"({"layer": "Ground", "position": [0, 0, 0], "components": {"BoxCollider": {"Size": [4, 1, 3]}}})");
        Spawn(R"({"layer": "GroundFail", "position": [10, 0, 0], "components": {"BoxCollider": {"Size": [4, 1, 3]}}})");
        foot = &NewObject("Foot");
    }

    // The JSON given here is laid over the template's StepHelper, so the empty default keeps its
    // values. Call it before using the helper, the line or the tips.
    void Build(const std::string& overrides = "{}") {
        helper = &Spawn(R"({"template": "level/StepHelper", "components": {"StepHelper": )" + overrides + "}}")
                      .Get<StepHelper>();
        // The helper starts hidden, so inactive children have to be included in the search.
        line = &helper->Self().GetInChildren<Engine::LineRenderer>(Engine::Inactive::Include);
        good = helper->Self().FindObject("Good");
        fail = helper->Self().FindObject("Fail");
    }

    void SwingTo(Vec3 at) {
        foot->SetPosition(at);
        Step();
    }

    Object* foot = nullptr;
    StepHelper* helper = nullptr;
    Engine::LineRenderer* line = nullptr;
    Object* good = nullptr;
    Object* fail = nullptr;
};

TEST_F(StepHelperTest, TheLineDropsFromTheFootToTheGroundBelowAndTellsWhatLiesThere) {
    Build();
    EXPECT_FALSE(helper->IsShown()) << "idle until a step starts";
    foot->SetPosition(Vec3(1, 3, 0));
    helper->OnMovementStarted(*foot);
    // No step has run since the start was reported, so the aim must be taken within that call.
    EXPECT_EQ(helper->LastAim(), StepHelper::Aim::Success) << "aimed at once";
    ASSERT_EQ(line->Points.size(), 2u);
    EXPECT_EQ(line->Points[0], Vec3(1, 3, 0));
    // The line ends on the top of the box, at half its height of 1.
    EXPECT_NEAR(line->Points[1].y, 0.5f, 1e-4f);
    EXPECT_NEAR(helper->Self().Position().x, 1, 1e-4f);
    EXPECT_TRUE(good->IsActiveSelf());
    EXPECT_FALSE(fail->IsActiveSelf());
    EXPECT_EQ(line->Colors.Evaluate(1), Color::Parse("#8CFF7AFF"));

    SwingTo(Vec3(10, 2, 0));
    EXPECT_EQ(helper->LastAim(), StepHelper::Aim::Failure);
    EXPECT_FALSE(good->IsActiveSelf());
    EXPECT_TRUE(fail->IsActiveSelf());
    EXPECT_EQ(line->Colors.Evaluate(1), Color::Parse("#FF5A3CFF"));
    // The end at the ground takes the aim's colour, while the end at the foot keeps its alpha of
    // hex 60, about 0.38.
    EXPECT_NEAR(line->Colors.Evaluate(0).A, Color::Parse("#FFFFFF60")->A, 1e-3f) << "the line keeps its fade";

    SwingTo(Vec3(5, 2, 0));
    EXPECT_FALSE(helper->IsShown()) << "over a gap it shows nothing";
    // The foot is over good ground again, but only a new start brings the line back.
    SwingTo(Vec3(1, 2, 0));
    EXPECT_FALSE(helper->IsShown()) << "and stays hidden until the next step";
    helper->OnMovementStarted(*foot);
    EXPECT_TRUE(helper->IsShown());
}

TEST_F(StepHelperTest, ASuccessfulLandingHidesTheHelperAndAFailedOneLeavesItUnderTheFoot) {
    Build();
    foot->SetPosition(Vec3(10, 2, 0));
    helper->OnMovementStarted(*foot);
    // After a failed landing the helper stays on and goes on following the foot.
    helper->OnMovementFinished(false);
    SwingTo(Vec3(11, 0.6f, 0));
    EXPECT_TRUE(helper->IsShown());
    EXPECT_NEAR(helper->Self().Position().x, 11, 1e-4f) << "it follows the dead foot";

    foot->SetPosition(Vec3(1, 2, 0));
    helper->OnMovementStarted(*foot);
    helper->OnMovementFinished(true);
    EXPECT_FALSE(helper->IsShown());
    // Besides being hidden, the helper is parked far away from the level.
    EXPECT_EQ(helper->Self().Position(), Vec3(999));
}

TEST_F(StepHelperTest, AnOverrideColourShowsOverBothGroundsAndOnlyTheTipsDiffer) {
    Build(R"({"_lineOverrideColor": "#FFFFFFFF"})");
    foot->SetPosition(Vec3(1, 2, 0));
    helper->OnMovementStarted(*foot);
    EXPECT_EQ(line->Colors.Evaluate(1), Color::White());
    SwingTo(Vec3(10, 2, 0));
    EXPECT_EQ(line->Colors.Evaluate(1), Color::White());
    // The line's colour no longer tells the grounds apart, so the tip has to.
    EXPECT_TRUE(fail->IsActiveSelf());
}

TEST_F(StepHelperTest, TheLineAndTipsGrowAsTheCameraPullsBackAndStayAtTheirLeastForEqualBounds) {
    Build();
    Object& body = NewObject("Body");
    // The distance is measured between the camera and this body, not the foot, which stands at x
    // 1.
    characters.Body = Ref<Object>(&body);
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -20], "components": {"Camera": {}}})");
    // Changed after the helper was built, and again below, so the helper has to read the ranges
    // anew on each step.
    stepHelperConfig->DistanceToCameraMinMax = {10, 30};
    stepHelperConfig->LineWidthMinMax = {1, 2};
    stepHelperConfig->TipsScaleMinMax = {1, 3};
    foot->SetPosition(Vec3(1, 2, 0));
    helper->OnMovementStarted(*foot);
    Step();
    // The distance of 20 is halfway between 10 and 30, so the width is halfway from 1 to 2 and the
    // scale halfway from 1 to 3.
    EXPECT_FLOAT_EQ(line->WidthMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(good->LocalScale().x, 2);

    // Equal bounds leave a range of zero, which can't be divided by, so the least width and scale
    // apply.
    stepHelperConfig->DistanceToCameraMinMax = {10, 10};
    Step();
    EXPECT_FLOAT_EQ(line->WidthMultiplier, 1);
    // Reads the other tip, which is inactive over good ground but is scaled all the same.
    EXPECT_FLOAT_EQ(fail->LocalScale().x, 1);
}

}  // namespace
}  // namespace CodeBase
