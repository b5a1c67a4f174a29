#pragma once

#include "common/Basics.h"
#include "menus/levelend/UIMenuRewardButtonsAdapter.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

class AdvancedButton;
class IGameStateMachine;
class UIMenuRewardButtonsAdapter;

/// The Completed window's continue button, shown once the next-skin fill has run: on to the next level.
class CompletedMenuContinueButtonClicker final : public Component {
public:
    static void Describe(Fields<CompletedMenuContinueButtonClicker>&) {}

    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Continue();

    IGameStateMachine* _gameStateMachine = nullptr;
    Ref<AdvancedButton> _button;
};

/// The Failed window's restart: plays the level again at once and pays nothing. It goes dead once a payout has
/// begun, and switches the payout off when it is used, so that the level is restarted once.
class FailedMenuRestartButton final : public Component {
public:
    static void Describe(Fields<FailedMenuRestartButton>&) {}

    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Restart();
    void PayoutBegan();

    IGameStateMachine* _gameStateMachine = nullptr;
    Ref<AdvancedButton> _button;
    Ref<UIMenuRewardButtonsAdapter> _payout;  ///< The window's, when it has one.
};

}  // namespace CodeBase
