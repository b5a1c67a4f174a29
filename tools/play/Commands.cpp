/*
 * Keeps the play driver's commands in one map and checks the words passed to them. Registrations
 * fill the map as static objects are made; lookup and listing read it later.
 */
#include "Commands.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace Play {

namespace {

/// Filled while static objects are made, before `main`; read only after.
std::map<std::string_view, Command>& Table() {
    // Made on first use, so registrations in other files find it ready in whatever order they run.
    // The keys are views, so names must outlive the map, as literals do.
    static std::map<std::string_view, Command> table;
    return table;
}

}  // namespace

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= _words.size()) FailUsage();
    return _words[index];
}

double Arguments::Number(std::size_t index, double least, double most) const {
    const std::optional<double> number = Engine::ParseNumber<double>(Text(index));
    // The finite check is needed for NaN, which passes both comparisons.
    if (!number || !std::isfinite(*number) || *number < least || *number > most) FailUsage();
    return *number;
}

void Arguments::ExpectCount(std::size_t least, std::size_t most) const {
    if (_words.size() < least || _words.size() > most) FailUsage();
}

void Arguments::FailUsage() const { throw Engine::Error("usage: {}", _usage); }

Registration::Registration(Command command) {
    const bool isNew = Table().emplace(command.Name, command).second;
    if (!isNew) throw Engine::Error("Two commands are named {}", command.Name);
}

const Command* FindCommand(std::string_view name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : &found->second;
}

std::vector<Command> AllCommands() {
    std::vector<Command> commands;
    for (const auto& [name, command] : Table()) commands.push_back(command);
    return commands;
}

}  // namespace Play
