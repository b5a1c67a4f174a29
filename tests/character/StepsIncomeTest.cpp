#include "character/CharacterFixture.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/reactions/StepsIncome.h"
#include "character/stepping/StiltsTargetsMover.h"

namespace CodeBase::Testing {
namespace {

/// A strip of one section that reacts until it is stepped on.
class Strip final : public Engine::Tracked, public IStepsMultipliers, public IStepsMultiplierSection {
public:
    explicit Strip(float multiplier) : _multiplier(multiplier) {}

    // Once stepped on, the strip hands out null and false, so a later step finds no section and
    // pays without the multiplier.
    bool TryGetSection(Vec3, IStepsMultiplierSection*& section) override {
        section = IsStepped ? nullptr : this;
        return !IsStepped;
    }
    void ApplyStep(IStepsMultiplierSection&) override { IsStepped = true; }
    float MultiplierValue() const override { return _multiplier; }

    bool IsStepped = false;

private:
    float _multiplier;
};

class StepsIncomeTest : public CharacterTest {
protected:
    StepsIncomeTest() {
        grounds.push_back(&Ground(-5, 30));
        MakeCharacter({0, 0.5f, 0}, {1, 0.5f, 0}, 1, R"("CharacterCollisionsDetector": {}, "StepsIncome": {})");
        income = &character->Self().Get<StepsIncome>();
    }

    /// A step from the front foot at x 1 that lands `dx` ahead of it; the gems it paid.
    int StepBy(float dx) {
        const int before = progress.PlayerProgress().Gold.Value();
        // The handlers are called in the order of a real step, but nothing moves, so the front
        // foot stays at x 1 and each call measures from the same place.
        income->StiltsTargetsMover_OnStarted(eSide::Left);
        income->StiltsTargetsMover_OnFinished(eSide::Left, {1 + dx, 0.5f, 0}, true, nullptr);
        return progress.PlayerProgress().Gold.Value() - before;
    }

    void ClearGround() {
        for (Object* ground : grounds) ground->Destroy();
        grounds.clear();
        Step();
    }

    StepsIncome* income = nullptr;
    std::vector<Object*> grounds;
    Engine::Tracked owner;
};

TEST_F(StepsIncomeTest, AStepPaysItsRoundedDistanceTimesTheStripAndTheIncomeUpgrade) {
    struct Case {
        float Dx;
        float Multiplier;  ///< 0 for no strip.
        int IncomeLevel;   ///< Values 1, 1.2, 1.4.
        int Paid;
        const char* Popup;
    };
    // Fractions are dropped in two ways. Distance times strip is rounded to nearest with halves to
    // even, so 4.5 pays 4 and 7.5 pays 8. The upgrade is then applied and truncated: 3 x 2 = 6,
    // times 1.2 is 7.2, which pays 7.
    const Case cases[] = {
        {0.3f, 0, 1, 1, "1"},                         // below a unit pays 1
        {1.0f, 0, 1, 1, "1"},                         //
        {2.5f, 0, 1, 2, "2"},                         // halves to even
        {3.5f, 0, 1, 4, "4"},                         //
        {3, 1.5f, 1, 4, "<size=85%>x1.5</size>\n4"},  // R(4.5) = 4
        {5, 1.5f, 1, 8, "<size=85%>x1.5</size>\n8"},  // R(7.5) = 8
        {3, 2, 2, 7, "<size=85%>x2</size>\n7"},       // 1.2 x 6 = 7.2 truncated
        {3, 0, 3, 4, "4"},                            // 1.4 x 3 = 4.2 truncated
        {0, 0, 1, 0, nullptr},                        // no pay for standing still
        {-2, 0, 1, 0, nullptr},                       // nor for a step back
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << step.Dx << " x" << step.Multiplier << " level "
                                        << step.IncomeLevel);
        Strip strip(step.Multiplier);
        // Set in each case, with null for no strip, because the strip of the previous case ended
        // with its pass of the loop.
        character->CollisionsDetector()->SetDetectedStepsMultiplier(step.Multiplier > 0 ? &strip : nullptr);
        progress.PlayerProgress().Upgrades.IncomeLevel.SetValue(step.IncomeLevel);
        popups.Shown.clear();
        EXPECT_EQ(StepBy(step.Dx), step.Paid);
        // A step that pays nothing must not show a popup either.
        if (!step.Popup) {
            EXPECT_TRUE(popups.Shown.empty());
            continue;
        }
        ASSERT_EQ(popups.Shown.size(), 1u);
        EXPECT_EQ(popups.Shown[0].Id, step.Multiplier > 0 ? ePopupMessages::EarnedMultiplier : ePopupMessages::Earned);
        EXPECT_EQ(popups.Shown[0].Text, step.Popup);
        EXPECT_EQ(strip.IsStepped, step.Multiplier > 0) << "a strip multiplies one step";
    }
}

TEST_F(StepsIncomeTest, AStripMultipliesOnlyTheFirstStepThatLandsInIt) {
    Strip strip(1.5f);
    character->CollisionsDetector()->SetDetectedStepsMultiplier(&strip);
    // With the strip 3 x 1.5 = 4.5 pays 4. It is then used up, so the same distance pays a plain
    // 3.
    EXPECT_EQ(StepBy(3), 4);
    EXPECT_EQ(StepBy(3), 3);
    EXPECT_EQ(popups.Shown.back().Id, ePopupMessages::Earned);
}

TEST_F(StepsIncomeTest, AFatalStepPaysForItsDistanceFromTheSupportFootOnce) {
    // The ground of the fixture ends under the front foot, above a failing surface.
    character->DestroyCharacter();
    Step();
    ClearGround();
    Ground(-5, 1.5f);
    Ground(-5, 30, -4, "GroundFail");
    MakeCharacter({0, 0.5f, 0}, {1, 0.5f, 0}, 1, R"("CharacterCollisionsDetector": {}, "StepsIncome": {})");
    // Fetched again, because the pointer from the fixture belonged to the character destroyed
    // above.
    income = &character->Self().Get<StepsIncome>();
    // Switching the component off and on must leave it subscribed once. A second subscription
    // would pay the step twice and show up in the count of assignments.
    income->SetEnabled(false);
    income->SetEnabled(true);
    int assignments = 0;
    progress.PlayerProgress().Gold.OnChanged.Add(&owner, [&assignments](int) { ++assignments; });
    float landedX = 0;
    character->TargetsMover().OnFinished.Add(&owner,
                                             [&landedX](eSide, Vec3 at, bool, Engine::Collider*) { landedX = at.x; });
    Press();
    Step(40);
    Release();
    // Waits for the death that ends the landing, for at most 120 steps, so a landing that succeeds
    // cannot hang the test.
    for (int i = 0; i < 120 && !character->IsDead(); ++i) Step();
    ASSERT_TRUE(character->IsDead());
    // The support foot stands at x 1, so the distance is landedX - 1. It has to exceed 1, or the
    // minimum pay of 1 could hide a wrong distance.
    ASSERT_GT(landedX - 1, 1);
    EXPECT_EQ(progress.PlayerProgress().Gold.Value(), static_cast<int>(std::nearbyint(landedX - 1)));
    EXPECT_EQ(assignments, 1);
}

}  // namespace
}  // namespace CodeBase::Testing
