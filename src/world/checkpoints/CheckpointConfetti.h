#pragma once

#include <vector>

#include "common/Basics.h"

namespace CodeBase {

class IEffectsPlayer;

/// Fires directional confetti from a checkpoint's corners.
class CheckpointConfetti final : public Component {
public:
    static void Describe(Fields<CheckpointConfetti>& fields) { fields("_corners", &CheckpointConfetti::_corners); }

    void Construct(IEffectsPlayer& effectsPlayer) { _effectsPlayer = &effectsPlayer; }

    /// One effect at each corner, in order.
    void Play();

private:
    std::vector<Ref<Object>> _corners;
    IEffectsPlayer* _effectsPlayer = nullptr;
};

}  // namespace CodeBase
