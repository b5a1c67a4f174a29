#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "engine/canvas/PointerHandlers.h"

namespace Engine {
class Label;
}

namespace CodeBase {

class GeneralConfig;
class IConfigsService;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;

/// Developer keys that move between levels: Q back, E on, R again, C to complete. In the sprint they move the
/// sprint's checkpoint instead. Nothing happens unless the game is in debug mode.
class DebugLevelsSwitch final : public Component {
public:
    static void Describe(Fields<DebugLevelsSwitch>&) {}

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService,
                   IGameStateMachine& gameStateMachine, IRuntimeProgressService& runtimeProgressService);

    void PreviousLevel();
    void NextLevel();
    void RestartLevel();
    void CompleteLevel();
    void FailLevel();
    /// Sets the level and loads it.
    void MoveToTargetLevel(int levelNumber);
    void EnterPlayingState();

private:
    void EveryFrame() override;
    void Step(int by);

    std::shared_ptr<GeneralConfig> _config;
    IPersistentProgressService* _persistentProgressService = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
};

/// T stops time, and starts it again.
class DebugTimeStopper final : public Component {
public:
    static void Describe(Fields<DebugTimeStopper>&) {}

private:
    void EveryFrame() override;
};

/// The game's log says everything in debug mode and only its errors otherwise.
class EnableEngineLogger final : public Component {
public:
    static void Describe(Fields<EnableEngineLogger>&) {}

    void Construct(IConfigsService& configsService);
};

/// Small developer aids: a log of the sound switch in debug mode, balance shortcuts and the remote values as text.
class GameDebugs final : public Component {
public:
    static void Describe(Fields<GameDebugs>&) {}

    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService);

    void Add50Gold();
    void Add5000Gold();
    void ClearGold();
    std::string GetFirebaseRemoteConfigString() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void SoundToggle_OnChanged(bool value);

    IPersistentProgressService* _persistentProgressService = nullptr;
    IConfigsService* _configsService = nullptr;
    bool _isSubscribed = false;
};

/// Shows the game's version in its label, through the label's own text when that holds a "{0}".
class GameVersionTextUpdater final : public Component {
public:
    static void Describe(Fields<GameVersionTextUpdater>&) {}

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<Engine::Label> _text;
    std::string _format;
};

/// Marks where a level timer would stand; it does nothing.
class DebugLevelTimer final : public Component {
public:
    static void Describe(Fields<DebugLevelTimer>&) {}
};

/// Frames a second, counted on real time over half a second, so that it goes on while time is stopped.
class FPSCounter final : public Component {
public:
    static constexpr float FPSMeasurePeriod = 0.5f;
    static constexpr const char* Display = "{0} FPS";

    static void Describe(Fields<FPSCounter>&) {}

    int CurrentFps() const { return _currentFps; }

private:
    void WhenStarted() override;
    void EveryFrame() override;

    Ref<Engine::Label> _text;
    int _fpsAccumulator = 0;
    double _fpsNextPeriod = 0;
    int _currentFps = 0;
};

/// An on-screen button that holds an input control down while it is pressed, such as the key that opens the
/// developer's console; it sends nothing unless the game is in debug mode.
class DebugMenuOpenButton final : public Component,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler {
public:
    static void Describe(Fields<DebugMenuOpenButton>& fields) {
        fields("ControlPath", &DebugMenuOpenButton::_controlPath);
    }

    void Construct(IConfigsService& configsService);

    const std::string& ControlPath() const { return _controlPath; }
    void OnPointerDown(const Engine::CanvasPointer& pointer) override;
    void OnPointerUp(const Engine::CanvasPointer& pointer) override;

private:
    void Send(float value) const;

    std::string _controlPath = "<Keyboard>/backquote";
    std::shared_ptr<GeneralConfig> _generalConfig;
};

/// The game's version, as `--version` gives it.
const char* ApplicationVersion();

}  // namespace CodeBase
