#pragma once

#include "core/RV.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

class IAdsService;

/// A button that pays for its action with a rewarded video: a click plays the video, and the click reaches the
/// owner as `OnUp` only once the video grants its reward. It cannot be pressed while no video is available,
/// unless muted, when the action is free and it behaves as a plain button.
class AdvancedButtonRV final : public AdvancedButton {
public:
    static void Describe(Fields<AdvancedButtonRV>& fields);

    void Construct(IAdsService& adsService) { _adsService = &adsService; }

    void Mute();
    void Unmute();
    bool IsRVMuted() const { return isRVMuted; }

    /// For owners that want the reward apart from the click.
    Event<> OnRVSuccess;

protected:
    void UpImpl() override;
    bool IsInteractiveImpl() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void AvailabilityChanged(bool) { UpdateInteractivityImpl(); }
    void Succeeded();
    void Finished();
    /// A video that could not be shown ends the press as abandoned, so that nothing waits for it.
    void Failed();

    bool isRVMuted = false;
    eRV _rvID = eRV::None;
    /// `OnUp` waits for the reward rather than coming at the click.
    bool _overrideOnUp = true;
    IAdsService* _adsService = nullptr;
    bool _isSuccessFlag = false;  ///< The current video has granted its reward.
    /// From the click to the video's end or failure; the press ends once, however the service reports it.
    bool _isShowing = false;
};

}  // namespace CodeBase
