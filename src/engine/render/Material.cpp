/*
 * Keeps named shader values in one sorted map and fills it from JSON. The setters all go through
 * `Set`, and each finder asks for one type, so a name holds a single value of whatever type was
 * written last. A `Material` is three described fields, and its properties are read by the block's
 * own codec.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Codecs.h"
#include "engine/render/Texture.h"

namespace Engine {

// Searches by the view first, which the map's `std::less<>` allows, so overwriting a value makes
// no key string.
void PropertyBlock::Set(std::string_view name, MaterialValue value) {
    const auto found = _values.find(name);
    if (found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(std::string(name), std::move(value));
    }
}

std::optional<float> PropertyBlock::FindFloat(std::string_view name) const {
    const auto found = _values.find(name);
    // A value of another type counts as absent: a name holding a colour gives no number here.
    if (found == _values.end() || !std::holds_alternative<float>(found->second)) return std::nullopt;
    return std::get<float>(found->second);
}

std::optional<Color> PropertyBlock::FindColor(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end() || !std::holds_alternative<Color>(found->second)) return std::nullopt;
    return std::get<Color>(found->second);
}

std::shared_ptr<const Texture> PropertyBlock::FindTexture(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) return nullptr;
    const auto* texture = std::get_if<std::shared_ptr<const Texture>>(&found->second);
    return texture ? *texture : nullptr;
}

void Codec<PropertyBlock>::Read(const JsonReader& source, PropertyBlock& block) {
    for (const auto& [name, value] : source.Members()) {
        if (value.IsNumber()) {
            block.SetFloat(name, value.As<float>());
        } else if (value.IsList() || (value.IsText() && value.Text().starts_with('#'))) {
            block.SetColor(name, value.As<Color>());
        } else if (value.IsNull()) {
            // The name stays in the map, so `Has` is true while `FindTexture` gives null.
            block.SetTexture(name, nullptr);
        } else {
            block.SetTexture(name, value.As<std::shared_ptr<const Texture>>());
        }
    }
}

void Material::Describe(Fields<Material>& fields) {
    fields("Shading", &Material::Shading)("Blending", &Material::Blending)("Properties", &Material::Properties);
}

}  // namespace Engine
