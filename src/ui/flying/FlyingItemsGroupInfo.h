#pragma once

#include <functional>

#include "common/UIFlyingItems.h"
#include "engine/base/Math.h"

namespace CodeBase {

/// One currency of a grouped reward flight. The callbacks may run after the window that launched the flight is
/// gone, and on quit: they should hold services, never the window's components.
struct FlyingItemsGroupInfo {
    eUIFlyingItems ItemID = eUIFlyingItems::None;
    int OverallReward = 0;
    Engine::Vec3 From{0};  ///< World points of the UI.
    Engine::Vec3 To{0};
    std::function<void(int)> ItemArrivedCallback;  ///< With each arriving icon's share.
    float CallbackDelay = 0;                       ///< Seconds of game time after the last arrival.
    std::function<void()> Callback;
};

}  // namespace CodeBase
