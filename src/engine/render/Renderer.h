#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// Something drawn with a material. Its bounds and what it draws are worked out without a GPU, so culling and
/// batching can be tested without a window.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The box around what it draws, in the world.
    virtual Bounds WorldBounds() const { return LocalBounds().Transformed(Self().WorldMatrix()); }
    virtual Bounds LocalBounds() const = 0;

    /// What to draw for this camera, in the space of `DrawMatrix`; null draws nothing.
    virtual const Mesh* DrawnMesh(const Camera& camera) = 0;
    virtual Mat4 DrawMatrix(const Camera&) const { return Self().WorldMatrix(); }

    /// What it is drawn with when it has no material: lit white for solids.
    virtual const Engine::Material& DefaultMaterial() const;
    /// The material shared with other renderers, or null for the default. With several, the mesh's sub-meshes
    /// take them in turn, and sub-meshes past the last take the last.
    const std::shared_ptr<Engine::Material>& SharedMaterial(int index = 0) const;
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    void SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);
    int MaterialCount() const { return _materials.empty() ? 1 : static_cast<int>(_materials.size()); }
    /// A copy of the first shared material for this renderer alone, made on first use.
    Engine::Material& OwnMaterial();

    /// Values that override the material's for this renderer alone, without a copy.
    const PropertyBlock& GetPropertyBlock() const { return _properties; }
    void SetPropertyBlock(const PropertyBlock& block) { _properties = block; }
    PropertyBlock& EditPropertyBlock() { return _properties; }
    /// Values for one material of it alone, over the renderer's own block; empty where none were set.
    const PropertyBlock& GetPropertyBlock(int materialIndex) const;
    void SetPropertyBlock(const PropertyBlock& block, int materialIndex);

    bool CastsShadows = true;
    bool ReceivesShadows = true;
    /// A static renderer's object never moves, so the drawing side may merge it with others of its material.
    bool IsStatic = false;
    int SortingOrder = 0;  ///< Among transparent renderers: higher draws later.

private:
    std::shared_ptr<Engine::Material> _material;
    std::vector<std::shared_ptr<Engine::Material>> _materials;  ///< When given, these rather than `_material`.
    std::vector<PropertyBlock> _materialProperties;
    bool _ownsMaterial = false;
    PropertyBlock _properties;
};

}  // namespace Engine
