#pragma once

#include "character/stepping/StiltsTargetsMover.h"
#include "common/Basics.h"

namespace CodeBase {

class Character;
class IExitableGameState;
class IGameRegistry;
class IGameStateMachine;
class IInputService;
class IUIMediator;
class UIShowHide;
class UILevel1Window;

/// What the three level tutorials share: they wait for the run to start, open the lesson window, play their lessons
/// once and close it. They watch the player's steps and never drive them. A freeze stops game time until the player
/// lets go; whatever ends the tutorial early (a change of state, its object going) ends the freeze too.
class LevelTutorial : public Component {
protected:
    void Bind(IGameRegistry& gameRegistry, IUIMediator& uiMediator, IGameStateMachine& gameStateMachine,
              IInputService* inputService);

    /// The lessons between opening and closing the window.
    virtual Task<> Lessons() = 0;
    /// Once the player exists and the run has started, before the window opens.
    virtual void StartWatching(Character&) {}
    /// When the tutorial ends, however it ends; possibly more than once.
    virtual void StopWatching() {}

    /// Null while the level has no player.
    Character* Player() const;
    /// `Idle` while there is no player.
    eTargetsMovementState StepState() const;
    float MovingFootX() const;
    float SupportFootX() const;
    float FrontFootX() const;
    float MaxStepDistance() const;
    bool IsPressed() const;
    /// 0 < moving foot x - anchor x <= 0.3; false without an anchor.
    bool IsNearAnchor(const Object* anchor) const;

    void ShowHold();
    void HideHold();
    void ShowRelease();
    void HideRelease();
    void Freeze();
    /// Time runs again, at exactly 1; nothing unless this tutorial stopped it.
    void Unfreeze();

private:
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    Task<> Run();
    void StateEntered(IExitableGameState&);
    void StopTutorial();
    UIShowHide* Area(bool isHold) const;

    IGameRegistry* _gameRegistry = nullptr;
    IUIMediator* _uiMediator = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IInputService* _inputService = nullptr;
    Ref<UILevel1Window> _window;
    Task<> _sequence;
    bool _isListening = false;
    bool _isFrozen = false;
};

}  // namespace CodeBase
