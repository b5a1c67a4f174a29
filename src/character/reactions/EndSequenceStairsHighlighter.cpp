/*
 * Listens for stairs that the character enters and blinks one when no remembered stair lies
 * further along x. The remembered list also stops a stair from being handled twice, and it grows
 * only while the end sequence state is active.
 */
#include "character/reactions/EndSequenceStairsHighlighter.h"

#include <algorithm>

#include "character/collisions/CharacterCollisionsDetector.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"

namespace CodeBase {

void EndSequenceStairsHighlighter::WhenCreated() { _collisionsDetector = &Get<CharacterCollisionsDetector>(); }

void EndSequenceStairsHighlighter::WhenEnabled() {
    _collisionsDetector->OnEnterStair.Add(this, &EndSequenceStairsHighlighter::StairEntered);
}

void EndSequenceStairsHighlighter::WhenDisabled() {
    _collisionsDetector->OnEnterStair.Remove(this, &EndSequenceStairsHighlighter::StairEntered);
}

void EndSequenceStairsHighlighter::StairEntered(IEndSequenceStair& stair) {
    if (!_gameStateMachine->IsActiveExactly<EndSequenceGameState>()) return;
    const auto same = [&stair](const Ref<IEndSequenceStair>& known) { return known == &stair; };
    if (std::ranges::any_of(_highlightedStairsCache, same)) return;
    const float x = stair.StairObject().Position().x;
    const auto isFurther = [x](const Ref<IEndSequenceStair>& known) {
        // A remembered stair may be gone by now; its empty reference is skipped instead of being
        // asked for a position.
        return known && known->StairObject().Position().x > x;
    };
    // Stairs entered at x 10, 14 and 12 blink at 10 and 14; the one at 12 is remembered without a
    // blink.
    if (std::ranges::none_of(_highlightedStairsCache, isFurther)) stair.Blink();
    _highlightedStairsCache.emplace_back(&stair);
}

}  // namespace CodeBase
