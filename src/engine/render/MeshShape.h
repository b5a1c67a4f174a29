#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Box is bevelled by `Bevel`; Lathe turns `Points` (distance, height) about y; Extrusion pushes the outline
/// `Points` along z by `Size.z`; Tube runs through `Path`; Custom is whatever `SetMesh` gave.
ENGINE_ENUM(ShapeKind, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Extrusion, Tube, Custom);

/// The geometry of its object, generated from a kind and a few sizes so that a level can name it in one line:
/// `"MeshShape": {"Kind": "Box", "Size": [4, 1, 3], "Bevel": 0.15}`. Sizes are in the object's own units.
class MeshShape final : public Component {
public:
    static void Describe(Fields<MeshShape>& fields);
    void Validate(const JsonReader& source) const;

    /// Built on first use and again after `Changed`.
    const Mesh& GetMesh();
    Bounds LocalBounds();
    /// Call after changing a field, so that the mesh is built again.
    void Changed() { _isBuilt = false; }
    /// Shows a mesh made elsewhere; the kind becomes Custom.
    void SetMesh(Mesh mesh);

    ShapeKind Kind = ShapeKind::Box;
    Vec3 Size{1, 1, 1};      ///< Box: its size; Extrusion: z is the depth.
    float Radius = 0.5f;     ///< Sphere, Capsule, Cylinder, Cone, Tube; Torus: to the middle of the ring.
    float Height = 2;        ///< Capsule, Cylinder, Cone.
    float Bevel = 0;         ///< Box, Cylinder, Extrusion: how far the edges are rounded.
    float Thickness = 0.2f;  ///< Torus: the radius of the ring itself.
    int Segments = 24;
    std::vector<Vec2> Points;
    std::vector<Vec3> Path;

private:
    Mesh Build() const;

    Mesh _mesh;
    bool _isBuilt = false;
};

}  // namespace Engine
