/*
 * Checks the components that sit beside a button or toggle and react to it with tint, movement,
 * scale, sound, glints, child objects, sprites and sorting, and the one that closes a window.
 * Objects are spawned from JSON, driven by touches or by direct calls on the button, and then read
 * back. Touches and state changes start animations, so Wait or Step comes before an end value is
 * compared; a check made without one shows that the change is immediate. The feedback fake records
 * sounds and vibrations in order.
 */
#include "ButtonFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Effects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Material.h"
#include "ui/buttons/ButtonAddOns.h"
#include "ui/windows/UIWindow.h"

namespace {

using namespace CodeBase;
using Engine::Image;
using Engine::PointerPhase;
using Engine::Vec2;
using Strings = std::vector<std::string>;
using Testing::ButtonTest;

constexpr Color Orange{1, 128 / 255.0f, 64 / 255.0f, 1};  // "#FF8040"
/// Orange under the default pressed and inactive tint, a multiply by half grey.
constexpr Color Dark{0.5f, Orange.G / 2, Orange.B / 2, 1};

// Compares by channel within a small tolerance, as tints are the result of float arithmetic; the
// label tells which step of a test failed.
void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.R, expected.R, 1e-4f) << what;
    EXPECT_NEAR(actual.G, expected.G, 1e-4f) << what;
    EXPECT_NEAR(actual.B, expected.B, 1e-4f) << what;
    EXPECT_NEAR(actual.A, expected.A, 1e-4f) << what;
}

class AddOnTest : public ButtonTest {
protected:
    AddOnTest() {
        // Saturation starts at 1, so a drop to 0 shows that the add-on greyed the material and a
        // return to 1 that it restored it.
        AddAsset("materials/Greys.material.json", R"({"Shading": "Unlit", "Properties": {"_Saturation": 1}})");
    }

    /// An orange button with a white caption, the add-ons given as JSON components beside the button.
    Engine::Object& MakeButton(const std::string& button, const std::string& addOns) {
        // Both arguments are spliced in as members of the components object, so they are written
        // as "Name": {...} without outer braces, and one string may hold several. Face covers most
        // of the button and therefore does not take presses, which leaves them to the button's own
        // image.
        Engine::Object& canvas = SpawnCanvas(R"({"name": "Button", "components": {"Image": {"SizeDelta": [200, 80],
                "Color": "#FF8040"}, )" + button +
                                             ", " + addOns + R"(},
            "children": [{"name": "Face", "components": {"Image": {"SizeDelta": [180, 60], "TakesPresses": false}},
                "children": [{"name": "Caption", "components": {"Label": {"Text": "GO"}}}]}]})");
        Step();
        return *canvas.FindObject("Button");
    }
};

TEST_F(AddOnTest, AButtonsColoursDarkenWhilePressedAndGreyWhileItCannotBe) {
    Engine::Object& object =
        MakeButton(R"("AdvancedButton": {})", R"("AdvancedButtonColor": {"_desaturateMaterial": "Greys"})");
    auto& button = object.Get<AdvancedButton>();
    Image& back = object.Get<Image>();
    Engine::Label& caption = object.FindObject("Caption")->Get<Engine::Label>();

    Touch(PointerPhase::Down);
    Wait(0.2f);
    ExpectColor(back.Tint(), Dark, "pressed");
    // The caption is white, so the half grey multiply shows as plain half grey, where the orange
    // image gives Dark.
    ExpectColor(caption.Tint(), {0.5f, 0.5f, 0.5f, 1}, "pressed caption");
    Touch(PointerPhase::Up);
    Wait(0.2f);
    ExpectColor(back.Tint(), Orange, "released");

    button.interactable(false);
    // No wait precedes this check: pressing fades the tint, but turning the button off sets it in
    // the same call.
    ExpectColor(back.Tint(), Dark, "greyed at once");
    ASSERT_TRUE(back.Material);
    EXPECT_EQ(back.Material->GetFloat("_Saturation"), 0);
    EXPECT_EQ(object.FindObject("Face")->Get<Image>().Material, back.Material) << "one copy for every image";
    EXPECT_EQ(caption.Material, nullptr) << "labels are only tinted";
    // A video's end may still come while the flag is off; the tint stays.
    button.OnFailedUp();
    button.OnDown();
    Wait(0.2f);
    ExpectColor(back.Tint(), Dark, "ignores presses");

    // Held here because the images drop the material below, and its saturation is read after that.
    const auto copy = back.Material;
    button.interactable(true);
    ExpectColor(back.Tint(), Orange, "restored at once");
    EXPECT_EQ(back.Material, nullptr) << "the images get their own material back";
    EXPECT_EQ(copy->GetFloat("_Saturation"), 1);
}

