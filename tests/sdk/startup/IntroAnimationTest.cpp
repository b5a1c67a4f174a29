/*
 * Plays the intro template in stepped time and looks at it at two moments: early, while the cards
 * are still setting off, and late, when everything has come to rest. Since the world moves only by
 * Step and Wait, the positions do not depend on the speed of the machine.
 */
#include "sdk/startup/IntroAnimationController.h"

#include "engine/canvas/Image.h"
#include "sdk/cmp/ConsentFixture.h"

namespace Halvoro {
namespace {

class IntroAnimationTest : public Testing::ConsentTest {
protected:
    Engine::Object& Intro() {
        Engine::Object& intro = Spawn(R"({"template": "sdk/Intro"})");
        return intro;
    }
    static Engine::Vec2 At(Engine::Object& intro, const std::string& path) {
        return intro.FindObject(path)->Get<Engine::CanvasRect>().AnchoredPosition();
    }
};

TEST_F(IntroAnimationTest, CardsFanOutOneAfterAnotherThenTheLogoRisesFadesInAndBlinks) {
    Engine::Object& intro = Intro();
    Step();
    EXPECT_EQ(device.TargetFrameRate(), IntroAnimationController::TargetFrameRate);
    EXPECT_FALSE(intro.FindObject("Fan/Logo")->IsActiveSelf());
    // At 0.3 s the second card has been under way for only about 0.09 s, so it is still below the
    // first.
    Wait(0.3f);
    // The first card set off at once, the second 0.21 s later, the last not yet.
    EXPECT_GT(At(intro, "Fan/Card0").y, At(intro, "Fan/Card1").y);
    // An exact comparison is possible because this card has not left its starting place.
    EXPECT_EQ(At(intro, "Fan/Card4"), Engine::Vec2(0, -2000));

    Wait(2.5f);
    for (int i = 0; i < 5; ++i) {
        const Engine::Vec2 card = At(intro, "Fan/Card" + std::to_string(i));
        EXPECT_NEAR(card.x, 0, 1e-3f);
        // The cards come to rest 40 units apart, each below the one before: Card3 at -120, for
        // example.
        EXPECT_NEAR(card.y, -40.0f * static_cast<float>(i), 1e-3f) << i;
    }
    Engine::Object& logo = *intro.FindObject("Fan/Logo");
    EXPECT_TRUE(logo.IsActiveSelf());
    EXPECT_NEAR(logo.Get<Engine::Image>().Alpha(), 1, 1e-4f);
    EXPECT_NEAR(At(intro, "Fan/Logo").y, 0, 1e-3f);
    EXPECT_TRUE(intro.FindObject("Fan/Logo/EyeBlink")->IsActiveSelf());
    EXPECT_FALSE(intro.FindObject("StudioLogo")->IsActiveSelf()) << "the shipped settings show no studio logo";
}

}  // namespace
}  // namespace Halvoro
