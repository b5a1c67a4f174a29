/*
 * Runs a tutorial overlay as one coroutine, started with the component, that polls each frame
 * until the player clicks the button or the bonus becomes active. Run shows or hides the overlay
 * through its canvas group, then fades it out and deactivates the object. Clicked only raises a
 * flag that the loop reads through IsDone, so the fade has a single starting place.
 */
#include "menus/pluslength/PlusLengthButtonTutorialWindowActivator.h"

#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Groups.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

namespace {

constexpr float FadeOutDuration = 0.2f;  ///< Seconds.

}  // namespace

void PlusLengthButtonTutorialWindowActivator::Construct(IConfigsService& configsService,
                                                        IPersistentProgressService& persistentProgress,
                                                        IRuntimeProgressService& runtimeProgress) {
    _config = configsService.GetConfig<RVPlusLengthConfig>();
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
}

void PlusLengthButtonTutorialWindowActivator::WhenCreated() { _canvasGroup = &Get<Engine::CanvasGroup>(); }

void PlusLengthButtonTutorialWindowActivator::WhenDestroyed() {
    // The fade's callbacks hold this component and a raw canvas group pointer, so the tween must
    // not outlive them.
    Tweens().Kill();
    if (_isSubscribed && _plusLengthButton) {
        _plusLengthButton->OnUp.Remove(this, &PlusLengthButtonTutorialWindowActivator::Clicked);
    }
}

Task<> PlusLengthButtonTutorialWindowActivator::Run() {
    const int level = _persistentProgress->PlayerProgress().CurrentLevelNumber.Value();
    // On any level but the first offering one, the overlay is made invisible and inactive before
    // anything is subscribed.
    if (!_config || level != _config->FirstTimeLevel() || !_plusLengthButton) {
        SetShown(false);
        Self().SetActive(false);
        co_return;
    }
    _plusLengthButton->OnUp.Add(this, &PlusLengthButtonTutorialWindowActivator::Clicked);
    _isSubscribed = true;
    while (!IsDone()) {
        // Polled every frame, because the button can hide and the length tutorial can open or end
        // while this waits.
        SetShown(CanShow());
        co_await Engine::NextFrame();
    }
    Tweens().Kill();
    // Pointers are released before the fade, so the overlay doesn't swallow clicks during its last
    // 0.2 seconds.
    _canvasGroup->BlocksPointers = false;
    Engine::CanvasGroup* group = _canvasGroup;
    Tweens()
        .To([group] { return group->Alpha; }, [group](float alpha) { group->Alpha = alpha; }, 0.0f, FadeOutDuration)
        .OnComplete([this] { Self().SetActive(false); });
}

bool PlusLengthButtonTutorialWindowActivator::IsDone() const {
    // Taken in the offer's window as well as here: the hand would otherwise point at a button that has gone.
    return _isClicked || _runtimeProgress->PlayerProgress().IsRVPlusLengthActive.Value();
}

bool PlusLengthButtonTutorialWindowActivator::CanShow() const {
    return _plusLengthButton && _plusLengthButton->Self().IsActive() &&
           !_runtimeProgress->PlayerProgress().IsLengthUpgradeTutorialActive.Value();
}

void PlusLengthButtonTutorialWindowActivator::SetShown(bool isShown) {
    _canvasGroup->Alpha = isShown ? 1.0f : 0.0f;
    _canvasGroup->BlocksPointers = isShown;
}

void PlusLengthButtonTutorialWindowActivator::Clicked() {
    // Clearing the flag while testing it makes the removal happen once; WhenDestroyed then finds
    // nothing left to remove.
    if (!std::exchange(_isSubscribed, false)) return;
    _plusLengthButton->OnUp.Remove(this, &PlusLengthButtonTutorialWindowActivator::Clicked);
    _isClicked = true;
}

}  // namespace CodeBase
