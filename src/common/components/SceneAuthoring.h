#pragma once

#include <memory>

#include "common/Basics.h"
#include "engine/scene/Template.h"

namespace Engine {
class Material;
}

// Tools for building scenes. Their operations run on request while a level is made; nothing in the game calls them.

namespace CodeBase {

/// Forces a stored position, then a stored scale.
class EditorTransformFreezer final : public Component {
public:
    static void Describe(Fields<EditorTransformFreezer>& fields);

    void ApplyTransform();

private:
    bool _freezeScale = false;
    Vec3 _scale{1};
    bool _freezePosition = false;
    bool _isPositionWorld = false;  ///< Else `_position` is local.
    Vec3 _position{0};
};

ENGINE_ENUM(GenType, Spacing = 0, Grid = 1);

/// Fills a rectangle, from its own position toward +x and +y, with copies of a template: spaced by `_width` and
/// `_height`, or spread over a grid that size inside its margins.
class SceneObjectsGenerator final : public Component {
public:
    static void Describe(Fields<SceneObjectsGenerator>& fields);

    /// Regenerates: the old copies go at the end of the frame, the new ones come at once.
    void OnInspectorValueChanged() { Regenerate(); }
    void Regenerate();

private:
    void Place(Vec3 origin, Vec2 spot, Vec2 offset);

    Engine::TemplateRef _template;
    GenType _type = GenType::Spacing;
    int _rows = 1;
    int _cols = 5;
    float _width = 5;
    float _height = 2;
    Vec2 _margins{0};
};

/// Puts one material on every mesh of its object and below.
class MaterialsReplacer final : public Component {
public:
    static void Describe(Fields<MaterialsReplacer>& fields);

    void Replace(std::shared_ptr<Engine::Material> material);
    void Replace();
    /// Nothing is recorded of what was replaced, so there is nothing to restore.
    void Revert() {}

private:
    void ReplaceOn(Object& object) const;

    std::shared_ptr<Engine::Material> _newMaterial;
};

/// Strips every collider from its object and all below it, inactive ones too.
class RemoveAllChildColliders final : public Component {
public:
    static void Describe(Fields<RemoveAllChildColliders>&) {}

    /// They go at the end of the frame.
    void RemoveColliders();
};

}  // namespace CodeBase
