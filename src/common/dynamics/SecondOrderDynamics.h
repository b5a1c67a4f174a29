#pragma once

#include <concepts>

#include "common/Basics.h"

namespace CodeBase {

/// How a follower chases its target.
struct SecondOrderDynamicsParams {
    static void Describe(Engine::Fields<SecondOrderDynamicsParams>& fields) {
        fields("Frequency", &SecondOrderDynamicsParams::Frequency)("Damping", &SecondOrderDynamicsParams::Damping)(
            "InitialResponse", &SecondOrderDynamicsParams::InitialResponse);
    }

    float Frequency = 1;        ///< Cycles a second: how fast it responds.
    float Damping = 1;          ///< 0 swings for ever, below 1 overshoots, 1 and above settles without overshoot.
    float InitialResponse = 0;  ///< 0 starts smoothly, above 1 overshoots at the start, below 0 starts backwards.
};

/// A value that follows its input like a damped spring: it can lag, overshoot and settle.
template <class T>
class SecondOrderDynamics {
public:
    SecondOrderDynamics(float frequency, float damping, float initialResponse, T x0) : xp(x0), y(x0), yd(T(0)) {
        CalculateCoefficients(frequency, damping, initialResponse);
    }
    SecondOrderDynamics(const SecondOrderDynamicsParams& parameters, T x0)
        : SecondOrderDynamics(parameters.Frequency, parameters.Damping, parameters.InitialResponse, x0) {}

    /// Keeps the state.
    void UpdateParameters(float frequency, float damping, float initialResponse) {
        CalculateCoefficients(frequency, damping, initialResponse);
    }
    void UpdateParameters(const SecondOrderDynamicsParams& parameters) {
        UpdateParameters(parameters.Frequency, parameters.Damping, parameters.InitialResponse);
    }

    void CalculateCoefficients(float f, float z, float r);

    /// One step of `T` seconds toward `x`. Without `xd` the input's speed is estimated from its last value;
    /// with it, the last value is not updated.
    T Update(float T_, T x, T xd = T(0));

    /// Keeps the coefficients.
    void Reset(T x0)
        requires std::same_as<T, Vec3>
    {
        xp = x0;
        y = x0;
        yd = T(0);
    }

    T xp;  ///< The previous input.
    T y;   ///< The output.
    T yd;  ///< The output's speed.
    float k1 = 0;
    float k2 = 0;
    float k3 = 0;
};

using SecondOrderDynamicsFloat = SecondOrderDynamics<float>;
using SecondOrderDynamicsVector2 = SecondOrderDynamics<Vec2>;
using SecondOrderDynamicsVector3 = SecondOrderDynamics<Vec3>;

extern template class SecondOrderDynamics<float>;
extern template class SecondOrderDynamics<Vec2>;
extern template class SecondOrderDynamics<Vec3>;

}  // namespace CodeBase
