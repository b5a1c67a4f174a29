#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {

class Camera;
class Texture;
struct CanvasMesh;

/// Billboard quads face the camera and turn in its plane; horizontal ones lie flat, facing up; stretched ones
/// lengthen along their motion as the camera sees it.
ENGINE_ENUM(ParticleFacing, Billboard, Horizontal, Stretched);
/// Alpha blends over what is behind; additive brightens it, for sparks and glows.
ENGINE_ENUM(ParticleBlend, Alpha, Additive);

/// One particle as it is drawn, in world space.
struct ParticleSprite {
    Vec3 Position;
    Vec3 Velocity;       ///< World units a second, for stretching.
    float Size = 1;      ///< The quad's width, in world units.
    float Rotation = 0;  ///< Degrees, counter-clockwise as seen.
    Color Tint = Color::White();
};

/// A corner of a world quad.
struct ParticleVertex {
    Vec3 Position;
    Vec2 Uv;  ///< 0..1 across the texture, from its top left.
    Color32 Tint;
};

/// What one particle system shows this frame. The drawing side, for each camera whose culling mask holds `Layer`
/// and whose view meets `WorldBounds`: builds the quads with `BuildQuads`, draws them without writing depth but
/// tested against it and from both sides, with `Image` times the tint (a null image is plain white) and blended as
/// `Blend` says, after the opaque renderers, ordered among the transparent ones by `SortingOrder` and then from the
/// back.
struct ParticleBatch {
    /// Two triangles for each sprite, farthest from the camera first. Appends to both lists.
    void BuildQuads(const Camera& camera, std::vector<ParticleVertex>& vertices,
                    std::vector<std::uint32_t>& indices) const;

    AssetRef<Texture> Image;
    ParticleFacing Facing = ParticleFacing::Billboard;
    ParticleBlend Blend = ParticleBlend::Alpha;
    float LengthScale = 2;  ///< Stretched: the length in sizes at rest.
    float SpeedScale = 0;   ///< Stretched: the length added by each world unit a second of speed.
    Ref<Object> Source;     ///< The system's object.
    int Layer = 0;
    int SortingOrder = 0;
    Bounds WorldBounds;
    std::vector<ParticleSprite> Sprites;
};

/// Adds the batch of a system that lies under a canvas drawn on the screen, whose world space is screen pixels, to
/// that canvas's mesh as one run of quads facing the screen. `image` is the loaded `Image`; a canvas blends alpha
/// only, so additive particles are drawn alpha-blended there.
void AppendToCanvas(const ParticleBatch& batch, std::shared_ptr<const Texture> image, Rect clip, CanvasMesh& mesh);

}  // namespace Engine
