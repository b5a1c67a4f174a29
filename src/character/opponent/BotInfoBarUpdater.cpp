/*
 * Keeps a flag image and a name label in step with the current opponent in the runtime progress,
 * subscribing while enabled and filling them once at start.
 */
#include "character/opponent/BotInfoBarUpdater.h"

#include "core/progress/RuntimeProgress.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

void BotInfoBarUpdater::WhenEnabled() {
    _runtimeProgressService->PlayerProgress().CurrentOpponentData.OnChanged.Add(this, &BotInfoBarUpdater::UpdateAll);
}

void BotInfoBarUpdater::WhenDisabled() {
    _runtimeProgressService->PlayerProgress().CurrentOpponentData.OnChanged.Remove(this, &BotInfoBarUpdater::UpdateAll);
}

// Shows the opponent that is already set, without waiting for a change.
void BotInfoBarUpdater::WhenStarted() {
    UpdateAll(_runtimeProgressService->PlayerProgress().CurrentOpponentData.Value());
}

void BotInfoBarUpdater::UpdateAll(const std::shared_ptr<BotRuntimeData>& opponent) {
    // Refused before either widget is touched, so the bar keeps its earlier content.
    if (!opponent) throw Engine::Error("the opponent's bar has no opponent to show");
    if (_flag) _flag->SetSprite(opponent->Flag);
    if (_text) _text->SetText(opponent->Name);
}

}  // namespace CodeBase
