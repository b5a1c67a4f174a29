/*
 * Drives the arrow along the gauge and colours the sections to match. Each frame the mover turns
 * the clock into a position from 0 to 1 and hands it to the positioner; after that, the
 * highlighter reads the same position and lights one section. Disabling the mover freezes the
 * position, and the highlighter then leaves the colours alone.
 */
#include "menus/multipliers/MultipliersBarArrow.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "menus/multipliers/MultipliersBarPositioner.h"
#include "menus/multipliers/MultipliersBarSection.h"
#include "menus/multipliers/UIMultipliersBar.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

void MultipliersBarArrowMover::WhenCreated() {
    _positioner = Get<MultipliersBarPositioner>();
    if (Object* parent = Self().Parent()) {
        // Searched from the parent, so the button may sit beside the arrow and may still be
        // inactive.
        _multiplierClaimButton = parent->FindInChildren<AdvancedButton>(Engine::Inactive::Include);
    }
    SetEnabled(true);
}

void MultipliersBarArrowMover::WhenEnabled() {
    if (_multiplierClaimButton) _multiplierClaimButton->OnUp.Add(this, &MultipliersBarArrowMover::Claimed);
}

void MultipliersBarArrowMover::WhenDisabled() {
    if (_multiplierClaimButton) _multiplierClaimButton->OnUp.Remove(this, &MultipliersBarArrowMover::Claimed);
}

void MultipliersBarArrowMover::EveryFrame() {
    // Maps the sine's -1..1 to 0..1. At speed 2 the arrow starts in the middle, and a full swing
    // there and back takes about 3.14 seconds.
    _progress01 = (std::sin(Engine::Time().Time() * _speed) + 1) / 2;
    _positioner->SetPercent(_progress01);
}

void MultipliersBarSectionsHighlighter::WhenEnabled() {
    for (const Ref<MultipliersBarSection>& section : Sections()) {
        if (section) section->ResetColor();
    }
}

void MultipliersBarSectionsHighlighter::WhenDisabled() {
    for (const Ref<MultipliersBarSection>& section : Sections()) {
        if (section) section->Desaturate();
    }
}

void MultipliersBarSectionsHighlighter::AfterFrame() {
    if (!_arrow || !_arrow->IsEnabled()) return;
    const std::vector<Ref<MultipliersBarSection>>& sections = Sections();
    // With four sections and the arrow at 0.6, the section index is 2 and the child index 4 - 1 -
    // 2 = 1. List positions match child indexes as long as every child carries a section.
    const int lit =
        _multipliersBar->SectionIndexToChildIndex(_multipliersBar->PercentToSectionIndex(_arrow->Progress01()));
    for (int child = 0; child < static_cast<int>(sections.size()); ++child) {
        if (child != lit && sections[static_cast<std::size_t>(child)])
            sections[static_cast<std::size_t>(child)]->ResetColor();
    }
    if (lit >= 0 && lit < static_cast<int>(sections.size()) && sections[static_cast<std::size_t>(lit)]) {
        sections[static_cast<std::size_t>(lit)]->Highlight();
    }
}

// Also sets `_multipliersBar`, so it must run before that is used. The list is taken once;
// children added later are not seen.
const std::vector<Ref<MultipliersBarSection>>& MultipliersBarSectionsHighlighter::Sections() {
    if (_areSectionsTaken) return _barSections;
    _areSectionsTaken = true;
    _multipliersBar = Get<UIMultipliersBar>();
    for (Object* child : Self().Children()) {
        if (auto* section = child->Find<MultipliersBarSection>()) _barSections.emplace_back(section);
    }
    return _barSections;
}

void HighlightRotate::EveryFrame() {
    const Engine::Clock& clock = Engine::Time();
    Self().SetLocalRotation(Self().LocalRotation() * Engine::Euler({0, 0, -_rotationSpeed * clock.Delta()}));
    // At the default scale, a wave of 0.5 gives 0.95.
    const float wave = (std::sin(clock.Time() * _scaleSpeed) + 1) / 2;
    Self().SetLocalScale(Vec3(_scale.x + (_scale.y - _scale.x) * wave, _scale.x + (_scale.y - _scale.x) * wave, 1));
}

}  // namespace CodeBase
