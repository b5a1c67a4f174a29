#pragma once

#include <vector>

#include "common/Basics.h"

namespace CodeBase {

class CharacterCollisionsDetector;
class IEndSequenceStair;
class IGameStateMachine;

/// Blinks each stair of the end sequence that the character reaches further than any stair before it, once.
class EndSequenceStairsHighlighter final : public Component {
public:
    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void StairEntered(IEndSequenceStair& stair);

    IGameStateMachine* _gameStateMachine = nullptr;
    CharacterCollisionsDetector* _collisionsDetector = nullptr;
    std::vector<Ref<IEndSequenceStair>> _highlightedStairsCache;  ///< Every stair reached in the end sequence.
};

}  // namespace CodeBase
