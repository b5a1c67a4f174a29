#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "sdk/cmp/TCData.h"
#include "sdk/cmp/ToogleType.h"

namespace Halvoro {

class SDKStarter;
class RegionIdentifier;

/// The consent controller: decides before the game starts whether the player answers the consent dialogue, and
/// holds the consent record for the rest of the run. Every change is saved at once. Main thread only.
class CMP final : public Engine::Component {
public:
    static constexpr std::string_view PrivacySettingsViewAddress = "PrivacySettingsView";
    static constexpr std::string_view GDPRViewAddress = "GDPRView";
    /// The page that a dialogue opened at start-up shows first.
    static constexpr int FirstPage = 2;

    /// Raised with a version number, the record and a success flag: when the record loads, when the settings
    /// screen opens or closes, and when the dialogue completes.
    static inline Engine::Event<int, const Halvoro::TCData&, bool> eventHandler;
    /// Raised with what the player typed in the settings screen's address box.
    static inline Engine::Event<const std::string&> OnUserEmailReceivedEventHandler;
    /// Raised when the player accepts everything, so that every open dialogue switches its toggles on.
    static inline Engine::Event<> acceptAllEventHandler;
    /// The current record; a fresh one until the file is read.
    static inline Halvoro::TCData TCData;
    /// The start scene's starter, enabled once the dialogue is done; gone with the start scene.
    static inline Engine::Ref<SDKStarter> staticSDKStarter;

    static void Describe(Engine::Fields<CMP>& fields);

    static void LoadTCData();
    static void SaveTCData();
    /// Opens the consent settings screen.
    static void OpenSettingsScreen();
    /// Opens the consent dialogue at one of its pages.
    static void OpenGDPRScreen(int index);
    /// Sets the consent of an id that the map holds, and saves in every case.
    static void ChangeConsentStatus(std::vector<std::pair<int, bool>>& consents, int id, bool consented);
    /// Sets the first interest of that type's name for every partner of that name, then saves.
    static void ChangeLegitimateInterestStatus(ToogleType type, std::string_view vendorName, bool consented);
    static bool GetLegitimateInterestStatus(ToogleType type, std::string_view vendorName);
    /// Publishes the record in the store's consent entries.
    static void UpdateConsents();
    /// Starts again from a fresh record, saved and published.
    static void ClearConsents();
    /// Ends the dialogue: the record is marked as answered, saved and published, and the game may start.
    static void CMP_Completed();
    static void AddEventListener(const Engine::Tracked* owner,
                                 std::function<void(int, const Halvoro::TCData&, bool)> listener);
    static void RemoveEventListener(const Engine::Tracked* owner);

    static bool GetConsentStatus(const std::vector<std::pair<int, bool>>& consents, int id) {
        for (const auto& [key, isConsented] : consents) {
            if (key == id) return isConsented;
        }
        return false;
    }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    static void EnableStarter();

    Engine::Ref<Halvoro::SDKStarter> _sdkStarter;
    Engine::Ref<Halvoro::RegionIdentifier> _regionIdentifier;
};

inline const Engine::StaticReset cmpReset{[] {
    CMP::eventHandler.Clear();
    CMP::OnUserEmailReceivedEventHandler.Clear();
    CMP::acceptAllEventHandler.Clear();
    CMP::TCData = {};
    CMP::staticSDKStarter = {};
}};

/// Whether the player's country is one where consent must be asked.
struct CheckGDPRCountry {
    /// English names of the countries where consent is asked, with their dialling codes (which nothing reads).
    static const std::vector<std::pair<std::string_view, std::string_view>> countryCodesMapping;

    /// Answers for "US" until the country lookup has named a region.
    static bool CheckCountryForGDPR();
};

}  // namespace Halvoro
