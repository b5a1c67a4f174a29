#pragma once

#include <vector>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class BigGapFacade;
class CharacterCollisionsDetector;
class CollisionDetector;
class IGameRegistry;

/// Widens the camera's framing while a foot is inside a big gap's box: the rig also frames the gap's hook.
class CharacterBigGapCameraUpdater final : public Component {
public:
    void Construct(IGameRegistry& gameRegistry) { _gameRegistry = &gameRegistry; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Entered(eSide side, Engine::Collider& other, CollisionDetector& relay);
    void Exited(eSide side, Engine::Collider& other, CollisionDetector& relay);
    std::vector<Ref<BigGapFacade>>* GapsOf(eSide side);
    void SetTarget(Object* hook, float weight) const;

    IGameRegistry* _gameRegistry = nullptr;
    CharacterCollisionsDetector* _characterCollisionsDetector = nullptr;
    std::vector<Ref<BigGapFacade>> _detectedGapsL;  ///< The gaps whose box the left stilt is inside.
    std::vector<Ref<BigGapFacade>> _detectedGapsR;
};

}  // namespace CodeBase
