#pragma once

#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "sdk/cmp/TCData.h"

namespace Halvoro {

/// The consent controller: decides before the game starts whether the player answers the consent dialogue, and
/// holds the consent record for the rest of the run. Main thread only.
class CMP final : public Engine::Component {
public:
    /// Raised with a version number, the record and a success flag: when the record loads, when the settings
    /// screen opens or closes, and when the dialogue completes.
    static inline Engine::Event<int, const Halvoro::TCData&, bool> eventHandler;
    /// The current record; a fresh one until the file is read.
    static inline Halvoro::TCData TCData;

    /// Opens the consent settings screen.
    static void OpenSettingsScreen();

    static bool GetConsentStatus(const std::vector<std::pair<int, bool>>& consents, int id) {
        for (const auto& [key, isConsented] : consents) {
            if (key == id) return isConsented;
        }
        return false;
    }
};

inline const Engine::StaticReset cmpReset{[] {
    CMP::eventHandler.Clear();
    CMP::TCData = {};
}};

/// Whether the player's country is one where consent must be asked.
struct CheckGDPRCountry {
    /// Answers for "US" until the country lookup has named a region.
    static bool CheckCountryForGDPR();
};

}  // namespace Halvoro
