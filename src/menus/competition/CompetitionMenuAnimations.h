#pragma once

#include <functional>

#include "common/Basics.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Groups.h"

namespace CodeBase {

class ISoundsService;
class IVibrationsService;

/// The competition window's intro, one sequence: the side panels close in, the header, the prize, the player's row
/// and the badge pop in, the opponents spin like a slot machine, the found one pops in, then everything but the
/// prize fades and the panels open again.
class CompetitionMenuAnimations final : public Component {
public:
    static void Describe(Fields<CompetitionMenuAnimations>& fields);

    void Construct(ISoundsService& sounds, IVibrationsService& vibrations);

    /// `onPlayerFound` as the opponent's row starts to appear, `onFinished` once the panels are open again.
    void PlayAll(std::function<void()> onPlayerFound, std::function<void()> onFinished);

private:
    void WhenStarted() override;
    void WhenDestroyed() override { Tweens().Kill(); }

    void ApplyFromStates();
    Tween FadeIn(Engine::CanvasGroup& group, float fromScale) const;
    Tween FadeTo(Engine::CanvasGroup& group, float alpha, float duration) const;
    Tween MoveX(Engine::CanvasRect& rect, float x, float duration) const;
    void Pop() const;

    float _defaultDuration = 0.2f;  ///< Seconds.
    Ref<Engine::CanvasGroup> _header;
    Ref<Engine::CanvasRect> _prize;
    Ref<Engine::CanvasRect> _leftVSPanel;
    Ref<Engine::CanvasRect> _rightVSPanel;
    Ref<Engine::CanvasGroup> _vsCircle;
    Ref<Engine::CanvasGroup> _playerGroup;
    Ref<Engine::CanvasGroup> _findOpponentGroup;
    Ref<Engine::CanvasGroup> _opponentGroup;
    ISoundsService* _sounds = nullptr;
    IVibrationsService* _vibrations = nullptr;
    float _leftPanelX = 0;  ///< The panels' own anchored x, where they close.
    float _rightPanelX = 0;
    Vec3 _headerScale{1};
};

/// What the waiting state reaches in the competition window.
class CompetitionMenuFacade final : public Component {
public:
    static void Describe(Fields<CompetitionMenuFacade>&) {}

    void PlayAll(std::function<void()> onPlayerFound, std::function<void()> onFinished);

private:
    void WhenCreated() override;

    CompetitionMenuAnimations* _animations = nullptr;
};

}  // namespace CodeBase
