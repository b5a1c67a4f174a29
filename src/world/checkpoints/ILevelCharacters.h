#pragma once

#include <optional>

namespace Engine {
class Collider;
class Object;
}  // namespace Engine

namespace CodeBase {

/// The character whose stilt touched a level object, as far as the level needs to know it.
struct StiltOwner {
    bool IsBot = false;  ///< The character's own flag, set on its template.
    bool IsDead = false;
    bool IsRegisteredBot = false;  ///< The level's competition opponent.
};

/// What the level's objects ask of the characters. The character folder answers it, so that checkpoints, the
/// finish and the step helper's sizing do not reach into a character's parts.
class ILevelCharacters {
public:
    virtual ~ILevelCharacters() = default;

    /// The owner when the collider is a stilt's (its parent object carries a stilt); none for any other collider.
    virtual std::optional<StiltOwner> StiltOwnerOf(const Engine::Collider& collider) const = 0;
    /// The registered player's body target; null while there is no player.
    virtual Engine::Object* PlayerBody() const = 0;
};

}  // namespace CodeBase
