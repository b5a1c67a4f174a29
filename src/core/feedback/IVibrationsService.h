#pragma once

#include "core/Feedback.h"

namespace CodeBase {

/// Turns game events into short haptic patterns, honouring the player's vibration switch at every call.
class IVibrationsService {
public:
    virtual ~IVibrationsService() = default;

    /// Takes effect at once; `None` does nothing.
    virtual void Trigger(eVibrations id) = 0;
};

}  // namespace CodeBase
