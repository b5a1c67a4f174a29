#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/Basics.h"
#include "engine/base/Enum.h"

namespace CodeBase {

/// How a foot target travels toward its destination. `SOD` is refused by the smart mover.
ENGINE_ENUM(eTargetMovement, None = 0, Now = 1, Animated = 2, Linear = 3, Lerp = 4, SOD = 5);
ENGINE_ENUM(eTargetMovementDestinationEvalType, Static = 0, Dynamic = 1);
ENGINE_ENUM(eCallbackInvocationMethod, DonInvokeOnInterrupt = 0, InvokeOnInterrupt = 1);

/// One move order for a foot. The smart mover holds the latest of each foot until a newer one replaces it; orders
/// are shared, since a callback may replace the very order that is being evaluated.
struct TargetMovementInfo {
    Vec3 EvaluateDestination() const {
        return DestinationEvalType == eTargetMovementDestinationEvalType::Dynamic ? DestinationPointDynamic()
                                                                                  : DestinationPointStatic;
    }

    eTargetMovement Movement = eTargetMovement::None;
    eTargetMovementDestinationEvalType DestinationEvalType = eTargetMovementDestinationEvalType::Static;
    /// Asked every frame while the order is active.
    std::function<Vec3()> DestinationPointDynamic;
    Vec3 DestinationPointStatic{0};
    /// Called at most once, on arrival or when stuck; the smart mover clears it after the call.
    std::function<void()> Callback;
    eCallbackInvocationMethod CallbackInvocationMethod = eCallbackInvocationMethod::DonInvokeOnInterrupt;
    /// Makes this foot the one that the core movement holds back when the pair cannot be solved.
    bool IsLeading = false;
    /// Units a second for `Linear`, a rate a second for `Lerp`; else the smart mover's current speed.
    std::optional<float> Speed;
};

using TargetMovementInfoPtr = std::shared_ptr<TargetMovementInfo>;

}  // namespace CodeBase
