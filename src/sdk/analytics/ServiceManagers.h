#pragma once

#include "engine/scene/Component.h"

namespace Halvoro {

class OutsideServices;

/// Starts the social service when the SDK root comes up, and reports the app's activation to it. While the
/// service hides the game, game time stands still.
class FacebookManager final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FacebookManager>&) {}
    void Construct(OutsideServices& services) { _services = &services; }

private:
    void WhenCreated() override;

    OutsideServices* _services = nullptr;
};

/// Starts the progression analytics on the SDK root's first frame.
class GameAnalyticsManager final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameAnalyticsManager>&) {}
    void Construct(OutsideServices& services) { _services = &services; }

private:
    void WhenStarted() override;

    OutsideServices* _services = nullptr;
};

}  // namespace Halvoro
