#pragma once

#include <functional>
#include <optional>

#include "core/configs/PresentationConfigs.h"
#include "engine/base/Math.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"

namespace CodeBase {

/// One reward icon, built in code by the UI factory from its preset. It flies itself from one world point of the UI
/// to another on game time.
class FlyingItem final : public Engine::Component {
public:
    using Callback = std::function<void(FlyingItem&)>;

    static void Describe(Engine::Fields<FlyingItem>&) {}

    void Setup(const FlyingItemConfig& config) { _config = config; }
    const std::optional<FlyingItemConfig>& Config() const { return _config; }

    /// Restarts a flight under way, whose callback is then never called. On arrival it calls back and destroys
    /// its object.
    void Play(Engine::Vec3 fromWorldPosition, Engine::Vec3 toWorldPosition, Callback callback);
    template <class Payload>
    void PlayWithPayload(Engine::Vec3 fromWorldPosition, Engine::Vec3 toWorldPosition, Payload payload,
                         std::function<void(FlyingItem&, Payload)> callback) {
        Play(fromWorldPosition, toWorldPosition, [payload = std::move(payload), callback](FlyingItem& item) {
            if (callback) callback(item, payload);
        });
    }
    /// The flight alone, for a caller that awaits it: no callback, and the icon stays.
    Engine::Task<> Play(Engine::Vec3 fromWorldPosition, Engine::Vec3 toWorldPosition);

    bool IsFlying() const { return _flight.IsRunning(); }

    /// Where an icon bursting towards `burst` is at `k`, 0..1, of its flight.
    static Engine::Vec3 PositionAt(const FlyingItemConfig& config, Engine::Vec3 from, Engine::Vec3 to,
                                   Engine::Vec3 burst, float k);

private:
    void WhenDestroyed() override { _flight.Stop(); }

    Engine::Task<> Fly(Engine::Vec3 from, Engine::Vec3 to, Callback callback, bool destroysOnArrival);
    const FlyingItemConfig& ConfigOrDefault();

    std::optional<FlyingItemConfig> _config;
    Engine::Task<> _flight;
};

}  // namespace CodeBase
