#pragma once

#include "common/Basics.h"

namespace CodeBase {

class AdvancedButton;
class AttractAttentionAnimationBase;
class IPersistentProgressService;
class IRuntimeProgressService;
class IUIMediator;
class UIShowHide;

/// Opens the daily-rewards window from the menu, or closes it when it is open.
class OpenDailyRewardsButtonClickResponse final : public Component {
public:
    static void Describe(Fields<OpenDailyRewardsButtonClickResponse>&) {}

    void Construct(IUIMediator& uiMediator) { _uiMediator = &uiMediator; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Toggle();

    AdvancedButton* _button = nullptr;
    IUIMediator* _uiMediator = nullptr;
};

/// The badge on the open button, shown and pulsing while a reward waits.
class DailyRewardsIndicatorActivator final : public Component {
public:
    static void Describe(Fields<DailyRewardsIndicatorActivator>&) {}

    void Construct(IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress) {
        _persistentProgress = &persistentProgress;
        _runtimeProgress = &runtimeProgress;
    }

private:
    void WhenCreated() override;
    void WhenStarted() override { Refresh(true); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Claimed(int) { Refresh(false); }
    void Refresh(bool now);

    UIShowHide* _showHide = nullptr;
    AttractAttentionAnimationBase* _attention = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

}  // namespace CodeBase
