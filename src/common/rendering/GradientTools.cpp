/*
 * Changes the alpha and colour keys of a renderer's gradient at once or frame by frame, and also
 * builds and blends gradients. The public setters pack their request into a small description and
 * hand it to one starter, which either applies it directly or launches a coroutine. A shared table
 * records the coroutine running on a renderer, so a later change or a stop request can find it.
 * The coroutine computes its steps from the gradient it saw at the start and removes its own entry
 * when done.
 */
#include "common/rendering/GradientTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace CodeBase::GradientTools {

using Engine::Gradient;
using Engine::Renderer;

namespace {

// What to change and the values to reach. A target counts only with its flag, and the builders
// below set at most one of the two alpha flags.
struct Change {
    bool AllAlpha = false;  ///< Every alpha key, else only the middle one of three.
    bool MiddleAlpha = false;
    bool Colors = false;
    Color ToColor;
    float ToAlpha = 0;
};

/// `start` is the gradient when the change began; f is its progress, 0..1.
void Apply(Gradient& g, const Gradient& start, const Change& change, float f) {
    if (change.AllAlpha) {
        for (std::size_t i = 0; i < g.AlphaKeys.size(); ++i) {
            // Starting from `start` and not from `g` keeps the change linear: from 1 to 0,
            // progress 0.5 gives 0.5 and 0.75 gives 0.25. Reading `g` would shrink what the last
            // step had already shrunk.
            const float from = start.AlphaKeys[i].Value;
            g.AlphaKeys[i].Value = from + (change.ToAlpha - from) * f;
        }
    }
    if (change.MiddleAlpha) {
        // Indexes 0 to 2 need three alpha keys, which the starter checks beforehand. The outer
        // keys go to 0 with the first step, not gradually.
        const float from = start.AlphaKeys[1].Value;
        g.AlphaKeys[0].Value = 0;
        g.AlphaKeys[1].Value = from + (change.ToAlpha - from) * f;
        g.AlphaKeys[2].Value = 0;
    }
    if (change.Colors) {
        for (std::size_t i = 0; i < g.ColorKeys.size(); ++i) {
            const Color from = start.ColorKeys[i].Value;
            g.ColorKeys[i].Value = from + (change.ToColor - from) * f;
        }
    }
}

/// The change running on each renderer. Entries of renderers that are gone are dropped as the table is used.
struct Running {
    Ref<Renderer> Target;
    Task<> Routine;
};
std::vector<Running>& Table() {
    static std::vector<Running> table;
    std::erase_if(table, [](const Running& entry) { return !entry.Target; });
    return table;
}
// Each look at the table purges it, which may move entries, so a found iterator is to be used at
// once and not kept.
std::vector<Running>::iterator Find(const Renderer& renderer) {
    return std::ranges::find_if(Table(), [&](const Running& entry) { return entry.Target == &renderer; });
}

/// Owned by the renderer, so `colors`, which lies in it, lives as long as the routine.
Task<> Run(Renderer& renderer, Gradient* colors, Change change, float time) {
    Gradient kept = *colors;
    const Gradient start = kept;
    float elapsed = 0;
    // The time must be above 0 for the division. With a time of 1 and frames of 0.4, progress is
    // 0.4, 0.8 and then 1, since the clamp cuts 1.2. The loop ends only once the total has passed
    // the time, so the last step written is at full progress.
    while (elapsed <= time) {
        elapsed += Engine::Time().Delta();
        Apply(kept, start, change, std::clamp(elapsed / time, 0.0f, 1.0f));
        *colors = kept;
        co_await Engine::NextFrame();
    }
    if (const auto entry = Find(renderer); entry != Table().end()) Table().erase(entry);
}

void Start(Renderer& renderer, Gradient& colors, const Change& change, float time) {
    const bool isThreeKey = change.MiddleAlpha;
    // This comes before anything is stopped, so a refused request leaves a running change alone.
    if (isThreeKey && colors.AlphaKeys.size() != 3) return;
    if (time == 0) {
        // The copy serves as the start, because the old values are read while `colors` is being
        // written.
        Apply(colors, Gradient(colors), change, 1);
        return;
    }
    // Written as a negation so that NaN, which is not above 0 either, returns here too.
    if (!(time > 0)) return;
    // Left running, the old coroutine would go on writing its own copy over the new one. Once it
    // is stopped, the new change sets out from the colours reached so far.
    if (const auto entry = Find(renderer); entry != Table().end()) {
        entry->Routine.Stop();
        Table().erase(entry);
    }
    // It always waits a frame before it can end and take itself out, so it is entered after it starts.
    Table().push_back({Ref<Renderer>(renderer), Run(renderer, &colors, change, time)});
}

void Stop(Renderer& renderer) {
    if (const auto entry = Find(renderer); entry != Table().end()) {
        entry->Routine.Stop();
        Table().erase(entry);
    }
}

Change AlphaForAll(float alpha) { return {.AllAlpha = true, .ToAlpha = alpha}; }
Change MiddleAlpha(float alpha) { return {.MiddleAlpha = true, .ToAlpha = alpha}; }
Change ColorOnly(Color color) { return {.Colors = true, .ToColor = color}; }
// One change carries both, since a second timed request for the same renderer would stop the
// first.
Change ColorAndMiddle(Color color, float alpha) {
    return {.MiddleAlpha = true, .Colors = true, .ToColor = color, .ToAlpha = alpha};
}

}  // namespace

