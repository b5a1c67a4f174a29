/*
 * Finds the parts of the gauge among its children and switches them together. A part that is not
 * found is skipped when switching, but reading the current section needs both the bar and the
 * arrow. That reading uses the arrow's last position, so it stays valid after the arrow stops.
 */
#include "menus/multipliers/MultipliersBarFacade.h"

#include "menus/multipliers/MultipliersBarArrow.h"
#include "menus/multipliers/UIMultipliersBar.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/widgets/Dimmers.h"

namespace CodeBase {

void MultipliersBarFacade::WhenCreated() {
    _multipliersBar = Self().FindInChildren<UIMultipliersBar>(Engine::Inactive::Include);
    _arrowMover = Self().FindInChildren<MultipliersBarArrowMover>(Engine::Inactive::Include);
    _multipliersButton = Self().FindInChildren<AdvancedButtonRV>(Engine::Inactive::Include);
    // The desaturator and the highlighter sit on the arrow's and the bar's own objects, so those
    // two must be found first.
    if (_arrowMover) _arrowDesaturator = _arrowMover->Find<UIImageDesaturator>();
    if (_multipliersBar) _sectionsHighlighter = _multipliersBar->Find<MultipliersBarSectionsHighlighter>();
}

const BarSectionStaticData& MultipliersBarFacade::CurrentSectionStaticData() const {
    return _multipliersBar->GetSectionData(_arrowMover->Progress01());
}

// Stops only the arrow: the button stays pressable and the lit section keeps its colour.
void MultipliersBarFacade::PauseArrow() { _arrowMover->SetEnabled(false); }

void MultipliersBarFacade::ResumeArrow() { _arrowMover->SetEnabled(true); }

bool MultipliersBarFacade::IsArrowActive() const { return _arrowMover && _arrowMover->IsEnabled(); }

void MultipliersBarFacade::SetInteractive() {
    if (_multipliersButton) {
        _multipliersButton->Unmute();
        _multipliersButton->SetInteractivity(true);
    }
    if (_arrowMover) _arrowMover->SetEnabled(true);
    if (_sectionsHighlighter) _sectionsHighlighter->SetEnabled(true);
    if (_arrowDesaturator) _arrowDesaturator->SetEnabled(false);
}

void MultipliersBarFacade::SetNoninteractive() {
    if (_multipliersButton) {
        _multipliersButton->Mute();
        _multipliersButton->SetInteractivity(false);
    }
    if (_arrowMover) _arrowMover->SetEnabled(false);
    // Disabling the highlighter is what greys the sections.
    if (_sectionsHighlighter) _sectionsHighlighter->SetEnabled(false);
    if (_arrowDesaturator) _arrowDesaturator->SetEnabled(true);
}

}  // namespace CodeBase
