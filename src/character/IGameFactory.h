#pragma once

#include "core/ShopItem.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class Container;
class Object;
}  // namespace Engine

namespace CodeBase {

class CameraRigSetup;
class DistanceMarkerBest;
class DistanceMarkerCurrent;
class FlagAnimations;
class Stilt;
class StepHelper;
class WorldTutorialFinger;

/// A new left and right stilt of one skin, told apart by their detectors' custom tags 1 and 2, both without a parent.
struct StiltsPair {
    Engine::Ref<Stilt> Left;
    Engine::Ref<Stilt> Right;
};

/// Builds what the game makes in code rather than places in a level: its props and every character's stilts,
/// injected from the level scene's container.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;

    /// Lets go of every template that the factory's loads keep cached.
    virtual void Cleanup() = 0;
    /// The level scene's container, which injects what the factory makes; every creator fails without one.
    virtual void SetContainer(Engine::Container& container) = 0;
    virtual Engine::Task<Engine::Ref<WorldTutorialFinger>> CreteTutorialFinger() = 0;
    virtual Engine::Task<Engine::Ref<CameraRigSetup>> CreteCameraRigSetup() = 0;
    virtual Engine::Task<Engine::Ref<StepHelper>> CreteStepHelper() = 0;
    /// The sprint's markers, from the templates that the sprint's configuration names.
    virtual Engine::Task<Engine::Ref<DistanceMarkerCurrent>> CreateDistanceMarkerCurrent() = 0;
    virtual Engine::Task<Engine::Ref<DistanceMarkerBest>> CreateDistanceMarkerBest() = 0;
    virtual Engine::Task<Engine::Ref<FlagAnimations>> CreateFlag(Engine::Vec3 at) = 0;
    virtual Engine::Task<Engine::Ref<Engine::Object>> CreateStiltsPartsGroup() = 0;
    /// Null when the skin's template has no stilt.
    virtual Engine::Task<Engine::Ref<Stilt>> CreateStilt(eShopItem stiltID) = 0;
    virtual Engine::Task<StiltsPair> CreateStiltsPair(eShopItem stiltID) = 0;
};

}  // namespace CodeBase
