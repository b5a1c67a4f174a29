#pragma once

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "sdk/cmp/ToogleType.h"

namespace CodeBase {
class AdvancedButton;
}

namespace Halvoro {

class ToogleController;

/// Marks a partner's details in an expanded text block.
class PartnersInfoController final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PartnersInfoController>& fields) {
        fields("partnerType", &PartnersInfoController::partnerType);
    }

    ToogleType partnerType = ToogleType::Dedault;
};

/// A text block whose button unfolds a longer explanation below it, with a switch or a partner's details when
/// the block has them, and folds it away again.
class TextExpander final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TextExpander>& fields);

    void OnExpandButtonPressed();
    bool IsExpanded() const { return isExpanded; }

private:
    void WhenStarted() override;
    void Expand();
    void Collapse();

    ToogleType legitimateToogleType = ToogleType::Dedault;
    bool isDescriptionFromNewLine = false;
    bool isNeedToCreateLegitimateToogle = false;
    Engine::TemplateRef toogleControllerTemplate;
    std::string expandedText;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<CodeBase::AdvancedButton> expandButton;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::TemplateRef partnersInfo;
    Engine::TemplateRef expandedTextTemplate;

    Engine::Ref<Engine::Object> currentExpandedText;
    Engine::Ref<ToogleController> currentLegitimateToogle;
    Engine::Ref<PartnersInfoController> currentPartnersInfo;
    std::string startText;
    bool isExpanded = false;
};

}  // namespace Halvoro
