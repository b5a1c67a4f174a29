#pragma once

#include "common/Basics.h"
#include "common/Currency.h"
#include "core/IDestroyable.h"
#include "engine/base/Enum.h"

/// What the character needs of the level objects it touches. The level's components implement these, so that the
/// character finds them on the object it touched, or above it, by interface.
namespace CodeBase {

/// A value below 1 of a multiplication divides.
ENGINE_ENUM(ePickupNumbersOperations, Add = 0, Multiply = 1);

/// A number pickup: an operation on the stilts' part counts.
class IPickupNumber {
public:
    virtual ~IPickupNumber() = default;
    virtual ePickupNumbersOperations Operation() const = 0;
    /// Parts for `Add` (negative removes), a factor for `Multiply`.
    virtual float GetValueBasedOnStiltsLength(bool isStiltLengthIsHalf) const = 0;
    /// Adds or multiplies without making a stilt shorter.
    virtual bool IsPositive() const = 0;
    virtual Color GetColor() const = 0;
    virtual Object& PickupObject() const = 0;
    /// Takes the pickup out of the level at the end of the frame, with every alternative of its group.
    virtual void Destroy() = 0;
};

/// A gem or a diamond lying in the level.
class ICollectable : public IDestroyable {
public:
    virtual eCurrency CurrencyType() const = 0;
    virtual Object& CollectableObject() const = 0;
};

/// Something that breaks once when a stilt hits it.
class IShatterable {
public:
    virtual ~IShatterable() = default;
    virtual bool IsShattered() const = 0;
    /// Bursts into its shards, pushed away from `hitPoint`, or from the object itself for the zero vector.
    virtual void Break(Vec3 hitPoint) = 0;
};

/// One section of a step-multiplier strip.
class IStepsMultiplierSection {
public:
    virtual ~IStepsMultiplierSection() = default;
    virtual float MultiplierValue() const = 0;
};

/// A strip of sections that multiplies the pay of the first step landing in it.
class IStepsMultipliers {
public:
    virtual ~IStepsMultipliers() = default;
    /// False once the strip was stepped on, until it resets.
    virtual bool TryGetSection(Vec3 point, IStepsMultiplierSection*& section) = 0;
    /// Uses the strip up.
    virtual void ApplyStep(IStepsMultiplierSection& section) = 0;
};

/// One stair of the end sequence; the world x of its object orders the stairs.
class IEndSequenceStair {
public:
    virtual ~IEndSequenceStair() = default;
    virtual Object& StairObject() const = 0;
    /// Of its visible body.
    virtual Engine::Bounds WorldBounds() const = 0;
    /// Flashes white and back, as a foot reaches it.
    virtual void Blink() = 0;
    /// Turns white and stays so, where the run ended.
    virtual void Highlight() = 0;
};

}  // namespace CodeBase
