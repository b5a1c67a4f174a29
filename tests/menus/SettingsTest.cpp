/*
 * Checks the settings button on the main menu and the sound and vibration switches in the settings
 * window. The button is judged by the open and close requests that the mediator records. Each
 * switch is judged by the saved value, the toggle and the icon together, since a change has to
 * reach all three whether it comes from a tap or from elsewhere, but only a tap saves.
 */
#include "MenusFixture.h"
#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {
namespace {

Engine::Vec2 Middle(const Engine::Object& object) { return object.Get<Engine::CanvasRect>().ScreenRect().Center(); }

// Icons are compared by pointer, so this has to return the same texture object that the window's
// image holds for that address.
std::shared_ptr<const Engine::Texture> Sprite(const std::string& address) {
    return Engine::Assets::Current().Load<Engine::Texture>(address);
}

class SettingsButtonTest : public Testing::GameWindowsTest {};

TEST_F(SettingsButtonTest, OpensTheSettingsOverTheMenuAndClosesThemWhenTheyShow) {
    Engine::Object& menu = SpawnWindow("MainMenu");
    // One point serves both taps, since the same button opens the window and closes it.
    const Engine::Vec2 button = Middle(*menu.FindObject("Settings"));
    Tap(button);
    Step();
    ASSERT_EQ(mediator.Windows.size(), 1u);
    EXPECT_EQ(mediator.Windows[0].Key, eUIWindows::Settings);
    EXPECT_FALSE(mediator.Windows[0].IsMenu);
    EXPECT_FALSE(mediator.Windows[0].Now);

    // The test marks the window as showing by hand, and that alone turns the next tap into a
    // close. The list of opened windows must then stay at one entry.
    mediator.Showing.insert(eUIWindows::Settings);
    Tap(button);
    Step();
    EXPECT_EQ(mediator.Windows.size(), 1u);
    ASSERT_EQ(mediator.Closed.size(), 1u);
    EXPECT_EQ(mediator.Closed[0].Key, eUIWindows::Settings);
    EXPECT_FALSE(mediator.Closed[0].Now);
}

/// The settings window, with the switches of each row: its toggle, the saved switch and its icon's sprites.
class SettingsWindowTest : public Testing::GameWindowsTest {
protected:
    struct Row {
        std::string Toggle;
        std::string Icon;
        // A pointer to member lets one loop cover both switches. It names the field, and Switch
        // applies it to the player progress of the running test.
        ReactiveBool PlayerProgress::* Switch;
        std::string OnSprite;
        std::string OffSprite;
    };
    static std::vector<Row> Rows() {
        return {{"SoundSwitch", "Sound/Badge/Icon", &PlayerProgress::SoundToggle, "ui/SoundOn", "ui/SoundOff"},
                {"VibroSwitch", "Vibration/Badge/Icon", &PlayerProgress::VibroToggle, "ui/VibroOn", "ui/VibroOff"}};
    }
    ReactiveBool& Switch(const Row& row) { return progress.PlayerProgress().*row.Switch; }
    static bool IsShownOn(Engine::Object& window, const Row& row) {
        return window.FindObject(row.Toggle)->Get<AdvancedToggle>().IsOn();
    }
    static std::shared_ptr<const Engine::Texture> Icon(Engine::Object& window, const Row& row) {
        return window.FindObject(row.Icon)->Get<Engine::Image>().Sprite();
    }
};

TEST_F(SettingsWindowTest, ATapTurnsASwitchOffAndSavesAtOnceAndASecondTurnsItBackOn) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.Toggle);
        Engine::Object& window = SpawnWindow("Settings");
        EXPECT_TRUE(IsShownOn(window, row));
        // The save count runs on from one row to the next, so each row measures from its own
        // starting value.
        const int saves = progress.PlayerSaves;

        Tap(Middle(*window.FindObject(row.Toggle)));
        Step();
        EXPECT_FALSE(Switch(row).Value());
        EXPECT_EQ(progress.PlayerSaves, saves + 1);
        EXPECT_FALSE(IsShownOn(window, row));
        EXPECT_EQ(Icon(window, row), Sprite(row.OffSprite));

        Tap(Middle(*window.FindObject(row.Toggle)));
        Step();
        EXPECT_TRUE(Switch(row).Value());
        EXPECT_EQ(progress.PlayerSaves, saves + 2);
        EXPECT_TRUE(IsShownOn(window, row));
        EXPECT_EQ(Icon(window, row), Sprite(row.OnSprite));
        window.Destroy();
        Step();
    }
}

TEST_F(SettingsWindowTest, SwitchesSavedOffShowOffAndAChangeFromElsewhereShowsWithoutASave) {
    // All switches are turned off before the window is spawned, so its first look has to come from
    // the saved values and not from a default.
    for (const Row& row : Rows()) Switch(row).SetValue(false);
    Engine::Object& window = SpawnWindow("Settings");
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.Toggle);
        EXPECT_FALSE(IsShownOn(window, row));
        EXPECT_EQ(Icon(window, row), Sprite(row.OffSprite));
        Switch(row).SetValue(true);
        Step();
        EXPECT_TRUE(IsShownOn(window, row));
        EXPECT_EQ(Icon(window, row), Sprite(row.OnSprite));
    }
    // Neither showing the saved values nor following a change made in code may count as a tap,
    // which would save. Four changes were made, two off and two on, and the count is still zero.
    EXPECT_EQ(progress.PlayerSaves, 0);
}

}  // namespace
}  // namespace CodeBase
