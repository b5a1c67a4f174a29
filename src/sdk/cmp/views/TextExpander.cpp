/*
 * Unfolds and folds a text block by creating and destroying child objects. `OnExpandButtonPressed`
 * flips the state and calls `Expand` or `Collapse`. `Expand` can make up to three parts from
 * templates and remembers them in the `current...` references, through which `Collapse` later
 * removes them. Each part is optional and depends on what the block has been given.
 */
#include "sdk/cmp/views/TextExpander.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Object.h"
#include "sdk/cmp/views/ToogleController.h"
#include "ui/buttons/AdvancedButton.h"

namespace Halvoro {

void TextExpander::Describe(Engine::Fields<TextExpander>& fields) {
    using T = TextExpander;
    // Only set-up values are listed; the created parts, `startText` and `isExpanded` are run-time
    // state.
    fields("legitimateToogleType", &T::legitimateToogleType)("isDescriptionFromNewLine", &T::isDescriptionFromNewLine)(
        "isNeedToCreateLegitimateToogle", &T::isNeedToCreateLegitimateToogle)(
        "toogleControllerTemplate", &T::toogleControllerTemplate)("expandedText", &T::expandedText)(
        "descriptionText", &T::descriptionText)("expandButton", &T::expandButton)("canvas", &T::canvas)(
        "partnersInfo", &T::partnersInfo)("expandedTextTemplate", &T::expandedTextTemplate);
}

void TextExpander::WhenStarted() {
    // Kept for `Collapse`, which writes it back, so a text given to the label after this point is
    // lost at the next fold.
    if (descriptionText) startText = descriptionText->Text();
    if (expandButton) expandButton->OnUp.Add(this, &TextExpander::OnExpandButtonPressed);
}

void TextExpander::OnExpandButtonPressed() {
    // Flipped first, so the new value selects the action: the first press turns false into true
    // and expands.
    isExpanded = !isExpanded;
    isExpanded ? Expand() : Collapse();
}

void TextExpander::Expand() {
    if (expandButton) expandButton->Self().SetLocalRotation(Engine::Euler(Engine::Vec3(0, 0, -90)));
    // Each new part takes this block's layer, passed as the set-up step of its creation.
    const auto layer = [this](Engine::Object& made) { made.SetLayer(Self().Layer()); };
    if (expandedTextTemplate) {
        Engine::Object& text = Engine::Instantiate(expandedTextTemplate, {.Parent = &Self(), .SetUp = layer});
        text.SetLocalPosition(Engine::Vec3(0));
        if (auto* label = text.Find<Engine::Label>()) {
            // With the flag set, two line breaks go in front so that the explanation starts lower
            // than the description.
            label->SetText((isDescriptionFromNewLine ? " \r\n \r\n" : "") + expandedText);
        }
        currentExpandedText = Engine::Ref(&text);
    }
    if (isNeedToCreateLegitimateToogle && toogleControllerTemplate) {
        Engine::Object& toogle = Engine::Instantiate(toogleControllerTemplate, {.Parent = &Self(), .SetUp = layer});
        if (auto* controller = toogle.Find<ToogleController>()) {
            // The vendor name set in the template is handed back unchanged; only the type and the
            // legitimate-interest flag are replaced.
            controller->SetType(legitimateToogleType, controller->VendorName(), true);
            // It showed its template's type as it was made.
            controller->SetStartView();
            currentLegitimateToogle = Engine::Ref(controller);
        }
    }
    if (partnersInfo) {
        Engine::Object& info = Engine::Instantiate(partnersInfo, {.Parent = &Self(), .SetUp = layer});
        if (auto* controller = info.Find<PartnersInfoController>()) {
            // The details get the same type as the legitimate-interest switch, so one field of the
            // block drives both.
            controller->partnerType = legitimateToogleType;
            currentPartnersInfo = Engine::Ref(controller);
        }
    }
}

void TextExpander::Collapse() {
    if (expandButton) expandButton->Self().SetLocalRotation(Engine::Euler(Engine::Vec3(0)));
    if (descriptionText) descriptionText->SetText(startText);
    // A part that was not made has an empty reference and is skipped. The switch and the details
    // are held as components, so `Self()` is needed to destroy their whole object.
    if (currentExpandedText) currentExpandedText->Destroy();
    if (currentLegitimateToogle) currentLegitimateToogle->Self().Destroy();
    if (currentPartnersInfo) currentPartnersInfo->Self().Destroy();
    // Emptied so that no reference to a destroyed part remains for the next round.
    currentExpandedText = {};
    currentLegitimateToogle = {};
    currentPartnersInfo = {};
}

}  // namespace Halvoro
