/*
 * Turns a kind and its sizes into a mesh through the `Shapes` generators, but not before it is
 * asked for. `GetMesh` builds while `_isBuilt` is false and afterwards returns the kept mesh.
 * `LocalBounds` takes the same path, so asking for bounds can trigger a build.
 */
#include "engine/render/MeshShape.h"

#include "engine/assets/Codecs.h"
#include "engine/render/Shapes.h"

namespace Engine {

void MeshShape::Describe(Fields<MeshShape>& fields) {
    fields("Kind", &MeshShape::Kind)("Size", &MeshShape::Size)("Radius", &MeshShape::Radius)(
        "Height", &MeshShape::Height)("Bevel", &MeshShape::Bevel)("Thickness", &MeshShape::Thickness)(
        "Segments", &MeshShape::Segments)("Points", &MeshShape::Points)("Path", &MeshShape::Path);
}

void MeshShape::Validate(const JsonReader& source) const {
    source.Require(Size.x >= 0 && Size.y >= 0 && Size.z >= 0, "Size", "must not be negative");
    source.Require(Radius >= 0 && Height >= 0 && Bevel >= 0 && Thickness >= 0, "Radius", "sizes must not be negative");
    source.Require(Segments >= 3 && Segments <= 128, "Segments", "must be 3 to 128");
    if (Kind == ShapeKind::Lathe) source.Require(Points.size() >= 2, "Points", "a lathe needs at least 2");
    if (Kind == ShapeKind::Extrusion) source.Require(Points.size() >= 3, "Points", "an outline needs at least 3");
    if (Kind == ShapeKind::Tube) source.Require(Path.size() >= 2, "Path", "a tube needs at least 2 points");
    source.Require(Kind != ShapeKind::Custom, "Kind", "Custom is only for meshes made by code");
}

const Mesh& MeshShape::GetMesh() {
    if (!_isBuilt) {
        // A Custom mesh has no recipe to run again, so after `Changed` it keeps its contents and
        // gets a new id.
        if (Kind != ShapeKind::Custom) _mesh = Build();
        _mesh.Touch();
        _isBuilt = true;
    }
    return _mesh;
}

Bounds MeshShape::LocalBounds() { return GetMesh().LocalBounds(); }

void MeshShape::SetMesh(Mesh mesh) {
    Kind = ShapeKind::Custom;
    _mesh = std::move(mesh);
    // The given mesh may be a copy that still shares its source's id, so it takes a new one.
    _mesh.Touch();
    _isBuilt = true;
}

Mesh MeshShape::Build() const {
    switch (Kind) {
        // 24 segments pass 4 here; fewer than 6 would divide to 0, hence the floor of 1.
        case ShapeKind::Box: return Shapes::RoundedBox(Size, Bevel, std::max(1, Segments / 6));
        case ShapeKind::Sphere: return Shapes::Sphere(Radius, Segments);
        case ShapeKind::Capsule: return Shapes::Capsule(Radius, Height, Segments);
        case ShapeKind::Cylinder: return Shapes::Cylinder(Radius, Height, Bevel, Segments);
        case ShapeKind::Cone: return Shapes::Cone(Radius, Height, Segments);
        // 24 segments pass 12 for the last argument, while 3 to 5 would give 1 or 2 and are raised
        // to 3.
        case ShapeKind::Torus: return Shapes::Torus(Radius, Thickness, Segments, std::max(3, Segments / 2));
        case ShapeKind::Lathe: return Shapes::Lathe(Points, Segments);
        case ShapeKind::Extrusion: return Shapes::Extrusion(Points, Size.z, Bevel);
        case ShapeKind::Tube: return Shapes::Tube(Path, Radius, std::max(3, Segments / 2));
        case ShapeKind::Custom: break;
    }
    return {};
}

}  // namespace Engine
