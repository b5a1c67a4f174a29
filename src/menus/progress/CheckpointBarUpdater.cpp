/*
 * Feeds a progress bar from the level's checkpoints and the distance run. At start it turns
 * checkpoint positions into markers between 0 and 1 and shows the bar; afterwards it passes the
 * covered share of the way to the facade each frame, but only in the two sprint states.
 */
#include "menus/progress/CheckpointBarUpdater.h"

#include "common/math/MathExtensions.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "menus/progress/GameProgressBar.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"

namespace CodeBase {

void CheckpointBarUpdater::Construct(IGameRegistry& gameRegistry, IGameStateMachine& gameStateMachine,
                                     IRuntimeProgressService& runtimeProgressService) {
    _gameRegistry = &gameRegistry;
    _gameStateMachine = &gameStateMachine;
    _runtimeProgressService = &runtimeProgressService;
}

void CheckpointBarUpdater::WhenCreated() { _facade = &Get<GameProgressBarFacade>(); }

std::vector<MarkerInfo> CheckpointBarUpdater::Markers(const std::vector<float>& leftMostPositions) {
    std::vector<MarkerInfo> markers;
    if (leftMostPositions.empty()) return markers;
    // The ends of the list serve as the ends of the range, so positions must come in order along
    // the track. For 10, 25 and 40 the markers land at 0, 0.5 and 1.
    const float first = leftMostPositions.front(), last = leftMostPositions.back();
    for (const float position : leftMostPositions) {
        // An empty range would put every marker at an undefined place.
        markers.emplace_back(0, first == last ? 0 : MathExtensions::Remap(position, first, last, 0, 1));
    }
    return markers;
}

void CheckpointBarUpdater::WhenStarted() {
    std::vector<float> positions;
    if (const Ref<CheckpointsRegistry> registry = _gameRegistry->CheckpointsRegistry()) {
        for (const Ref<Checkpoint>& checkpoint : registry->Checkpoints())
            positions.push_back(checkpoint->LeftMostPosition());
    }
    // Without a registry the list is empty, and the bar is still shown, just without markers.
    _facade->BuildAndShow(Markers(positions));
}

void CheckpointBarUpdater::EveryFrame() {
    // In other states the bar keeps the last value it was given.
    if (!_gameStateMachine->IsActiveExactly<SprintModeWaitingToPlayState>() &&
        !_gameStateMachine->IsActiveExactly<SprintModePlayingState>()) {
        return;
    }
    const Ref<CheckpointsRegistry> registry = _gameRegistry->CheckpointsRegistry();
    if (!registry || registry->Count() == 0) return;
    const float end = registry->Checkpoints().back()->Position();
    // A distance of 30 with the last checkpoint at 120 gives 0.25. Running past the end gives more
    // than 1, which the filler clamps when drawing.
    _facade->Fill(_runtimeProgressService->PlayerProgress().CurrentSprintDistance.Value() / end);
}

}  // namespace CodeBase
