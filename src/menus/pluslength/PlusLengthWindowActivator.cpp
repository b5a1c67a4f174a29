/*
 * Waits for the configured delay once the component starts, then opens the RVPlusLength window if
 * ShouldOpen agrees. The check is made a single time per start, against the level, the bonus flag
 * and the last level recorded by the window itself.
 */
#include "menus/pluslength/PlusLengthWindowActivator.h"

#include "core/UIWindows.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "ui/IUIMediator.h"

namespace CodeBase {

void PlusLengthWindowActivator::Construct(IPersistentProgressService& persistentProgress,
                                          IConfigsService& configsService, IUIMediator& uiMediator,
                                          IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _config = configsService.GetConfig<RVPlusLengthConfig>();
    _uiMediator = &uiMediator;
    _runtimeProgress = &runtimeProgress;
}

Task<> PlusLengthWindowActivator::OpenLater() {
    if (!_config) co_return;
    // Conditions are tested after the wait, so a bonus taken during the delay still cancels the
    // window.
    co_await Engine::Seconds(_config->OpenPopupWindowDelay);
    if (ShouldOpen()) _uiMediator->OpenWindow(eUIWindows::RVPlusLength, false, false);
}

bool PlusLengthWindowActivator::ShouldOpen() {
    const PlayerRuntimeProgress& runtime = _runtimeProgress->PlayerProgress();
    const int level = _persistentProgress->PlayerProgress().CurrentLevelNumber.Value();
    // Taken already, through the button: the window would only offer it a second time.
    if (runtime.IsRVPlusLengthActive.Value()) return false;
    if (runtime.RVPlusLengthLastPopupLevel.Value() == level) return false;
    // The config is dereferenced unchecked here, relying on OpenLater having returned early when
    // there is none.
    return _config->IsPopupWindowNeedToBeShown(level) && !_uiMediator->IsOpen(eUIWindows::ShopSkins);
}

}  // namespace CodeBase
