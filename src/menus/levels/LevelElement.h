#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace Engine {
class CanvasRect;
}  // namespace Engine

namespace CodeBase {

class UILevelsProgressionMenuConfig;

namespace LevelsProgression {

/// One level of the progression column: its number, and whether it is behind the player, the current one or
/// still locked.
class LevelElement final : public Component {
public:
    static void Describe(Fields<LevelElement>& fields) {
        fields("_highlightArrow", &LevelElement::_highlightArrow)(
            "_highlightOutline", &LevelElement::_highlightOutline)("_highlightGlow", &LevelElement::_highlightGlow)(
            "_connectionLine", &LevelElement::_connectionLine);
    }

    int ID = 0;  ///< The level number shown.

    Engine::CanvasRect& RectTransform() const { return *_rectTransform; }
    const std::shared_ptr<UILevelsProgressionMenuConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<UILevelsProgressionMenuConfig> config) { _config = std::move(config); }

    /// Writes the number into the label's own text ("{0}").
    void UpdateAmount(int amount);
    void ToLocked();
    void ToUnlocked();
    void ToSelected();

private:
    void WhenCreated() override;
    void Highlight(bool arrow, bool outline, Color outlineColor, bool glow, Color lineColor);

    Ref<Object> _highlightArrow;
    Ref<Engine::Image> _highlightOutline;
    Ref<Object> _highlightGlow;
    Ref<Engine::Image> _connectionLine;
    std::shared_ptr<UILevelsProgressionMenuConfig> _config;
    Ref<Engine::Label> _text;
    Engine::CanvasRect* _rectTransform = nullptr;
    std::string _initialText;
};

}  // namespace LevelsProgression
}  // namespace CodeBase
