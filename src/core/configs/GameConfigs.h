/*
 * Declares the records for general settings, competition prizes, sprint mode and analytics events.
 * Each type lists its JSON keys in Describe, and the member initialisers give the values a record
 * starts with before it is read. The general and competition records also declare limits on what a
 * file may hold. Analytics entries are reached by event id through two dictionaries, one for
 * progression events and one for custom events.
 */
#pragma once

#include <string>
#include <vector>

#include "common/serialization/SerializableDictionary.h"
#include "core/Levels.h"
#include "core/configs/Config.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"

namespace CodeBase {

// The numbers are explicit, so inserting or reordering names does not change the value of an
// existing event.
ENGINE_ENUM(eAnalyticsProgressionEvent, None = 0, LevelStart = 1, LevelWin = 2, LevelFail = 3, SprintStarted = 4,
            SprintCompleted = 5);
ENGINE_ENUM(eAnalyticsCustomEvent, None = 0, StoreOpen = 1, StoreClosed = 2);

class GeneralConfig final : public Config {
public:
    static void Describe(Engine::Fields<GeneralConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    /// Only in a development build.
    bool DebugMode() const;

    std::string GameFancyName;
    // The starting amounts may be 0 but not negative.
    int InitialCurrencyGold = 0;
    int InitialCurrencyGems = 0;
    int InitialCurrencyDiamonds = 0;
    float OpenCompletedWindowDelay = 1.5f;     ///< Seconds.
    int CoinsLauncherCoinsLimit = 100;         ///< Icons one reward flight shows at most.
    float ResetStateCurtainOnDuration = 0.2f;  ///< Seconds.
    Engine::LayerMask GroundLayer;
    Engine::LayerMask GroundMovingLayer;
    Engine::LayerMask GroundFailLayer;  ///< Kills on landing.

private:
    // Read it through DebugMode(), which ignores it in builds that define NDEBUG.
    bool _debugMode = false;
};

// One prize in the competition list. Both amounts start at 0, so an entry with nothing set is a
// prize of nothing.
struct CompetitionLevelConfig {
    static void Describe(Engine::Fields<CompetitionLevelConfig>& fields) {
        fields("PrizeGems", &CompetitionLevelConfig::PrizeGems)("PrizeDiamonds",
                                                                &CompetitionLevelConfig::PrizeDiamonds);
    }

    int PrizeGems = 0;
    int PrizeDiamonds = 0;
};

class CompetitionConfig final : public Config {
public:
    static void Describe(Engine::Fields<CompetitionConfig>& fields);
    /// At least one prize, and a step delay range that does not run backwards.
    void Validate(const Engine::JsonReader& source) const;

    /// The prize of the number-th competition level, from 1; the list repeats.
    const CompetitionLevelConfig& GetLevelCyclic(int number) const;

    // Empty until read, and Validate refuses an empty list, so a competition file has to supply at
    // least one entry. GetLevelCyclic returns references into this vector; resizing it would leave
    // them dangling.
    std::vector<CompetitionLevelConfig> CompetitionLevelsConfigs;
    Engine::Vec2 BotsStepsDelay{0, 1};  ///< Seconds, the least and the most before each step.
    Engine::TemplateRef BotUIGroupTemplate;
    float BotMovementDelay = 0;  ///< Seconds.
    bool DebugBot = false;
};

// Names the sprint scene and its two distance markers. The class declares no Validate, so it sets
// no limits of its own on these references.
class SprintModeConfig final : public Config {
public:
    static void Describe(Engine::Fields<SprintModeConfig>& fields) {
        fields("MainLevel", &SprintModeConfig::MainLevel)(
            "DistanceMarkerCurrent", &SprintModeConfig::DistanceMarkerCurrent)("DistanceMarkerBest",
                                                                               &SprintModeConfig::DistanceMarkerBest);
    }

    Engine::SceneRef MainLevel;
    Engine::TemplateRef DistanceMarkerCurrent;
    Engine::TemplateRef DistanceMarkerBest;
};

// The status and optional message of one progression event; ToString joins them into a single
// line.
struct AnalyticsProgressionEventConfig {
    static void Describe(Engine::Fields<AnalyticsProgressionEventConfig>& fields) {
        fields("Status", &AnalyticsProgressionEventConfig::Status)("Message",
                                                                   &AnalyticsProgressionEventConfig::Message);
    }
    std::string ToString() const;

    eLevelStatus Status = eLevelStatus::None;
    std::string Message;
};

struct AnalyticsCustomEventConfig {
    static void Describe(Engine::Fields<AnalyticsCustomEventConfig>& fields) {
        fields("Message", &AnalyticsCustomEventConfig::Message);
    }
    // Writes the label even when the message is empty, unlike the progression version, which then
    // drops it.
    std::string ToString() const { return "Message = " + Message; }

    std::string Message;
};

using AnalyticsProgressionEventsConfigsDictionary =
    SerializableDictionary<eAnalyticsProgressionEvent, AnalyticsProgressionEventConfig>;
using AnalyticsCustomEventsConfigsDictionary =
    SerializableDictionary<eAnalyticsCustomEvent, AnalyticsCustomEventConfig>;

// Separate dictionaries keep the two kinds of event apart, although their numbers overlap:
// LevelStart and StoreOpen are both 1. The getters return references into the record, valid as
// long as it lives and its dictionaries are unchanged.
class AnalyticsConfig final : public Config {
public:
    static void Describe(Engine::Fields<AnalyticsConfig>& fields) {
        fields("_progressionEventsConfigs", &AnalyticsConfig::_progressionEventsConfigs)(
            "_customEventsConfigs", &AnalyticsConfig::_customEventsConfigs);
    }

    /// Throw an `Engine::Error` for an id without a record.
    const AnalyticsProgressionEventConfig& GetProgressionEventConfig(eAnalyticsProgressionEvent id) const {
        // The method is const, so this lookup cannot add a default entry for an unknown id as
        // operator[] of std::map would.
        return _progressionEventsConfigs[id];
    }
    const AnalyticsCustomEventConfig& GetCustomEventConfig(eAnalyticsCustomEvent id) const {
        return _customEventsConfigs[id];
    }

private:
    AnalyticsProgressionEventsConfigsDictionary _progressionEventsConfigs;
    AnalyticsCustomEventsConfigsDictionary _customEventsConfigs;
};

}  // namespace CodeBase
