#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class MeshShape;

/// Draws the `MeshShape` of its object.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields) { fields.Include<Renderer>(); }

    Bounds LocalBounds() const override;
    const Mesh* DrawnMesh(const Camera& camera) override;

private:
    MeshShape* Shape() const;
};

}  // namespace Engine
