/*
 * Adds sideways tolerance, along the x axis, to a plain classified downward cast. The shorter
 * overloads fill in the stored config, the cast under the foot or both sides, and end in the
 * longest NearMissCheck, which picks a stop rule by the main result and hands it to Search. Search
 * walks one or both directions through RaycastDownFromTo, which casts down at even steps until the
 * rule stops it. Only RaycastDown raises OnNearMiss; NearMissCheck just reports to its caller.
 * Construct has to run before any cast, since it stores the physics provider that they go through.
 */
#include "character/raycasts/NearMissRaycastProvider.h"

#include <cmath>

#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"

namespace CodeBase {

namespace {

/// Units: good ground this much above the sample before it is a rise to step onto.
constexpr float RiseLimit = 0.4f;

}  // namespace

void NearMissRaycastProvider::Describe(Fields<NearMissRaycastProvider>& fields) {
    fields("_config", &NearMissRaycastProvider::_config);
}

void NearMissRaycastProvider::Construct(IPhysicsRaycastProvider& physicsRaycastProvider,
                                        IConfigsService& configsService) {
    _physicsRaycastProvider = &physicsRaycastProvider;
    // A config already set through the described field is kept. The overloads without a config
    // argument dereference `_config`, so one of the two sources must supply it.
    if (!_config) _config = configsService.GetConfig<NearMissRaycastProviderConfig>();
}

bool NearMissRaycastProvider::IsACloserThanB(Vec3 anchor, Vec3 a, Vec3 b) {
    // Squared lengths order the same way as lengths and need no root. Height is left out: from the
    // origin, (1, 9, 0) is nearer than (2, 0, 0), as 1 < 4.
    const Vec2 toA{a.x - anchor.x, a.z - anchor.z};
    const Vec2 toB{b.x - anchor.x, b.z - anchor.z};
    return glm::dot(toA, toA) < glm::dot(toB, toB);
}

RaycastResult NearMissRaycastProvider::Cast(const NearMissRaycastProviderConfig& config, Vec3 from) {
    // The config's masks replace the physics provider's own, so two configs can disagree on what
    // good ground is.
    return _physicsRaycastProvider->RaycastDown(from, config.OverrideHitMask(), config.OverrideCorrectMask());
}

bool NearMissRaycastProvider::NearMissCheck(const RaycastResult& mainResult, Vec3 from,
                                            RaycastResult& nearMissRaycastData) {
    return NearMissCheck(*_config, mainResult, from, nearMissRaycastData, eSide::Both);
}

bool NearMissRaycastProvider::NearMissCheck(Vec3 from, RaycastResult& nearMissRaycastData) {
    return NearMissCheck(Cast(*_config, from), from, nearMissRaycastData);
}

RaycastResult NearMissRaycastProvider::RaycastDown(Vec3 from, Vec3 targetPosition) {
    return RaycastDown(*_config, from, targetPosition);
}

RaycastResult NearMissRaycastProvider::RaycastDown(const NearMissRaycastProviderConfig& config, Vec3 from, Vec3) {
    const RaycastResult main = Cast(config, from);
    RaycastResult nearMiss;
    // Without a near miss the main result goes out unchanged, even when it is a failure.
    if (!NearMissCheck(config, main, from, nearMiss, eSide::Both)) return main;
    OnNearMiss(nearMiss);
    return nearMiss;
}

bool NearMissRaycastProvider::NearMissCheck(const NearMissRaycastProviderConfig& config,
                                            const RaycastResult& mainResult, Vec3 from,
                                            RaycastResult& nearMissRaycastData, eSide sides) {
    // Cleared first, so that a false return leaves the empty result and not data from an earlier
    // check.
    nearMissRaycastData = {};
    if (mainResult.Result == eRaycastResult::HitFailure || mainResult.Result == eRaycastResult::HitNothing) {
        const auto ground = Search(config, from, config.SafeDistanceFail(), sides,
                                   [](const RaycastResult& current, const RaycastResult&) {
                                       return current.Result == eRaycastResult::HitSuccess;
                                   });
        if (!ground) return false;
        nearMissRaycastData = {eRaycastResult::NearMiss, ground->StoppedOnHit.Hit, ground->StoppedOnHit.Collider};
        return true;
    }
    if (mainResult.Result != eRaycastResult::HitSuccess) return false;
    const float steep = config.SteepThreshold();
    // Measured against the neighbouring sample, not the start, so a slope passes: heights 1.0,
    // 1.3, 1.6 gain 0.3 a step and stay under the limit, while 1.0 followed by 1.5 stops the
    // search.
    const auto rise = [](const RaycastResult& current, const RaycastResult& previous) {
        return current.Result == eRaycastResult::HitSuccess && current.Hit.y > previous.Hit.y + RiseLimit;
    };
    const auto drop = [steep](const RaycastResult& current, const RaycastResult& previous) {
        return current.Hit.y < previous.Hit.y - steep;
    };
    if (!Search(config, from, config.SafeDistanceSuccess(), sides, rise) &&
        !Search(config, from, config.SafeDistanceSuccess(), sides, drop))
        return false;
    // The sample found only proves that the brink is there; the foot keeps its own point and
    // collider.
    nearMissRaycastData = {eRaycastResult::NearMiss, mainResult.Hit, mainResult.Collider};
    return true;
}

std::optional<RaycastResultFromTo> NearMissRaycastProvider::Search(const NearMissRaycastProviderConfig& config,
                                                                   Vec3 from, float distance, eSide sides,
                                                                   const StopRule& stop) {
    const Vec3 reach{distance, 0, 0};
    switch (sides) {
        case eSide::Left: return RaycastDownFromTo(config, from, from - reach, stop);
        case eSide::Right: return RaycastDownFromTo(config, from, from + reach, stop);
        case eSide::Both: {
            const auto backward = RaycastDownFromTo(config, from, from - reach, stop);
            const auto forward = RaycastDownFromTo(config, from, from + reach, stop);
            if (backward && forward) {
                // Distance is taken to the hit points. The comparison is strict, so forward wins a
                // tie.
                return IsACloserThanB(from, backward->StoppedOnHit.Hit, forward->StoppedOnHit.Hit) ? backward : forward;
            }
            return backward ? backward : forward;
        }
        case eSide::None: break;
    }
    return std::nullopt;
}

std::optional<RaycastResultFromTo> NearMissRaycastProvider::RaycastDownFromTo(
    const NearMissRaycastProviderConfig& config, Vec3 from, Vec3 to, const StopRule& stop) {
    const float length = glm::distance(from, to);
    const Vec3 direction = length > 1e-5f ? (to - from) / length : Vec3(0);
    // One sample for the start and one for the end, which the clamp below keeps within reach:
    // length 0.5 and step 0.2 give 4 samples, at 0, 0.2, 0.4 and 0.5. The step must be above zero,
    // as it divides the length.
    const int samples = static_cast<int>(std::floor(length / config.Step())) + 2;
    RaycastResult previous;
    for (int i = 0; i < samples; ++i) {
        const float along = std::min(config.Step() * static_cast<float>(i), length);
        const RaycastResult current = Cast(config, from + direction * along);
        // The first sample is its own predecessor, so it shows no rise.
        if (i == 0) previous = current;
        if (stop(current, previous)) return RaycastResultFromTo{current, previous};
        previous = current;
    }
    return std::nullopt;
}

}  // namespace CodeBase
