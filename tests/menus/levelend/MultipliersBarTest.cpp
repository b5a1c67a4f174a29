/*
 * Checks the multiplier gauge: how its bands are laid out, which band a position from 0 to 1 falls
 * in, and how the arrow lights the band under it. The arrow's position is computed from the game
 * clock and not added up frame by frame, so the tests can work out where it should be.
 * MultipliersBarFacade pauses and resumes the arrow and makes the whole gauge grey and inactive.
 */
#include <cmath>

#include "LevelEndFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Clock.h"
#include "menus/multipliers/MultipliersBarArrow.h"
#include "menus/multipliers/MultipliersBarFacade.h"
#include "menus/multipliers/MultipliersBarSection.h"
#include "menus/multipliers/UIMultipliersBar.h"

namespace CodeBase {
namespace {

class MultipliersBarTest : public Testing::LevelEndTest {
protected:
    /// The window's gauge: x2, x3, x5, x3, x2 from the left.
    Engine::Object& SpawnGauge() {
        Engine::Object& canvas = SpawnCanvas(R"({"name": "Gauge", "template": "ui/levelend/MultipliersBar"})");
        Step();
        return *canvas.FindObject("Gauge");
    }

    // The list is in child order, which is the reverse of the order on the gauge: of five, child 0
    // is the last band on the right and child 4 the first on the left.
    static std::vector<MultipliersBarSection*> Sections(UIMultipliersBar& bar) {
        std::vector<MultipliersBarSection*> sections;
        for (Engine::Object* child : bar.Self().Children()) sections.push_back(&child->Get<MultipliersBarSection>());
        return sections;
    }

    // Shifts the sine from the range -1 to 1 into 0 to 1, so a sine of 0 puts the arrow in the
    // middle.
    float ClockPhase(float speed) const { return (std::sin(Engine::Time().Time() * speed) + 1) / 2; }
};

TEST_F(MultipliersBarTest, EqualBandsRunFromTheLeftEndAndAPositionPaysTheBandUnderIt) {
    UIMultipliersBar& bar = SpawnGauge().GetInChildren<UIMultipliersBar>();
    const std::vector<MultipliersBarSection*> sections = Sections(bar);
    ASSERT_EQ(sections.size(), 5u);
    const char* labels[] = {"x2", "x3", "x5", "x3", "x2"};
    for (int child = 0; child < 5; ++child) {
        // The fullest band is drawn first, under the others.
        EXPECT_FLOAT_EQ(sections[child]->Image().FillAmount, (5 - child) / 5.0f) << child;
        EXPECT_EQ(sections[child]->Self().GetInChildren<Engine::Label>().Text(), labels[4 - child]);
    }
    // A band includes its left edge: 0.2 already belongs to band 1 and 0.8 to band 4. Position 1
    // would come out as band 5, so it is held to the last one, as are positions outside the range
    // to the nearest end.
    const std::pair<float, int> positions[] = {{-1, 0},    {0, 0},    {0.19f, 0}, {0.2f, 1}, {0.5f, 2},
                                               {0.79f, 3}, {0.8f, 4}, {1, 4},     {2, 4}};
    for (const auto& [position, section] : positions) {
        EXPECT_EQ(bar.PercentToSectionIndex(position), section) << position;
    }
    EXPECT_EQ(bar.GetSectionData(0.5f).Multiplier, 5);
    // The middle of band 2 is (2 + 0.5) / 5 = 0.5.
    EXPECT_FLOAT_EQ(bar.CalculateSectionMiddleFill01(2), 0.5f);
}

TEST_F(MultipliersBarTest, ASingleSectionFillsTheHalfDiscAndIsUnderEveryPosition) {
    Engine::Object& canvas = SpawnCanvas(R"({"name": "Bar", "components": {
        "Image": {"Sprite": "ui/HalfRing", "SizeDelta": [400, 200]},
        "UIMultipliersBar": {"_sectionsData": [{"Multiplier": 1.5, "Color": "#FF0000", "HighlightedColor": "#FF8080"}]}}})");
    Step();
    UIMultipliersBar& bar = canvas.FindObject("Bar")->Get<UIMultipliersBar>();
    ASSERT_EQ(bar.Self().Children().size(), 1u);
    // The section is created from the data and takes its multiplier into its name.
    EXPECT_EQ(bar.Self().Children()[0]->Name(), "Section_1.5");
    EXPECT_FLOAT_EQ(bar.Self().Children()[0]->Get<Engine::Image>().FillAmount, 1);
    for (const float position : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(bar.PercentToSectionIndex(position), 0);
}

TEST_F(MultipliersBarTest, TheArrowFollowsTheClockAndOnlyTheSectionUnderItIsLit) {
    Engine::Object& gauge = SpawnGauge();
    UIMultipliersBar& bar = gauge.GetInChildren<UIMultipliersBar>();
    auto& arrow = gauge.GetInChildren<MultipliersBarArrowMover>();
    const std::vector<MultipliersBarSection*> sections = Sections(bar);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // The clock is read after the step, so the arrow must have used the time of this very
        // frame and the highlight must have followed in the same frame.
        ASSERT_NEAR(arrow.Progress01(), ClockPhase(2.4f), 1e-5f);
        // Turns the band's index from the left into a child index, as the two run in opposite
        // directions.
        const int lit = bar.SectionIndexToChildIndex(bar.PercentToSectionIndex(arrow.Progress01()));
        for (int child = 0; child < 5; ++child) {
            ASSERT_EQ(sections[child]->IsHighlighted(), child == lit) << "frame " << frame << " child " << child;
        }
    }
    // Held still, the lit section settles on its bright colour and the rest on their own.
    gauge.Get<MultipliersBarFacade>().PauseArrow();
    // The arrow stands still for 20 steps so that the colours can settle, because a tint may still
    // be changing just after a section is lit.
    Step(20);
    const int lit = bar.SectionIndexToChildIndex(bar.PercentToSectionIndex(arrow.Progress01()));
    for (int child = 0; child < 5; ++child) {
        const BarSectionStaticData& data = bar.GetSectionData(child);
        EXPECT_EQ(sections[child]->Image().Tint(), child == lit ? data.HighlightedColor : data.Color) << child;
    }
}

