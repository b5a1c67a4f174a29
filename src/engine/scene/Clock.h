#pragma once

#include <chrono>

namespace Engine {

/// The only source of time. It moves when a frame begins, by as much as the application says.
class Clock {
public:
    using Date = std::chrono::system_clock::time_point;

    static constexpr float PhysicsStep = 1.0f / 120;
    /// Seconds; a longer stall counts as this much.
    static constexpr float LongestFrame = 0.1f;

    explicit Clock(Date start) : _date(start) {}

    /// Seconds of game time since the last frame, or one step inside the physics phase.
    float Delta() const { return _isInPhysicsStep ? PhysicsStep : _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    /// Seconds of game time since the start.
    float Time() const { return static_cast<float>(_time); }
    float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
    /// Seconds since the start, stalls included.
    double RealTime() const { return _realTime; }
    /// Rises at time scale 0 too.
    long FrameCount() const { return _frameCount; }

    /// Takes effect on the next frame.
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }
    float TimeScale() const { return _timeScale; }

    /// The calendar, in UTC. It follows real time unless it is set.
    Date UtcNow() const { return _date; }
    void SetUtcNow(Date date) { _date = date; }

private:
    friend class World;

    void Advance(double seconds, bool isSuspended);
    /// Takes one physics step out of the game time that has gathered.
    bool TakePhysicsStep();

    Date _date;
    double _time = 0;
    double _unscaledTime = 0;
    double _realTime = 0;
    double _unsteppedTime = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _timeScale = 1;
    long _frameCount = 0;
    bool _isInPhysicsStep = false;
};

/// The current world's clock: `Time().Delta()`.
Clock& Time();

}  // namespace Engine
