/*
 * Answers questions about the current level by reading the game registry at each call, so no
 * character or checkpoint is remembered here between levels. CharacterLevel gives the character
 * factory its spawn points, passes new characters on to the registry and ties camera and step
 * helper to the player. LevelCharacters tells the world's objects who owns a stilt and which
 * object is the player's body.
 */
#include "app/services/LevelAdapters.h"

#include "character/Character.h"
#include "core/registry/IGameRegistry.h"
#include "world/camera/CameraRigSetup.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/checkpoints/StiltOwners.h"
#include "world/stephelper/StepHelper.h"

namespace CodeBase {

namespace {

SpawnPoints SpawnPointsOf(const Checkpoint& checkpoint) {
    return {checkpoint.StiltPositionL(), checkpoint.StiltPositionR()};
}

}  // namespace

bool CharacterLevel::CanHoldPlayer() const {
    return _gameRegistry.CheckpointsRegistry() && _gameRegistry.CameraRigSetup() && _gameRegistry.StepHelper();
}

std::optional<SpawnPoints> CharacterLevel::CheckpointAt(int number) const {
    const Engine::Ref<CheckpointsRegistry> checkpoints = _gameRegistry.CheckpointsRegistry();
    // An empty registry is ruled out before GetSafe, which needs at least one checkpoint to return
    // a reference.
    if (!checkpoints || checkpoints->Count() == 0) return std::nullopt;
    return SpawnPointsOf(checkpoints->GetSafe(number));
}

std::optional<SpawnPoints> CharacterLevel::CheckpointByNumber(int numberID) const {
    const Engine::Ref<CheckpointsRegistry> checkpoints = _gameRegistry.CheckpointsRegistry();
    if (!checkpoints) return std::nullopt;
    for (const Engine::Ref<Checkpoint>& checkpoint : checkpoints->Checkpoints()) {
        // Matches the checkpoint's own number rather than its place in the list; null entries are
        // passed over and the first match wins.
        if (checkpoint && checkpoint->NumberID() == numberID) return SpawnPointsOf(*checkpoint);
    }
    return std::nullopt;
}

Engine::Ref<Character> CharacterLevel::MainCharacter() const { return _gameRegistry.MainCharacter(); }

Engine::Ref<Character> CharacterLevel::Bot() const { return _gameRegistry.Bot(); }

void CharacterLevel::RegisterMainCharacter(Character& character) { _gameRegistry.RegisterMainCharacter(&character); }

void CharacterLevel::RegisterBot(Character& character) { _gameRegistry.RegisterBot(&character); }

void CharacterLevel::FollowPlayer(Character& character) {
    // Camera and step helper are tied separately, so a level that has just one of them still gets
    // that one.
    if (const Engine::Ref<CameraRigSetup> rig = _gameRegistry.CameraRigSetup()) {
        rig->Setup(character.TargetL(), character.TargetR(), character.TargetBody());
    }
    if (const Engine::Ref<StepHelper> helper = _gameRegistry.StepHelper()) helper->Bind(character);
}

std::optional<StiltOwner> LevelCharacters::StiltOwnerOf(const Engine::Collider& collider) const {
    return ReadStiltOwner(collider, _gameRegistry.Bot().Get());
}

Engine::Object* LevelCharacters::PlayerBody() const {
    const Engine::Ref<Character> player = _gameRegistry.MainCharacter();
    return player ? &player->TargetBody() : nullptr;
}

}  // namespace CodeBase
