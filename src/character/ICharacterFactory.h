#pragma once

#include <memory>

#include "core/ShopItem.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class Container;
}

namespace CodeBase {

class Character;
struct BotRuntimeData;

/// Builds the player and the competition opponent at a checkpoint, and registers each as it is made.
class ICharacterFactory {
public:
    virtual ~ICharacterFactory() = default;

    /// The level scene's container, which injects what the factory makes.
    virtual void SetContainer(Engine::Container& container) = 0;
    /// From then on, choosing another character skin rebuilds the player.
    virtual void SubscribeOnPlayerSkinChangedEvent() = 0;
    /// Needs the checkpoints, the camera rig and the step helper registered.
    virtual Engine::Task<Engine::Ref<Character>> CreatePlayer(int checkpointNumber) = 0;
    virtual std::shared_ptr<BotRuntimeData> CreateBotRandomModel() = 0;
    virtual Engine::Task<Engine::Ref<Character>> CreateBot(eShopItem characterSkinID, eShopItem stiltsSkinID,
                                                           int checkpointNumber) = 0;
};

}  // namespace CodeBase
