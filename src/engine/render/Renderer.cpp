/*
 * Keeps a renderer's materials and the values that override them. Materials come from `_materials`
 * when that list has entries and from `_material` otherwise, a choice `SharedMaterial` makes for
 * its callers. `_ownsMaterial` tells that the first material is already a private copy; both
 * setters clear it, so the next `OwnMaterial` copies again.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Codecs.h"
#include "engine/scene/Object.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields("Material", &Renderer::_material)("Materials", &Renderer::_materials)("Properties", &Renderer::_properties)(
        "CastsShadows", &Renderer::CastsShadows)("ReceivesShadows", &Renderer::ReceivesShadows)(
        "IsStatic", &Renderer::IsStatic)("SortingOrder", &Renderer::SortingOrder);
}

const Material& Renderer::DefaultMaterial() const {
    static const Material lit;
    return lit;
}

const std::shared_ptr<Material>& Renderer::SharedMaterial(int index) const {
    if (_materials.empty()) return _material;
    // Clamped, so with 2 materials index 5 gives the second and -1 the first.
    return _materials[static_cast<std::size_t>(std::clamp(index, 0, MaterialCount() - 1))];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (!_materials.empty()) _materials.front() = material;
    _material = std::move(material);
    _ownsMaterial = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    if (!_ownsMaterial) {
        const std::shared_ptr<Material>& shared = SharedMaterial();
        const bool keepsOthers = !_materials.empty();
        std::shared_ptr<Material> copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        // The copy replaces the first entry alone; the others stay shared.
        if (keepsOthers) _materials.front() = copy;
        _material = std::move(copy);
        _ownsMaterial = true;
    }
    return *SharedMaterial();
}

const PropertyBlock& Renderer::GetPropertyBlock(int materialIndex) const {
    static const PropertyBlock none;
    if (materialIndex < 0 || materialIndex >= static_cast<int>(_materialProperties.size())) return none;
    return _materialProperties[static_cast<std::size_t>(materialIndex)];
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) return;
    if (materialIndex >= static_cast<int>(_materialProperties.size())) {
        // Fills the gap with empty blocks: index 2 on an empty list makes three. Growing may move
        // the blocks, so references from `GetPropertyBlock(int)` must not be held across this
        // call.
        _materialProperties.resize(static_cast<std::size_t>(materialIndex) + 1);
    }
    _materialProperties[static_cast<std::size_t>(materialIndex)] = block;
}

}  // namespace Engine
