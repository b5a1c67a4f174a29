#include <nlohmann/json.hpp>

#include <ostream>

#include "Commands.h"
#include "Session.h"
#include "engine/platform/Application.h"
#include "engine/platform/Report.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

/// The fields in the order printed; the game answers for all but `objects`.
constexpr std::string_view Fields[] = {"state", "level",      "windows",   "gems",       "diamonds", "gold",
                                       "stars", "frontFootX", "partsLeft", "partsRight", "dead"};

nlohmann::ordered_json ToJson(const Engine::ReportValue& value) {
    return std::visit(
        []<class T>(const T& alternative) -> nlohmann::ordered_json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else {
                return alternative;
            }
        },
        value);
}

void PrintReport(Session& session, const Arguments& arguments) {
    arguments.ExpectCount(0, 0);
    Engine::World& world = session.Game().GameWorld();
    const Engine::Report& report = world.Services().Resolve<Engine::Report>();
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    for (const std::string_view field : Fields) line[field] = ToJson(report.Read(std::string(field)));
    line["objects"] = world.AllScenes().ObjectCount();
    session.Output() << line.dump() << '\n';
}

const Registration registration{{"report", "report", &PrintReport}};

}  // namespace

}  // namespace Play
