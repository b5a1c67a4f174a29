#pragma once

#include "common/Basics.h"
#include "menus/multipliers/MultipliersBarArrow.h"
#include "menus/multipliers/UIMultipliersBar.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/widgets/Dimmers.h"

namespace CodeBase {

class AdvancedButtonRV;
class MultipliersBarArrowMover;
class MultipliersBarSectionsHighlighter;
class UIImageDesaturator;
class UIMultipliersBar;
struct BarSectionStaticData;

/// The gauge, its arrow and its claim button as one: interactive while the arrow swings and the claim can be
/// pressed, non-interactive once a claim has paid, with the claim muted, the arrow still and grey and every
/// section greyed.
class MultipliersBarFacade final : public Component {
public:
    static void Describe(Fields<MultipliersBarFacade>&) {}

    const BarSectionStaticData& CurrentSectionStaticData() const;
    void PauseArrow();
    void ResumeArrow();
    void SetInteractive();
    void SetNoninteractive();
    void Activate() { SetInteractive(); }
    void Deactivate() { SetNoninteractive(); }
    bool IsArrowActive() const;

private:
    void WhenCreated() override;

    Ref<UIMultipliersBar> _multipliersBar;
    Ref<MultipliersBarArrowMover> _arrowMover;
    Ref<AdvancedButtonRV> _multipliersButton;
    Ref<UIImageDesaturator> _arrowDesaturator;
    Ref<MultipliersBarSectionsHighlighter> _sectionsHighlighter;
};

}  // namespace CodeBase
