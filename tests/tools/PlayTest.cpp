/*
 * Checks the script player from its text and arguments to what it leaves behind. The first tests
 * take script parsing, option parsing and dates alone. The PlayDriver fixture then runs scripts on
 * a started game and compares the return code, the output and the error text. The last two tests
 * start games of their own, have pictures written to a temporary folder and load them back to look
 * at single pixels.
 */
#include <sstream>

#include "Commands.h"
#include "Driver.h"
#include "Options.h"
#include "engine/platform/Report.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

namespace {

using namespace Play;

// A command that does its work without failing yet logs an error, so that a test can see the
// driver stop on the log alone.
void LogAnError(Driver&, const Arguments&) { Engine::Log::Error("Something broke"); }
// Built at namespace scope, so the command is there before the first test runs a script.
const Registration logsAnError{{"test-log-error", "test-log-error", &LogAnError}};

std::vector<ScriptLine> Script(const std::string& text) {
    std::istringstream stream(text);
    return ParseScript(stream);
}

TEST(PlayScript, KeepsLineNumbersAndSkipsBlanksAndComments) {
    // Five lines, of which the blank one and the indented note are dropped after they are counted:
    // "report" keeps number 4 and the last line number 5. Trailing spaces make no word, and a tab
    // parts words as a space does.
    const std::vector<ScriptLine> lines = Script("wait 1\n\n   # a note\n  report   \nwait\t2.5\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Number, 1);
    EXPECT_THAT(lines[1].Words, testing::ElementsAre("report"));
    EXPECT_EQ(lines[1].Number, 4);
    EXPECT_THAT(lines[2].Words, testing::ElementsAre("wait", "2.5"));
    EXPECT_EQ(lines[2].Number, 5);
}

TEST(PlayOptions, DefaultToAFixedHeadlessRunAndRefuseBadValues) {
    const std::string_view plain[] = {"-"};
    const PlayOptions options = ParseOptions(plain);
    EXPECT_EQ(options.Script, "-");
    EXPECT_EQ(options.Game.Region, "US");
    EXPECT_EQ(options.Game.Display, Engine::DisplayMode::None);
    EXPECT_FALSE(options.Game.OpensLinks);
    EXPECT_FALSE(options.HasOwnDataFolder);
    EXPECT_TRUE(options.Game.StartDate.has_value());

    // The region is given in lower case and comes out as "BR". `--window` takes no value, and the
    // one argument that belongs to no option is the script.
    const std::string_view given[] = {"--size",   "768x1024", "--fps",    "30",      "--region",
                                      "br",       "--seed",   "7",        "--date",  "2024-02-29",
                                      "--window", "--scene",  "Showcase", "play.txt"};
    const PlayOptions chosen = ParseOptions(given);
    EXPECT_EQ(chosen.Game.Width, 768);
    EXPECT_EQ(chosen.Game.Height, 1024);
    EXPECT_EQ(chosen.Game.FramesPerSecond, 30);
    EXPECT_EQ(chosen.Game.Region, "BR");
    EXPECT_EQ(chosen.Game.Seed, 7u);
    EXPECT_EQ(chosen.Game.Display, Engine::DisplayMode::Window);
    // A date without a time means midnight UTC. 2024 is a leap year, so 29 February is accepted
    // here, while the same day of 2023 is among the bad values below.
    EXPECT_EQ(chosen.Game.StartDate, ParseDate("2024-02-29T00:00:00Z"));
    EXPECT_EQ(chosen.Game.StartScene, "Showcase");

    // In order: no script, two scripts, a rate of zero, a rate or a script missing, a size without
    // a height, a width of zero, a region of three letters, a day that 2023 lacks, and an unknown
    // option.
    const std::vector<std::vector<std::string_view>> bad = {
        {},
        {"a", "b"},
        {"--fps", "0", "-"},
        {"--fps", "-"},
        {"--size", "540", "-"},
        {"--size", "0x960", "-"},
        {"--region", "USA", "-"},
        {"--date", "2023-02-29", "-"},
        {"--loud", "-"},
    };
    for (const auto& arguments : bad) {
        EXPECT_THROW(ParseOptions(arguments), Engine::Error) << testing::PrintToString(arguments);
    }
}

TEST(PlayOptions, ReadOnlyWholeRealDates) {
    // 20194 days of 86400 seconds make 1744761600, and twelve hours add 43200, which gives
    // 1744804800.
    EXPECT_EQ(ParseDate("2025-04-16T12:00:00Z"), std::chrono::system_clock::from_time_t(1744804800));
    // Refused in turn: a time without its Z, month 13, 31 April, a month of one digit, hour 24, an
    // empty text, and a whole date with more text after it.
    for (const char* text : {"2025-04-16T12:00:00", "2025-13-01", "2025-04-31", "2025-4-16", "2025-04-16T24:00:00Z", "",
                             "2025-04-16T12:00:00Z trailing"}) {
        // A bad date gives an empty result and no exception; it is ParseOptions that throws for
        // one.
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

class PlayDriver : public testing::Test {
protected:
    PlayDriver() {
        const std::string_view arguments[] = {"-"};
        PlayOptions options = ParseOptions(arguments);
        options.Game.AssetsFolder = Testing::GameAssets();
        options.Game.DataFolder = data.Path();
        options.Game.StartScene = "Game";  // Past the publisher's intro, which has tests of its own.
        game.emplace(options.Game);
    }

    // The game lives on between calls, so its clock and frame count go on from the script before,
    // while the driver and the line numbers start anew.
    int Run(const std::string& script) { return Driver(*game, output, errors).Run(Script(script)); }

    Testing::LogCapture log;
    // Must stay above `game`: members are destroyed in reverse order, so the folder is still there
    // while the application shuts down.
    Testing::TemporaryFolder data;
    std::optional<Engine::Application> game;
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(PlayDriver, WaitsInWholeFramesAndReportsOneLine) {
    // Once the game has started, so that these readers are the latest.
    EXPECT_EQ(Run("wait 1\n"), 0) << errors.str();
    auto& report = game->GameWorld().Services().Resolve<Engine::Report>();
    Engine::Tracked state;
    // Fixed values for two keys, so that the start of the report can be compared as plain text.
    report.Add(state, "state", [] { return Engine::ReportValue(std::string("PlayingState")); });
    report.Add(state, "windows", [] { return Engine::ReportValue(std::vector<std::string>{"HUD"}); });

    EXPECT_EQ(Run("wait 0.25\nwait 0.01\nreport\n"), 0) << errors.str();
    // The count covers both scripts. At 60 frames a second the first wait is 60 frames and 0.25 s
    // is 15, which makes 75 and leaves no frame for the wait of 0.01 s, as it is shorter than one.
    EXPECT_EQ(game->GameWorld().FrameClock().FrameCount(), 75);
    const std::string text = output.str();
    // The waits print nothing, and the report ends its single line with the only line break.
    EXPECT_EQ(std::ranges::count(text, '\n'), 1);
    EXPECT_THAT(text, testing::StartsWith(R"({"state":"PlayingState","level":1,"windows":["HUD"],"gems":0,)"));
    // A second of game time is enough for the first level to stand the player on its first checkpoint.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(R"("frontFootX":null)")));
    EXPECT_THAT(
        text,
        testing::HasSubstr(
            R"("dead":false,"skin":"Bob","stilts":"DefaultStilts","checkpoint":1,"bestSprint":0.0,"adConsent":)"));
    EXPECT_THAT(text, testing::EndsWith("}\n"));
}

TEST_F(PlayDriver, StopsAtTheFirstFailingLineAndNamesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\n\njump 3\nreport\n", "line 3: unknown command \"jump\"\n"},
        {"wait\n", "line 1: usage: wait S (seconds of unscaled game time)\n"},
        {"wait -1\n", "line 1: usage: wait S (seconds of unscaled game time)\n"},
        {"wait nan\n", "line 1: usage: wait S (seconds of unscaled game time)\n"},
        {"report extra\n", "line 1: usage: report\n"},
        {"wait 0\ntest-log-error\nreport\n", "line 2: the game logged an error\n"},
    };
    for (const auto& [script, failure] : cases) {
        errors.str("");
        output.str("");
        EXPECT_EQ(Run(script), 1) << script;
        EXPECT_EQ(errors.str(), failure);
        // Three of the scripts hold a valid `report` or a misused one; empty output shows that
        // nothing after the failing line ran and that the refused report printed nothing.
        EXPECT_EQ(output.str(), "") << script;
    }
    // The log is gathered over all the cases, and only test-log-error added to it: the driver's
    // own failures go to `errors` and not to the log.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Something broke"));
}

}  // namespace

namespace {

TEST(PlayShot, WritesTheCurrentFrameAsAPngOfTheWindowsSize) {
    Testing::LogCapture log;
    Testing::TemporaryFolder folder;
    const std::string_view arguments[] = {"--size", "108x192", "--scene", "Showcase", "-"};
    PlayOptions options = ParseOptions(arguments);
    options.Game.AssetsFolder = Testing::GameAssets();
    // The game's data gets a folder of its own, apart from the picture written beside it.
    options.Game.DataFolder = folder.Path() / "data";
    Engine::Application game(options.Game);
    std::ostringstream output;
    std::ostringstream errors;
    const std::filesystem::path file = folder.Path() / "frame.png";
    // The wait lets the game run some frames before the picture is taken.
    EXPECT_EQ(Driver(game, output, errors).Run(Script("wait 0.1\nshot " + file.string() + "\n")), 0) << errors.str();

    const auto picture = Engine::Texture::Load({.Name = "frame.png", .Path = file});
    ASSERT_EQ(picture->Width(), 108);
    ASSERT_EQ(picture->Height(), 192);
    // Column 54 is the middle of a width of 108, and row 2 lies just below the top edge, as rows
    // count from the top.
    const Engine::Color32 sky = picture->Pixels().At(54, 2);
    EXPECT_GT(sky.B, sky.R) << "the top of the frame is sky";

    errors.str("");
    // The folders "no/such" do not exist and `shot` does not make them, so the write fails. Only
    // the start of the message is compared.
    EXPECT_EQ(Driver(game, output, errors).Run(Script("shot " + (folder.Path() / "no/such/frame.png").string())), 1);
    EXPECT_THAT(errors.str(), testing::StartsWith("line 1: cannot write"));
}

TEST(PlayIcon, DrawsEachTemplateAloneOnAClearSquareFramedAroundThePartAsked) {
    Testing::LogCapture log;
    Testing::TemporaryFolder folder;
    const std::string_view arguments[] = {"--scene", "IconStudio", "-"};
    PlayOptions options = ParseOptions(arguments);
    options.Game.AssetsFolder = Testing::GameAssets();
    options.Game.DataFolder = folder.Path() / "data";
    Engine::Application game(options.Game);
    std::ostringstream output;
    std::ostringstream errors;
    // Gives the script and the loader below the same full path for a file name.
    const auto path = [&folder](const char* name) { return (folder.Path() / name).string(); };
    // The dummy drawn before and after another model: the other must be gone by then.
    const std::string script = "icon skins/LockedDummy " + path("a.png") + " 64\nicon skins/Karen " + path("k.png") +
                               " 64 Chest\nicon skins/LockedDummy " + path("b.png") + " 64\n";
    ASSERT_EQ(Driver(game, output, errors).Run(Script(script)), 0) << errors.str();

    const auto load = [&path](const char* name) { return Engine::Texture::Load({.Name = name, .Path = path(name)}); };
    const auto karen = load("k.png");
    ASSERT_EQ(karen->Width(), 64);
    ASSERT_EQ(karen->Height(), 64);
    // An alpha of 0 near the corner shows that no scene is drawn behind the figure; the 255 at
    // (32, 32), the centre of the 64 pixel square, shows that the figure itself is opaque.
    EXPECT_EQ(karen->Pixels().At(1, 1).A, 0) << "the background is clear";
    EXPECT_EQ(karen->Pixels().At(32, 32).A, 255) << "the figure fills the middle";
    // Every pixel must match: any remains of the model drawn in between would show in the second
    // picture.
    EXPECT_EQ(load("a.png")->Pixels().Pixels, load("b.png")->Pixels().Pixels);

    errors.str("");
    // The template loads, as the script above has shown, so the failure comes from the part's name
    // alone.
    EXPECT_EQ(Driver(game, output, errors).Run(Script("icon skins/Karen " + path("t.png") + " 64 Tail\n")), 1);
    EXPECT_EQ(errors.str(), "line 1: skins/Karen holds no object \"Tail\" to frame its icon around\n");
}

}  // namespace
