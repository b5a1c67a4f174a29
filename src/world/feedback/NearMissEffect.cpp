/*
 * Plays ready-made bursts: a text popup with particles for a near miss, and coins with two timed
 * callbacks. The popup is a per-frame routine that restarts on each call, whereas a coin burst
 * runs to its end and is guarded by _isPlaying.
 */
#include "world/feedback/NearMissEffect.h"

#include <algorithm>

namespace CodeBase {
namespace {

/// Seconds until the coins reach their attractor, and until the burst is over.
constexpr float AttractorDelay = 0.5f;
constexpr float FinishDelay = 1.2f;

}  // namespace

void NearMissTextAnimation::Popup() {
    _popup.Stop();
    _popup = Run();
}

Task<> NearMissTextAnimation::Run() {
    float elapsed = 0;
    // The pass that crosses _time is clamped to t = 1, so the text ends exactly on the curve's
    // last value.
    while (elapsed <= _time) {
        elapsed += Time().Delta();
        const float t = _time > 0 ? std::clamp(elapsed / _time, 0.0f, 1.0f) : 1.0f;
        Self().SetLocalScale(Vec3(_scaleCurve.Evaluate(t)));
        co_await Engine::NextFrame();
    }
}

void NearMissEffect::Play(Vec3 at) {
    Self().SetPosition(at);
    if (_nearMissTextAnimation) _nearMissTextAnimation->Popup();
    if (_particles) _particles->Play();
}

void CoinsBurstEffect::Play(Object& target, bool single, std::function<void()> onCoinsInAttractor,
                            std::function<void()> onFinished) {
    _targetPosition = Ref<Object>(&target);
    // A call during a burst has already replaced the target, but its callbacks are dropped and the
    // burst is not moved.
    if (_isPlaying) return;
    _isPlaying = true;
    Self().SetPosition(target.Position());
    if (_coinsPs && !_coinsPs->Bursts.empty()) {
        // The upper bound is exclusive, hence 31 for at most 30 coins. Only the first burst of the
        // system is given the count.
        const int count = single ? 1 : Engine::Rng().Range(20, 31);
        _coinsPs->Bursts.front().Count = {count, count};
    }
    if (_coinsPs) _coinsPs->Play();
    OnPlayed();
    Tweens().DelayedCall(AttractorDelay, [onCoinsInAttractor] {
        if (onCoinsInAttractor) onCoinsInAttractor();
    });
    _onFinished = std::move(onFinished);
    Tweens().DelayedCall(FinishDelay, [this] {
        _isPlaying = false;
        // The callback is taken out and _isPlaying cleared before it is called, so it may start
        // the next burst itself without its new callback being wiped.
        if (auto finished = std::exchange(_onFinished, nullptr)) finished();
    });
}

}  // namespace CodeBase
