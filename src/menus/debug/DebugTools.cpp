/*
 * Gathers developer aids that work through shared services and the engine clock. The level keys
 * change the saved progress and then enter a game state, which does the loading; other aids change
 * the time scale, the gold or the log. Where debug mode matters it is read from GeneralConfig, and
 * a missing config counts as debug mode being off. The version label and the frame counter depend
 * on neither.
 */
#include "menus/debug/DebugTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/text/StringExtensions.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/RemoteConfig.h"
#include "core/input/InputService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStateMachineExtensions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace CodeBase {

const char* ApplicationVersion() { return LONGSHANKS_VERSION; }

void DebugLevelsSwitch::Construct(IConfigsService& configsService,
                                  IPersistentProgressService& persistentProgressService,
                                  IGameStateMachine& gameStateMachine,
                                  IRuntimeProgressService& runtimeProgressService) {
    _config = configsService.GetConfig<GeneralConfig>();
    _persistentProgressService = &persistentProgressService;
    _gameStateMachine = &gameStateMachine;
    _runtimeProgressService = &runtimeProgressService;
}

// Debug mode is tested here, ahead of the keys; the public level methods don't test it themselves,
// so they act for a direct caller in either mode.
void DebugLevelsSwitch::EveryFrame() {
    if (!_config || !_config->DebugMode()) return;
    const DebugActions actions = InputService::DebugActions();
    if (actions.PreviousLevel().WasPerformedThisFrame()) PreviousLevel();
    if (actions.NextLevel().WasPerformedThisFrame()) NextLevel();
    if (actions.RestartLevel().WasPerformedThisFrame()) RestartLevel();
    if (actions.CompleteLevel().WasPerformedThisFrame()) CompleteLevel();
}

// Moves the checkpoint in the sprint and the level otherwise, then saves before RestartLevel
// enters the state that matches the same mode. The floor is 1: stepping back from 1 gives max(0,
// 1) = 1, so the first level is simply loaded again.
void DebugLevelsSwitch::Step(int by) {
    PlayerProgress& progress = _persistentProgressService->PlayerProgress();
    const bool isSprint = GameStateMachineExtensions::IsSprintMode(*_gameStateMachine);
    ReactiveInt& counter = isSprint ? progress.CurrentCheckpointNumber : progress.CurrentLevelNumber;
    counter.SetValue(std::max(counter.Value() + by, 1));
    _persistentProgressService->SavePlayerProgress();
    RestartLevel();
}

void DebugLevelsSwitch::PreviousLevel() { Step(-1); }

void DebugLevelsSwitch::NextLevel() { Step(+1); }

void DebugLevelsSwitch::RestartLevel() {
    if (GameStateMachineExtensions::IsSprintMode(*_gameStateMachine)) {
        _gameStateMachine->Enter<SprintModeLoadState>();
    } else {
        _gameStateMachine->Enter<ResetState>();
    }
}

// The trigger is raised before the state is entered, so code that runs on entering already finds
// it set. FailLevel keeps the same order, and neither method lowers it again.
void DebugLevelsSwitch::CompleteLevel() {
    _runtimeProgressService->PlayerProgress().DebugLevelsSwitchTrigger = true;
    _gameStateMachine->Enter<CompletedGameState>();
}

void DebugLevelsSwitch::FailLevel() {
    _runtimeProgressService->PlayerProgress().DebugLevelsSwitchTrigger = true;
    _gameStateMachine->Enter<FailedGameState>();
}

// Stores the number as given, without the floor of 1 that Step applies, so the caller answers for
// its range. It writes the normal level's number even during the sprint, and therefore goes to
// ResetState in both modes.
void DebugLevelsSwitch::MoveToTargetLevel(int levelNumber) {
    _persistentProgressService->PlayerProgress().CurrentLevelNumber.SetValue(levelNumber);
    _persistentProgressService->SavePlayerProgress();
    _gameStateMachine->Enter<ResetState>();
}

void DebugLevelsSwitch::EnterPlayingState() { _gameStateMachine->Enter<PlayingState>(); }

void DebugTimeStopper::EveryFrame() {
    if (!InputService::DebugActions().ToggleTime().WasPerformedThisFrame()) return;
    Engine::Clock& clock = Engine::Time();
    // The engine's own float comparison, so that a scale of 0.5 counts as running and goes back to 1.
    const float scale = clock.TimeScale();
    // True only for a scale within about a millionth of 1, which is then set to 0. Scales of 0 and
    // 0.5 both give false and are set to 1. The second operand of max never decides, as the first
    // is at least 0.000001.
    const bool isRunning = std::abs(1 - scale) < std::max(0.000001f * std::max(std::abs(scale), 1.0f),
                                                          8 * std::numeric_limits<float>::denorm_min());
    clock.SetTimeScale(isRunning ? 0.0f : 1.0f);
}

// The mode is read once, at construction; a later change of the config doesn't reach the log from
// here.
void EnableEngineLogger::Construct(IConfigsService& configsService) {
    const auto config = configsService.GetConfig<GeneralConfig>();
    Engine::Log::SetEnabled(config && config->DebugMode());
}

void GameDebugs::Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService) {
    _persistentProgressService = &persistentProgressService;
    _configsService = &configsService;
}

