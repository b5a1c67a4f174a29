#pragma once

#include "common/Basics.h"
#include "ui/buttons/BaseButton.h"

namespace CodeBase {

class IGameStateMachine;
class IUIMediator;

/// Starts the level as the finger goes down on the button, not when it is lifted.
class MainMenuPlayButton final : public Component {
public:
    static void Describe(Fields<MainMenuPlayButton>&) {}

    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

private:
    void WhenCreated() override { _button = Get<BaseButton>(); }
    void WhenEnabled() override { _button->OnDown.Add(this, &MainMenuPlayButton::Play); }
    void WhenDisabled() override { _button->OnDown.Remove(this, &MainMenuPlayButton::Play); }
    void Play();

    IGameStateMachine* _gameStateMachine = nullptr;
    Ref<BaseButton> _button;
};

}  // namespace CodeBase
