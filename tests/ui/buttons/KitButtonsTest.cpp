/*
 * Loads the "ButtonsPreview" scene and plays its buttons by touch, checking their size, press
 * travel, feedback, scrolling, rewarded videos and disabled state. Tests find a control by name,
 * feed pointer phases at its centre on the screen, then let frames pass before they read
 * positions. What a button reports gathers in one list that `Heard` empties, so each comparison
 * covers only the events since the last one. Sounds and vibrations are never emptied and cover the
 * whole test.
 */
#include "ButtonFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPointers.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace {

using namespace CodeBase;
using Engine::PointerPhase;
using Engine::Vec2;
using Strings = std::vector<std::string>;

/// The kit's buttons as the preview scene lays them out, played through the canvas's pointer events.
class KitButtonsTest : public Testing::ButtonTest {
protected:
    KitButtonsTest() {
        // The base constructor has already registered the components and bound the faked services,
        // which the scene needs when its objects are made.
        world.AllScenes().LoadNow("ButtonsPreview");
        Step();
    }

    // Searches under the first root of the scene only. The throw names the control, where a null
    // pointer would just crash the test.
    Engine::Object& Named(std::string_view name) {
        Engine::Object* object = world.AllScenes().Active().Roots().front()->FindObject(name);
        if (!object) throw Engine::Error("no {}", name);
        return *object;
    }
    // Read afresh on each call, so it follows a control that has scrolled; a drag has to keep its
    // starting point itself.
    Vec2 CentreOf(std::string_view name) { return Named(name).Get<Engine::CanvasRect>().ScreenRect().Center(); }
    float ListY() { return Named("Rows").Get<Engine::CanvasRect>().AnchoredPosition().y; }
};

TEST_F(KitButtonsTest, EveryControlIsABigEnoughTargetAtEveryWindowShape) {
    Engine::Screen& screen = world.Services().Resolve<Engine::Screen>();
    for (const auto [width, height] : {std::pair{540, 960}, {540, 1200}, {768, 1024}}) {
        screen.Width = width;
        screen.Height = height;
        // The rectangles and the scale factor are read only after a frame at the new size.
        Step();
        // Turns screen pixels back into canvas units: at a factor of 2, a box 96 pixels wide
        // counts as 48. The font size is compared without it.
        const float factor = world.AllScenes().FindAll<Engine::Canvas>().front()->ScaleFactor();
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        for (Engine::Label* label : world.AllScenes().FindAll<Engine::Label>()) {
            EXPECT_TRUE(label->Layout().Fits) << label->Self().Path() << " at " << shape;
            EXPECT_GE(label->Layout().FontSize, 16) << label->Self().Path();
        }
        const std::vector<BaseButton*> buttons = world.AllScenes().FindAll<BaseButton>();
        // Without the count, the loop below would pass on a scene that had lost some buttons.
        EXPECT_EQ(buttons.size(), 12u);
        for (BaseButton* button : buttons) {
            const Engine::Rect box = button->Get<Engine::CanvasRect>().ScreenRect();
            EXPECT_GE(box.Size().x / factor, 48) << button->Self().Path() << " at " << shape;
            EXPECT_GE(box.Size().y / factor, 48) << button->Self().Path() << " at " << shape;
            EXPECT_FALSE(static_cast<AdvancedButton*>(button)->RaycastImageCheck()) << button->Self().Path();
            // The press lands on the button's own rectangle, never on its face, caption or icon.
            const auto hits = Engine::RaycastCanvases(box.Center());
            // Has to stop the test, as `front()` of an empty list is undefined.
            ASSERT_FALSE(hits.empty());
            EXPECT_EQ(&hits.front().Graphic->Self(), &button->Self()) << hits.front().Graphic->Self().Path();
        }
    }
}

