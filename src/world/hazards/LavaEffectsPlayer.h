#pragma once

#include "common/Basics.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class CollisionDetector;
class IEffectsPlayer;
class ISoundsService;

/// Splashes and hisses where a stilt dips into a lava volume.
class LavaEffectsPlayer final : public Component {
public:
    void Construct(IEffectsPlayer& effectsPlayer, ISoundsService& soundsService) {
        _effectsPlayer = &effectsPlayer;
        _soundsService = &soundsService;
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Entered(Engine::Collider& other, CollisionDetector& relay);

    IEffectsPlayer* _effectsPlayer = nullptr;
    ISoundsService* _soundsService = nullptr;
    CollisionDetector* _collisionDetector = nullptr;
    Engine::Bounds _lavaBounds;  ///< Taken once: the lava is not expected to move.
};

}  // namespace CodeBase
