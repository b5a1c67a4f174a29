#pragma once

#include "engine/scene/Component.h"

namespace Halvoro {

/// Where local notifications would be scheduled; the game sends none.
class NotificationStarter final : public Engine::Component {
public:
    static void Describe(Engine::Fields<NotificationStarter>&) {}
};

}  // namespace Halvoro
