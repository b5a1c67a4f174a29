/*
 * Writes sprint distances into labels and switches one piece of UI with the game state. Each text
 * updater captures its label's text when enabled, writes the distance at start and then rewrites
 * it every frame unless its flag is set. The visibility updater has no frame work: it reacts to
 * the state machine's OnEnter while it is enabled.
 */
#include "menus/hud/SprintModeTexts.h"

#include "common/text/StringExtensions.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/Label.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

void DistanceText::Keep(Engine::Label& label) {
    _label = &label;
    _initialText = label.Text();
}

void DistanceText::Show(float metres) const {
    // Rounded to text first, so the label needs only a plain placeholder: 12.34 in "{0} m" gives
    // "12.3 m", while a text without a placeholder is replaced by "12.3".
    const std::string value = Engine::Format("{0:F1}", metres);
    _label->SetText(StringExtensions::HasPlaceholder(_initialText) ? Engine::Format(_initialText, value) : value);
}

void CurrentDistanceTextUpdater::WhenEnabled() { _text.Keep(Get<Engine::Label>()); }

void CurrentDistanceTextUpdater::EveryFrame() {
    if (!_onlyOnStart) Show();
}

void CurrentDistanceTextUpdater::Show() const {
    _text.Show(_runtimeProgressService->PlayerProgress().CurrentSprintDistance.Value());
}

void BestDistanceTextUpdater::WhenEnabled() { _text.Keep(Get<Engine::Label>()); }

void BestDistanceTextUpdater::EveryFrame() {
    if (!_updateOnce) Show();
}

void BestDistanceTextUpdater::Show() const {
    _text.Show(_persistentProgressService->PlayerProgress().BestSprintDistance.Value());
}

void SprintModeUIVisibilityUpdater::WhenCreated() { _uiShowHide = &Get<UIShowHide>(); }

void SprintModeUIVisibilityUpdater::WhenEnabled() {
    _gameStateMachine->OnEnter.Add(this, &SprintModeUIVisibilityUpdater::StateEntered);
}

void SprintModeUIVisibilityUpdater::WhenDisabled() {
    _gameStateMachine->OnEnter.Remove(this, &SprintModeUIVisibilityUpdater::StateEntered);
}

void SprintModeUIVisibilityUpdater::StateEntered(IExitableGameState& /*state*/) {
    // Raised before the state's entry, with the machine already on it.
    if (_gameStateMachine->IsActiveExactly<SprintModeWaitingToPlayState>()) {
        _uiShowHide->Show(false);
    } else {
        // Every other state hides it, so leaving the wait by whatever route needs no case of its
        // own.
        _uiShowHide->Hide(false);
    }
}

}  // namespace CodeBase
