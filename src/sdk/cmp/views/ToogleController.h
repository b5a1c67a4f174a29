#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "sdk/cmp/ToogleType.h"

namespace CodeBase {
class AdvancedButton;
}

namespace Halvoro {

class GDPRView;

/// A consent switch: shows what the record holds for its type each time it is enabled, and stores what the player
/// sets. The "all" switches set every switch of their list in the dialogue.
class ToogleController final : public Engine::Component {
public:
    /// Canvas units of the knob's offset from the track's middle.
    static constexpr float KnobOffset = 94;
    /// Seconds of a knob's slide, in real time so that a paused game does not hold it.
    static constexpr float KnobSlideDuration = 0.15f;

    static void Describe(Engine::Fields<ToogleController>& fields);

    /// Shows the switch on or off, sliding the knob when it is in view.
    void EnableToogle(bool on);
    /// Shows the stored consent of its type, then publishes the record.
    void SetStartView();
    /// Stores the shown state for its type.
    void SetCurrentConsent();
    /// After a click: an "all" switch sets its list, any other stores itself.
    void CheckToogleResult();

    void SetType(ToogleType type, std::string vendorName, bool isLegitimateInterest);
    ToogleType Type() const { return toogleType; }
    const std::string& VendorName() const { return vendorName; }
    bool IsEnabled() const { return isEnabled; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Click();
    void ShowColor();
    Engine::Task<> SlideKnob(float x);

    ToogleType toogleType = ToogleType::Dedault;
    Engine::Ref<Engine::Image> toogleBG;
    Engine::Ref<Engine::CanvasRect> toogleToMove;
    Engine::Color enabledColor{0.36f, 0.76f, 0.21f, 1};
    Engine::Color disabledColor{0.55f, 0.48f, 0.71f, 1};
    std::string vendorName;
    bool isLegitimateInterest = false;
    Engine::Ref<Halvoro::GDPRView> GDPRView;
    bool isEnabled = false;
    Engine::Ref<CodeBase::AdvancedButton> _button;
    Engine::Task<> _slide;
};

}  // namespace Halvoro
