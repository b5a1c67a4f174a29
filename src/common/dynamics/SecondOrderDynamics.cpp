#include "common/dynamics/SecondOrderDynamics.h"

#include <algorithm>

namespace CodeBase {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;

/// Exactly 0 for a number; shorter than the engine's vector tolerance for a vector.
bool IsAbsent(float xd) { return xd == 0; }
template <class V>
bool IsAbsent(const V& xd) {
    return glm::dot(xd, xd) < 1e-10f;
}

}  // namespace

template <class T>
void SecondOrderDynamics<T>::CalculateCoefficients(float f, float z, float r) {
    k1 = z / (Pi * f);
    k2 = 1 / ((TwoPi * f) * (TwoPi * f));
    k3 = r * z / (TwoPi * f);
}

template <class T>
T SecondOrderDynamics<T>::Update(float T_, T x, T xd) {
    if (IsAbsent(xd)) {
        xd = (x - xp) / T_;
        xp = x;
    }
    // Long steps would otherwise make the follower swing ever wider.
    const float k2s = std::max({k2, T_ * T_ / 2 + T_ * k1 / 2, T_ * k1});
    y = y + T_ * yd;
    yd = yd + T_ * (x + k3 * xd - y - k1 * yd) / k2s;
    return y;
}

template class SecondOrderDynamics<float>;
template class SecondOrderDynamics<Vec2>;
template class SecondOrderDynamics<Vec3>;

}  // namespace CodeBase
