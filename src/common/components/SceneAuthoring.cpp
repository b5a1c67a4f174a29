/*
 * Applies scene-building operations on request to the object that holds the component and, except
 * for the transform one, to what lies below it. Regenerating clears the children, then walks the
 * spots of the chosen layout and hands each to one placing step. Material replacement visits the
 * object and then its descendants through one shared per-object step.
 */
#include "common/components/SceneAuthoring.h"

#include "common/geometry/GenerationExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace CodeBase {

void EditorTransformFreezer::Describe(Fields<EditorTransformFreezer>& fields) {
    fields("_freezeScale", &EditorTransformFreezer::_freezeScale)("_scale", &EditorTransformFreezer::_scale)(
        "_freezePosition", &EditorTransformFreezer::_freezePosition)(
        "_isPositionWorld", &EditorTransformFreezer::_isPositionWorld)("_position", &EditorTransformFreezer::_position);
}

// The two flags work independently, so with both off the object is left untouched.
void EditorTransformFreezer::ApplyTransform() {
    if (_freezePosition) {
        if (_isPositionWorld)
            Self().SetPosition(_position);
        else
            Self().SetLocalPosition(_position);
    }
    if (_freezeScale) Self().SetLocalScale(_scale);
}

void SceneObjectsGenerator::Describe(Fields<SceneObjectsGenerator>& fields) {
    fields("_template", &SceneObjectsGenerator::_template)("_type", &SceneObjectsGenerator::_type)(
        "_rows", &SceneObjectsGenerator::_rows)("_cols", &SceneObjectsGenerator::_cols)(
        "_width", &SceneObjectsGenerator::_width)("_height", &SceneObjectsGenerator::_height)(
        "_margins", &SceneObjectsGenerator::_margins);
}

void SceneObjectsGenerator::Regenerate() {
    using namespace GenerationExtensions;
    // An unknown layout returns before the clearing, so the existing children survive it.
    if (_type != GenType::Spacing && _type != GenType::Grid) return;
    TransformExtensions::ClearChildren(Self());
    const Vec3 origin = Self().Position();
    if (_type == GenType::Spacing) {
        // Half the distance between the first and last spots, added to each spot: 5 columns 5
        // apart and 1 row give a shift of 10 on x and 0 on y.
        const Vec2 offset(_width * float(_cols - 1) / 2, _height * float(_rows - 1) / 2);
        IterateSpots(_rows, _cols, _width, _height, [&](Vec2 spot) { Place(origin, spot, offset); });
    } else {
        const Vec2 offset(_width / 2, _height / 2);
        IterateSpots(_rows, _cols, _width, _height, _margins.x, _margins.y,
                     [&](Vec2 spot) { Place(origin, spot, offset); });
    }
}

// The position is set in world space after parenting, so the generator's own rotation and scale do
// not change the spacing. Each copy takes the generator's z.
void SceneObjectsGenerator::Place(Vec3 origin, Vec2 spot, Vec2 offset) {
    Object& copy = Engine::Instantiate(_template, {.Parent = &Self()});
    copy.SetPosition({origin.x + spot.x + offset.x, origin.y + spot.y + offset.y, origin.z});
}

void MaterialsReplacer::Describe(Fields<MaterialsReplacer>& fields) {
    fields("_newMaterial", &MaterialsReplacer::_newMaterial);
}

void MaterialsReplacer::Replace(std::shared_ptr<Engine::Material> material) {
    _newMaterial = std::move(material);
    Replace();
}

void MaterialsReplacer::Replace() {
    ReplaceOn(Self());
    TransformExtensions::ForEachChildRecursively(Self(), [this](Object& object) { ReplaceOn(object); });
}

void MaterialsReplacer::ReplaceOn(Object& object) const {
    // Sprites, lines, trails and particles keep their own.
    auto* mesh = object.Find<Engine::MeshRenderer>();
    // Objects without a mesh renderer are passed over, and a mesh that already shares this
    // material is not set again.
    if (!mesh || mesh->SharedMaterial() == _newMaterial) return;
    mesh->SetSharedMaterial(_newMaterial);
}

void RemoveAllChildColliders::RemoveColliders() {
    for (Engine::Collider* collider : Self().FindAllInChildren<Engine::Collider>(Engine::Inactive::Include)) {
        collider->DestroyComponent();
    }
}

}  // namespace CodeBase