TEST_F(AddOnTest, AToggleRestsAtItsColoursWhileOnAndAtItsOffTintWhileOff) {
    Engine::Object& object = MakeButton(R"("AdvancedToggle": {"_isOn": true})",
                                        R"("AdvancedToggleColor": {"_desaturateMaterial": "Greys"})");
    auto& toggle = object.Get<AdvancedToggle>();
    Image& back = object.Get<Image>();
    // Unlike the plain button form, which leaves the images without the copy while interactive, a
    // toggle holds it from the start, so saturation alone tells whether it is greyed.
    ASSERT_TRUE(back.Material) << "the toggle forms keep the copy assigned";

    toggle.Set(false);
    Wait(0.2f);
    // The rest colour is the image's own colour times the state's tint. With a clear off tint each
    // channel of the orange comes to 0, alpha included.
    ExpectColor(back.Tint(), Color::Clear(), "the default off tint multiplies to clear black");
    toggle.Set(true);
    Wait(0.2f);
    ExpectColor(back.Tint(), Orange, "on");

    toggle.interactable(false);
    // The toggle is on here, so its rest colour is orange and the inactive tint multiplies that to
    // Dark.
    ExpectColor(back.Tint(), Dark, "greyed from its rest");
    EXPECT_EQ(back.Material->GetFloat("_Saturation"), 0);
    toggle.interactable(true);
    EXPECT_EQ(back.Material->GetFloat("_Saturation"), 1);
    EXPECT_TRUE(back.Material) << "still the copy";

    Touch(PointerPhase::Down);
    Wait(0.2f);
    ExpectColor(back.Tint(), Dark, "pressed from its rest");
    Touch(PointerPhase::Up);
    Wait(0.2f);
    ExpectColor(back.Tint(), Orange, "back to rest");
}

TEST_F(AddOnTest, TheFaceSinksAndTheButtonShrinksWhilePressed) {
    Engine::Object& object =
        MakeButton(R"("AdvancedButton": {"_duration": 0.3})",
                   R"("AdvancedButtonPress": {"_pressRect": "Face", "_height": 10}, "AdvancedButtonScale": {})");
    auto& face = object.FindObject("Face")->Get<Engine::CanvasRect>();
    EXPECT_EQ(face.AnchoredPosition().y, 10) << "placed at its height when created";

    // Follows a press frame by frame: the highest face and largest scale on the way, and where both end.
    const auto follow = [&](float seconds) {
        float top = -1;
        float largest = 0;
        // Steps are counted at 60 a second, so 0.5 gives 30 of them. The peaks have to be sampled
        // at every step, since the overshoot is over before the end.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            top = std::max(top, face.AnchoredPosition().y);
            largest = std::max(largest, object.LocalScale().x);
        }
        return std::pair{top, largest};
    };
    Touch(PointerPhase::Down);
    // 0.4 seconds outlasts the button's duration of 0.3, so the values below are the settled ones.
    follow(0.4f);
    EXPECT_NEAR(face.AnchoredPosition().y, 0, 1e-4f);
    EXPECT_NEAR(object.LocalScale().x, 0.95f, 1e-4f);

    Touch(PointerPhase::Up);
    // The face peaks 2 above its height of 10 and the scale 0.05 above 1, then both settle back.
    const auto [top, largest] = follow(0.5f);
    EXPECT_NEAR(top, 12, 0.3f) << "a click springs past its height";
    EXPECT_NEAR(largest, 1.05f, 0.005f);
    EXPECT_NEAR(face.AnchoredPosition().y, 10, 1e-4f);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-4f);

    Touch(PointerPhase::Down);
    follow(0.4f);
    // The finger leaves the button before it lifts, so the press fails. The peaks then equal the
    // rest values, which rules out the spring.
    Touch(PointerPhase::Move, {270, 200});
    Touch(PointerPhase::Up, {270, 200});
    const auto [abandonedTop, abandonedLargest] = follow(0.5f);
    EXPECT_NEAR(abandonedTop, 10, 1e-4f) << "an abandoned press just rises";
    EXPECT_NEAR(abandonedLargest, 1, 1e-4f);
}

