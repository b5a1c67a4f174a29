#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/Basics.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "world/highlight/IHighlightable.h"

namespace CodeBase {

class HighlightConfig;

/// Highlights and flashes an object through an outline with a light fill, hidden while it shows nothing.
class HighlightOutline final : public Component, public IHighlightable {
public:
    static constexpr std::string_view ColorShaderId = "_PublicColor";

    static void Describe(Fields<HighlightOutline>& fields) {
        fields("_config", &HighlightOutline::_config)("_autoFind", &HighlightOutline::_autoFind)(
            "_outlinable", &HighlightOutline::_outlinable)(
            "_frontFillMultiplier", &HighlightOutline::_frontFillMultiplier)("_backFillMultiplier",
                                                                             &HighlightOutline::_backFillMultiplier);
    }

    void Highlight(Color color) override;
    void ResetHighlight() override;
    /// One phase: the configured curve itself brings the colour back.
    void Blink() override;

    bool IsHighlighted() const { return _isHighlighted; }
    /// The fill is a quarter of the colour's alpha; the outline shows only while one of its alphas is above 0.
    void SetOutlinableColor(Color color);

private:
    void WhenCreated() override;
    void WhenDestroyed() override { StopAllRoutines(); }

    Task<> Fade(Color to, float time);
    Task<> BlinkPhase();

    std::shared_ptr<HighlightConfig> _config;
    bool _autoFind = false;  ///< The outline below the first child named like "avatar".
    Ref<Engine::Outline> _outlinable;
    float _frontFillMultiplier = 1;
    float _backFillMultiplier = 1;
    Task<> _blinkCor;
    bool _isHighlighted = false;
};

/// Flashes listed mesh, sprite and world-text renderers red and back, for triggers that content wires up.
class BlinkRenderers final : public Component {
public:
    static void Describe(Fields<BlinkRenderers>& fields) {
        fields("m_Time", &BlinkRenderers::_time)("m_MeshRenderers", &BlinkRenderers::_meshRenderers)(
            "m_SpriteRenderers", &BlinkRenderers::_spriteRenderers)("m_TextRenderers", &BlinkRenderers::_textRenderers);
    }

    float AnimTime() const { return _time; }
    bool IsPlaying() const { return _isPlaying; }
    void Play();
    /// Back to the colours they had at creation, over 0.2 s.
    void Stop();

private:
    struct Tinted {
        std::function<Color()> Get;
        std::function<void(Color)> Set;
        Color Initial;
    };

    void WhenCreated() override;
    Task<> Blink();
    Task<> Return();
    Task<> Move(float time, std::vector<Color> from, std::vector<Color> to);

    float _time = 0.3f;  ///< Seconds of game time.
    std::vector<Ref<Engine::Renderer>> _meshRenderers;
    std::vector<Ref<Engine::Renderer>> _spriteRenderers;
    std::vector<Ref<Engine::WorldText>> _textRenderers;
    std::vector<Tinted> _tinted;
    bool _isPlaying = false;
};

}  // namespace CodeBase
