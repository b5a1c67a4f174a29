#pragma once

#include "character/factories/ICharacterLevel.h"
#include "world/checkpoints/ILevelCharacters.h"

namespace CodeBase {

class IGameRegistry;

/// The current level as the character factory sees it, read from the game registry.
class CharacterLevel final : public ICharacterLevel {
public:
    explicit CharacterLevel(IGameRegistry& gameRegistry) : _gameRegistry(gameRegistry) {}

    bool CanHoldPlayer() const override;
    std::optional<SpawnPoints> CheckpointAt(int number) const override;
    std::optional<SpawnPoints> CheckpointByNumber(int numberID) const override;
    Engine::Ref<Character> MainCharacter() const override;
    Engine::Ref<Character> Bot() const override;
    void RegisterMainCharacter(Character& character) override;
    void RegisterBot(Character& character) override;
    void FollowPlayer(Character& character) override;

private:
    IGameRegistry& _gameRegistry;
};

/// The level's characters as checkpoints, the finish and the step helper see them, read from the game registry.
class LevelCharacters final : public ILevelCharacters {
public:
    explicit LevelCharacters(IGameRegistry& gameRegistry) : _gameRegistry(gameRegistry) {}

    std::optional<StiltOwner> StiltOwnerOf(const Engine::Collider& collider) const override;
    Engine::Object* PlayerBody() const override;

private:
    IGameRegistry& _gameRegistry;
};

}  // namespace CodeBase
