/*
 * Writes a colour into the property blocks of a set of renderers and animates it with one
 * coroutine at a time. The component's own block remembers the last colour applied, and fades
 * start from it; it has to be seeded from the material first, at start and again on each change of
 * config. Fade and BlinkPhases compute the colour for a frame, and Apply alone passes it on to the
 * renderers.
 */
#include "world/highlight/HighlightRenderer.h"

#include <algorithm>
#include <cctype>

#include "core/configs/PresentationConfigs.h"
#include "engine/render/Renderer.h"
#include "world/highlight/ColorBlend.h"

namespace CodeBase {
namespace {

// The squared sum leaves room for rounding: each channel has to be below 0.00001 in size.
bool IsZero(Color color) {
    return color.R * color.R + color.G * color.G + color.B * color.B + color.A * color.A < 1e-10f;
}

// Returns null when no child matches. The walk goes on after a match, so later visits return at
// once to keep the first one.
Object* FindAvatar(Object& root) {
    Object* found = nullptr;
    root.Walk(Engine::Inactive::Include, [&found, &root](Object& object) {
        if (found || &object == &root) return;
        std::string name = object.Name();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("avatar") != std::string::npos) found = &object;
    });
    return found;
}

}  // namespace

void HighlightRenderer::WhenCreated() {
    // SetConfig replaces only this local pointer; the configured one stays as it was.
    _configLocal = _config;
    if (!_autoFindRenderer) return;
    // With auto-find on, the listed renderers are dropped even if no avatar turns up.
    _renderers.clear();
    if (Object* avatar = FindAvatar(Self()))
        for (Engine::Renderer* renderer : avatar->FindAllInChildren<Engine::Renderer>(Engine::Inactive::Include))
            _renderers.emplace_back(renderer);
}

void HighlightRenderer::SetConfig(std::shared_ptr<HighlightConfig> config) {
    _configLocal = std::move(config);
    // The new config may name another shader property. Without a new seed CurrentColor would not
    // find it and would give a clear colour.
    InitializePropertyBlock();
}

void HighlightRenderer::InitializePropertyBlock() {
    if (!_configLocal || _renderers.empty() || !_renderers.front()) return;
    // The first renderer stands for all: its material gives the starting colour. Only the
    // component's own block is written here, so nothing changes on screen.
    const std::shared_ptr<Engine::Material>& material = _renderers.front()->SharedMaterial();
    const Color start = material ? material->GetColor(_configLocal->ColorShaderId()) : Color::White();
    _propertyBlock.SetColor(_configLocal->ColorShaderId(), start);
}

Color HighlightRenderer::CurrentColor() const {
    if (!_configLocal) return Color::Clear();
    return _propertyBlock.FindColor(_configLocal->ColorShaderId()).value_or(Color::Clear());
}

// Uses the config unchecked, so the public methods test for it before they start a coroutine.
void HighlightRenderer::Apply(Color color) {
    // Kept up to date even if the renderers are gone, as the next fade reads its start from here.
    _propertyBlock.SetColor(_configLocal->ColorShaderId(), color);
    const int index = _configLocal->MaterialIndex();
    for (const Ref<Engine::Renderer>& renderer : _renderers) {
        if (!renderer) continue;
        // An index of -1 means the renderer's own block, any other the block of that material
        // slot. Either way only this one colour is replaced, so other properties in the block
        // survive.
        if (index == -1) {
            Engine::PropertyBlock& own = renderer->EditPropertyBlock();
            own.SetColor(_configLocal->ColorShaderId(), color);
        } else {
            Engine::PropertyBlock block = renderer->GetPropertyBlock(index);
            block.SetColor(_configLocal->ColorShaderId(), color);
            renderer->SetPropertyBlock(block, index);
        }
    }
}

Task<> HighlightRenderer::Fade(Color to, float time) {
    // Read once before the loop; Apply changes the current colour on each pass.
    const Color from = CurrentColor();
    float elapsed = 0;
    while (elapsed <= time) {
        elapsed += Time().Delta();
        Apply(BlendColor(from, to, time > 0 ? elapsed / time : 1));
        co_await Engine::NextFrame();
    }
}

// Goes from the first colour to the second in a third of the blink time and on to the last in the
// rest: 0.9 s splits into 0.3 and 0.6. The ease curve runs in full in each phase, so a phase lands
// on its goal if the curve ends at 1.
Task<> HighlightRenderer::BlinkPhases(Color from, Color to, Color end) {
    const Engine::Curve& ease = _configLocal->Ease();
    const auto phase = [&ease](float elapsed, float length) {
        // The inner clamp keeps the overshoot of the last frame off the curve, the outer one keeps
        // the curve's result within the blend.
        return std::clamp(ease.Evaluate(std::clamp(length > 0 ? elapsed / length : 1, 0.0f, 1.0f)), 0.0f, 1.0f);
    };
    const float first = _configLocal->BlinkTime() / 3;
    for (float elapsed = 0; first >= elapsed;) {
        elapsed += Time().Delta();
        Apply(BlendColor(from, to, phase(elapsed, first)));
        co_await Engine::NextFrame();
    }
    const float second = 2 * _configLocal->BlinkTime() / 3;
    for (float elapsed = 0; second >= elapsed;) {
        elapsed += Time().Delta();
        Apply(BlendColor(to, end, phase(elapsed, second)));
        co_await Engine::NextFrame();
    }
}

void HighlightRenderer::Highlight(Color color) {
    // A repeated call does not restart the fade or change its colour.
    if (!IsActiveAndEnabled() || _isHighlighted || !_configLocal) return;
    _isHighlighted = true;
    _blinkCor.Stop();
    _blinkCor = Fade(IsZero(color) ? _configLocal->HighlightColor() : color, _configLocal->HighlightTime());
}

void HighlightRenderer::ResetHighlight() {
    if (!IsActiveAndEnabled() || !_isHighlighted || !_configLocal) return;
    _isHighlighted = false;
    _blinkCor.Stop();
    _blinkCor = Fade(_configLocal->NormalColor(), _configLocal->HighlightTime());
}

void HighlightRenderer::Blink() {
    if (!IsActiveAndEnabled() || !_configLocal) return;
    _blinkCor.Stop();
    _blinkCor = BlinkPhases(_configLocal->NormalColor(), _configLocal->BlinkColor(), _configLocal->NormalColor());
}

void HighlightRenderer::BlinkToHighlight() {
    if (!IsActiveAndEnabled() || !_configLocal) return;
    // Set at once, so that Highlight is ignored from here on and ResetHighlight can fade the
    // colour out. Unlike Highlight, this may be called again while highlighted.
    _isHighlighted = true;
    _blinkCor.Stop();
    _blinkCor = BlinkPhases(_configLocal->NormalColor(), _configLocal->BlinkColor(), _configLocal->HighlightColor());
}

}  // namespace CodeBase
