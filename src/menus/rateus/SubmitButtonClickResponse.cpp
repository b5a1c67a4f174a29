/*
 * Handles the submit button of the rating window. Each frame the button is enabled or disabled
 * from the rating held by StarsUpdater, and a press sends the player either to the store link or
 * to the thanks stage, then records the submission in the saved analytics. The stars, the stage
 * switcher and the window are looked up in the surrounding hierarchy on creation.
 */
#include "menus/rateus/SubmitButtonClickResponse.h"

#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/save/PersistentProgressService.h"
#include "engine/platform/Links.h"
#include "menus/rateus/StagesSwitcher.h"
#include "menus/rateus/StarsUpdater.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {

namespace {
constexpr int LowestStoreRating = 4;
}

void SubmitButtonClickResponse::Construct(IPersistentProgressService& persistentProgressService,
                                          IConfigsService& configsService, Engine::Links& links) {
    _persistentProgressService = &persistentProgressService;
    _rateUsConfig = configsService.GetConfig<RateUsConfig>();
    _links = &links;
}

void SubmitButtonClickResponse::WhenCreated() {
    // The stars are looked for below the button's parent, not below the button itself.
    if (Object* parent = Self().Parent()) _starsUpdater = parent->FindInChildren<StarsUpdater>();
    _stagesSwitcher = Self().FindInParent<StagesSwitcher>();
    _button = Get<AdvancedButton>();
    _window = Self().FindInParent<UIWindow>();
}

void SubmitButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &SubmitButtonClickResponse::Submit); }
void SubmitButtonClickResponse::WhenDisabled() {
    if (_button) _button->OnUp.Remove(this, &SubmitButtonClickResponse::Submit);
}

// Polling picks up a new rating without an event from the stars, and turns the button off in the
// frame after a submission.
void SubmitButtonClickResponse::EveryFrame() { _button->interactable(!_isSubmitted && _starsUpdater->Rate() > 0); }

void SubmitButtonClickResponse::Submit() {
    // A second press while the window closes would send the player to the store twice.
    if (std::exchange(_isSubmitted, true)) return;
    // A rating of 4 opens the store and closes the window at once; a 3 shows the thanks, and the
    // window closes from the callback once they have played.
    if (_starsUpdater->Rate() < LowestStoreRating) {
        _stagesSwitcher->ToThanksStage([this] { CloseWindow(); });
    } else {
        _links->Open(_rateUsConfig->GooglePlayLink);
        CloseWindow();
    }
    AnalyticsData& analytics = _persistentProgressService->Analytics();
    // Recorded for both outcomes and saved right away, without waiting for the thanks to finish.
    analytics.RateUsSubmited = true;
    _persistentProgressService->SaveAnalytics();
}

void SubmitButtonClickResponse::CloseWindow() {
    if (_window) _window->Close(false, true);
}

}  // namespace CodeBase
