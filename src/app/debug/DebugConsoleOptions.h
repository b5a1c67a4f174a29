#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/debug/Console.h"

namespace CodeBase {

class DebugLevelsSwitch;
class GameDebugs;
class LevelsConfig;

/// The game's options in the developer's console. The console makes it, so it reaches the services through the
/// service locator and finds the level switch and the debugs among the loaded scenes.
class DebugConsoleOptions {
public:
    DebugConsoleOptions();

    /// The console's lines, each bound to this object, which must outlive them.
    std::vector<Engine::ConsoleOption> Options();

    void PreviousLevel();
    void NextLevel();
    int SetLevel() const;
    void SetLevel(int level);
    void RestartLevel();
    void CompleteLevel();
    void FailLevel();
    std::string LevelsInfo() const;
    const std::string& LevelPlaytime() const { return _levelPlaytime; }
    void SetLevelPlaytime(std::string text) { _levelPlaytime = std::move(text); }
    void ToggleTime();
    float TimeScale() const;
    int SetCrystals() const;
    void SetCrystals(int value);
    int SetDiamonds() const;
    void SetDiamonds(int value);
    void ShowBanner();
    void HideBanner();
    void TestInterstitial();
    std::string InterstitialCooldownTimer() const;
    bool IsRVAvailable() const;
    void TestRV();
    std::string FirebaseRemoteConfigInfo();

private:
    /// The scene's switch, searched for again when the one found last is gone; an error when there is none.
    DebugLevelsSwitch& LevelsSwitch();
    GameDebugs& Debugs();

    Engine::Ref<DebugLevelsSwitch> _debugLevelsSwitch;
    Engine::Ref<GameDebugs> _gameDebugs;
    std::shared_ptr<LevelsConfig> _levelsConfig;
    std::string _levelPlaytime;
};

}  // namespace CodeBase
