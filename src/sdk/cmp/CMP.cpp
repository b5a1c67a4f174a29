/*
 * Runs the consent flow around one static record. On creation the controller loads the record; on
 * start it either lets the game begin, if the player has already answered, or looks up the country
 * and opens the dialogue where consent must be asked. Screens change the record through the static
 * methods, which write it to the file, and CMP_Completed publishes it to the store, tells the
 * listeners and enables the starter.
 */
#include "sdk/cmp/CMP.h"

#include <fmt/format.h>

#include "common/transform/TransformExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/cmp/RegionIdentifier.h"
#include "sdk/cmp/SavingSystem.h"
#include "sdk/cmp/views/GDPRView.h"
#include "sdk/startup/SDKStarter.h"

namespace Halvoro {
namespace {

/// The layer "UI" of the layers table.
constexpr int UILayer = 5;

/// Every object of a screen goes on the UI layer, so that a press on it never counts as a press on the level.
Engine::Object& OpenScreen(std::string_view address) {
    return Engine::Instantiate(address, {.SetUp = [](Engine::Object& screen) {
                                   CodeBase::TransformExtensions::SetLayerRecursively(screen, UILayer);
                               }});
}

// Writes each pair as id, space, 1 or 0, comma: {1, true} and {2, false} give "1 1,2 0,". The last
// comma stays, and an empty list gives an empty text.
std::string ParsedConsents(const std::vector<std::pair<int, bool>>& consents) {
    std::string text;
    for (const auto& [id, isConsented] : consents) text += fmt::format("{} {},", id, isConsented ? 1 : 0);
    return text;
}

void RaiseEvent(int version) { CMP::eventHandler(version, CMP::TCData, true); }

}  // namespace

// The names are compared letter for letter with RegionInfo::EnglishName, so a spelling here must
// equal the one in the region table.
const std::vector<std::pair<std::string_view, std::string_view>> CheckGDPRCountry::countryCodesMapping{
    {"Austria", "43"},  {"Belgium", "32"},    {"Bulgaria", "359"},   {"Croatia", "385"},      {"Cyprus", "357"},
    {"Czechia", "420"}, {"Denmark", "45"},    {"Estonia", "372"},    {"Finland", "358"},      {"France", "33"},
    {"Germany", "49"},  {"Greece", "30"},     {"Hungary", "36"},     {"Ireland", "353"},      {"Italy", "39"},
    {"Latvia", "371"},  {"Lithuania", "370"}, {"Luxembourg", "352"}, {"Malta", "356"},        {"Netherlands", "31"},
    {"Poland", "48"},   {"Portugal", "351"},  {"Romania", "40"},     {"Slovakia", "421"},     {"Slovenia", "386"},
    {"Spain", "34"},    {"Sweden", "46"},     {"Switzerland", "41"}, {"United Kingdom", "44"}};

bool CheckGDPRCountry::CheckCountryForGDPR() {
    // The default is stored in the shared region, not just used here, so GetCurrentRegion answers
    // with it too until a lookup replaces it.
    if (!RegionIdentifier::region) RegionIdentifier::region = FindRegion("US");
    for (const auto& [name, code] : countryCodesMapping) {
        if (name == RegionIdentifier::region->EnglishName) return true;
    }
    return false;
}

void CMP::Describe(Engine::Fields<CMP>& fields) {
    fields("SDKStarter", &CMP::_sdkStarter)("regionIdentifier", &CMP::_regionIdentifier);
}

void CMP::LoadTCData() {
    TCData = SavingSystem<Halvoro::TCData>::LoadJsonData();
    // A status saved by an earlier run, such as useractioncomplete, gives way before the listeners
    // hear of the record; CMPListener decides by this field whether to report.
    TCData.eventStatus = Engine::NameOf(EventStatus::tcloaded);
    RaiseEvent(2);
}

void CMP::SaveTCData() { SavingSystem<Halvoro::TCData>::SaveJsonData(TCData); }

void CMP::OpenSettingsScreen() {
    OpenScreen(PrivacySettingsViewAddress);
    TCData.eventStatus = Engine::NameOf(EventStatus::cmpuishown);
    RaiseEvent(2);
}

void CMP::OpenGDPRScreen(int index) { OpenScreen(GDPRViewAddress).Get<GDPRView>().SetStartPage(index); }

// The list must be one inside TCData, since the save writes that record and not the argument. An
// id that is not in the list is not added.
void CMP::ChangeConsentStatus(std::vector<std::pair<int, bool>>& consents, int id, bool consented) {
    for (auto& [key, isConsented] : consents) {
        if (key == id) isConsented = consented;
    }
    SaveTCData();
}

void CMP::ChangeLegitimateInterestStatus(ToogleType type, std::string_view vendorName, bool consented) {
    const std::string name = Engine::NameOf(type);
    for (VendorLegitimateInterests& vendor : TCData.legitimateInterests.consents) {
        if (vendor.vendorName != vendorName) continue;
        for (LegitimateInterestModel& model : vendor.legitimateInterests) {
            if (model.legitimateInterestName == name) {
                model.isConsented = consented;
                // Leaves only the loop over this vendor's interests; a further vendor entry with
                // the same name is still updated.
                break;
            }
        }
    }
    SaveTCData();
}

// One consented match is enough. A vendor or interest that the record does not hold counts as not
// consented.
bool CMP::GetLegitimateInterestStatus(ToogleType type, std::string_view vendorName) {
    const std::string name = Engine::NameOf(type);
    for (const VendorLegitimateInterests& vendor : TCData.legitimateInterests.consents) {
        if (vendor.vendorName != vendorName) continue;
        for (const LegitimateInterestModel& model : vendor.legitimateInterests) {
            if (model.legitimateInterestName == name && model.isConsented) return true;
        }
    }
    return false;
}

// Copies the record into text entries for readers of the store. Only the consent string and the
// two parsed lists follow the record; the other entries are fixed. Nothing here runs on a toggle,
// so a changed record has to be published by a call.
void CMP::UpdateConsents() {
    Engine::Store& store = Engine::World::Current().Services().Resolve<Engine::Store>();
    store.SetText("IABConsent_CMPPresent", "true");
    store.SetText("IABConsent_ConsentString", TCData.tcString);
    store.SetText("IABConsent_ParsedPurposeConsents", ParsedConsents(TCData.purposes.consents));
    store.SetText("IABConsent_ParsedVendorConsents", ParsedConsents(TCData.vendors.consents));
    store.SetText("IABConsent_SubjectToGDPR", "1");
    store.SetText("UseNonStandardStacks", "1");
    store.Save();
}

void CMP::ClearConsents() {
    // Reset first, because the save and the publication below both read this record. The store's
    // entries are overwritten, not removed.
    TCData = {};
    SaveTCData();
    UpdateConsents();
}

void CMP::CMP_Completed() {
    // Status and mark are set before anything else, as the listeners, the file and the next start
    // all depend on them.
    TCData.eventStatus = Engine::NameOf(EventStatus::useractioncomplete);
    TCData.IsAlreadyAsked = true;
    EnableStarter();
    RaiseEvent(2);
    SaveTCData();
    // Published here too, so that a choice made without a toggle in view, or a withdrawal, reaches the store.
    UpdateConsents();
}

void CMP::AddEventListener(const Engine::Tracked* owner,
                           std::function<void(int, const Halvoro::TCData&, bool)> listener) {
    eventHandler.Add(owner, std::move(listener));
}

void CMP::RemoveEventListener(const Engine::Tracked* owner) { eventHandler.RemoveAll(owner); }

void CMP::EnableStarter() {
    // The reference is empty once the start scene is gone, so completing a dialogue reopened
    // during the game enables nothing.
    if (staticSDKStarter) staticSDKStarter->SetEnabled(true);
}

void CMP::WhenCreated() {
    LoadTCData();
    if (HalvoSDKSettings::Load()->adjustConsentToken.empty()) {
        // Without a consent token there is no consent flow: the game starts at once.
        if (_sdkStarter) _sdkStarter->SetEnabled(true);
        Self().Destroy();
        return;
    }
    Self().KeepAcrossLoads();
}

void CMP::WhenStarted() {
    // Without a consent token the controller is already on its way out.
    if (Self().IsPendingDestruction()) return;
    // Must come before both branches below: EnableStarter works through the static reference, and
    // so does the dialogue when it completes.
    staticSDKStarter = _sdkStarter;
    if (TCData.IsAlreadyAsked) {
        EnableStarter();
        // Still looked up, for the settings window's later country checks.
        _regionIdentifier->SetCurrentRegion(nullptr);
        return;
    }
    // Runs after the region is set, possibly seconds later. It captures nothing and works through
    // static members, so it does not depend on this component still existing. In a listed country
    // the starter stays as it is until CMP_Completed.
    _regionIdentifier->SetCurrentRegion([] {
        if (CheckGDPRCountry::CheckCountryForGDPR()) {
            OpenGDPRScreen(FirstPage);
        } else {
            EnableStarter();
        }
    });
}

}  // namespace Halvoro
