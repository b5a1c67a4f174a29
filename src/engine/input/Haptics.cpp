/*
 * Holds the rumble patterns and plays them as a queue of timed pulses. Play stamps a pattern's
 * pulses with absolute start times, and Update, which has to run regularly, hands those that are
 * due to the motor from the front of the queue.
 */
#include "engine/input/Haptics.h"

#include "engine/scene/Clock.h"

namespace Engine {

namespace {

// The fields are delay, low motor, high motor and duration. Delays within a pattern must not
// decrease, because Update looks only at the front of the queue.
constexpr RumblePulse Selection[] = {{0, 0, 0.35f, 0.02f}};
constexpr RumblePulse Success[] = {{0, 0, 0.5f, 0.05f}, {0.1f, 0.3f, 0.8f, 0.08f}};
constexpr RumblePulse Warning[] = {{0, 0, 0.7f, 0.06f}, {0.16f, 0, 0.7f, 0.06f}};
constexpr RumblePulse Failure[] = {{0, 0.6f, 0.6f, 0.07f}, {0.12f, 0.6f, 0.6f, 0.07f}, {0.24f, 1, 0.8f, 0.1f}};
constexpr RumblePulse LightImpact[] = {{0, 0, 0.4f, 0.03f}};
constexpr RumblePulse MediumImpact[] = {{0, 0.4f, 0.6f, 0.04f}};
constexpr RumblePulse HeavyImpact[] = {{0, 0.9f, 0.7f, 0.06f}};
constexpr RumblePulse RigidImpact[] = {{0, 0, 1, 0.02f}};
constexpr RumblePulse SoftImpact[] = {{0, 0.5f, 0.2f, 0.06f}};

}  // namespace

std::span<const RumblePulse> PatternOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return Selection;
        case HapticPreset::Success: return Success;
        case HapticPreset::Warning: return Warning;
        case HapticPreset::Failure: return Failure;
        case HapticPreset::LightImpact: return LightImpact;
        case HapticPreset::MediumImpact: return MediumImpact;
        case HapticPreset::HeavyImpact: return HeavyImpact;
        case HapticPreset::RigidImpact: return RigidImpact;
        case HapticPreset::SoftImpact: return SoftImpact;
    }
    return {};
}

void Haptics::Play(HapticPreset preset) {
    // Clearing comes before the motor check, so a new request ends the old pattern even when there
    // is no motor.
    _queue.clear();
    if (!_motor) return;
    const double now = _clock.UnscaledTime();
    for (const RumblePulse& pulse : PatternOf(preset)) _queue.push_back({now + pulse.Delay, pulse});
    Update();
}

void Haptics::Update() {
    const double now = _clock.UnscaledTime();
    while (!_queue.empty() && _queue.front().At <= now) {
        // The pulse is copied because erasing the front invalidates a reference to it.
        const RumblePulse pulse = _queue.front().Pulse;
        _queue.erase(_queue.begin());
        // A refused pulse drops the rest of the pattern, so its later pulses do not start on their
        // own.
        if (_motor && !_motor(pulse.Low, pulse.High, pulse.Seconds)) _queue.clear();
    }
}

}  // namespace Engine
