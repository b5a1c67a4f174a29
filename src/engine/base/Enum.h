#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enum class whose members can be named in JSON and in messages.
/// Values are plain decimal numbers: `ENGINE_ENUM(eSide, None = 0, Left, Right, Both);`
#define ENGINE_ENUM(Type, ...)                                                          \
    enum class Type : int { __VA_ARGS__ };                                              \
    [[maybe_unused]] constexpr std::string_view EnumText(Type) { return #__VA_ARGS__; } \
    static_assert(true)

namespace Engine {

template <class T>
concept NamedEnum = requires(T value) { EnumText(value); };

/// The names and values of one enum, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum T>
    static const EnumTable& Of() {
        static const EnumTable table(EnumText(T{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    std::optional<int> Find(std::string_view name) const;
    /// The number itself when no member has it.
    std::string NameOf(int value) const;

private:
    std::vector<Member> _members;
};

template <NamedEnum T>
std::string NameOf(T value) {
    return EnumTable::Of<T>().NameOf(static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<T>().Find(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
std::vector<T> AllValues() {
    std::vector<T> values;
    for (const EnumTable::Member& member : EnumTable::Of<T>().Members()) values.push_back(static_cast<T>(member.Value));
    return values;
}

}  // namespace Engine