TEST_F(AddOnTest, AClickSoundsAtThePressAndAtTheRelease) {
    Engine::Object& object = MakeButton(R"("AdvancedButton": {})", R"("AdvancedButtonSoundsAndVibro": {})");
    auto& sounds = object.Get<AdvancedButtonSoundsAndVibro>();
    // The add-on is disabled and not the button, so the tap still clicks; the silence comes from
    // the add-on alone.
    sounds.SetEnabled(false);
    Tap();
    EXPECT_EQ(feedback.Played, Strings{}) << "a disabled add-on hears nothing";
    sounds.SetEnabled(true);
    Tap();
    Touch(PointerPhase::Down);
    Touch(PointerPhase::Move, {270, 200});
    Touch(PointerPhase::Up, {270, 200});
    // The full tap gives the first three entries. The abandoned press adds its down sound and
    // nothing for the release.
    EXPECT_EQ(feedback.Played, (Strings{"sound ButtonDefaultDown", "sound ButtonDefaultUp", "vibration ButtonDefaultUp",
                                        "sound ButtonDefaultDown"}));
}

TEST_F(AddOnTest, GlintsSweepOnlyWhileTheButtonCanBePressed) {
    Engine::Object& object = MakeButton(R"("AdvancedButton": {"_isInteractive": false}, "Glint": {})",
                                        R"("AdvancedButtonShinyActivator": {})");
    auto& glint = object.Get<Engine::Glint>();
    // The glint is not disabled in the JSON; the activator switched it off because the button
    // starts non-interactive.
    EXPECT_FALSE(glint.IsEnabled());
    object.Get<AdvancedButton>().interactable(true);
    EXPECT_TRUE(glint.IsEnabled());
}

