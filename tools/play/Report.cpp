/*
 * Prints the state of the game as a JSON object on the driver's output. `PrintReport` asks the
 * engine's report for each name in `Fields` and hands the answer to `Write`, which picks the JSON
 * form by the type that the variant holds. It runs no frame, so the values are those of the moment
 * the command is reached.
 */
#include <ostream>

#include "Commands.h"
#include "Driver.h"
#include "engine/assets/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Report.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

/// The fields in the order printed; the game answers for all but `objects`.
constexpr std::string_view Fields[] = {
    "state",   "level",       "windows",    "gems",       "diamonds",   "gold",       "stars",
    "runGems", "runDiamonds", "frontFootX", "frontFootY", "partsLeft",  "partsRight", "speed",
    "dead",    "skin",        "stilts",     "checkpoint", "bestSprint", "adConsent",  "preview"};

void Write(Engine::JsonWriter& writer, const Engine::ReportValue& value) {
    std::visit(
        [&writer]<class T>(const T& alternative) {
            // Types are compared exactly, with no conversion, so a bool is written as a bool and
            // not as a number.
            if constexpr (std::is_same_v<T, std::monostate>) {
                writer.Null();
            } else if constexpr (std::is_same_v<T, bool>) {
                writer.Bool(alternative);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                writer.Integer(alternative);
            } else if constexpr (std::is_same_v<T, double>) {
                writer.Number(alternative);
            } else if constexpr (std::is_same_v<T, std::string>) {
                writer.Text(alternative);
            } else {
                // What remains is a list of strings. An empty one is written as an empty list,
                // which a reader can tell from the null of a field without a value.
                writer.BeginList();
                for (const std::string& text : alternative) writer.Text(text);
                writer.EndList();
            }
        },
        value);
}

void PrintReport(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(0, 0);
    Engine::World& world = driver.Game().GameWorld();
    const Engine::Report& report = world.Services().Resolve<Engine::Report>();
    Engine::JsonWriter writer;
    writer.BeginObject();
    for (const std::string_view field : Fields) {
        writer.Key(field);
        Write(writer, report.Read(std::string(field)));
    }
    // This count comes from the scenes, not from the report, so the name stays out of `Fields`;
    // listed there too, its key would be written twice.
    writer.Key("objects");
    writer.Integer(static_cast<std::int64_t>(world.AllScenes().ObjectCount()));
    writer.EndObject();
    driver.Output() << writer.Result() << '\n';
}

const Registration registration{{"report", "report", &PrintReport}};

}  // namespace

}  // namespace Play
