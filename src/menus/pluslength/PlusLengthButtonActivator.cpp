/*
 * Shows or hides its own object, a button offering a length bonus, by asking ShouldBeShown again
 * whenever something relevant happens. The triggers are the component's start, a click, a change
 * of the bonus flag and the closing of the RVPlusLength window, and each leads to
 * UpdateVisibility. The config, the saved level number and the runtime progress decide the answer.
 * Construct has to run before WhenCreated, which already uses the services it stores.
 */
#include "menus/pluslength/PlusLengthButtonActivator.h"

#include "common/rendering/TweenExtensions.h"
#include "core/UIWindows.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "ui/IUIMediator.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {

namespace {

constexpr float PopupDuration = 0.35f;  ///< Seconds.
constexpr float PopupScale = 1.1f;

}  // namespace

void PlusLengthButtonActivator::Construct(IConfigsService& configsService,
                                          IPersistentProgressService& persistentProgress,
                                          IRuntimeProgressService& runtimeProgress, IUIMediator& uiMediator) {
    _config = configsService.GetConfig<RVPlusLengthConfig>();
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _uiMediator = &uiMediator;
}

// The button hides itself, so it listens from the start to the end rather than while it is enabled.
void PlusLengthButtonActivator::WhenCreated() {
    _plusLengthButton = &Get<AdvancedButtonRV>();
    _plusLengthButton->OnUp.Add(this, &PlusLengthButtonActivator::Clicked);
    _runtimeProgress->PlayerProgress().IsRVPlusLengthActive.OnChanged.Add(this,
                                                                          &PlusLengthButtonActivator::BonusChanged);
    _uiMediator->OnWindowClosed.Add(this, &PlusLengthButtonActivator::WindowClosed);
}

void PlusLengthButtonActivator::WhenStarted() {
    UpdateVisibility();
    // UpdateVisibility sets the look only when it shows the button, so this call covers a button
    // that starts hidden.
    UpdateVideoState();
}

void PlusLengthButtonActivator::WhenDestroyed() {
    _plusLengthButton->OnUp.Remove(this, &PlusLengthButtonActivator::Clicked);
    _runtimeProgress->PlayerProgress().IsRVPlusLengthActive.OnChanged.Remove(this,
                                                                             &PlusLengthButtonActivator::BonusChanged);
    _uiMediator->OnWindowClosed.Remove(this, &PlusLengthButtonActivator::WindowClosed);
    Tweens().Kill();
}

void PlusLengthButtonActivator::WindowClosed(UIWindow& window) {
    if (window.ID() == eUIWindows::RVPlusLength) UpdateVisibility();
}

bool PlusLengthButtonActivator::ShouldBeShown() {
    const PlayerRuntimeProgress& runtime = _runtimeProgress->PlayerProgress();
    // A missing config counts as no offer, and the early return protects the dereferences below.
    if (!_config || runtime.IsRVPlusLengthActive.Value()) return false;
    const int level = _persistentProgress->PlayerProgress().CurrentLevelNumber.Value();
    const bool isOffered = level >= _config->FirstTimeLevel();
    // On a level with a popup, the window must have recorded this level first. On popup level 5
    // with 4 recorded the button stays hidden; the window writes 5 when it starts, and the button
    // can appear once that window is no longer open.
    if (_considerPopup && _config->IsPopupWindowNeedToBeShown(level)) {
        return runtime.RVPlusLengthLastPopupLevel.Value() == level && isOffered &&
               !_uiMediator->IsOpen(eUIWindows::RVPlusLength);
    }
    return isOffered;
}

void PlusLengthButtonActivator::UpdateVisibility() {
    if (!ShouldBeShown()) {
        Self().SetActive(false);
        return;
    }
    Self().SetActive(true);
    // The button's look missed whatever changed while it was hidden.
    UpdateVideoState();
    Tweens().Kill();
    // The scale is zeroed after the kill, since a popup animation still running would go on
    // writing its own scale. An already visible button also pops in anew here.
    Self().SetLocalScale(Vec3(0));
    TweenExtensions::DOPopupAnimation(Self(), PopupDuration, PopupScale, 0).SetId(*this);
}

void PlusLengthButtonActivator::UpdateVideoState() {
    // With FirstTimeLevel at 3, level 3 mutes the button and hides the icon, while level 4 unmutes
    // it and shows the icon.
    const bool isFree =
        _config && _persistentProgress->PlayerProgress().CurrentLevelNumber.Value() == _config->FirstTimeLevel();
    if (isFree) {
        _plusLengthButton->Mute();
    } else {
        _plusLengthButton->Unmute();
    }
    if (_RVIcon) _RVIcon->SetActive(!isFree);
}

}  // namespace CodeBase