void GameDebugs::WhenEnabled() {
    const auto config = _configsService->GetConfig<GeneralConfig>();
    if (!config || !config->DebugMode()) return;
    _persistentProgressService->PlayerProgress().SoundToggle.OnChanged.Add(this, &GameDebugs::SoundToggle_OnChanged);
    // Remembers that the handler was really added, so WhenDisabled removes it even if debug mode
    // has changed in between, and does nothing if it was never added.
    _isSubscribed = true;
}

void GameDebugs::WhenDisabled() {
    if (!_isSubscribed) return;
    _persistentProgressService->PlayerProgress().SoundToggle.OnChanged.Remove(this, &GameDebugs::SoundToggle_OnChanged);
    _isSubscribed = false;
}

void GameDebugs::SoundToggle_OnChanged(bool value) {
    Engine::Log::Info("SoundToggle.OnChanged, Value = {}", value ? "True" : "False");
}

void GameDebugs::Add50Gold() {
    ReactiveInt& gems = _persistentProgressService->PlayerProgress().Gold;
    gems.SetValue(gems.Value() + 50);
}

void GameDebugs::Add5000Gold() {
    ReactiveInt& gems = _persistentProgressService->PlayerProgress().Gold;
    gems.SetValue(gems.Value() + 5000);
}

// Saves at once, whereas the two methods that add gold change only the progress in memory.
void GameDebugs::ClearGold() {
    _persistentProgressService->PlayerProgress().Gold.SetValue(0);
    _persistentProgressService->SavePlayerProgress();
}

std::string GameDebugs::GetFirebaseRemoteConfigString() const {
    const auto config = _configsService->GetConfig<RemoteConfig>();
    return config ? config->ToString() : std::string();
}

// The label's text has to be kept before WhenStarted overwrites it, or the placeholder would be
// lost. A text of "v{0}" with version 1.2 becomes "v1.2"; a text without a placeholder is replaced
// by the bare version.
void GameVersionTextUpdater::WhenCreated() {
    _text = GetInChildren<Engine::Label>();
    if (_text) _format = _text->Text();
}

void GameVersionTextUpdater::WhenStarted() {
    if (!_text) return;
    _text->SetText(StringExtensions::HasPlaceholder(_format) ? Engine::Format(_format, ApplicationVersion())
                                                             : std::string(ApplicationVersion()));
}

void DebugMenuOpenButton::Construct(IConfigsService& configsService) {
    _generalConfig = configsService.GetConfig<GeneralConfig>();
}

void DebugMenuOpenButton::OnPointerDown(const Engine::CanvasPointer&) { Send(1); }

void DebugMenuOpenButton::OnPointerUp(const Engine::CanvasPointer&) { Send(0); }

// Feeds the value as the x of the control, 1 on press and 0 on release, so both calls must resolve
// to the same control. A malformed path or an unknown layout is logged and nothing is fed.
void DebugMenuOpenButton::Send(float value) const {
    if (!_generalConfig || !_generalConfig->DebugMode()) return;
    // "<Keyboard>/backquote": the device's layout between the brackets, then the control.
    const std::size_t close = _controlPath.find(">/");
    if (_controlPath.empty() || _controlPath[0] != '<' || close == std::string::npos) {
        Engine::Log::Error("{}: \"{}\" is not a control path", DebugName(), _controlPath);
        return;
    }
    // In "<Keyboard>/backquote" the ">/" is found at 9, so the layout is the 8 characters from 1,
    // and the control starts at 11, past both separators.
    const std::string_view layout = std::string_view(_controlPath).substr(1, close - 1);
    for (const Engine::DeviceKind device :
         {Engine::DeviceKind::Mouse, Engine::DeviceKind::Pen, Engine::DeviceKind::Touchscreen,
          Engine::DeviceKind::Keyboard, Engine::DeviceKind::Gamepad, Engine::DeviceKind::Joystick}) {
        if (Engine::LayoutOf(device) != layout) continue;
        Engine::World::Current().Services().Resolve<Engine::Input>().Feed(
            {device, _controlPath.substr(close + 2), Engine::Vec2(value, 0)});
        return;
    }
    Engine::Log::Error("{}: no device \"{}\"", DebugName(), layout);
}

// Sets the first deadline from the real clock; left at 0, it would let the first frame end a
// period at once.
void FPSCounter::WhenStarted() {
    _fpsNextPeriod = Engine::Time().RealTime() + FPSMeasurePeriod;
    _text = GetInChildren<Engine::Label>();
}

void FPSCounter::EveryFrame() {
    ++_fpsAccumulator;
    if (Engine::Time().RealTime() <= _fpsNextPeriod) return;
    // Frames divided by the period give the rate: 31 frames in 0.5 seconds show as 62.
    _currentFps = static_cast<int>(_fpsAccumulator / FPSMeasurePeriod);
    _fpsAccumulator = 0;
    // Steps on from the old deadline, not from the present time, so the bit by which a frame
    // overshoots doesn't push later periods back.
    _fpsNextPeriod += FPSMeasurePeriod;
    if (_text) _text->SetText(Engine::Format(Display, _currentFps));
}

}  // namespace CodeBase