void SetAlphaForAllKeys(Engine::TrailRenderer& r, float alpha, float time) {
    Start(r, r.Colors, AlphaForAll(alpha), time);
}
void SetAlphaForAllKeys(Engine::LineRenderer& r, float alpha, float time) {
    Start(r, r.Colors, AlphaForAll(alpha), time);
}
void SetAlpha(Engine::TrailRenderer& r, float alpha, float time) { Start(r, r.Colors, MiddleAlpha(alpha), time); }
void SetAlpha(Engine::LineRenderer& r, float alpha, float time) { Start(r, r.Colors, MiddleAlpha(alpha), time); }
void SetAlpha(Engine::TrailRenderer& r, float alpha) { Start(r, r.Colors, MiddleAlpha(alpha), 0); }
void SetColor(Engine::TrailRenderer& r, Color color, float time) { Start(r, r.Colors, ColorOnly(color), time); }
void SetColor(Engine::LineRenderer& r, Color color, float time) { Start(r, r.Colors, ColorOnly(color), time); }
void SetColorAndAlpha(Engine::TrailRenderer& r, Color color, float alpha, float time) {
    Start(r, r.Colors, ColorAndMiddle(color, alpha), time);
}
void SetColorAndAlpha(Engine::LineRenderer& r, Color color, float alpha, float time) {
    Start(r, r.Colors, ColorAndMiddle(color, alpha), time);
}
void StopAllColorAlphaRoutines(Engine::TrailRenderer& r) { Stop(r); }
void StopAllColorAlphaRoutines(Engine::LineRenderer& r) { Stop(r); }

void Make3PointSolidColorStartEndFade(Gradient& g, Color color, float extremeAlphaPos01) {
    g.ColorKeys = {{color, 0}, {color, 1}};
    // Each key is a value and its time: with 0.3, alpha is 0 at 0, 1 at 0.3 and 0 at 1. This is
    // the shape the three-key setters accept.
    g.AlphaKeys = {{0, 0}, {1, extremeAlphaPos01}, {0, 1}};
}

Gradient Lerp(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor) {
    std::vector<float> samples;
    // The flags choose only where samples are taken; colour and alpha are both blended at each
    // one. With colour keys at 0 and 1, an alpha key at 0.5 gets no sample under `noAlpha`.
    if (!noColor) {
        for (const auto& key : a.ColorKeys) samples.push_back(key.Time);
        for (const auto& key : b.ColorKeys) samples.push_back(key.Time);
    }
    if (!noAlpha) {
        for (const auto& key : a.AlphaKeys) samples.push_back(key.Time);
        for (const auto& key : b.AlphaKeys) samples.push_back(key.Time);
    }
    t = std::clamp(t, 0.0f, 1.0f);
    // Keys are read in rising time. Equal times stay, each with the same colour, so the order among them is moot.
    std::ranges::sort(samples);
    Gradient result;
    for (const float s : samples) {
        const Color ca = a.Evaluate(s);
        const Color c = ca + (b.Evaluate(s) - ca) * t;
        result.ColorKeys.push_back({c, s});
        result.AlphaKeys.push_back({c.A, s});
    }
    return result;
}

Gradient LerpNoAlpha(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, true, false); }
Gradient LerpNoColor(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, false, true); }

}  // namespace CodeBase::GradientTools
