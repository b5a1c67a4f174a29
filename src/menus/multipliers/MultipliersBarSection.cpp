/*
 * Keeps one section's label and its lit, normal or grey state, easing the image's tint whenever
 * the state changes. Colours come from the parent bar by the section's sibling index, so
 * reordering siblings changes which data a section shows.
 */
#include "menus/multipliers/MultipliersBarSection.h"

#include <fmt/format.h>

#include "common/rendering/ColorExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "menus/multipliers/MultipliersBarPositioner.h"
#include "menus/multipliers/UIMultipliersBar.h"

namespace CodeBase {

void MultipliersBarSection::SetMultiplier(float multiplier) {
    if (!_text) _text = GetInChildren<Engine::Label>();
    _text->SetText(fmt::format("x{}", multiplier));
}

void MultipliersBarSection::Highlight() {
    // The highlighter calls this every frame; without the early return the tween would restart
    // each time and never finish.
    if (_isHighlighted) return;
    _isHighlighted = true;
    _isDesaturated = false;
    if (UIMultipliersBar* bar = ParentBar()) TweenTo(bar->GetSectionData(Self().SiblingIndex()).HighlightedColor);
}

void MultipliersBarSection::ResetColor() {
    if (!_isHighlighted || _isDesaturated) return;
    _isHighlighted = false;
    if (UIMultipliersBar* bar = ParentBar()) TweenTo(bar->GetSectionData(Self().SiblingIndex()).Color);
}

void MultipliersBarSection::Desaturate() {
    // Cleared so that the next `Highlight` is not skipped as already lit.
    _isHighlighted = false;
    _isDesaturated = true;
    UIMultipliersBar* bar = ParentBar();
    if (!bar) return;
    TweenTo(ColorExtensions::Desaturate(bar->GetSectionData(Self().SiblingIndex()).Color, 0));
}

Engine::Image& MultipliersBarSection::Image() {
    if (!_image) _image = Get<Engine::Image>();
    return *_image;
}

MultipliersBarPositioner& MultipliersBarSection::Positioner() {
    if (!_positioner) _positioner = GetInChildren<MultipliersBarPositioner>();
    return *_positioner;
}

void MultipliersBarSection::TweenTo(Color target) {
    // Ends the running ease first, so that two tweens never write the tint at once.
    Tweens().Kill();
    Engine::Image& image = Image();
    Tweens().Property(image, &Engine::Image::Tint, &Engine::Image::SetTint, target, ColorDuration);
}

UIMultipliersBar* MultipliersBarSection::ParentBar() {
    // The search starts at the parent. A failed search is not remembered and runs again on the
    // next call.
    if (!_parentMultipliersBar && Self().Parent())
        _parentMultipliersBar = Self().Parent()->FindInParent<UIMultipliersBar>();
    return _parentMultipliersBar.Get();
}

}  // namespace CodeBase
