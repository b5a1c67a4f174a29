/*
 * Uses the address of a per-type static string as the type's identity, with the name cut from the
 * function's signature. Keys compare by address, so their order is not alphabetical.
 */
#pragma once

#include <string_view>

namespace Engine {

/// Identifies a type, also one that is only forward-declared.
class TypeKey {
public:
    template <class T>
    static TypeKey Of() {
        static const std::string_view name = Extract(__PRETTY_FUNCTION__);
        return TypeKey(&name);
    }

    /// With its namespaces.
    std::string_view FullName() const { return *_name; }
    // Without a colon `rfind` gives npos, and npos + 1 is 0, so the whole name is returned.
    std::string_view Name() const { return _name->substr(_name->rfind(':') + 1); }

    auto operator<=>(const TypeKey&) const = default;

private:
    explicit TypeKey(const std::string_view* name) : _name(name) {}

    static std::string_view Extract(std::string_view signature) {
        signature.remove_prefix(signature.find("T = ") + 4);
        return signature.substr(0, signature.size() - 1);
    }

    const std::string_view* _name;
};

}  // namespace Engine
