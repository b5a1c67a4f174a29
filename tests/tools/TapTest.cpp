/*
 * Checks the `tap` command on a small menu built in memory. The fixture starts a game, makes its
 * own click counter known to the world, adds the menu's template and instantiates it, in that
 * order, as the template names the counter. The tests then tap objects by name and read the counts
 * and the error text.
 */
#include <sstream>

#include "Commands.h"
#include "Driver.h"
#include "Options.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace {

using namespace Play;

class Clicks final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // Only the number of clicks matters, so the pointer's details are ignored.
    void OnPointerClick(const Engine::CanvasPointer&) override { ++Count; }
    int Count = 0;
};

class PlayTap : public testing::Test {
protected:
    PlayTap() {
        const std::string_view arguments[] = {"-"};
        PlayOptions options = ParseOptions(arguments);
        options.Game.AssetsFolder = Testing::GameAssets();
        options.Game.DataFolder = data.Path();
        options.Game.StartScene = "Game";  // Past the publisher's intro, which has tests of its own.
        game.emplace(options.Game);
        game->GameWorld().Types().Add<Clicks>();
        // Shop and Sheet share one position, and Sheet, the later sibling, lies on top: its
        // 300x100 covers the whole 200x80 of Shop. Play stands clear of both at the opposite
        // offset. The last two digits of Faded's colour are its alpha, so it is fully transparent.
        Engine::Assets::Current().AddFile("spawned/Menu.json", R"({"components": {"CanvasRect": {}, "Canvas": {}},
            "children": [
              {"name": "Play", "components": {"Image": {"SizeDelta": [200, 80], "AnchoredPosition": [0, -200]},
                                              "Clicks": {}},
               "children": [{"name": "Caption", "components": {"Label": {"Text": "Play"}}}]},
              {"name": "Shop", "components": {"Image": {"SizeDelta": [200, 80], "AnchoredPosition": [0, 200]},
                                              "Clicks": {}}},
              {"name": "Sheet", "components": {"Image": {"SizeDelta": [300, 100], "AnchoredPosition": [0, 200]}}},
              {"name": "Faded", "components": {"Image": {"Color": "#FFFFFF00"}, "Clicks": {}}}]})");
        menu = &Engine::Instantiate("spawned/Menu");
    }

    int Run(const std::string& script) {
        std::istringstream stream(script);
        return Driver(*game, output, errors).Run(ParseScript(stream));
    }

    Testing::LogCapture log;
    Testing::TemporaryFolder data;
    std::optional<Engine::Application> game;
    // Points into the game's world, which owns the menu; valid only while `game` lives.
    Engine::Object* menu = nullptr;
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(PlayTap, PressesTheMiddleOfAVisibleObjectAndFailsOtherwise) {
    EXPECT_EQ(Run("tap Play\ntap Caption\n"), 0) << errors.str();
    // One click comes from each tap: Caption has no counter, so the press on it reaches its
    // parent, Play.
    EXPECT_EQ(menu->FindObject("Play")->Get<Clicks>().Count, 2) << "a label lets the press through to its button";

    EXPECT_EQ(Run("tap Shop\n"), 1);
    // Sheet takes no clicks itself, yet it blocks the press, and the error gives its path from the
    // menu down.
    EXPECT_EQ(errors.str(), "line 1: Shop is covered by Menu/Sheet\n");
    errors.str("");
    EXPECT_EQ(Run("tap Faded\n"), 1);
    EXPECT_EQ(errors.str(), "line 1: there is no visible Faded\n");
    // The refused tap must not have sent a click before it failed.
    EXPECT_EQ(menu->FindObject("Faded")->Get<Clicks>().Count, 0);
}

}  // namespace
