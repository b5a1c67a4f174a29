/*
 * Finds the character behind a stilt's collider and copies its bot and death flags into a
 * snapshot, which does not follow later changes.
 */
#include "world/checkpoints/StiltOwners.h"

#include "character/Character.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"

namespace CodeBase {

std::optional<StiltOwner> ReadStiltOwner(const Engine::Collider& collider, const Character* registeredBot) {
    Stilt* stilt = nullptr;
    if (!StiltsCollisionsHelper::GetStiltByCollider(collider, stilt)) return std::nullopt;
    const Character* character = stilt->Self().FindInParent<Character>();
    // A stilt with no character above it counts as no stilt at all.
    if (!character) return std::nullopt;
    // Without a registered bot, IsRegisteredBot is false even for a character whose IsBot is true.
    return StiltOwner{.IsBot = character->IsBot(),
                      .IsDead = character->IsDead(),
                      .IsRegisteredBot = registeredBot && character == registeredBot};
}

}  // namespace CodeBase
