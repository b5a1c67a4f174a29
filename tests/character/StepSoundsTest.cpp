/*
 * Counts the recorded sounds and vibrations that a landing foot or breaking parts cause. A step is
 * a press, a release and a wait for the landing, and the ground's tag decides which sound it
 * makes.
 */
#include "character/CharacterFixture.h"
#include "character/stilts/StiltsAddRemove.h"

namespace CodeBase::Testing {
namespace {

class StepSoundsTest : public CharacterTest {
protected:
    void Make(bool disableVibro, std::string_view groundTag = {}) {
        // Kept so that the test can destroy this ground before it makes the next one with another
        // tag.
        ground = &Ground(-5, 30);
        ground->SetTag(std::string(groundTag));
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3,
                      disableVibro ? R"("CharacterSoundsAndVibroPlayer": {"_disableVibro": true})"
                                   : R"("CharacterSoundsAndVibroPlayer": {})");
    }
    void TakeStep() {
        Press();
        Wait(0.35f);
        Release();
        WaitForLanding();
    }
    std::size_t Count(eSounds id) const { return std::ranges::count(sounds.Played, id); }
    std::size_t Count(eVibrations id) const { return std::ranges::count(feedback.Vibrations, id); }

    Object* ground = nullptr;
};

TEST_F(StepSoundsTest, EveryLandingThudsOnCloudsSofterAndBuzzesUnlessTurnedOff) {
    struct Case {
        bool disableVibro;
        const char* tag;
        eSounds sound;
    };
    for (const Case& c : {Case{false, "", eSounds::Step}, Case{true, "Cloud", eSounds::StepCloud}}) {
        SCOPED_TRACE(c.tag);
        Make(c.disableVibro, c.tag);
        TakeStep();
        EXPECT_EQ(Count(c.sound), 1u);
        EXPECT_EQ(Count(eVibrations::Step), c.disableVibro ? 0u : 1u);
        // Character, ground and both records are cleared, so the next case counts from zero and
        // lands on its own ground only.
        character->Self().Destroy();
        ground->Destroy();
        sounds.Played.clear();
        feedback.Vibrations.clear();
        Step();
    }
}

TEST_F(StepSoundsTest, AFailedStepStillThudsAndADropOfThreePartsCracksOnce) {
    Ground(-5, 1);
    MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 3, R"("CharacterSoundsAndVibroPlayer": {})");
    // Ground beyond x 1 is lower and tagged as failing, so the step ends there.
    Ground(1, 30, -1, "GroundFail");
    TakeStep();
    EXPECT_EQ(Count(eSounds::Step), 1u);

    character->Self().Get<StiltsAddRemove>().DropParts(eSide::Right, 3, 0);
    // Three parts go in one call, yet sound and vibration must each come once, not once per part.
    EXPECT_EQ(Count(eSounds::Break), 1u);
    EXPECT_EQ(Count(eVibrations::StiltBeak), 1u);
}

}  // namespace
}  // namespace CodeBase::Testing
