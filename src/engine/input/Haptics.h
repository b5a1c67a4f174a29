#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/System.h"

namespace Engine {

class Clock;

/// Haptic presets, numbered as players' devices number them.
ENGINE_ENUM(HapticPreset, Selection = 0, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
            SoftImpact);

/// One buzz of a pattern: when it starts after the pattern does, how strong each motor runs (0 to 1; the low
/// one thumps, the high one ticks) and for how long.
struct RumblePulse {
    float Delay = 0;  ///< Seconds.
    float Low = 0;
    float High = 0;
    float Seconds = 0;
};

std::span<const RumblePulse> PatternOf(HapticPreset preset);

/// Plays preset patterns on whatever can rumble: the gamepad used last, or a device's vibrator. With nothing to
/// rumble, playing does nothing. Times are unscaled game seconds, so a pause in play does not stretch a buzz.
class Haptics final : public System {
public:
    /// Starts one pulse, answering false when nothing rumbled.
    using Motor = std::function<bool(float low, float high, float seconds)>;

    explicit Haptics(const Clock& clock) : _clock(clock) {}

    void SetMotor(Motor motor) { _motor = std::move(motor); }
    bool HasMotor() const { return bool(_motor); }

    /// Replaces what is left of the pattern playing; the first pulse starts at once.
    void Play(HapticPreset preset);

    /// Starts the pulses that are due; the world calls it as each frame takes its input.
    void Update();

private:
    struct Queued {
        double At;
        RumblePulse Pulse;
    };

    const Clock& _clock;
    Motor _motor;
    std::vector<Queued> _queue;
};

}  // namespace Engine
