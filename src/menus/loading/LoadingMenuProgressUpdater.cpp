/*
 * Follows the share of loading done by easing a fill value kept between frames and writing it to
 * the bar with the current message.
 */
#include "menus/loading/LoadingMenuProgressUpdater.h"

#include <algorithm>

#include "core/progress/RuntimeProgress.h"

namespace CodeBase {

void LoadingMenuProgressUpdater::WhenCreated() {
    _progressBar = Get<AdvancedProgressBar>();
    _text = GetInChildren<Engine::Label>();
    // Starts from the bar's own fill, so the first frame doesn't jump.
    _fill = _progressBar->CurrentFill01();
}

void LoadingMenuProgressUpdater::EveryFrame() {
    // Made by the boot; until then there is nothing to follow.
    const GameLoadingProgress* loading = _runtimeProgressService->PlayerProgress().GameLoadingProgress.get();
    if (!loading) return;
    // With a smoothness of 15, a frame of 0.02 s gives a share of 0.3, so a gap of 0.5 shrinks to
    // 0.35.
    const float share = std::clamp(Engine::Time().Delta() * _smoothness, 0.0f, 1.0f);
    _fill += (loading->Progress01 - _fill) * share;
    _progressBar->SetFillNow(_fill);
    _text->SetText(loading->CurrentMessage);
}

}  // namespace CodeBase
