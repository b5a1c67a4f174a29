/*
 * Fills in a level's number and dresses it as locked, unlocked or selected, each state being one
 * call to Highlight with its own switches and colours; the config has to be set before any of the
 * three.
 */
#include "menus/levels/LevelElement.h"

#include "core/configs/PresentationConfigs.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace CodeBase::LevelsProgression {

void LevelElement::WhenCreated() {
    _text = GetInChildren<Engine::Label>();
    _rectTransform = &Get<Engine::CanvasRect>();
    // The text is kept before the first number overwrites its placeholder: from "{0}", 7 gives "7"
    // and a later 8 still gives "8".
    _initialText = _text->Text();
}

void LevelElement::UpdateAmount(int amount) { _text->SetText(Engine::Format(_initialText, amount)); }

void LevelElement::ToLocked() {
    Highlight(false, false, _config->OutlineColorDefault, false, _config->ConnectionLineColorDefault);
}

void LevelElement::ToUnlocked() {
    Highlight(false, true, _config->OutlineColorDefault, false, _config->ConnectionLineColorFilled);
}

void LevelElement::ToSelected() {
    Highlight(true, true, _config->OutlineColorSelected, true, _config->ConnectionLineColorDefault);
}

void LevelElement::Highlight(bool arrow, bool outline, Color outlineColor, bool glow, Color lineColor) {
    _highlightArrow->SetActive(arrow);
    _highlightOutline->Self().SetActive(outline);
    _highlightOutline->SetTint(outlineColor);
    _highlightGlow->SetActive(glow);
    _connectionLine->SetTint(lineColor);
}

}  // namespace CodeBase::LevelsProgression
