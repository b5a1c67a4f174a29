#pragma once

#include <functional>

#include "core/rateus/IRateUsOpener.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace CodeBase {
class IConfigsService;
class IExitableGameState;
class IGameStateMachine;
class IPersistentProgressService;
class IUIMediator;
}  // namespace CodeBase

namespace Halvoro {

/// Asks for a rating after a completed level: first at the level that the remote values name, then every so
/// many levels, a limited number of times, and never again once the player has rated. The prompt belongs to the
/// state that asked for it: once that state is left, nothing more of it happens and its continuation is dropped.
class RateUsOpener final : public CodeBase::IRateUsOpener, public Engine::Tracked {
public:
    RateUsOpener(CodeBase::IPersistentProgressService& persistentProgressService,
                 CodeBase::IConfigsService& configsService, CodeBase::IUIMediator& uiMediator,
                 CodeBase::IGameStateMachine& gameStateMachine);
    ~RateUsOpener() override;
    RateUsOpener(const RateUsOpener&) = delete;
    RateUsOpener& operator=(const RateUsOpener&) = delete;

    bool TryOpen(std::function<void()> onFinished) override;

    /// Whether a prompt is due at `level` with the first level `first` and the step `every` of the remote values:
    /// a step of 0 asks at the first level alone, -1 at every level from it.
    static bool IsLevelDue(int level, int first, int every);

private:
    Engine::Task<> Open(std::function<void()> onFinished, long stateEntry);
    void StateEntered(CodeBase::IExitableGameState&) { ++_stateEntries; }

    CodeBase::IPersistentProgressService& _persistentProgressService;
    CodeBase::IConfigsService& _configsService;
    CodeBase::IUIMediator& _uiMediator;
    CodeBase::IGameStateMachine& _gameStateMachine;
    long _stateEntries = 0;  ///< States entered so far, so that a sequence knows whether its state was left.
};

}  // namespace Halvoro
