#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets/Fields.h"

namespace Engine {

/// The number, 0..31, that the asset "Layers" gives a name. Throws for an unknown one.
int LayerNamed(std::string_view name);
/// From a name or a number.
int ReadLayer(const JsonReader& source);

/// A set of layers. In JSON: a layer, a list of layers, or "Everything".
struct LayerMask {
    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return (Bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t Bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(const JsonReader& source, LayerMask& mask);
};

}  // namespace Engine
