#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "engine/render/Material.h"
#include "world/highlight/IHighlightable.h"

namespace Engine {
class Renderer;
}

namespace CodeBase {

class HighlightConfig;

/// Tints a set of renderers through one shared property block: a lasting highlight, its reset, and a blink.
class HighlightRenderer final : public Component, public IHighlightable {
public:
    static void Describe(Fields<HighlightRenderer>& fields) {
        fields("_config", &HighlightRenderer::_config)("_autoFindRenderer", &HighlightRenderer::_autoFindRenderer)(
            "_renderers", &HighlightRenderer::_renderers);
    }

    /// Each is ignored while the component is disabled; a blink or a fade cuts off the one running.
    void Highlight(Color color) override;
    void ResetHighlight() override;
    void Blink() override;
    void BlinkToHighlight();
    void SetConfig(std::shared_ptr<HighlightConfig> config);
    void InitializePropertyBlock();

    bool IsHighlighted() const { return _isHighlighted; }
    /// The colour the block holds now.
    Color CurrentColor() const;

private:
    void WhenCreated() override;
    void WhenStarted() override { InitializePropertyBlock(); }
    void WhenDestroyed() override { StopAllRoutines(); }

    Task<> Fade(Color to, float time);
    Task<> BlinkPhases(Color from, Color to, Color end);
    void Apply(Color color);

    std::shared_ptr<HighlightConfig> _config;
    std::shared_ptr<HighlightConfig> _configLocal;
    bool _autoFindRenderer = false;  ///< Every renderer below the first child named like "avatar".
    std::vector<Ref<Engine::Renderer>> _renderers;
    Engine::PropertyBlock _propertyBlock;
    Task<> _blinkCor;
    bool _isHighlighted = false;
};

}  // namespace CodeBase
