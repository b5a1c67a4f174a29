#pragma once

#include <memory>

#include "character/Character.h"
#include "common/Basics.h"

namespace Engine {
class CanvasGroup;
class CanvasRect;
class Label;
}  // namespace Engine

namespace CodeBase {

class IConfigsService;
class IGameRegistry;
class IPersistentProgressService;
class ISoundsService;

/// Whether the current level is a race.
bool IsCompetitionLevel(IConfigsService& configs, IPersistentProgressService& progress);

/// Shows the race bar when the in-level interface starts on a race; elsewhere it leaves the bar as it is.
class CompetitionBarVisibilityUpdater final : public Component {
public:
    static void Describe(Fields<CompetitionBarVisibilityUpdater>&) {}

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService);

private:
    void WhenStarted() override;

    IConfigsService* _configsService = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
};

/// Puts a runner's marker along the race bar, from the start line to the finish, by its furthest foot, and swaps
/// it for the fallen icon when the runner dies.
class CharacterMarkerPositioner final : public Component {
public:
    static void Describe(Fields<CharacterMarkerPositioner>& fields) {
        fields("_bot", &CharacterMarkerPositioner::_bot)("_normalIcon", &CharacterMarkerPositioner::_normalIcon)(
            "_deadIcon", &CharacterMarkerPositioner::_deadIcon);
    }

    void Construct(IGameRegistry& gameRegistry) { _gameRegistry = &gameRegistry; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

    Ref<Character> Runner() const;
    void OnDead();

    bool _bot = false;  ///< Follows the opponent instead of the player.
    Ref<Object> _normalIcon;
    Ref<Object> _deadIcon;
    IGameRegistry* _gameRegistry = nullptr;
    Engine::CanvasRect* _rect = nullptr;
    Ref<Character> _subscribed;
};

/// "3", "2", "1", "GO!" over the start of a race, each digit with a beep and a pop.
class CompetitionCountdownPlayer final : public Component {
public:
    static void Describe(Fields<CompetitionCountdownPlayer>& fields) {
        fields("_popupScale", &CompetitionCountdownPlayer::_popupScale)("_popupDuration",
                                                                        &CompetitionCountdownPlayer::_popupDuration);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService,
                   ISoundsService& sounds);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override { Tweens().Kill(); }

    float _popupScale = 1.3f;
    float _popupDuration = 0.2f;  ///< Seconds.
    IConfigsService* _configsService = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
    ISoundsService* _sounds = nullptr;
    Engine::Label* _text = nullptr;
    Engine::CanvasGroup* _group = nullptr;
};

}  // namespace CodeBase
