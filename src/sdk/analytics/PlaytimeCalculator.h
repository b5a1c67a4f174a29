#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"

namespace Engine {
class Device;
class Store;
}  // namespace Engine

namespace Halvoro {

class HalvoSDKSettings;

/// Counts sessions and keeps the time figures that the level events report. Its figures are shared: the ads
/// mark when one is on screen, the level events read and clear the times. Main thread only.
class PlaytimeCalculator final : public Engine::Component {
public:
    using DateTime = std::optional<Engine::Clock::Date>;  ///< Empty while unset.

    static inline bool isCalculatingTimer = true;
    static inline int sessionNumber = 0;
    static inline double currentTotalSessionTime = 0;  ///< Seconds.
    static inline double currentTotalAdsTime = 0;      ///< Seconds.
    static inline double totalTimeInStore = 0;         ///< Seconds.
    static inline double notLevelTotalTime = 0;        ///< Seconds.
    static inline DateTime levelStartDateTime;
    static inline DateTime levelEndDateTime;
    static inline DateTime sessionStartDateTime;
    static inline DateTime openStoreDateTime;
    static inline DateTime closeStoreDateTime;
    static inline DateTime adStartDateTime;
    static inline DateTime adFinishDateTime;
    static inline bool isOnFocusFromAds = false;  ///< An ad is on screen.

    /// The key-value entry that counts the sessions, as a number.
    static constexpr const char* SessionNumberKey = "sessionNumber";
    /// Seconds away, with an ad on screen, after which the return is a new session.
    static constexpr double NewSessionAbsence = 1800;

    static void Describe(Engine::Fields<PlaytimeCalculator>& fields);
    void Construct(Engine::Store& store, Engine::Device* device);

    /// The attribution event of the session so far; nothing sends it.
    void SendSessionEvent() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;
    void WhenDestroyed() override { FocusReturn(); }

    void OnFocusChanged(bool hasFocus);
    void FocusReturn();

    Engine::Store* _store = nullptr;
    Engine::Device* _device = nullptr;
    std::shared_ptr<const HalvoSDKSettings> settings;
    float sessionEventTimer = 0;     ///< Seconds; nothing reads it.
    float sessionEventInterval = 0;  ///< Seconds; nothing reads it.
    DateTime OutOfFocusDateTime;
    DateTime InFocusDateTime;
};

inline const Engine::StaticReset playtimeCalculatorReset{[] {
    PlaytimeCalculator::isCalculatingTimer = true;
    PlaytimeCalculator::sessionNumber = 0;
    PlaytimeCalculator::currentTotalSessionTime = 0;
    PlaytimeCalculator::currentTotalAdsTime = 0;
    PlaytimeCalculator::totalTimeInStore = 0;
    PlaytimeCalculator::notLevelTotalTime = 0;
    PlaytimeCalculator::levelStartDateTime.reset();
    PlaytimeCalculator::levelEndDateTime.reset();
    PlaytimeCalculator::sessionStartDateTime.reset();
    PlaytimeCalculator::openStoreDateTime.reset();
    PlaytimeCalculator::closeStoreDateTime.reset();
    PlaytimeCalculator::adStartDateTime.reset();
    PlaytimeCalculator::adFinishDateTime.reset();
    PlaytimeCalculator::isOnFocusFromAds = false;
}};

}  // namespace Halvoro
