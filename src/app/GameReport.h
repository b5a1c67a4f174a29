#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace CodeBase {

class IGameRegistry;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;

/// Tells scripted play where the game is: the state, the level, the balances and the player's feet, parts and speed;
/// the UI tells the open windows.
class GameReport final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameReport>&) {}

    void Construct(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgressService,
                   IRuntimeProgressService& runtimeProgressService, IGameRegistry& gameRegistry);
};

}  // namespace CodeBase
