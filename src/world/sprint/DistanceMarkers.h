#pragma once

#include "common/Basics.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Renderer.h"

namespace CodeBase {

class IEffectsPlayer;
class IExitableGameState;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;

/// A line standing across the sprint course at the x of a distance, labelled "{0}m". It starts shown, at its
/// template's look; showing and hiding fade the label and the line's colour together.
class DistanceMarkerFacade final : public Component {
public:
    static void Describe(Fields<DistanceMarkerFacade>& fields) {
        fields("_text", &DistanceMarkerFacade::_text)("_line", &DistanceMarkerFacade::_line);
    }

    void Construct(IEffectsPlayer& effectsPlayer) { _effectsPlayer = &effectsPlayer; }

    /// Units along x, shown rounded half to even.
    void SetDistance(float distance);
    /// Over 0.15 s of game time; nothing while the object is inactive or already so.
    void Show();
    void Hide();
    void ShowNow();
    void HideNow();
    void PlayConfetti();
    bool IsShown() const { return _isShown; }

private:
    static constexpr float FadeTime = 0.15f;  ///< Seconds.

    void WhenCreated() override;
    void Fade(bool show, bool now);
    Task<> FadeTo(float target);
    void SetAlpha(float alpha);

    Ref<Engine::WorldText> _text;
    Ref<Engine::Renderer> _line;
    IEffectsPlayer* _effectsPlayer = nullptr;
    Task<> _showCor;
    bool _isShown = true;
    float _alpha = 1;
    /// What the template gives the label and the line, which an alpha of 1 restores.
    Color _textTint = Color::White();
    Color _lineColor = Color::White();
};

/// Follows the run: hidden while the front foot is within 1 unit of the origin, then fading in and moving with it.
class DistanceMarkerCurrent final : public Component {
public:
    static void Describe(Fields<DistanceMarkerCurrent>&) {}

    void Construct(IPersistentProgressService& /*persistentProgressService*/,
                   IRuntimeProgressService& runtimeProgressService) {
        _runtimeProgressService = &runtimeProgressService;
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void DistanceChanged(float distance);

    IRuntimeProgressService* _runtimeProgressService = nullptr;
    DistanceMarkerFacade* _distanceMarkerFacade = nullptr;
};

/// Marks the best run: placed when it starts, and moved to the new best only once a run has ended, so that it
/// stays where the player has to beat it.
class DistanceMarkerBest final : public Component {
public:
    static void Describe(Fields<DistanceMarkerBest>&) {}

    void Construct(IPersistentProgressService& persistentProgressService, IGameStateMachine& gameStateMachine) {
        _persistentProgressService = &persistentProgressService;
        _gameStateMachine = &gameStateMachine;
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override { UpdateDashLine(true); }
    void StateEntered(IExitableGameState& state);
    void UpdateDashLine(bool now);

    IPersistentProgressService* _persistentProgressService = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    DistanceMarkerFacade* _distanceMarkerFacade = nullptr;
};

}  // namespace CodeBase
