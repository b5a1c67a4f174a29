/*
 * Maps a component's name to the functions that handle it: an unknown name gives null, and a
 * repeated one throws.
 */
#include "engine/scene/ComponentTypes.h"

#include "engine/base/Error.h"

namespace Engine {

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : &found->second;
}

void ComponentTypes::Insert(std::string_view name, Type type) {
    if (!_types.emplace(std::string(name), type).second) throw Error("The component {} is registered twice", name);
}

}  // namespace Engine
