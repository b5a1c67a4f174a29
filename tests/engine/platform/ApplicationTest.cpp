/*
 * Starts headless applications in the test process, steps them by hand and reads the results back
 * through the services of their world. The tests on the fixture share one helper for options, and
 * each builds its Application as a local, so the game is destroyed before the fixture's data
 * folder and log capture. The last test does without an application and joins a Display, a Device
 * and a Screen directly.
 */
#include "engine/platform/Application.h"

#include <csignal>

#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Report.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/WorldTest.h"

namespace {

using Engine::Application;

// Grows by one whenever an application starts, because the StaticReset below runs its callback
// then. It is shared by the whole process, so a test may compare it only with a value it took
// itself.
int startsSeen = 0;
const Engine::StaticReset countStarts{[] { ++startsSeen; }};

class ApplicationTest : public testing::Test {
protected:
    // Pins region, decimal separator and start date, so results do not depend on the machine or
    // the day. Tests change single fields of the returned copy before they build the game.
    Application::Options Headless() const {
        return {.AssetsFolder = Testing::GameAssets(),
                .DataFolder = data.Path(),
                .StartDate = Engine::Clock::Date(std::chrono::hours(24 * 365 * 55)),
                .Region = "DE",
                .DecimalSeparator = ',',
                .Display = Engine::DisplayMode::None,
                .OpensLinks = false,
                // The engine alone, without the game that "Start" installs.
                .StartScene = "Initial"};
    }

    Testing::LogCapture log;
    Testing::TemporaryFolder data;
};

TEST_F(ApplicationTest, QuitsAndStartsAgainInOneProcess) {
    // Earlier tests in this process may have started applications, so the count is relative: the
    // first run expects startsBefore + 1, the second startsBefore + 2.
    const int startsBefore = startsSeen;
    for (int run = 0; run < 2; ++run) {
        Application game(Headless());
        EXPECT_EQ(startsSeen, startsBefore + run + 1);
        Engine::World& world = game.GameWorld();
        EXPECT_EQ(&Engine::World::Current(), &world);
        EXPECT_EQ(world.Services().Resolve<Engine::Device>().Region(), "DE");
        EXPECT_EQ(Engine::DecimalSeparator(), ',');
        // The options give no width or height here, so this is the default size.
        EXPECT_EQ(world.Services().Resolve<Engine::Screen>().Size(), Engine::Vec2(540, 960));

        int quits = 0;
        world.Services().Resolve<Engine::Device>().OnQuit.Add(&world.Services(), [&quits] { ++quits; });
        for (int frame = 0; frame < 3; ++frame) game.Step();
        EXPECT_EQ(world.FrameClock().FrameCount(), 3);
        game.Quit();
        game.Run();  // Returns at once: the game is already ending.
        EXPECT_EQ(quits, 1);
    }
}

TEST_F(ApplicationTest, EndsOnTheFrameAfterSigtermArrives) {
    Application game(Headless());
    // The application has to exist before the signal is raised, since SIGTERM ends a process by
    // default. Its arrival alone changes nothing that can be seen; the next Step turns it into a
    // quit.
    std::raise(SIGTERM);
    EXPECT_FALSE(game.IsQuitting());
    game.Step();
    EXPECT_TRUE(game.IsQuitting());
}

TEST_F(ApplicationTest, AMissingStartSceneNamesItself) {
    Application::Options options = Headless();
    options.StartScene = "NoSuchScene";
    try {
        Application game(options);
        // Reached only if the constructor returns, which means the missing scene went unnoticed.
        ADD_FAILURE() << "started without its scene";
    } catch (const Engine::DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("NoSuchScene"));
    }
    log.TakeErrors();
}

TEST_F(ApplicationTest, AReportFieldIsReadWhileItsOwnerLives) {
    Application game(Headless());
    auto& report = game.GameWorld().Services().Resolve<Engine::Report>();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(report.Read("gems")));
    {
        // The inner block ends the owner's life while the report lives on. After it the same name
        // reads as monostate again, just as it did before the field was added.
        Engine::Tracked owner;
        report.Add(owner, "gems", [] { return Engine::ReportValue(std::int64_t{12}); });
        EXPECT_EQ(std::get<std::int64_t>(report.Read("gems")), 12);
    }
    EXPECT_TRUE(std::holds_alternative<std::monostate>(report.Read("gems")));
}

TEST_F(ApplicationTest, DrawsEveryFrameOnADisplayAndWithoutOneOnlyWhenAskedForAPicture) {
    for (const Engine::DisplayMode mode : {Engine::DisplayMode::Offscreen, Engine::DisplayMode::None}) {
        Application::Options options = Headless();
        options.Display = mode;
        options.StartScene = "Showcase";
        options.Width = 90;
        options.Height = 160;
        Application game(options);
        const Engine::Graphics& graphics = game.GameWorld().Services().Resolve<Engine::Graphics>();
        game.Step();
        // With a display, a single Step has already drawn. Without one the draw count stays 0
        // until Capture asks for a picture, after which both modes must show more than 10 draws.
        EXPECT_EQ(graphics.LastFrame().Draws > 0, mode == Engine::DisplayMode::Offscreen);
        const Engine::Bitmap picture = game.Capture();
        EXPECT_EQ(picture.Width, 90);
        EXPECT_GT(graphics.LastFrame().Draws, 10);
    }
}

TEST(Display, AnOffscreenSurfaceTakesItsSizeAndDraws) {
    Engine::Display display(Engine::DisplayMode::Offscreen, 270, 480);
    Engine::Device device("US");
    Engine::Screen screen;
    // Polling is what hands the surface's size to the screen.
    display.PollEvents(device, screen);
    EXPECT_EQ(screen.Size(), Engine::Vec2(270, 480));
    EXPECT_EQ(screen.Density, 1);
    display.Present();
}

}  // namespace
