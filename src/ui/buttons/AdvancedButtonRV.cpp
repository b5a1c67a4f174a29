/*
 * Puts a rewarded video between a completed click and the button's events. UpImpl opens the press
 * with _isShowing, Succeeded marks the reward, and Finished or Failed closes the press. Muting
 * skips all of this, and a change of muting or, while enabled, of video availability announces the
 * interactivity again.
 */
#include "ui/buttons/AdvancedButtonRV.h"

#include "core/ads/IAdsService.h"

namespace CodeBase {

void AdvancedButtonRV::Describe(Fields<AdvancedButtonRV>& fields) {
    fields.Include<AdvancedButton>()("isRVMuted", &AdvancedButtonRV::isRVMuted)("_rvID", &AdvancedButtonRV::_rvID)(
        "_overrideOnUp", &AdvancedButtonRV::_overrideOnUp);
}

void AdvancedButtonRV::Mute() {
    isRVMuted = true;
    UpdateInteractivityImpl();
}

void AdvancedButtonRV::Unmute() {
    isRVMuted = false;
    UpdateInteractivityImpl();
}

bool AdvancedButtonRV::IsInteractiveImpl() {
    // Muting lifts only the need for a video; the button's own switch still counts.
    if (isRVMuted) return _isInteractive;
    return _isInteractive && _adsService->IsRVAvailable();
}

void AdvancedButtonRV::WhenEnabled() {
    _adsService->OnRVAvailabilityChanged.Add(this, &AdvancedButtonRV::AvailabilityChanged);
}

void AdvancedButtonRV::WhenDisabled() {
    _adsService->OnRVAvailabilityChanged.Remove(this, &AdvancedButtonRV::AvailabilityChanged);
}

void AdvancedButtonRV::UpImpl() {
    if (isRVMuted) {
        AdvancedButton::UpImpl();
        return;
    }
    // Without the override the click is reported here, before the video is requested, and
    // Succeeded does not report it again.
    if (!_overrideOnUp) OnUp();
    // A flag left over from a video whose end never came must not pass this one off as rewarded.
    _isSuccessFlag = false;
    _isShowing = true;
    // The callbacks hold a reference, so that a button destroyed while its video plays is left alone.
    const auto guarded = [self = Ref<AdvancedButtonRV>(this)](void (AdvancedButtonRV::*step)()) {
        return [self, step] {
            if (self) (self.Get()->*step)();
        };
    };
    _adsService->ShowRewardVideo(_rvID, guarded(&AdvancedButtonRV::Succeeded), {}, guarded(&AdvancedButtonRV::Finished),
                                 guarded(&AdvancedButtonRV::Failed));
}

void AdvancedButtonRV::Succeeded() {
    // A reward reported after the press has closed is dropped.
    if (!_isShowing) return;
    _isSuccessFlag = true;
    OnRVSuccess();
    Log::Info("XXX OnRV Success Callback");
    if (_overrideOnUp) OnUp();
}

void AdvancedButtonRV::Finished() {
    Log::Info("XXX OnRV Finished Callback");
    // The exchange closes the press and tells whether it was open, so Failed followed by Finished
    // raises OnFailedUp once. After a reward nothing more is raised here, as Succeeded has already
    // announced it.
    if (!std::exchange(_isShowing, false)) return;
    if (!_isSuccessFlag) FailedUpImpl();
    _isSuccessFlag = false;
}

void AdvancedButtonRV::Failed() {
    if (!std::exchange(_isShowing, false)) return;
    _isSuccessFlag = false;
    FailedUpImpl();
}

}  // namespace CodeBase
