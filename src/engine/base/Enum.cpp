/*
 * Builds a name and value table from the text of an enum's member list, following the language's
 * own numbering. Names are kept as views, so that text must outlive the table, as the macro's
 * string literal does.
 */
#include "engine/base/Enum.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace Engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view member : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(member, '=');
        const std::string_view name = Trim(sides[0]);
        // A trailing comma leaves an empty piece, which is no member.
        if (name.empty()) continue;
        if (sides.size() > 1) {
            const std::optional<int> value = ParseNumber<int>(Trim(sides[1]));
            if (!value) throw Error("The value of the enum member {} is not a plain number", name);
            next = *value;
        }
        // Counting goes on from the last explicit value: "A = 3, B" gives B the value 4.
        _members.push_back({name, next++});
    }
}

std::optional<int> EnumTable::Find(std::string_view name) const {
    for (const Member& member : _members) {
        if (member.Name == name) return member.Value;
    }
    return std::nullopt;
}

// When members share a value, the one declared first gives the name.
std::string EnumTable::NameOf(int value) const {
    for (const Member& member : _members) {
        if (member.Value == value) return std::string(member.Name);
    }
    return std::to_string(value);
}

}  // namespace Engine
