/*
 * Crossfades the rating window between its stars and its thanks by tweening the alpha of two
 * canvas groups. Both directions first kill the tweens still running, so that two fades never pull
 * at the same alpha. The tweens are unscaled, so they do not depend on the game's time scale.
 */
#include "menus/rateus/StagesSwitcher.h"

#include "engine/canvas/Groups.h"

namespace CodeBase {

Tween StagesSwitcher::Fade(Engine::CanvasGroup& group, float to, float duration) const {
    return Tweens()
        .To([&group] { return group.Alpha; }, [&group](float alpha) { group.Alpha = alpha; }, to, duration)
        .SetTarget(group)
        .SetUnscaled();
}

void StagesSwitcher::ToThanksStage(std::function<void()> callback) {
    Tweens().Kill();
    Object& thanks = _thanksContent->Self();
    thanks.SetActive(true);
    // Presses on the stars stop counting as soon as the fade begins, not when it ends.
    _starsContent->BlocksPointers = false;
    const Vec3 scale = thanks.LocalScale();
    Tween sequence = Tweens().Sequence().SetUnscaled();
    sequence.Append(Fade(*_starsContent, 0, 0.1f).SetEase(Engine::Ease::OutSine));
    sequence.Append(Fade(*_thanksContent, 1, 0.2f).SetEase(Engine::Ease::OutSine));
    sequence.Join(Tweens().Scale(thanks, scale * 1.1f, 0.2f).SetEase(Engine::Ease::OutSine));
    sequence.Append(Tweens().Scale(thanks, scale, 0.2f).SetEase(Engine::Ease::InSine));
    // The steps before the callback add up to 0.1 + 0.2 + 0.2 + 0.5 = 1 second from the call; the
    // growing joins the fade and adds no time.
    if (callback) {
        sequence.AppendInterval(0.5f);
        sequence.AppendCallback(std::move(callback));
    }
}

void StagesSwitcher::ToStarsStage() {
    Tweens().Kill();
    _starsContent->Self().SetActive(true);
    _starsContent->BlocksPointers = true;
    Fade(*_starsContent, 1, 0.2f).SetEase(Engine::Ease::OutQuad);
    Fade(*_thanksContent, 0, 0.2f).SetEase(Engine::Ease::OutQuad);
}

}  // namespace CodeBase
