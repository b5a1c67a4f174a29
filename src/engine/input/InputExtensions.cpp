/*
 * Looks up the factory registered under the entry's name and passes it the whole entry, parameters
 * included; an unknown name gives null instead of an error.
 */
#include "engine/input/InputExtensions.h"

namespace Engine {

std::unique_ptr<CustomProcessor> InputExtensions::MakeProcessor(const Modifier& entry) const {
    const auto found = _processors.find(entry.Name);
    return found == _processors.end() ? nullptr : found->second(entry);
}

std::unique_ptr<CustomComposite> InputExtensions::MakeComposite(const Modifier& entry) const {
    const auto found = _composites.find(entry.Name);
    return found == _composites.end() ? nullptr : found->second(entry);
}

}  // namespace Engine
