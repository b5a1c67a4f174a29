/*
 * Adds up game time each frame and destroys its own object once the delay is reached.
 */
#include "world/feedback/EffectDestroyer.h"

namespace CodeBase {

void EffectDestroyer::EveryFrame() {
    _age += Time().Delta();
    if (_age >= _delay) Self().Destroy();
}

}  // namespace CodeBase
