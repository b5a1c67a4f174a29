/*
 * Turns the command line into the options that a scripted game runs with. `ParseOptions` sets the
 * defaults first, then goes through the arguments once from left to right and lets each overwrite
 * its default, so a repeated option takes its last value. Numbers go through `Whole` and dates
 * through `ParseDate`. A bad argument throws, so the caller gets complete options or none.
 */
#include "Options.h"

#include <ctime>
#include <limits>

#include "app/AppComponents.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/platform/Device.h"

namespace Play {

namespace {

/// Any fixed date will do; this one is a Wednesday in spring, far from a month's or a year's end.
constexpr std::string_view DefaultDate = "2025-04-16T12:00:00Z";

// Text that does not parse and a number below `least` end in the same error, which names the
// option: `--fps 0` fails with a least of 1, while `--seed 0` passes with a least of 0.
template <class T>
T Whole(std::string_view option, std::string_view text, T least) {
    const std::optional<T> number = Engine::ParseNumber<T>(text);
    if (!number || *number < least)
        throw Engine::Error("{} needs a whole number of at least {}, not \"{}\"", option, least, text);
    return *number;
}

}  // namespace

std::optional<Engine::Clock::Date> ParseDate(std::string_view text) {
    int fields[6] = {};
    // The length picks the form: 10 characters fill three fields and leave the time at midnight,
    // 20 fill all six. It also keeps the loop's index inside `Pattern`, which has 20 characters.
    const std::size_t count = text.size() == 10 ? 3 : text.size() == 20 && text.back() == 'Z' ? 6 : 0;
    if (count == 0) return std::nullopt;
    constexpr std::string_view Pattern = "0000-00-00T00:00:00Z";
    for (std::size_t i = 0, field = 0; i < text.size(); ++i) {
        // A separator must match exactly and moves on to the next field. The closing Z moves
        // `field` to 6, past the array, but no digit follows it to be stored there.
        if (Pattern[i] != '0') {
            if (text[i] != Pattern[i]) return std::nullopt;
            ++field;
        } else if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        } else {
            fields[field] = fields[field] * 10 + (text[i] - '0');
        }
    }
    std::tm calendar{};
    calendar.tm_year = fields[0] - 1900;
    calendar.tm_mon = fields[1] - 1;
    calendar.tm_mday = fields[2];
    calendar.tm_hour = fields[3];
    calendar.tm_min = fields[4];
    calendar.tm_sec = fields[5];
    const std::time_t seconds = timegm(&calendar);
    // timegm moves 31 February to March; a date that does not come back whole does not exist.
    std::tm check{};
    gmtime_r(&seconds, &check);
    // The year needs no comparison, since whatever rolls it over changes a smaller field too:
    // month 13 is stored as 12 and comes back as 0, January.
    if (check.tm_mday != fields[2] || check.tm_mon != fields[1] - 1 || check.tm_hour != fields[3] ||
        check.tm_min != fields[4] || check.tm_sec != fields[5]) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(seconds);
}

PlayOptions ParseOptions(std::span<const std::string_view> arguments) {
    PlayOptions options;
    Engine::Application::Options& game = options.Game;
    game.Display = Engine::DisplayMode::None;
    game.OpensLinks = false;
    game.Region = "US";
    game.DecimalSeparator = '.';
    game.StartDate = ParseDate(DefaultDate);
    game.SetUp = &CodeBase::InstallGame;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--window") {
            game.Display = Engine::DisplayMode::Window;
            continue;
        }
        // A single dash does not count as an option, so `-` for standard input lands here as the
        // script.
        if (!option.starts_with("--")) {
            if (!options.Script.empty()) throw Engine::Error("only one script may be given, not also \"{}\"", option);
            options.Script = option;
            continue;
        }
        // Every option from here on takes a value. The check keeps a trailing option from reading
        // past the end, and `++i` keeps the loop from reading the value again as an argument.
        if (i + 1 == arguments.size()) throw Engine::Error("{} needs a value", option);
        const std::string_view value = arguments[++i];
        if (option == "--data") {
            game.DataFolder = value;
            options.HasOwnDataFolder = true;
        } else if (option == "--seed") {
            game.Seed = Whole<std::uint32_t>(option, value, 0);
        } else if (option == "--fps") {
            game.FramesPerSecond = Whole<int>(option, value, 1);
        } else if (option == "--size") {
            const std::size_t x = value.find('x');
            if (x == std::string_view::npos) throw Engine::Error("--size needs WIDTHxHEIGHT, not \"{}\"", value);
            game.Width = Whole<int>(option, value.substr(0, x), 1);
            game.Height = Whole<int>(option, value.substr(x + 1), 1);
        } else if (option == "--scene") {
            game.StartScene = value;
        } else if (option == "--date") {
            game.StartDate = ParseDate(value);
            if (!game.StartDate)
                throw Engine::Error("--date needs YYYY-MM-DD or YYYY-MM-DDTHH:MM:SSZ, not \"{}\"", value);
        } else if (option == "--region") {
            game.Region = Engine::Device::RegionOfLocale("_" + std::string(value));
            // Both lengths are checked, so a longer value is refused even if a region of two
            // letters can be read out of it.
            if (game.Region.size() != 2 || value.size() != 2) {
                throw Engine::Error("--region needs two letters, not \"{}\"", value);
            }
        } else {
            throw Engine::Error("unknown option {}", option);
        }
    }
    if (options.Script.empty()) throw Engine::Error("no script given");
    return options;
}

}  // namespace Play
