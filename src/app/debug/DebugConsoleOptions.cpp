/*
 * Turns lines of the developer's console into calls on the running game. Options builds the lines
 * as callbacks on this object, and the methods behind them pass the work on: to the level switch
 * or debugs found in the scenes, the player's progress, the engine's clock or the advertisement
 * manager. Scene objects and progress are looked up at the time of the call, so the lines keep
 * working after a level is replaced. The service locator must have its container before an object
 * of this class is made.
 */
#include "app/debug/DebugConsoleOptions.h"

#include <algorithm>
#include <cmath>

#include "app/ServiceLocator.h"
#include "common/time/DateTimeExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "menus/debug/DebugTools.h"
#include "sdk/ads/AdvertisementManager.h"

namespace CodeBase {

namespace {

template <class T>
T& FindInScenes(Engine::Ref<T>& cached) {
    // The cached reference turns false once its object is gone, which brings on a new search;
    // until then the walk through all scenes is skipped.
    if (!cached) {
        // Inactive objects count as well, and of several matches the first is kept.
        const std::vector<T*> found = Engine::World::Current().AllScenes().FindAll<T>(Engine::Inactive::Include);
        if (found.empty()) throw Engine::Error("No {} in the loaded scenes", Engine::TypeKey::Of<T>().Name());
        cached = found.front();
    }
    return *cached;
}

// Resolved on each call and returned by reference, so writes go straight into the live progress.
// Throws while the locator has no container.
PlayerProgress& Progress() { return ServiceLocator::Resolve<IPersistentProgressService>().PlayerProgress(); }

}  // namespace

DebugConsoleOptions::DebugConsoleOptions()
    : _levelsConfig(ServiceLocator::Resolve<IConfigsService>().GetConfig<LevelsConfig>()) {}

DebugLevelsSwitch& DebugConsoleOptions::LevelsSwitch() { return FindInScenes(_debugLevelsSwitch); }

GameDebugs& DebugConsoleOptions::Debugs() { return FindInScenes(_gameDebugs); }

void DebugConsoleOptions::PreviousLevel() { LevelsSwitch().PreviousLevel(); }
void DebugConsoleOptions::NextLevel() { LevelsSwitch().NextLevel(); }
// Without an argument this reads the level; the overload with one sets it.
int DebugConsoleOptions::SetLevel() const { return Progress().CurrentLevelNumber.Value(); }

void DebugConsoleOptions::SetLevel(int level) {
    // Level numbers start at 1, so 0 or -5 becomes 1. There is no upper limit here: 999 goes on to
    // the level switch as it is.
    level = std::max(level, 1);
    Progress().CurrentLevelNumber.SetValue(level);
    LevelsSwitch().MoveToTargetLevel(level);
}

void DebugConsoleOptions::RestartLevel() { LevelsSwitch().RestartLevel(); }
void DebugConsoleOptions::CompleteLevel() { LevelsSwitch().CompleteLevel(); }
void DebugConsoleOptions::FailLevel() { LevelsSwitch().FailLevel(); }

std::string DebugConsoleOptions::LevelsInfo() const {
    return Engine::Format("Max level = {0}\n", static_cast<int>(_levelsConfig->Levels().size())) +
           Engine::Format("Loop from level = {0}", _levelsConfig->FirstRandomLevelNumber());
}

void DebugConsoleOptions::ToggleTime() {
    Engine::Clock& clock = Engine::Time();
    // Anything not within 0.001 of normal speed returns to 1 first: 1 becomes 0, 0 becomes 1, and
    // a slowed 0.5 becomes 1 rather than 0. The tolerance avoids an exact comparison of floats.
    clock.SetTimeScale(std::abs(clock.TimeScale() - 1) <= 0.001f ? 0.0f : 1.0f);
}

float DebugConsoleOptions::TimeScale() const { return Engine::Time().TimeScale(); }
// Crystals live in the Gold field, which GameReport gives out as gems; GoldNew is another balance
// and is untouched here.
int DebugConsoleOptions::SetCrystals() const { return Progress().Gold.Value(); }
void DebugConsoleOptions::SetCrystals(int value) { Progress().Gold.SetValue(value); }
int DebugConsoleOptions::SetDiamonds() const { return Progress().Diamonds.Value(); }
void DebugConsoleOptions::SetDiamonds(int value) { Progress().Diamonds.SetValue(value); }
void DebugConsoleOptions::ShowBanner() { Halvoro::AdvertisementManager::ShowBanner(); }
void DebugConsoleOptions::HideBanner() { Halvoro::AdvertisementManager::HideBanner(); }
void DebugConsoleOptions::TestInterstitial() { Halvoro::AdvertisementManager::ShowInterstitial(); }

std::string DebugConsoleOptions::InterstitialCooldownTimer() const {
    return DateTimeExtensions::SecondsIntToTimeString(Halvoro::AdvertisementManager::InterstitialTimer());
}

bool DebugConsoleOptions::IsRVAvailable() const { return Halvoro::AdvertisementManager::IsRewardedAdReady(); }

// The callbacks are left empty, so nothing is paid out from here when the video ends.
void DebugConsoleOptions::TestRV() { Halvoro::AdvertisementManager::ShowRewardedAd({}, {}, {}, {}, "Unknown"); }

std::string DebugConsoleOptions::FirebaseRemoteConfigInfo() { return Debugs().GetFirebaseRemoteConfigString(); }

std::vector<Engine::ConsoleOption> DebugConsoleOptions::Options() {
    using Engine::ConsoleAction;
    using Engine::ConsoleNumber;
    using Engine::ConsoleText;
    // Wraps a method that takes and returns nothing; methods with a value to show or set need the
    // lambdas written out below.
    const auto action = [this](void (DebugConsoleOptions::*run)()) {
        return ConsoleAction{[this, run] { (this->*run)(); }};
    };
    return {
        {"Levels", "Previous", 1, action(&DebugConsoleOptions::PreviousLevel)},
        {"Levels", "Next", 2, action(&DebugConsoleOptions::NextLevel)},
        {"Levels", "Set", 3, ConsoleNumber{[this] { return SetLevel(); }, [this](int level) { SetLevel(level); }}},
        {"Levels", "Restart", 4, action(&DebugConsoleOptions::RestartLevel)},
        {"Levels", "Complete", 5, action(&DebugConsoleOptions::CompleteLevel)},
        {"Levels", "Fail", 6, action(&DebugConsoleOptions::FailLevel)},
        {"Levels", "Info", 7, ConsoleText{[this] { return LevelsInfo(); }}},
        {"Levels", "Level Playtime", 8, ConsoleText{[this] { return LevelPlaytime(); }}},
        {"Time", "Toggle Time", {}, action(&DebugConsoleOptions::ToggleTime)},
        {"Time", "TimeScale", {}, ConsoleText{[this] { return Engine::Format("{0}", TimeScale()); }}},
        {"Currency",
         "Set Crystals",
         {},
         ConsoleNumber{[this] { return SetCrystals(); }, [this](int value) { SetCrystals(value); }}},
        {"Currency",
         "Set Diamonds",
         {},
         ConsoleNumber{[this] { return SetDiamonds(); }, [this](int value) { SetDiamonds(value); }}},
        {"", "ShowBanner", {}, action(&DebugConsoleOptions::ShowBanner)},
        {"Ads", "HideBanner", {}, action(&DebugConsoleOptions::HideBanner)},
        {"Ads", "TestInterstitial", {}, action(&DebugConsoleOptions::TestInterstitial)},
        {"Ads", "InterstitialCooldownTimer", {}, ConsoleText{[this] { return InterstitialCooldownTimer(); }}},
        {"Ads", "IsRVAvailable", {}, ConsoleText{[this] { return std::string(IsRVAvailable() ? "True" : "False"); }}},
        {"Ads", "TestRV", {}, action(&DebugConsoleOptions::TestRV)},
        {"Other", "Firebase Remote Config", {}, ConsoleText{[this] { return FirebaseRemoteConfigInfo(); }}},
    };
}

}  // namespace CodeBase
