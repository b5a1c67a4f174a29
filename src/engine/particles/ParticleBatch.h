#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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

/// What one particle system shows this frame, gathered in the layout phase. The system draws it itself, as a
/// renderer, with quads from `BuildQuads` for each camera; a canvas takes it through `AppendToCanvas` instead.
struct ParticleBatch {
    /// Two triangles for each sprite, farthest from the camera first. Appends to both lists.
    void BuildQuads(const Camera& camera, std::vector<ParticleVertex>& vertices,
                    std::vector<std::uint32_t>& indices) const;

    std::shared_ptr<const Texture> Image;  ///< Null is plain white.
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
/// that canvas's mesh as one run of quads facing the screen. A canvas blends alpha only, so additive particles are
/// drawn alpha-blended there.
void AppendToCanvas(const ParticleBatch& batch, Rect clip, CanvasMesh& mesh);

}  // namespace Engine
