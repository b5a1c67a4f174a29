/*
 * Looks up the object's `MeshShape` on each call instead of keeping a pointer, so without one the
 * bounds are default and nothing is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshShape.h"
#include "engine/scene/Object.h"

namespace Engine {

MeshShape* MeshRenderer::Shape() const { return Self().Find<MeshShape>(); }

Bounds MeshRenderer::LocalBounds() const {
    MeshShape* shape = Shape();
    return shape ? shape->LocalBounds() : Bounds{};
}

const Mesh* MeshRenderer::DrawnMesh(const Camera&) {
    MeshShape* shape = Shape();
    return shape ? &shape->GetMesh() : nullptr;
}

}  // namespace Engine