TEST_F(MultipliersBarTest, APausedArrowJumpsToTheClocksPhaseWhenItResumes) {
    Engine::Object& gauge = SpawnGauge();
    auto& facade = gauge.Get<MultipliersBarFacade>();
    auto& arrow = gauge.GetInChildren<MultipliersBarArrowMover>();
    Step(10);
    facade.PauseArrow();
    const float paused = arrow.Progress01();
    // The clock runs on during the pause. On resuming, the arrow has to take up the clock's
    // present phase and not go on from where it stopped.
    Step(45);
    EXPECT_EQ(arrow.Progress01(), paused);
    EXPECT_FALSE(facade.IsArrowActive());
    facade.ResumeArrow();
    Step();
    EXPECT_NEAR(arrow.Progress01(), ClockPhase(2.4f), 1e-5f);
    // Makes sure the clock has really moved on, as otherwise an arrow that stayed at its paused
    // place would pass too.
    EXPECT_GT(std::abs(arrow.Progress01() - paused), 0.05f);
}

TEST_F(MultipliersBarTest, ANonInteractiveBarStandsStillGreyAndMutesItsClaim) {
    Engine::Object& gauge = SpawnGauge();
    auto& facade = gauge.Get<MultipliersBarFacade>();
    UIMultipliersBar& bar = gauge.GetInChildren<UIMultipliersBar>();
    Step(10);
    facade.SetNoninteractive();
    const float still = gauge.GetInChildren<MultipliersBarArrowMover>().Progress01();
    Step(60);
    EXPECT_EQ(gauge.GetInChildren<MultipliersBarArrowMover>().Progress01(), still);
    for (MultipliersBarSection* section : Sections(bar)) {
        EXPECT_TRUE(section->IsDesaturated());
        // Equal red, green and blue make a grey, with a small tolerance for rounding in the
        // conversion.
        const Color tint = section->Image().Tint();
        EXPECT_NEAR(tint.R, tint.G, 1e-4f);
        EXPECT_NEAR(tint.G, tint.B, 1e-4f);
    }
    auto& claim = gauge.GetInChildren<AdvancedButtonRV>();
    EXPECT_TRUE(claim.IsRVMuted());
    EXPECT_FALSE(claim.interactable());

    // Enabled again, the highlighter leaves grey sections grey until the arrow lights them.
    facade.SetInteractive();
    // With the mover off, the arrow stays over one place, so at most one of the five sections can
    // be lit. That leaves at least four grey.
    gauge.GetInChildren<MultipliersBarArrowMover>().SetEnabled(false);
    Step(20);
    int grey = 0;
    for (MultipliersBarSection* section : Sections(bar)) grey += section->IsDesaturated() ? 1 : 0;
    EXPECT_GE(grey, 4);
}

}  // namespace
}  // namespace CodeBase
