#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace Engine {

class Texture;

/// A textured quad in the world, lying in its object's x-y plane or turned to face the camera.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Color GetColor() const;
    /// Tints the image; its alpha fades it.
    void SetColor(Color color) { EditPropertyBlock().SetColor("_Color", color); }
    void SetImage(std::shared_ptr<const Texture> image);

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    const Mesh* DrawnMesh(const Camera& camera) override;
    Mat4 DrawMatrix(const Camera& camera) const override;
    const Engine::Material& DefaultMaterial() const override;

    Vec2 Size{1, 1};  ///< World units, before the object's scale.
    bool FacesCamera = false;

private:
    void WhenCreated() override;

    std::shared_ptr<const Texture> _image;
    Color _color = Color::White();
    Mesh _quad;
};

}  // namespace Engine
