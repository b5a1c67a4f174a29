/*
 * Draws an image on a quad, passing tint and texture through the renderer's property block, with
 * the described fields as starting values. The quad is built on demand and kept until `Size`
 * changes, while the draw matrix places it and, with `FacesCamera`, turns it as the camera is
 * turned.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Codecs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Include<Renderer>()("Image", &SpriteRenderer::_image)("Color", &SpriteRenderer::_color)(
        "Size", &SpriteRenderer::Size)("FacesCamera", &SpriteRenderer::FacesCamera);
}

void SpriteRenderer::WhenCreated() {
    // A colour already in the block wins over the described one.
    if (!GetPropertyBlock().Has("_Color")) SetColor(_color);
    if (_image) SetImage(_image);
}

Color SpriteRenderer::GetColor() const { return GetPropertyBlock().FindColor("_Color").value_or(_color); }

void SpriteRenderer::SetImage(std::shared_ptr<const Texture> image) {
    _image = image;
    EditPropertyBlock().SetTexture("_MainTex", std::move(image));
}

Bounds SpriteRenderer::LocalBounds() const { return {{}, Vec3(Size * 0.5f, 0.01f)}; }

Bounds SpriteRenderer::WorldBounds() const {
    if (!FacesCamera) return Renderer::WorldBounds();
    // Turned any way, it stays within the sphere around it.
    const Vec3 scale = glm::abs(Self().LossyScale());
    // A size of 3 by 4 reaches 2.5 from its centre; a largest scale of 2 makes that 5.
    const float reach = glm::length(Size * 0.5f) * std::max({scale.x, scale.y, scale.z});
    return {Self().Position(), Vec3(reach)};
}

const Mesh* SpriteRenderer::DrawnMesh(const Camera&) {
    // Corner 2 holds half the size, so it shows whether `Size` has changed since the quad was
    // built.
    if (_quad.Positions.empty() || _quad.Positions[2] != Vec3(Size * 0.5f, 0)) {
        _quad = Mesh{};
        const Vec2 half = Size * 0.5f;
        _quad.Add({-half.x, -half.y, 0}, Axis::Back, {0, 0});
        _quad.Add({half.x, -half.y, 0}, Axis::Back, {1, 0});
        _quad.Add({half.x, half.y, 0}, Axis::Back, {1, 1});
        _quad.Add({-half.x, half.y, 0}, Axis::Back, {0, 1});
        _quad.AddQuad(0, 1, 2, 3);
    }
    return &_quad;
}

Mat4 SpriteRenderer::DrawMatrix(const Camera& camera) const {
    if (!FacesCamera) return Self().WorldMatrix();
    const Mat4 turn = glm::mat4_cast(camera.Self().Rotation());
    // The object's own rotation is left out. Scaling comes before the turn, so it stretches the
    // quad along its own sides.
    return glm::translate(Mat4(1), Self().Position()) * turn * glm::scale(Mat4(1), Self().LossyScale());
}

const Material& SpriteRenderer::DefaultMaterial() const { return UnlitTransparentMaterial(); }

}  // namespace Engine
