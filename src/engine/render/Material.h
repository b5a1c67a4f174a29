#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/Fields.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"

namespace Engine {

class Texture;

/// How a surface answers the light. Water, lava and acid move with time.
ENGINE_ENUM(Shading, Lit, Unlit, Water, Lava, Acid);
/// Transparent and additive surfaces draw after the opaque ones, back to front, and hide nothing behind them.
ENGINE_ENUM(Blending, Opaque, Transparent, Additive);

using MaterialValue = std::variant<float, Color, std::shared_ptr<const Texture>>;

/// Named colours, numbers and textures. A renderer's block overrides its material's values of the same names.
/// In JSON: an object of names to a number, a colour, or a texture's address.
class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value) { Set(name, std::move(value)); }

    bool Has(std::string_view name) const { return _values.contains(name); }
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Color> FindColor(std::string_view name) const;
    std::shared_ptr<const Texture> FindTexture(std::string_view name) const;

    bool IsEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }
    const std::map<std::string, MaterialValue, std::less<>>& Values() const { return _values; }

private:
    void Set(std::string_view name, MaterialValue value);

    std::map<std::string, MaterialValue, std::less<>> _values;
};

template <>
struct Codec<PropertyBlock> {
    static void Read(const JsonReader& source, PropertyBlock& block);
};

/// A surface's look: its shading, blending and properties such as "_Color", "_ColorLight", "_ColorDark",
/// "_ShadowLight", "_ShadowDark", "_EmissionColor", "_MainTex". Copy it to change one renderer alone.
class Material {
public:
    static constexpr std::string_view Suffixes[] = {".material.json"};
    static void Describe(Fields<Material>& fields);

    bool HasProperty(std::string_view name) const { return Properties.Has(name); }
    /// Clear black when it has no such colour.
    Color GetColor(std::string_view name) const { return Properties.FindColor(name).value_or(Color::Clear()); }
    void SetColor(std::string_view name, Color value) { Properties.SetColor(name, value); }
    float GetFloat(std::string_view name) const { return Properties.FindFloat(name).value_or(0.0f); }
    void SetFloat(std::string_view name, float value) { Properties.SetFloat(name, value); }
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const { return Properties.FindTexture(name); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value) {
        Properties.SetTexture(name, std::move(value));
    }

    Engine::Shading Shading = Shading::Lit;
    Engine::Blending Blending = Blending::Opaque;
    PropertyBlock Properties;
};

}  // namespace Engine
