#pragma once

#include <optional>
#include <vector>

#include "common/Basics.h"
#include "engine/scene/Template.h"

namespace Engine {
class BoxCollider;
}

namespace CodeBase {

class CollisionDetector;
class StiltPart;

/// A stick with a stack of parts hanging below it along its local -y. The number of parts is the stilt's length in
/// game terms; the tip and the collider follow the stack. Parts come and go only at the bottom.
class Stilt final : public Component {
public:
    static void Describe(Fields<Stilt>& fields);
    void Validate(const Engine::JsonReader& source) const;

    /// The bare stick's `initialOffset` plus every part's length.
    float Length() const { return _length; }
    float OnlyPartsLength() const { return _length - initialOffset; }
    int PartsCount() const { return static_cast<int>(_parts.size()); }
    CodeBase::CollisionDetector* CollisionDetector() const { return _collisionDetector.Get(); }
    Object& StiltStick() const { return *stiltStick; }
    Object& StiltTip() const { return *stiltTip; }
    bool IsHalfLength() const { return _isHalfLength; }
    const std::vector<Ref<StiltPart>>& Parts() const { return _parts; }

    void AddPart(bool now);
    void AddPartInstance(StiltPart& part, bool now);
    /// Exchanges the two lowest parts, keeping a custom last part at the bottom.
    void SwapLastParts();
    void RemoveLastPart(bool now);
    void RemoveLastParts(int amount, bool now);
    /// Null without parts.
    StiltPart* PeekLastPart() const;
    void ForceKeepParts(int minParts) { _forceKeepMinParts = minParts; }
    void ResetForceKeepParts() { _forceKeepMinParts.reset(); }
    bool IsForceKeepParts() const { return _forceKeepMinParts.has_value(); }
    /// Where the tip is for the current stack, even before `UpdateBasedOnParts`.
    Vec3 GetActualTipPositionWorld();
    void UpdateBasedOnParts();
    void SetColliderTrigger(bool value);
    /// Parts whose bounds touch the box count too.
    int GetCountOfAllPartsIntersectingWithBounds(const Engine::Bounds& bounds) const;
    void UpdateLength() { _length = CalculateLength(); }
    /// The tip's x and z stay; its y follows the length.
    void UpdateTipPosition();
    /// The box spans from the top of the stick to the tip; its x and z stay.
    void UpdateCollider();
    /// Below the lowest part: where the next one would hang.
    Vec3 GetBrickTopLocalPosition() const { return {0, -CalculateLength(), 0}; }
    float CalculateLength() const { return CalculateLength(PartsCount()); }
    /// Of the first `partsFromStart` parts only.
    float CalculateLength(int partsFromStart) const;
    float CalculateOnlyPartsLength() const { return CalculateLength() - initialOffset; }

    Event<StiltPart&> OnPartDropped;
    /// Raised by every stilt; nothing needs them yet.
    static Event<Stilt&> OnOutOfParts;
    static Event<Stilt&> OnPartsCountChanged;

private:
    /// Stacks the parts that the template placed under the stick, in child order, then fits the tip and collider.
    void WhenCreated() override;

    Vec3 GetBrickLocalPosition(int index) const;

    Ref<Object> stiltStick;
    Ref<Object> stiltTip;
    Ref<Engine::BoxCollider> mainCollider;
    Engine::TemplateRef partTemplate;
    float initialOffset = 0;  ///< Units: the bare stick.
    float partsSpacing = 0;   ///< Units of extra gap per index.
    bool useCustomLastPart = false;
    Engine::TemplateRef customLastPartTemplate;
    /// Tagged 1 on a left stilt and 2 on a right one.
    Ref<CodeBase::CollisionDetector> _collisionDetector;
    bool _isHalfLength = false;
    std::vector<Ref<StiltPart>> _parts;  ///< Top first.
    float _length = 0;
    std::optional<int> _forceKeepMinParts;
};

}  // namespace CodeBase
