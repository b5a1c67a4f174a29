/*
 * Holds a script until the game reaches a named state or opens a named window. `Until` reads the
 * report again at each test that `WaitUntil` makes, and throws when the limit passes first, with
 * `Describe` putting the last value into the message.
 */
#include <algorithm>

#include "Commands.h"
#include "Driver.h"
#include "engine/base/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Report.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

constexpr double DefaultLimit = 60;

// A list of "A" and "B" becomes "A, B". An empty list and a value that is neither text nor list
// both become "none".
std::string Describe(const Engine::ReportValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* list = std::get_if<std::vector<std::string>>(&value)) {
        std::string joined;
        for (const std::string& item : *list) joined += (joined.empty() ? "" : ", ") + item;
        return joined.empty() ? "none" : joined;
    }
    return "none";
}

/// Waits for the report's `field` to name `name`: to equal it, or, for a list, to hold it.
void Until(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(2, 3);
    const std::string& what = arguments.Text(0);
    if (what != "state" && what != "window") throw Engine::Error("usage: until state|window NAME [S]");
    // The script says `window`, while the report's field is `windows`, a list, as several may be
    // open together.
    const std::string field = what == "state" ? "state" : "windows";
    const std::string& name = arguments.Text(1);
    const double limit = arguments.Count() == 3 ? arguments.Number(2, 0, 24 * 60 * 60) : DefaultLimit;
    const Engine::Report& report = driver.Game().GameWorld().Services().Resolve<Engine::Report>();
    const auto isThere = [&] {
        const Engine::ReportValue value = report.Read(field);
        if (const auto* text = std::get_if<std::string>(&value)) return *text == name;
        if (const auto* list = std::get_if<std::vector<std::string>>(&value)) {
            // The whole name must match, so part of a window's name does not end the wait.
            return std::ranges::find(*list, name) != list->end();
        }
        return false;
    };
    if (!driver.WaitUntil(isThere, limit)) {
        // The field is read once more here, so the message shows what the game had reached when
        // time ran out.
        throw Engine::Error("no {} {} after {} s ({} is {})", what, name, limit, field, Describe(report.Read(field)));
    }
}

const Registration registration{{"until", "until state NAME [S] | until window NAME [S]", &Until}};

}  // namespace

}  // namespace Play
