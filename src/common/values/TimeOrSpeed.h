#pragma once

#include <cstddef>

#include "common/Basics.h"

namespace CodeBase {

ENGINE_ENUM(TimeOrSpeedType, Time = 0, Speed = 1);

/// A duration given either as seconds or as a speed over a distance. Conversions divide without a guard.
class TimeOrSpeed {
public:
    using Type = TimeOrSpeedType;

    static void Describe(Engine::Fields<TimeOrSpeed>& fields) {
        fields("_type", &TimeOrSpeed::_type)("_value", &TimeOrSpeed::_value);
    }

    TimeOrSpeed() = default;
    TimeOrSpeed(Type type, float value) : _type(type), _value(value) {}
    static TimeOrSpeed Time(float value) { return {Type::Time, value}; }
    static TimeOrSpeed Speed(float value) { return {Type::Speed, value}; }

    Type Type1() const { return _type; }
    float GetTime(float distance = 0) const { return _type == Type::Time ? _value : distance / _value; }
    float GetSpeed(float distance = 0) const { return _type == Type::Speed ? _value : distance / _value; }
    void SetSpeed(float value, float distance = 0) { _value = _type == Type::Speed ? value : distance / value; }
    void MultiplySpeed(float multiplier, float distance = 0) {
        _value = _type == Type::Speed ? _value * multiplier : distance / ((distance / _value) * multiplier);
    }

    /// Same kind and values equal to a relative 1e-6.
    friend bool operator==(const TimeOrSpeed& a, const TimeOrSpeed& b);
    /// Same kind and exactly equal values.
    bool Equals(const TimeOrSpeed& other) const { return _type == other._type && _value == other._value; }
    std::size_t GetHashCode() const;

private:
    Type _type = Type::Time;
    float _value = 0;
};

}  // namespace CodeBase
