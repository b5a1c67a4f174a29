/*
 * Plays the competition window's intro as one long sequence that is built up front and then runs
 * by itself. `CompetitionMenuFacade` passes the request on to `CompetitionMenuAnimations`, which
 * puts the elements into their start states and then strings together fades, scales, moves and
 * callbacks. The steps read their start values as they begin, but their goals are fixed while
 * building, so the resting places have to be recorded first. Sounds and vibrations come from the
 * services handed in through `Construct`.
 */
#include "menus/competition/CompetitionMenuAnimations.h"

#include "core/Feedback.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Groups.h"
#include "menus/competition/SpinRectTransformAnimation.h"

namespace CodeBase {

namespace {

/// Canvas units the side panels stand off to either side while the window is open.
constexpr float PanelsOpenX = 200;
// Fixed seconds, unlike the fades and moves around it, which scale with `_defaultDuration`.
constexpr float HoldFoundSeconds = 1;

}  // namespace

// The services, the panels' x and the header's scale are left out, as they are filled in at run
// time.
void CompetitionMenuAnimations::Describe(Fields<CompetitionMenuAnimations>& fields) {
    fields("_defaultDuration", &CompetitionMenuAnimations::_defaultDuration)(
        "_header", &CompetitionMenuAnimations::_header)("_prize", &CompetitionMenuAnimations::_prize)(
        "_leftVSPanel", &CompetitionMenuAnimations::_leftVSPanel)(
        "_rightVSPanel", &CompetitionMenuAnimations::_rightVSPanel)("_vsCircle", &CompetitionMenuAnimations::_vsCircle)(
        "_playerGroup", &CompetitionMenuAnimations::_playerGroup)("_findOpponentGroup",
                                                                  &CompetitionMenuAnimations::_findOpponentGroup)(
        "_opponentGroup", &CompetitionMenuAnimations::_opponentGroup);
}

// Has to come before `WhenStarted` and `PlayAll`, which use the pointers without a null check. The
// services are not owned and must outlive the sequence's callbacks.
void CompetitionMenuAnimations::Construct(ISoundsService& sounds, IVibrationsService& vibrations) {
    _sounds = &sounds;
    _vibrations = &vibrations;
}

void CompetitionMenuAnimations::WhenStarted() {
    for (const eSounds sound : {eSounds::CompetitionUISwipe, eSounds::CompetitionUIPopup, eSounds::CompetitionUISelect})
        _sounds->Prewarm(sound);
}

// With the default 0.2 seconds the panels take 0.3 and the next four steps 0.2 each, so the search
// row starts to appear at 1.1. From `onPlayerFound` to `onFinished` it is 0.2 + 1 + 0.2 + 0.2 =
// 1.6 seconds.
void CompetitionMenuAnimations::PlayAll(std::function<void()> onPlayerFound, std::function<void()> onFinished) {
    Tweens().Kill();
    // Must come before the building below, which passes `_leftPanelX`, `_rightPanelX` and
    // `_headerScale` on as goals by value.
    ApplyFromStates();
    const float d = _defaultDuration;
    SpinRectTransformAnimation* spin = _findOpponentGroup->Self().Find<SpinRectTransformAnimation>();

    // The id is what `Tweens().Kill()` matches, here and in `WhenDestroyed`; the callbacks capture
    // `this`, so the sequence must not outlast the component.
    Tween sequence = Tweens().Sequence().SetId(*this);
    sequence.AppendCallback([this] { _sounds->PlaySound(eSounds::CompetitionUISwipe, 0.75f); })
        .Append(MoveX(*_leftVSPanel, _leftPanelX, 1.5f * d).SetEase(Engine::Ease::OutBounce))
        .Join(MoveX(*_rightVSPanel, _rightPanelX, 1.5f * d).SetEase(Engine::Ease::OutBounce))
        .AppendCallback([this] { Pop(); })
        .Append(FadeTo(*_header, 1, d))
        .Join(Tweens().Scale(_header->Self(), _headerScale, d).SetEase(Engine::Ease::OutBack))
        .AppendCallback([this] { _sounds->PlaySound(eSounds::CompetitionUISwipe, 1); })
        .Append(Tweens()
                    .To([this] { return _prize->Self().LocalScale().y; },
                        [this](float y) {
                            Vec3 scale = _prize->Self().LocalScale();
                            scale.y = y;
                            _prize->Self().SetLocalScale(scale);
                        },
                        1.0f, d)
                    .SetEase(Engine::Ease::OutBack))
        .AppendCallback([this] { Pop(); })
        .Append(FadeIn(*_playerGroup, 0.25f))
        .AppendCallback([this] { Pop(); })
        .Append(FadeIn(*_vsCircle, 2))
        .Append(FadeIn(*_findOpponentGroup, 0.5f));
    // Joined, so it spins while the search row fades in; without a spin the row fades out again as
    // soon as it is in.
    if (spin) sequence.Join(spin->StartSpin());
    sequence.Append(FadeTo(*_findOpponentGroup, 0, d / 2))
        .AppendCallback([this, found = std::move(onPlayerFound)] {
            // Runs while the opponent's row is still at alpha 0, so the caller can fill it in
            // unseen.
            if (found) found();
            Pop();
        })
        .Append(FadeIn(*_opponentGroup, 0.25f))
        .AppendInterval(HoldFoundSeconds)
        .Append(FadeTo(*_header, 0, d))
        .Join(FadeTo(*_playerGroup, 0, d))
        .Join(FadeTo(*_vsCircle, 0, d))
        .Join(FadeTo(*_opponentGroup, 0, d))
        .AppendCallback([this] { _sounds->PlaySound(eSounds::CompetitionUISwipe, 1); })
        .Append(MoveX(*_leftVSPanel, -PanelsOpenX, d).SetEase(Engine::Ease::Linear))
        .Join(MoveX(*_rightVSPanel, PanelsOpenX, d).SetEase(Engine::Ease::Linear))
        .AppendCallback([finished = std::move(onFinished)] {
            // Calling an empty `std::function` throws, so a caller may pass none.
            if (finished) finished();
        });
}

void CompetitionMenuAnimations::ApplyFromStates() {
    // The panels close to where the window places them.
    _leftPanelX = _leftVSPanel->AnchoredPosition().x;
    _rightPanelX = _rightVSPanel->AnchoredPosition().x;
    _headerScale = _header->Self().LocalScale();
    // Only after the resting x has been read above, or the panels would close to where they start.
    _leftVSPanel->SetAnchoredPosition({-PanelsOpenX, _leftVSPanel->AnchoredPosition().y});
    _rightVSPanel->SetAnchoredPosition({PanelsOpenX, _rightVSPanel->AnchoredPosition().y});
    const auto from = [](Engine::CanvasGroup& group, Vec3 scale) {
        group.Alpha = 0;
        group.Self().SetLocalScale(scale);
    };
    from(*_header, _headerScale * 0.5f);
    Vec3 prizeScale = _prize->Self().LocalScale();
    prizeScale.y = 0;
    _prize->Self().SetLocalScale(prizeScale);
    from(*_playerGroup, Vec3(0.25f));
    from(*_vsCircle, Vec3(2));
    from(*_findOpponentGroup, Vec3(0.5f));
    from(*_opponentGroup, Vec3(0.25f));
}

// The start scale is set while the sequence is built, not when this step begins; `ApplyFromStates`
// has already made the group invisible. A `fromScale` of 0.25 grows into place, while the badge's
// 2 shrinks into it.
Tween CompetitionMenuAnimations::FadeIn(Engine::CanvasGroup& group, float fromScale) const {
    group.Self().SetLocalScale(Vec3(fromScale));
    return Tweens()
        .Sequence()
        .Append(FadeTo(group, 1, _defaultDuration))
        .Join(Tweens().Scale(group.Self(), 1, _defaultDuration).SetEase(Engine::Ease::OutBack));
}

Tween CompetitionMenuAnimations::FadeTo(Engine::CanvasGroup& group, float alpha, float duration) const {
    return Tweens()
        .To([&group] { return group.Alpha; }, [&group](float value) { group.Alpha = value; }, alpha, duration)
        .SetTarget(group);
}

// Reads y again at each update, so a change made to it elsewhere is kept.
Tween CompetitionMenuAnimations::MoveX(Engine::CanvasRect& rect, float x, float duration) const {
    return Tweens()
        .To([&rect] { return rect.AnchoredPosition().x; },
            [&rect](float value) { rect.SetAnchoredPosition({value, rect.AnchoredPosition().y}); }, x, duration)
        .SetTarget(rect);
}

void CompetitionMenuAnimations::Pop() const {
    _sounds->PlaySound(eSounds::CompetitionUIPopup, 1);
    _vibrations->Trigger(eVibrations::CompetitionUIPopup);
}

// Looked up once; `PlayAll` relies on it and so cannot be called before creation.
void CompetitionMenuFacade::WhenCreated() { _animations = &Get<CompetitionMenuAnimations>(); }

void CompetitionMenuFacade::PlayAll(std::function<void()> onPlayerFound, std::function<void()> onFinished) {
    _animations->PlayAll(std::move(onPlayerFound), std::move(onFinished));
}

}  // namespace CodeBase
