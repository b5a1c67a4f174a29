#pragma once

#include "common/Basics.h"
#include "engine/base/Curve.h"

namespace Engine {
class LineRenderer;
class TrailRenderer;
}  // namespace Engine

/// Recolours the gradients of trails and lines, at once or over time. A line that fades out at both ends has three
/// alpha keys, clear, visible and clear; the three-key forms touch only the middle one and do nothing to any other
/// gradient. A change over time belongs to its renderer and ends with it, and at most one runs on a renderer: a new
/// one stops the old. It writes its own copy of the gradient every frame, so other changes meanwhile are overwritten.
/// Times are seconds of game time; 0 changes at once, without stopping a running change, and a negative time or
/// one that is not a number does nothing.
namespace CodeBase::GradientTools {

void SetAlphaForAllKeys(Engine::TrailRenderer& trail, float alpha, float time);
void SetAlphaForAllKeys(Engine::LineRenderer& line, float alpha, float time);
void SetAlpha(Engine::TrailRenderer& trail, float alpha, float time);
void SetAlpha(Engine::LineRenderer& line, float alpha, float time);
/// At once, and without looking at a change that runs.
void SetAlpha(Engine::TrailRenderer& trail, float alpha);
/// Every colour key, alpha included; key times stay.
void SetColor(Engine::TrailRenderer& trail, Color color, float time);
void SetColor(Engine::LineRenderer& line, Color color, float time);
/// Three-key: the middle alpha and every colour key.
void SetColorAndAlpha(Engine::TrailRenderer& trail, Color color, float alpha, float time);
void SetColorAndAlpha(Engine::LineRenderer& line, Color color, float alpha, float time);
/// Leaves the gradient as the last frame of the change wrote it.
void StopAllColorAlphaRoutines(Engine::TrailRenderer& trail);
void StopAllColorAlphaRoutines(Engine::LineRenderer& line);

/// One solid colour, clear at both ends and opaque at `extremeAlphaPos01`.
void Make3PointSolidColorStartEndFade(Engine::Gradient& g, Color color, float extremeAlphaPos01);
/// A new gradient sampled at the key times of both, colour keys first unless `noColor`, then alpha keys unless
/// `noAlpha`; every sample makes one key of each kind. `t` is clamped to 0..1.
Engine::Gradient Lerp(const Engine::Gradient& a, const Engine::Gradient& b, float t, bool noAlpha = false,
                      bool noColor = false);
Engine::Gradient LerpNoAlpha(const Engine::Gradient& a, const Engine::Gradient& b, float t);
Engine::Gradient LerpNoColor(const Engine::Gradient& a, const Engine::Gradient& b, float t);

}  // namespace CodeBase::GradientTools

/// A fixed palette, for marking things out while building levels.
namespace CodeBase::Colors {

inline constexpr Color redOrange{1, 0.25f, 0, 1};
inline constexpr Engine::Color32 blue{33, 150, 243, 255};
inline constexpr Engine::Color32 indigo{85, 43, 200, 255};
inline constexpr Engine::Color32 cyan{12, 255, 225, 255};
inline constexpr Engine::Color32 pink{255, 33, 124, 255};
inline constexpr Engine::Color32 sand{254, 214, 131, 255};
inline constexpr Engine::Color32 orange{255, 147, 118, 255};
inline constexpr Color orangeMax{1, 0.5f, 0, 1};
inline constexpr Engine::Color32 violet{169, 97, 224, 255};
inline constexpr Engine::Color32 violetSaturated{135, 43, 200, 255};
inline constexpr Engine::Color32 redLight{255, 118, 118, 255};
inline constexpr Engine::Color32 redPink{235, 60, 100, 255};

}  // namespace CodeBase::Colors
