/*
 * Animates colours frame by frame in coroutines, for two separate components. The first drives one
 * outline from a config and keeps a single coroutine handle, so a new fade or blink replaces the
 * running one. The second wraps meshes, sprites and texts in getter and setter pairs at creation,
 * so that one loop can move them all whatever their kind. The loops in both add the frame time
 * before they set the colour and run until the time is passed, which makes the last step land on
 * the goal.
 */
#include "world/highlight/HighlightOutline.h"

#include <algorithm>
#include <cctype>

#include "core/configs/PresentationConfigs.h"
#include "engine/render/SpriteRenderer.h"
#include "world/highlight/ColorBlend.h"

namespace CodeBase {
namespace {

// Alpha counts too: transparent black is zero, opaque black is not.
bool IsZero(Color color) {
    return color.R * color.R + color.G * color.G + color.B * color.B + color.A * color.A < 1e-10f;
}

/// The engine's base colour; a mesh without it in its block shows its material's.
constexpr std::string_view AlbedoColorProperty = "_Color";

}  // namespace

void HighlightOutline::WhenCreated() {
    if (_autoFind) {
        Object* avatar = nullptr;
        Self().Walk(Engine::Inactive::Include, [this, &avatar](Object& object) {
            std::string name = object.Name();
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            // The first match in walk order wins. The object itself is skipped, as its own name
            // may hold the word.
            if (!avatar && &object != &Self() && name.find("avatar") != std::string::npos) avatar = &object;
        });
        // When no avatar is found, an outline already assigned stays in use.
        if (avatar)
            _outlinable = Ref<Engine::Outline>(avatar->FindInChildren<Engine::Outline>(Engine::Inactive::Include));
    }
    // Hidden until SetOutlinableColor gets a colour with some alpha.
    if (_outlinable) _outlinable->SetEnabled(false);
}

void HighlightOutline::SetOutlinableColor(Color c) {
    if (!_outlinable) return;
    Engine::Outline& outline = *_outlinable;
    // With alpha 0.8 and a front multiplier of 0.5, the front line gets alpha 0.4 and its fill
    // 0.1.
    const float fill = c.A * 0.25f;
    outline.Tint = {c.R, c.G, c.B, c.A * _frontFillMultiplier};
    outline.FrontFill = {c.R, c.G, c.B, fill * _frontFillMultiplier};
    outline.BackTint = {c.R, c.G, c.B, c.A * _backFillMultiplier};
    outline.BackFill = {c.R, c.G, c.B, fill * _backFillMultiplier};
    // The fills need no check of their own: each is a quarter of its line's alpha, so it is zero
    // when the line is.
    outline.SetEnabled(outline.Tint.A != 0 || outline.BackTint.A != 0);
}

Task<> HighlightOutline::Fade(Color to, float time) {
    const Color from = _outlinable ? _outlinable->Tint : Color::Clear();
    float elapsed = 0;
    // With a time of 0.3 and frames of 0.2 the steps are at 0.67 and 1.33, and the second yields
    // exactly the goal. A time of 0 sets the goal on the first pass.
    while (elapsed <= time) {
        elapsed += Time().Delta();
        SetOutlinableColor(BlendColor(from, to, time > 0 ? elapsed / time : 1));
        co_await Engine::NextFrame();
    }
}

// Starts from the normal colour whatever is shown. The curve's value at 1 decides where it ends: 0
// gives the normal colour, 1 the blink colour.
Task<> HighlightOutline::BlinkPhase() {
    const float length = _config->BlinkTime();
    for (float elapsed = 0; length >= elapsed;) {
        elapsed += Time().Delta();
        const float t = std::clamp(length > 0 ? elapsed / length : 1, 0.0f, 1.0f);
        // A curve that overshoots is cut to the range between the two colours.
        const float k = std::clamp(_config->Ease().Evaluate(t), 0.0f, 1.0f);
        SetOutlinableColor(BlendColor(_config->NormalColor(), _config->BlinkColor(), k));
        co_await Engine::NextFrame();
    }
}

void HighlightOutline::Highlight(Color color) {
    // While highlighted, a further call is ignored even with another colour; ResetHighlight has to
    // come first.
    if (!IsActiveAndEnabled() || _isHighlighted || !_config) return;
    _isHighlighted = true;
    // Both coroutines write the same outline, so the old one must stop before the new one starts.
    _blinkCor.Stop();
    _blinkCor = Fade(IsZero(color) ? _config->HighlightColor() : color, _config->HighlightTime());
}

void HighlightOutline::ResetHighlight() {
    if (!IsActiveAndEnabled() || !_isHighlighted || !_config) return;
    _isHighlighted = false;
    _blinkCor.Stop();
    _blinkCor = Fade(_config->NormalColor(), _config->HighlightTime());
}

void HighlightOutline::Blink() {
    if (!IsActiveAndEnabled() || !_config) return;
    _blinkCor.Stop();
    _blinkCor = BlinkPhase();
}

void BlinkRenderers::WhenCreated() {
    for (const Ref<Engine::Renderer>& mesh : _meshRenderers) {
        if (!mesh) continue;
        Engine::Renderer* renderer = mesh.Get();
        const auto& material = renderer->SharedMaterial();
        // The colour to return to is the one in the mesh's block, else the material's, else white.
        const Color initial = renderer->GetPropertyBlock()
                                  .FindColor(AlbedoColorProperty)
                                  .value_or(material ? material->GetColor(AlbedoColorProperty) : Color::White());
        // The setter writes the renderer's block and not the shared material, so other objects
        // with that material keep their colour. The functions hold plain pointers, so the renderer
        // must outlive their use.
        _tinted.push_back({[renderer, initial] {
                               return renderer->GetPropertyBlock().FindColor(AlbedoColorProperty).value_or(initial);
                           },
                           [renderer](Color c) { renderer->EditPropertyBlock().SetColor(AlbedoColorProperty, c); },
                           initial});
    }
    for (const Ref<Engine::Renderer>& sprite : _spriteRenderers) {
        // The cast also drops unset entries and renderers that are not sprites.
        auto* renderer = dynamic_cast<Engine::SpriteRenderer*>(sprite.Get());
        if (!renderer) continue;
        _tinted.push_back({[renderer] { return renderer->GetColor(); }, [renderer](Color c) { renderer->SetColor(c); },
                           renderer->GetColor()});
    }
    for (const Ref<Engine::WorldText>& text : _textRenderers) {
        if (!text) continue;
        Engine::WorldText* label = text.Get();
        _tinted.push_back({[label] { return label->Tint; }, [label](Color c) { label->Tint = c; }, label->Tint});
    }
}

// Both lists need one entry for each tinted item, in the same order. They are taken by value
// because the coroutine goes on after the caller's own lists may be gone.
Task<> BlinkRenderers::Move(float time, std::vector<Color> from, std::vector<Color> to) {
    for (float elapsed = 0; elapsed <= time;) {
        elapsed += Time().Delta();
        const float t = std::clamp(time > 0 ? elapsed / time : 1, 0.0f, 1.0f);
        for (std::size_t i = 0; i < _tinted.size(); ++i) _tinted[i].Set(BlendColor(from[i], to[i], t));
        co_await Engine::NextFrame();
    }
}

Task<> BlinkRenderers::Blink() {
    std::vector<Color> initial;
    for (const Tinted& tinted : _tinted) initial.push_back(tinted.Initial);
    // A third of the time goes to red and two thirds back: 0.1 s and 0.2 s for the default of 0.3.
    co_await Move(_time / 3, initial, std::vector<Color>(_tinted.size(), Color{1, 0, 0, 1}));
    std::vector<Color> cached;
    for (const Tinted& tinted : _tinted) cached.push_back(tinted.Get());
    co_await Move(2 * _time / 3, cached, initial);
}

// Starts from the colours shown at the call, so stopping in mid-flash does not jump.
Task<> BlinkRenderers::Return() {
    std::vector<Color> cached;
    std::vector<Color> initial;
    for (const Tinted& tinted : _tinted) {
        cached.push_back(tinted.Get());
        initial.push_back(tinted.Initial);
    }
    co_await Move(0.2f, cached, initial);
}

void BlinkRenderers::Play() {
    // A second Play cuts off the flash under way and starts again from the initial colours.
    StopAllRoutines();
    Blink();
    _isPlaying = true;
}

void BlinkRenderers::Stop() {
    StopAllRoutines();
    Return();
    _isPlaying = false;
}

}  // namespace CodeBase
