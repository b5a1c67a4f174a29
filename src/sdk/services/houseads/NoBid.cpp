/*
 * Queues failure callbacks until Tick, which empties the list before calling them, so new requests
 * wait.
 */
#include "sdk/services/houseads/NoBid.h"

#include "engine/scene/World.h"

namespace Halvoro {

NoBid::NoBid(Engine::World& world) { world.At(Engine::Phase::Loads).Add(this, &NoBid::Tick); }

void NoBid::Tick() {
    for (const OnFailure& answer : std::exchange(_answers, {})) {
        if (answer) answer("no bid");
    }
}

}  // namespace Halvoro
