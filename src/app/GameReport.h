#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace CodeBase {

class IGameStateMachine;
class IPersistentProgressService;
class IUIMediator;

/// Tells scripted play where the game is: the state, the level, the open windows and the balances.
class GameReport final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameReport>&) {}

    void Construct(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgressService,
                   IUIMediator& uiMediator);
};

}  // namespace CodeBase
