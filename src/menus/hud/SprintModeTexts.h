#pragma once

#include <string>

#include "common/Basics.h"

namespace Engine {
class Label;
}

namespace CodeBase {

class IExitableGameState;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class UIShowHide;

/// A distance in metres with one decimal, in place of the placeholder of the label's own text, or alone when
/// the text has none.
class DistanceText {
public:
    void Keep(Engine::Label& label);
    void Show(float metres) const;

private:
    Engine::Label* _label = nullptr;
    std::string _initialText;
};

/// The distance of the sprint run so far.
class CurrentDistanceTextUpdater final : public Component {
public:
    static void Describe(Fields<CurrentDistanceTextUpdater>& fields) {
        fields("_onlyOnStart", &CurrentDistanceTextUpdater::_onlyOnStart);
    }

    void Construct(IRuntimeProgressService& runtimeProgressService) {
        _runtimeProgressService = &runtimeProgressService;
    }

private:
    void WhenEnabled() override;
    void WhenStarted() override { Show(); }
    void EveryFrame() override;
    void Show() const;

    bool _onlyOnStart = false;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    DistanceText _text;
};

/// The best sprint distance of all runs.
class BestDistanceTextUpdater final : public Component {
public:
    static void Describe(Fields<BestDistanceTextUpdater>& fields) {
        fields("_updateOnce", &BestDistanceTextUpdater::_updateOnce);
    }

    void Construct(IPersistentProgressService& persistentProgressService) {
        _persistentProgressService = &persistentProgressService;
    }

private:
    void WhenEnabled() override;
    void WhenStarted() override { Show(); }
    void EveryFrame() override;
    void Show() const;

    bool _updateOnce = false;
    IPersistentProgressService* _persistentProgressService = nullptr;
    DistanceText _text;
};

/// Shown only while a sprint waits for its first press, from the first state entered after it is enabled.
class SprintModeUIVisibilityUpdater final : public Component {
public:
    static void Describe(Fields<SprintModeUIVisibilityUpdater>&) {}

    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void StateEntered(IExitableGameState& state);

    IGameStateMachine* _gameStateMachine = nullptr;
    UIShowHide* _uiShowHide = nullptr;
};

}  // namespace CodeBase
