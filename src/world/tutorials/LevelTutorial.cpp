/*
 * Runs one tutorial as a coroutine, from waiting for the player to closing the lesson window, and
 * gives the derived levels the probes and prompts that their lessons use. Run subscribes to state
 * changes, calls StartWatching, opens the window and then awaits Lessons. The normal end, a state
 * change, disabling and destruction all go through StopTutorial. Bind has to come first, since Run
 * uses the stored pointers unchecked.
 */
#include "world/tutorials/LevelTutorial.h"

#include "character/Character.h"
#include "core/input/IInputService.h"
#include "core/registry/IGameRegistry.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "ui/IUIMediator.h"
#include "ui/widgets/UIShowHide.h"
#include "ui/windows/UIWindow.h"
#include "world/tutorials/UILevel1Window.h"

namespace CodeBase {
namespace {

/// Units past the anchor within which a swinging foot counts as at it.
constexpr float NearAnchorDistance = 0.3f;

}  // namespace

void LevelTutorial::Bind(IGameRegistry& gameRegistry, IUIMediator& uiMediator, IGameStateMachine& gameStateMachine,
                         IInputService* inputService) {
    _gameRegistry = &gameRegistry;
    _uiMediator = &uiMediator;
    _gameStateMachine = &gameStateMachine;
    _inputService = inputService;
}

void LevelTutorial::WhenStarted() { _sequence = Run(); }

void LevelTutorial::WhenDisabled() { StopTutorial(); }

void LevelTutorial::WhenDestroyed() {
    StopTutorial();
    // Stopping the sequence in mid-lesson skips the Close at the end of Run, so the window is
    // closed here by its kind instead.
    _uiMediator->CloseAll(eUIWindows::Level1Tutorial, true);
}

Task<> LevelTutorial::Run() {
    while (!Player() || !_gameStateMachine->IsActive<PlayingState>()) co_await Engine::NextFrame();
    // Added only once play is active, because any state entered from here on ends the tutorial,
    // even while the window is still opening.
    _gameStateMachine->OnEnter.Add(this, &LevelTutorial::StateEntered);
    _isListening = true;
    // Watching begins before the wait for the window, so that a step landing meanwhile is counted.
    StartWatching(*Player());
    Log::Info("TutorialCor, _uiMediator.OpenWindowAsync");
    const Ref<UIWindow> window = co_await _uiMediator->OpenWindowAsync(eUIWindows::Level1Tutorial, false, false);
    // Without a window _window stays empty and the prompts do nothing, but the lessons still run.
    if (window) _window = window->Find<UILevel1Window>();
    co_await Lessons();
    if (window) window->Close(false, true);
    StopTutorial();
}

void LevelTutorial::StateEntered(IExitableGameState&) {
    // The window closes itself on the same change; the lessons must not outlive it, nor leave time standing.
    StopTutorial();
}

void LevelTutorial::StopTutorial() {
    _sequence.Stop();
    Unfreeze();
    // One tutorial can come here twice, as on disabling and then destruction; the flag keeps the
    // handler from being removed again.
    if (_isListening) _gameStateMachine->OnEnter.Remove(this, &LevelTutorial::StateEntered);
    _isListening = false;
    StopWatching();
}

Character* LevelTutorial::Player() const { return _gameRegistry->MainCharacter().Get(); }

eTargetsMovementState LevelTutorial::StepState() const {
    const Character* player = Player();
    // Without a player the step reads as Idle and the positions below as 0, so a lesson waiting
    // for Moving goes on waiting.
    return player ? player->TargetsMover().CurrentState() : eTargetsMovementState::Idle;
}

float LevelTutorial::MovingFootX() const {
    const Character* player = Player();
    return player ? player->TargetsMover().CurrentMovingTargetPosition().x : 0;
}

float LevelTutorial::SupportFootX() const {
    const Character* player = Player();
    return player ? player->TargetsMover().SupportTargetPosition().x : 0;
}

float LevelTutorial::FrontFootX() const {
    const Character* player = Player();
    return player ? player->GetFurthestTarget().Position().x : 0;
}

float LevelTutorial::MaxStepDistance() const {
    const Character* player = Player();
    return player ? player->MaxStepDistance() : 0;
}

bool LevelTutorial::IsPressed() const { return _inputService && _inputService->PointerPressed(); }

bool LevelTutorial::IsNearAnchor(const Object* anchor) const {
    if (!anchor) return false;
    // With the anchor at x 10, a foot at 10.2 is near, while 10 and 10.4 are not.
    const float past = MovingFootX() - anchor->Position().x;
    return past > 0 && past <= NearAnchorDistance;
}

UIShowHide* LevelTutorial::Area(bool isHold) const {
    if (!_window) return nullptr;
    return isHold ? &_window->HoldArea() : &_window->ReleaseArea();
}

void LevelTutorial::ShowHold() {
    if (UIShowHide* area = Area(true)) area->Show(false);
}

void LevelTutorial::HideHold() {
    if (UIShowHide* area = Area(true)) area->Hide(false);
}

void LevelTutorial::ShowRelease() {
    if (UIShowHide* area = Area(false)) area->Show(false);
}

void LevelTutorial::HideRelease() {
    if (UIShowHide* area = Area(false)) area->Hide(false);
}

void LevelTutorial::Freeze() {
    _isFrozen = true;
    Time().SetTimeScale(0);
}

void LevelTutorial::Unfreeze() {
    // Guards a time scale set elsewhere: StopTutorial comes through here even when no lesson froze
    // time.
    if (!_isFrozen) return;
    _isFrozen = false;
    Time().SetTimeScale(1);
}

}  // namespace CodeBase
