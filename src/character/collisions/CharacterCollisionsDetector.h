#pragma once

#include <string_view>
#include <vector>

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class Character;
class CharacterSkinInfo;
class CollisionDetector;
class Stilt;
class StiltsReplacer;
class StiltsTargetsMover;

/// Where a character learns what its chest, head and stilts touch: it sorts trigger contacts by the tag of the
/// object touched into typed events, and reports every enter and exit once more with the side it came from.
class CharacterCollisionsDetector final : public Component {
public:
    static constexpr std::string_view StiltPickupTag = "StiltPickup";
    static constexpr std::string_view CollectableTag = "Collectable";
    static constexpr std::string_view BreakZoneTag = "BreakZone";
    static constexpr std::string_view StepMultiplierTag = "StepMultiplier";
    static constexpr std::string_view EndSequenceStairTag = "EndSequenceStair";
    static constexpr std::string_view ShatterableTag = "Shatterable";
    static constexpr std::string_view MovingPlatformTag = "MovingPlatform";
    static constexpr std::string_view LavaTag = "Lava";
    static constexpr std::string_view AcidTag = "Acid";
    static constexpr std::string_view ZiplineTag = "ZipLine";

    /// The strip a relay last entered; null after any exit from a strip.
    IStepsMultipliers* DetectedStepsMultiplier() const { return _detectedStepsMultiplier.Get(); }
    void SetDetectedStepsMultiplier(IStepsMultipliers* strip) { _detectedStepsMultiplier = strip; }
    /// The furthest stair touched while alive; null before the first.
    IEndSequenceStair* LastDetectedStair() const { return _lastDetectedStair.Get(); }

    Event<IPickupNumber&> OnCollidedWithStiltPickup;
    Event<ICollectable&> OnCollidedWithCollectable;
    Event<IShatterable&> OnCollidedWithShatterable;
    Event<eSide, Engine::Collider&> OnStayInStiltBreakZone;
    /// The stair just touched, which need not be the furthest.
    Event<IEndSequenceStair&> OnEnterStair;
    Event<eSide, Vec3> OnCollidedWithLava;
    Event<eSide> OnExitCollisionWithLava;
    Event<eSide, Vec3> OnAcidEnter;
    Event<eSide> OnStayInAcid;
    Event<eSide> OnAcidExit;
    /// With the object above the zip line's collider, which carries its spline.
    Event<eSide, Object&> OnZipLineStay;
    Event<eSide, Engine::Collider&, CollisionDetector&> OnTriggerEnterEvent;
    Event<eSide, Engine::Collider&, CollisionDetector&> OnTriggerExitEvent;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Listen(CollisionDetector* relay);
    void Unlisten(CollisionDetector* relay);
    void StiltsReplaced(Stilt& left, Stilt& right);

    void Enter(Engine::Collider& other, CollisionDetector& relay);
    void Stay(Engine::Collider& other, CollisionDetector& relay);
    void Exit(Engine::Collider& other, CollisionDetector& relay);
    void EnterStair(Object& touched);
    Ref<IEndSequenceStair> FurthestStair();

    Character* _character = nullptr;
    StiltsTargetsMover* _targetsMover = nullptr;
    CharacterSkinInfo* _skinInfo = nullptr;
    StiltsReplacer* _stiltsReplacer = nullptr;
    std::vector<Ref<IEndSequenceStair>> _detectedEndSequenceStairs;
    Ref<IEndSequenceStair> _lastDetectedStair;
    Ref<IStepsMultipliers> _detectedStepsMultiplier;
};

}  // namespace CodeBase
