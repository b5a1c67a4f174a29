#pragma once

#include <functional>

#include "common/Basics.h"
#include "engine/base/Curve.h"
#include "engine/particles/ParticleSystem.h"

namespace CodeBase {

/// Pops a text up by its scale curve.
class NearMissTextAnimation final : public Component {
public:
    static void Describe(Fields<NearMissTextAnimation>& fields) {
        fields("time", &NearMissTextAnimation::_time)("scaleCurve", &NearMissTextAnimation::_scaleCurve);
    }

    /// Cuts off a running popup and starts again.
    void Popup();

private:
    Task<> Run();

    float _time = 1;            ///< Seconds of game time.
    Engine::Curve _scaleCurve;  ///< Uniform scale over 0..1 of the popup.
    Task<> _popup;
};

/// A ready-made near-miss burst with its text, for content to play at a point.
class NearMissEffect final : public Component {
public:
    static void Describe(Fields<NearMissEffect>& fields) {
        fields("_nearMissTextAnimation", &NearMissEffect::_nearMissTextAnimation)("_particles",
                                                                                  &NearMissEffect::_particles);
    }

    void Play(Vec3 at);

private:
    Ref<NearMissTextAnimation> _nearMissTextAnimation;
    Ref<Engine::ParticleSystem> _particles;
};

/// A ready-made burst of coins at a target: one coin or 20 to 30, a call when they reach their attractor and one
/// when the burst is over.
class CoinsBurstEffect final : public Component {
public:
    static void Describe(Fields<CoinsBurstEffect>& fields) {
        fields("coinsPs", &CoinsBurstEffect::_coinsPs)("_targetPosition", &CoinsBurstEffect::_targetPosition);
    }

    /// While one plays, only the target is taken.
    void Play(Object& target, bool single, std::function<void()> onCoinsInAttractor, std::function<void()> onFinished);
    bool IsPlaying() const { return _isPlaying; }

    Event<> OnPlayed;
    Event<> OnParticleCollisionEnter;

private:
    Ref<Engine::ParticleSystem> _coinsPs;
    Ref<Object> _targetPosition;
    std::function<void()> _onFinished;
    bool _isPlaying = false;
};

}  // namespace CodeBase
