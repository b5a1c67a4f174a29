#pragma once

#include "common/Basics.h"

namespace CodeBase {

/// A damped bounce of a body transform after a step: it dips, swings back once and comes to rest where it began.
class CharacterBodyBounce final : public Component {
public:
    static void Describe(Fields<CharacterBodyBounce>& fields) {
        fields("bodyBounce", &CharacterBodyBounce::bodyBounce)("bounceTimeMultiplier",
                                                               &CharacterBodyBounce::bounceTimeMultiplier)(
            "bounceAmount", &CharacterBodyBounce::bounceAmount)("bounceDirectionDegrees",
                                                                &CharacterBodyBounce::bounceDirectionDegrees);
    }

    /// Cuts off a running bounce. Lasts distance / speed times the multiplier, in seconds of game time.
    void BounceTargetBody(float distance, float speed);
    /// (1 - t)^3 sin(2 pi t) for t clamped to 0..1: 0 at both ends and at the middle.
    static float BounceFunction01(float t);

private:
    Task<> Bounce(float duration);

    Ref<Object> bodyBounce;
    float bounceTimeMultiplier = 1.5f;
    float bounceAmount = 0.225f;  ///< Units at the largest swing.
    /// World up turned by minus this about z; 135 dips forward and down.
    float bounceDirectionDegrees = 135;
    Task<> bounceTargetBodyCor;
};

}  // namespace CodeBase