TEST_F(AddOnTest, AToggleShowsItsStateOnlyOnceSet) {
    // One toggle carries four add-ons, which name their targets among the children. The scales 1.1
    // and 0.9 both differ from the initial 1, so either state can be told from an untouched
    // object.
    Engine::Object& canvas = SpawnCanvas(R"({"name": "Toggle", "components": {"Image": {"SizeDelta": [120, 60]},
            "AdvancedToggle": {"_duration": 0.2},
            "AdvancedToggleScale": {"_onScale": 1.1, "_offScale": 0.9},
            "AdvancedToggleObjectsActivator": {"_onObjects": ["On"], "_offObjects": ["Off"]},
            "AdvancedToggleSpriteSwitcher": {"_image": "Knob", "_onSprite": "ui/Star", "_offSprite": "ui/Close"},
            "AdvancedToggleOverrideSorting": {"_layer": "UI", "_sortingOrder": 5}},
        "children": [{"name": "On", "components": {"CanvasRect": {}}}, {"name": "Off", "components": {"CanvasRect": {}}},
                     {"name": "Knob", "components": {"Image": {"TakesPresses": false}}}]})");
    Engine::Object& object = *canvas.FindObject("Toggle");
    auto& toggle = object.Get<AdvancedToggle>();
    Engine::Object& on = *object.FindObject("On");
    Engine::Object& off = *object.FindObject("Off");
    Image& knob = object.FindObject("Knob")->Get<Image>();
    Step();
    EXPECT_TRUE(on.IsActiveSelf() && off.IsActiveSelf()) << "nothing applied before the first change";
    EXPECT_EQ(object.Find<Engine::Canvas>(), nullptr);

    // Objects, sprite and canvas are checked without a step, as they switch inside Set; the scale
    // is animated and needs the wait below.
    toggle.Set(true);
    EXPECT_TRUE(on.IsActiveSelf());
    EXPECT_FALSE(off.IsActiveSelf());
    EXPECT_EQ(knob.Sprite(), Engine::Assets::Current().Load<Engine::Texture>("ui/Star"));
    ASSERT_NE(object.Find<Engine::Canvas>(), nullptr);
    EXPECT_TRUE(object.Get<Engine::Canvas>().OverrideSorting);
    EXPECT_EQ(object.Get<Engine::Canvas>().EffectiveOrder(), 5);
    Wait(0.3f);
    EXPECT_NEAR(object.LocalScale().x, 1.1f, 1e-4f);

    // Three changes within one frame, so adding and removing the canvas overlap. After them no
    // canvas may be left over.
    toggle.Set(false);
    toggle.Set(true);
    toggle.Set(false);
    EXPECT_FALSE(on.IsActiveSelf());
    EXPECT_TRUE(off.IsActiveSelf());
    EXPECT_EQ(knob.Sprite(), Engine::Assets::Current().Load<Engine::Texture>("ui/Close"));
    Wait(0.3f);
    EXPECT_EQ(object.FindAll<Engine::Canvas>().size(), 0u) << "its own canvas goes, however often it was switched";
    EXPECT_NEAR(object.LocalScale().x, 0.9f, 1e-4f);

    // Without a pressed scale a press leaves it, and an abandoned one puts it back to its state's scale.
    Touch(PointerPhase::Down);
    Wait(0.2f);
    EXPECT_NEAR(object.LocalScale().x, 0.9f, 1e-4f);
    // Set by hand to a value that belongs to neither state, so the return to 0.9 can only come
    // from the abandoned press.
    object.SetLocalScale(Vec3(0.5f));
    Touch(PointerPhase::Move, {270, 200});
    Touch(PointerPhase::Up, {270, 200});
    Wait(0.2f);
    EXPECT_NEAR(object.LocalScale().x, 0.9f, 1e-4f);
}

TEST_F(ButtonTest, TheCloseButtonClosesItsWindow) {
    struct Case {
        std::string Closer;
        bool IsDestroyed;
        Strings Played;
    };
    // The first case runs on the defaults, which destroy the window and play its close sound. The
    // second turns both off and closes at once. In neither does the button's own up sound play.
    const Case cases[] = {
        {"{}", true, {"sound ButtonDefaultDown", "vibration ButtonDefaultUp", "sound CloseWindow"}},
        {R"({"_now": true, "_destroy": false, "_playSound": false})",
         false,
         {"sound ButtonDefaultDown", "vibration ButtonDefaultUp"}},
    };
    for (const Case& closing : cases) {
        Engine::Object& canvas = SpawnCanvas(R"({"name": "Window", "template": "ui/Window", "children": [
            {"name": "Close", "template": "buttons/CloseWindowButton",
             "components": {"AdvancedButtonWindowCloser": )" +
                                             closing.Closer + "}}]}");
        Ref<UIWindow> window = canvas.FindObject("Window")->Get<UIWindow>();
        window->Open(true);
        Step();
        // The button's place depends on the window template, so the tap is aimed at its actual
        // screen rectangle.
        Tap(canvas.FindObject("Close")->Get<Engine::CanvasRect>().ScreenRect().Center());
        EXPECT_FALSE(window->IsOpen()) << closing.Closer;
        // The exchange empties the record as it compares, so the next case starts with no sounds.
        EXPECT_EQ(std::exchange(feedback.Played, {}), closing.Played) << "at once, " << closing.Closer;
        Step();
        EXPECT_TRUE(window) << "the close animation runs first, " << closing.Closer;
        Wait(0.3f);
        // An empty Ref means the object is gone; with _destroy off the closed window has to
        // survive the wait.
        EXPECT_EQ(!window, closing.IsDestroyed) << closing.Closer;
        // Removed before the next round, which spawns objects under the same names.
        canvas.Destroy();
        Step();
    }
}

}  // namespace
