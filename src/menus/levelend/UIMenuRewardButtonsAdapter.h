#pragma once

#include "common/Basics.h"
#include "menus/multipliers/MultipliersBarFacade.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {

class AdvancedButton;
class AdvancedButtonRV;
class MultipliersBarFacade;

/// The two ways a level-end window pays: the claim, at the multiplier under the arrow, and no thanks, at 1. A
/// window pays once: the first payout, or an exit through another button, switches both off for good.
class UIMenuRewardButtonsAdapter final : public Component {
public:
    static void Describe(Fields<UIMenuRewardButtonsAdapter>& fields) {
        fields("_normalButton", &UIMenuRewardButtonsAdapter::_normalButton)(
            "_multipliersButton", &UIMenuRewardButtonsAdapter::_multipliersButton);
    }

    /// Raised once, when either button pays.
    Event<> OnClicked;

    /// 1 without a live bar or after no thanks; otherwise the multiplier under the arrow, frozen once claimed.
    float CalculateMultiplier() const;
    /// Pays at the section under the arrow, as if claimed.
    void DoReward();
    /// Switches both buttons off without paying, for a window that is being left another way.
    void DeactivateButtons();
    /// A payout or an exit has begun.
    bool IsDone() const { return _isDone; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void MultipliersButton_OnDown();
    void MultipliersButton_OnFailedUp();
    void MultipliersButton_OnUp();
    void NormalButton_OnUp();
    void Pay();
    bool IsBarLive() const;

    Ref<AdvancedButton> _normalButton;
    Ref<AdvancedButtonRV> _multipliersButton;
    Ref<MultipliersBarFacade> _multipliersBar;
    bool _normalButtonClicked = false;
    bool _multipliersButtonClicked = false;
    bool _isMultipliersBarNull = true;
    bool _isDone = false;
};

}  // namespace CodeBase
