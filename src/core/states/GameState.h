#pragma once

namespace CodeBase {

class IExitableGameState {
public:
    virtual ~IExitableGameState() = default;
    virtual void Exit() = 0;
};

class IGameState : public IExitableGameState {
public:
    virtual void Enter() = 0;
};

/// No state takes a payload yet, and the machine cannot enter one.
template <class TPayload>
class IPayloadedGameState : public IExitableGameState {
public:
    virtual void Enter(TPayload payload) = 0;
};

}  // namespace CodeBase
