/*
 * Connects a consent switch on screen with the record in `CMP::TCData`. On enabling,
 * `SetStartView` reads the record and moves the knob. A click goes through `Click`, `EnableToogle`
 * and `CheckToogleResult` to `SetCurrentConsent`, which writes the record. Reading and writing
 * choose their place by the same order of tests: all purposes, then a partner known to `VendorOf`,
 * then legitimate interest. `isEnabled` is the state that they share, so it must be set before
 * storing or colouring.
 */
#include "sdk/cmp/views/ToogleController.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Fields.h"
#include "engine/scene/Clock.h"
#include "sdk/cmp/CMP.h"
#include "sdk/cmp/views/GDPRView.h"
#include "ui/buttons/AdvancedButton.h"

namespace Halvoro {
namespace {

/// The partner whose consent a switch of this type shows; the analytics and the ad network share one.
std::optional<int> VendorOf(ToogleType type) {
    switch (type) {
        case ToogleType::Adjust: return ConsentIDs::Adjust;
        case ToogleType::Firebase:
        case ToogleType::Google: return ConsentIDs::Google;
        case ToogleType::Applovin: return ConsentIDs::Applovin;
        case ToogleType::Meta: return ConsentIDs::Facebook;
        case ToogleType::Mintegral: return ConsentIDs::Mintegral;
        case ToogleType::Amazon: return ConsentIDs::Amazon;
        case ToogleType::Unity: return ConsentIDs::Unity;
        case ToogleType::Ironsource: return ConsentIDs::IronSource;
        case ToogleType::DigitalTurbine: return ConsentIDs::DigitalTurbine;
        case ToogleType::Liftoff: return ConsentIDs::Liftoff;
        case ToogleType::Bidmachine: return ConsentIDs::Bidmachine;
        case ToogleType::Chartboost: return ConsentIDs::Chartboost;
        case ToogleType::Pangle: return ConsentIDs::Pangle;
        case ToogleType::Inmobi: return ConsentIDs::Inmobi;
        case ToogleType::Smaato: return ConsentIDs::Smaato;
        case ToogleType::StartIO: return ConsentIDs::StartIO;
        case ToogleType::Tappex: return ConsentIDs::Tappex;
        case ToogleType::Adcolony: return ConsentIDs::Adcolony;
        case ToogleType::Verve: return ConsentIDs::Verve;
        // A type without a case here is not treated as a partner, so a new partner needs one
        // before its switch can read or store vendor consent.
        default: return std::nullopt;
    }
}

}  // namespace

void ToogleController::Describe(Engine::Fields<ToogleController>& fields) {
    fields("toogleType", &ToogleController::toogleType)("toogleBG", &ToogleController::toogleBG)(
        "toogleToMove", &ToogleController::toogleToMove)("enabledColor", &ToogleController::enabledColor)(
        "disabledColor", &ToogleController::disabledColor)("vendorName", &ToogleController::vendorName)(
        "isLegitimateInterest", &ToogleController::isLegitimateInterest);
}

// Changes only what the switch stands for. The knob keeps its old position until `SetStartView` is
// called, as `TextExpander` does after this.
void ToogleController::SetType(ToogleType type, std::string vendor, bool legitimateInterest) {
    toogleType = type;
    vendorName = std::move(vendor);
    isLegitimateInterest = legitimateInterest;
}

void ToogleController::WhenCreated() { _button = Engine::Ref(Find<CodeBase::AdvancedButton>()); }

void ToogleController::WhenEnabled() {
    // Searched again at each enabling; it stays empty when no parent has the view, and
    // `CheckToogleResult` allows for that.
    GDPRView = Engine::Ref(Self().FindInParent<Halvoro::GDPRView>());
    if (_button) _button->OnUp.Add(this, &ToogleController::Click);
    SetStartView();
}

void ToogleController::WhenDisabled() {
    // Pairs with the `Add` in `WhenEnabled`; otherwise handlers could pile up as the switch is
    // turned off and on, and one press would flip it more than once.
    if (_button) _button->OnUp.Remove(this, &ToogleController::Click);
}

void ToogleController::SetStartView() {
    const TCData& record = CMP::TCData;
    if (toogleType == ToogleType::EnableAllPurposes) {
        // One purpose stands for the whole list here: the "all" switch shows on when this single
        // consent is given, whatever the others hold.
        EnableToogle(CMP::GetConsentStatus(record.purposes.consents, ConsentIDs::UseLimitedDataToSelectAds));
    } else if (const std::optional<int> vendor = VendorOf(toogleType)) {
        // A partner type ends up here even when `isLegitimateInterest` is set, because this test
        // comes first.
        EnableToogle(CMP::GetConsentStatus(record.vendors.consents, *vendor));
    } else if (isLegitimateInterest) {
        EnableToogle(CMP::GetLegitimateInterestStatus(toogleType, vendorName));
    }
    // Runs even when no branch matched, in which case the switch keeps the state it had.
    CMP::UpdateConsents();
}

void ToogleController::SetCurrentConsent() {
    if (toogleType == ToogleType::EnableAllPurposes) {
        // Bound by reference, so the assignment changes the record itself. Only ids already in it
        // are touched, and it is saved once after the loop.
        for (auto& [id, consented] : CMP::TCData.purposes.consents) consented = isEnabled;
        CMP::SaveTCData();
    } else if (const std::optional<int> vendor = VendorOf(toogleType)) {
        CMP::ChangeConsentStatus(CMP::TCData.vendors.consents, *vendor, isEnabled);
    } else if (isLegitimateInterest) {
        CMP::ChangeLegitimateInterestStatus(toogleType, vendorName, isEnabled);
    }
}

void ToogleController::Click() {
    EnableToogle(!isEnabled);
    CheckToogleResult();
}

// With the view found, an "all" switch copies its state to each switch of its list, and each of
// those stores itself by its own type. Without the view, it falls through and stores directly,
// like any other switch.
void ToogleController::CheckToogleResult() {
    const bool isAllPartners = toogleType == ToogleType::EnableAllPartners;
    if ((isAllPartners || toogleType == ToogleType::EnableAllPurposes) && GDPRView) {
        for (const Engine::Ref<ToogleController>& toogle :
             isAllPartners ? GDPRView->PartnersToogles() : GDPRView->PurposesToogles()) {
            // List entries may be empty references.
            if (!toogle) continue;
            toogle->EnableToogle(isEnabled);
            toogle->SetCurrentConsent();
        }
        // The list has done the storing, so the "all" switch does not store for itself as well.
        return;
    }
    SetCurrentConsent();
}

void ToogleController::EnableToogle(bool on) {
    isEnabled = on;
    // A slide still running would pull the knob towards its old target, so it ends before a new
    // position is chosen.
    _slide.Stop();
    const float x = on ? KnobOffset : -KnobOffset;
    // `SlideKnob` uses `toogleToMove` without a test, so it may only start when that is set. A
    // switch that is not active jumps to its place below.
    if (IsActiveAndEnabled() && toogleToMove) {
        _slide = SlideKnob(x);
        return;
    }
    // Only x changes, to 94 for on or -94 for off; the height set in the layout stays.
    if (toogleToMove) toogleToMove->SetAnchoredPosition({x, toogleToMove->AnchoredPosition().y});
    ShowColor();
}

void ToogleController::ShowColor() {
    if (toogleBG) toogleBG->SetTint(isEnabled ? enabledColor : disabledColor);
}

// Moves the knob over several frames and changes the colour only on arrival, so a slide stopped
// midway leaves the colour to its successor.
Engine::Task<> ToogleController::SlideKnob(float x) {
    // Starts from the present position, so a click during a slide turns the knob round without a
    // jump.
    const Engine::Vec2 from = toogleToMove->AnchoredPosition();
    const Engine::Vec2 to{x, from.y};
    for (float elapsed = 0; elapsed < KnobSlideDuration; co_await Engine::NextFrame()) {
        elapsed += Engine::Time().UnscaledDelta();
        // After 0.05 of the 0.15 seconds the knob is a third of the way. The limit of 1 keeps a
        // long frame from carrying it past the target.
        toogleToMove->SetAnchoredPosition(Engine::Lerp(from, to, std::min(elapsed / KnobSlideDuration, 1.0f)));
    }
    toogleToMove->SetAnchoredPosition(to);
    ShowColor();
}

}  // namespace Halvoro