TEST_F(KitButtonsTest, APressSinksTheFaceAndAClickComesOnRelease) {
    auto& button = Named("PlainMedium").Get<AdvancedButton>();
    auto& face = Named("PlainMedium").FindObject("Face")->Get<Engine::CanvasRect>();
    Record(button);
    const float rest = face.AnchoredPosition().y;
    EXPECT_GT(rest, 0) << "the lip shows below the face";

    Touch(PointerPhase::Down, CentreOf("PlainMedium"));
    // Long enough for the face to finish moving, since the next check is exact.
    Wait(0.3f);
    EXPECT_EQ(face.AnchoredPosition().y, 0) << "pressed onto its lip";
    Touch(PointerPhase::Up, CentreOf("PlainMedium"));
    Wait(0.3f);
    EXPECT_EQ(face.AnchoredPosition().y, rest);

    // The second press is released over another button: "failed" instead of "up", and no release
    // sound or vibration. `feedback` serves all the buttons, so this also shows that PlainLarge
    // stays silent.
    Touch(PointerPhase::Down, CentreOf("PlainMedium"));
    Touch(PointerPhase::Move, CentreOf("PlainLarge"));
    Touch(PointerPhase::Up, CentreOf("PlainLarge"));
    EXPECT_EQ(Heard(), (Strings{"down", "up", "down", "failed"}));
    EXPECT_EQ(feedback.Played, (Strings{"sound ButtonDefaultDown", "sound ButtonDefaultUp", "vibration ButtonDefaultUp",
                                        "sound ButtonDefaultDown"}));
}

TEST_F(KitButtonsTest, ADragFromAButtonScrollsTheList) {
    auto& button = Named("VideoMedium").Get<AdvancedButton>();
    Record(button);
    const Vec2 from = CentreOf("VideoMedium");
    const float before = ListY();
    Touch(PointerPhase::Down, from);
    // Eight moves of 10 pixels, 80 in all, with a frame after each. They start from the saved
    // `from`, because the button moves along with the list.
    for (int i = 1; i <= 8; ++i) {
        Touch(PointerPhase::Move, from + Vec2(0, 10.0f * static_cast<float>(i)));
        Step();
    }
    // The rows fit the screen, so the list is pulled past its end and gives less than the finger moved.
    EXPECT_GT(ListY(), before + 20) << "the list follows the finger";
    Touch(PointerPhase::Up, from + Vec2(0, 80));
    EXPECT_EQ(Heard(), (Strings{"down", "failed"}));
    EXPECT_TRUE(ads.Shown.empty()) << "a drag is no click";
    Wait(1);
    EXPECT_NEAR(ListY(), before, 0.5f) << "and springs back";
}

TEST_F(KitButtonsTest, TheVideoButtonPaysOnlyForAVideoWatchedToTheEnd) {
    auto& button = Named("VideoMedium").Get<AdvancedButtonRV>();
    Record(button);
    // A tap only starts a video; the button reports "up" or "failed" once the test ends that
    // video.
    const auto tap = [this] { Tap(CentreOf("VideoMedium")); };
    tap();
    // Success followed by the finish gives a single "up". A finish alone, as when the video is
    // closed early, gives "failed", and so does a failure.
    ads.Succeed();
    ads.Finish();
    tap();
    ads.Finish();
    tap();
    ads.Fail();
    EXPECT_EQ(Heard(), (Strings{"down", "up", "down", "failed", "down", "failed"}));
    for (const auto& video : ads.Shown) EXPECT_EQ(video.Id, eRV::CompletedMenuMultiplierButton);

    // Each ending put the face back up, so that nothing looks pressed afterwards.
    Wait(0.3f);
    EXPECT_EQ(Named("VideoMedium").FindObject("Face")->Get<Engine::CanvasRect>().AnchoredPosition().y, 10);

    // Raises the availability event, heard as "non-interactive". The tap that follows adds
    // nothing, not even "down".
    ads.SetAvailable(false);
    Engine::Image& face = Named("VideoMedium").FindObject("Face")->Get<Engine::Image>();
    ASSERT_TRUE(face.Material);
    EXPECT_EQ(face.Material->GetFloat("_Saturation"), 0) << "grey while no video can be had";
    tap();
    EXPECT_EQ(Heard(), (Strings{"non-interactive"}));
}

TEST_F(KitButtonsTest, ControlsThatCannotBePressedAreGreyAndStill) {
    for (const char* name : {"PlainOff", "VideoOff", "ToggleOff"}) {
        Engine::Object& control = Named(name);
        for (Engine::Image* image : control.FindAllInChildren<Engine::Image>()) {
            if (&image->Self() == &control) continue;  // the clear hit area
            ASSERT_TRUE(image->Material) << image->Self().Path();
            EXPECT_EQ(image->Material->GetFloat("_Saturation"), 0) << image->Self().Path();
        }
        // The list of events is shared by the three controls, and `Heard` leaves it empty for the
        // next one.
        Record(control.Get<BaseButton>());
        Tap(CentreOf(name));
        EXPECT_EQ(Heard(), Strings{}) << name;
    }
    EXPECT_EQ(feedback.Played, Strings{});
}

}  // namespace
