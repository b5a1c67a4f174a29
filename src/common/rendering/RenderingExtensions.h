#pragma once

#include <cstdint>
#include <memory>

#include "common/Basics.h"

namespace Engine {
class CanvasGraphic;
class Graphics;
class Material;
class ParticleSystem;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace CodeBase::RenderingExtensions {

// Alpha changes of sprites and UI graphics; red, green and blue stay.
void ChangeAlpha(Engine::SpriteRenderer& sprite, float targetAlpha);
/// Part of the way there: `t` is clamped to 0..1.
void ChangeAlpha(Engine::SpriteRenderer& sprite, float targetAlpha, float t);
void ChangeAlpha(Engine::CanvasGraphic& graphic, float targetAlpha);
void ChangeAlpha(Engine::CanvasGraphic& graphic, float targetAlpha, float t);

/// A whole number range, minimum first.
struct ShortRange {
    std::int16_t Min = 0;
    std::int16_t Max = 0;
};

/// Moves a burst effect to `position` in the world and plays it. A range that is all zeros keeps what the system
/// has: the first burst's count, drawn from `emission` at the start; the start size; the start speed.
void ParticleSystemSetupAndPlay(Engine::ParticleSystem& system, Vec3 position, ShortRange emission, Vec2 size,
                                Vec2 speed);
/// The same, each particle starting with one of the two colours, evenly; two clear blacks keep the system's own.
void ParticleSystemSetupAndPlayWithColor(Engine::ParticleSystem& system, Vec3 position, Color first, Color second,
                                         ShortRange emission, Vec2 size, Vec2 speed);

/// Draws `source` through the pass `passNum` of `material` over the whole of `dest`, as a full-screen pass does;
/// the material keeps `source` as its "_MainTex". Needs the display's GL context to be current.
void CustomGraphicsBlit(Engine::Graphics& graphics, std::shared_ptr<const Engine::Texture> source,
                        const std::shared_ptr<Engine::Texture>& dest, Engine::Material& material, int passNum);

}  // namespace CodeBase::RenderingExtensions
