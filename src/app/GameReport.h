#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace CodeBase {

class IGameStateMachine;
class IPersistentProgressService;

/// Tells scripted play where the game is: the state, the level and the balances; the UI tells the open windows.
class GameReport final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameReport>&) {}

    void Construct(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgressService);
};

}  // namespace CodeBase
