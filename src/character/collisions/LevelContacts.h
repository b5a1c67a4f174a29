#pragma once

#include "common/Basics.h"

/// What the character needs of the level objects it touches. The level's components implement these, so that the
/// character finds them on the object it touched, or above it, by interface.
namespace CodeBase {

/// A number pickup.
class IPickupNumber {
public:
    virtual ~IPickupNumber() = default;
    /// Adds or multiplies without making a stilt shorter.
    virtual bool IsPositive() const = 0;
};

/// A gem or a diamond lying in the level.
class ICollectable {
public:
    virtual ~ICollectable() = default;
};

/// Something that breaks once when a stilt hits it.
class IShatterable {
public:
    virtual ~IShatterable() = default;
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
