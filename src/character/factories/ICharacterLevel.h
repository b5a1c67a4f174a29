#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace CodeBase {

class Character;

/// Where a checkpoint stands a character: its two stilt spawn points in the world.
struct SpawnPoints {
    Engine::Vec3 Left;
    Engine::Vec3 Right;
};

/// The current level as the character factory uses it: its checkpoints, the characters registered in it, and the
/// camera rig and step helper that follow the player.
class ICharacterLevel {
public:
    virtual ~ICharacterLevel() = default;

    /// True once the checkpoints, the camera rig and the step helper are all registered and alive.
    virtual bool CanHoldPlayer() const = 0;
    /// The checkpoint at list index clamp(number - 1, 0, count - 1); empty without checkpoints.
    virtual std::optional<SpawnPoints> CheckpointAt(int number) const = 0;
    /// The first checkpoint whose own number is `numberID`; empty when none is.
    virtual std::optional<SpawnPoints> CheckpointByNumber(int numberID) const = 0;

    virtual Engine::Ref<Character> MainCharacter() const = 0;
    virtual Engine::Ref<Character> Bot() const = 0;
    virtual void RegisterMainCharacter(Character& character) = 0;
    virtual void RegisterBot(Character& character) = 0;
    /// Frames the player's feet and body with the camera rig, and binds the step helper's landing line to it.
    virtual void FollowPlayer(Character& character) = 0;
};

}  // namespace CodeBase
