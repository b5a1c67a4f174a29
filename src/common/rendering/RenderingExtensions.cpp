/*
 * Fades sprites and UI graphics, fires burst effects and draws a texture through a material. The
 * fades read the present colour and write it back with another alpha. The coloured burst sets its
 * colours first and then hands over to the plain one, which starts the system once its settings
 * are in.
 */
#include "common/rendering/RenderingExtensions.h"

#include "engine/canvas/CanvasGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace CodeBase::RenderingExtensions {

namespace {

float Toward(float alpha, float targetAlpha, float t) {
    return alpha + glm::clamp(t, 0.0f, 1.0f) * (targetAlpha - alpha);
}

// Alpha counts as well, so opaque black is not clear; the small limit forgives rounding.
bool IsClear(Color color) {
    const Engine::Vec4 v = color.ToVec4();
    return glm::dot(v, v) < 1e-10f;
}

}  // namespace

void ChangeAlpha(Engine::SpriteRenderer& sprite, float targetAlpha) {
    sprite.SetColor(sprite.GetColor().WithAlpha(targetAlpha));
}

// Each call starts from the present alpha, so repeated calls at 0.5 toward 0 take 1 to 0.5, then
// 0.25.
void ChangeAlpha(Engine::SpriteRenderer& sprite, float targetAlpha, float t) {
    sprite.SetColor(sprite.GetColor().WithAlpha(Toward(sprite.GetColor().A, targetAlpha, t)));
}

void ChangeAlpha(Engine::CanvasGraphic& graphic, float targetAlpha) {
    graphic.SetTint(graphic.Tint().WithAlpha(targetAlpha));
}

void ChangeAlpha(Engine::CanvasGraphic& graphic, float targetAlpha, float t) {
    graphic.SetTint(graphic.Tint().WithAlpha(Toward(graphic.Tint().A, targetAlpha, t)));
}

void ParticleSystemSetupAndPlay(Engine::ParticleSystem& system, Vec3 position, ShortRange emission, Vec2 size,
                                Vec2 speed) {
    system.Self().SetPosition(position);
    // One end other than 0 is enough: 0 to 5 is a real range and is applied.
    if (emission.Min != 0 || emission.Max != 0) {
        if (system.Bursts.empty()) system.Bursts.emplace_back();
        // The whole first burst is replaced, its time included; later bursts stay as they are.
        system.Bursts[0] = {.Time = 0, .Count = {emission.Min, emission.Max}};
    }
    if (size != Vec2(0)) system.StartSize = {size.x, size.y};
    if (speed != Vec2(0)) system.StartSpeed = {speed.x, speed.y};
    system.Play();
}

void ParticleSystemSetupAndPlayWithColor(Engine::ParticleSystem& system, Vec3 position, Color first, Color second,
                                         ShortRange emission, Vec2 size, Vec2 speed) {
    // A clear colour beside a visible one is used as given, so its share of the particles starts
    // with almost no alpha.
    if (!IsClear(first) || !IsClear(second)) {
        // Stepped: a point up to the middle takes the first colour, one past it the second.
        Engine::Gradient colors;
        colors.IsStepped = true;
        colors.ColorKeys = {{first, 0.5f}, {second, 1}};
        // Alpha gets the same key times as the colours, so both switch at the middle together.
        colors.AlphaKeys = {{first.A, 0.5f}, {second.A, 1}};
        system.StartColor = Engine::ColorRange::FromGradient(std::move(colors));
    }
    ParticleSystemSetupAndPlay(system, position, emission, size, speed);
}

void CustomGraphicsBlit(Engine::Graphics& graphics, std::shared_ptr<const Engine::Texture> source,
                        const std::shared_ptr<Engine::Texture>& dest, Engine::Material& material, int passNum) {
    material.SetTexture("_MainTex", std::move(source));
    graphics.Blit(material, dest, passNum);
}

}  // namespace CodeBase::RenderingExtensions
