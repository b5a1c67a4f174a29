#pragma once

#include "common/Basics.h"

namespace CodeBase {

/// Removes an effect's object a fixed time after it starts, for effects whose parts do not end by themselves.
class EffectDestroyer final : public Component {
public:
    static void Describe(Fields<EffectDestroyer>& fields) { fields("delay", &EffectDestroyer::_delay); }

private:
    void EveryFrame() override;

    float _delay = 2;  ///< Seconds of game time, so that an effect does not age while the game stands still.
    float _age = 0;
};

}  // namespace CodeBase
