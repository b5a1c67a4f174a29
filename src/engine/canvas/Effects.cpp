/*
 * Canvas effects that rewrite a graphic's finished batches in place. Copies meant to lie behind go
 * to the front of the list and light goes to its end, while the other effects only change values
 * on the batches. Each effect works on whatever the list already holds, so the order in which
 * effects run shows in the result.
 */
#include "engine/canvas/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Label.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

CanvasBatch Recoloured(const CanvasBatch& batch, Vec2 offset, Color tint) {
    CanvasBatch copy = batch;
    for (CanvasQuad& quad : copy.Quads) {
        for (int i = 0; i < 4; ++i) {
            quad.Corners[i] += offset;
            // The colour is replaced but the alphas multiply, so a half faded quad under a 0.45
            // tint gets 0.225.
            quad.Tints[i] = tint.WithAlpha(tint.A * quad.Tints[i].A);
        }
    }
    if (batch.Shade == CanvasShade::Text) copy.OutlineColor = tint.WithAlpha(tint.A * batch.OutlineColor.A);
    return copy;
}

}  // namespace

void Shadow::Modify(std::vector<CanvasBatch>& batches, CanvasGraphic&) {
    // Gathered apart, because inserting into the list while walking it would invalidate the loop.
    std::vector<CanvasBatch> shadows;
    for (const CanvasBatch& batch : batches) shadows.push_back(Recoloured(batch, Offset, Tint));
    batches.insert(batches.begin(), shadows.begin(), shadows.end());
}

void CanvasOutline::Modify(std::vector<CanvasBatch>& batches, CanvasGraphic& rect) {
    std::vector<CanvasBatch> behind;
    auto* label = dynamic_cast<Label*>(&rect);
    for (CanvasBatch& batch : batches) {
        if (batch.Shade == CanvasShade::Text && label) {
            // The width is turned from canvas units into field units and capped, as the field
            // reaches only a limited way past an edge.
            batch.OutlineWidth = std::clamp(Width * label->FieldPerUnit(), 0.0f, 0.45f);
            batch.OutlineColor = Tint;
            continue;
        }
        // Four shifted copies make the rim, so one image batch becomes five.
        for (const Vec2& offset : {Vec2(-Width, 0), Vec2(Width, 0), Vec2(0, -Width), Vec2(0, Width)}) {
            behind.push_back(Recoloured(batch, offset, Tint));
        }
    }
    batches.insert(batches.begin(), behind.begin(), behind.end());
}

void Desaturate::Modify(std::vector<CanvasBatch>& batches, CanvasGraphic&) {
    for (CanvasBatch& batch : batches) batch.Saturation = std::clamp(1 - Amount, 0.0f, 1.0f) * batch.Saturation;
}

float Glint::PositionAt(float seconds) const {
    const float within = std::fmod(seconds, std::max(Period, Sweep));
    // With the default values the middle runs from -0.2 at 0 s through 0.5 at 0.3 s to 1.2 at 0.6
    // s, then beyond until the period ends.
    return within / std::max(Sweep, 1e-3f) * (1 + 2 * Width) - Width;
}

void Glint::Modify(std::vector<CanvasBatch>& batches, CanvasGraphic& rect) {
    const float at = PositionAt(Time().UnscaledTime());
    if (at < -Width || at > 1 + Width) return;
    const Rect box = rect.LocalRect();
    const float half = Width * box.Size().x / 2;
    const float x = box.Min.x + at * box.Size().x;
    const float slant = box.Size().y * 0.35f;
    CanvasBatch& band = batches.emplace_back();
    // The slanted ends can reach past the rectangle, so the band is clipped to it.
    band.ClipToRect = true;
    band.Quads.push_back({{Vec2(x - half - slant, box.Min.y), Vec2(x - half + slant, box.Max.y),
                           Vec2(x + half + slant, box.Max.y), Vec2(x + half - slant, box.Min.y)},
                          {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)},
                          {Tint, Tint, Tint, Tint}});
}

void Reveal::Modify(std::vector<CanvasBatch>& batches, CanvasGraphic&) {
    const float amount = std::clamp(Amount, 0.0f, 1.0f);
    // Indexed by the enum's value, so the rows must keep the order of RevealFrom. An amount of
    // 0.25 from the right shows 0.75 to 1 across.
    const Rect shown[] = {
        {{0, 0}, {amount, 1}}, {{1 - amount, 0}, {1, 1}}, {{0, 0}, {1, amount}}, {{0, 1 - amount}, {1, 1}}};
    for (CanvasBatch& batch : batches) batch.Reveal = shown[static_cast<int>(From)];
}

}  // namespace Engine
