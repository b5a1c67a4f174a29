#pragma once

#include <optional>

#include "world/checkpoints/ILevelCharacters.h"

namespace CodeBase {

class Character;

/// The stilt rule of the level's detectors, for whoever answers `ILevelCharacters`: a collider is a stilt's when
/// its parent object carries a stilt, and the stilt's character is the first above it.
std::optional<StiltOwner> ReadStiltOwner(const Engine::Collider& collider, const Character* registeredBot);

}  // namespace CodeBase
