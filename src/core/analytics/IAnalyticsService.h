#pragma once

#include "core/configs/GameConfigs.h"

namespace CodeBase {

/// The game's events for the publisher's analytics. `None` sends nothing.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void SendProgressionEvent(eAnalyticsProgressionEvent progressionEvent, int level, int coins) = 0;
    virtual void SendCustomEvent(eAnalyticsCustomEvent customEvent) = 0;
};

}  // namespace CodeBase
