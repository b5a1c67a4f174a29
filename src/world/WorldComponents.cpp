/*
 * Fills the engine's table of component types with the world's components, in groups that roughly
 * follow the folders they come from. Types go in through Add, which takes several at once, or
 * through AddAs, which takes one type and an explicit name. The function keeps no state of its own
 * and only writes to the table it is given. A new world component needs its header included above
 * and its type listed in one of these calls.
 */
#include "world/WorldComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "world/camera/CameraRigSetup.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointAnimations.h"
#include "world/checkpoints/CheckpointAutoActivator.h"
#include "world/checkpoints/CheckpointConfetti.h"
#include "world/checkpoints/CheckpointDetectors.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/checkpoints/FlagAnimations.h"
#include "world/feedback/EffectDestroyer.h"
#include "world/feedback/NearMissEffect.h"
#include "world/feedback/SoundsService.h"
#include "world/feedback/StiltsEffectsPlayer.h"
#include "world/hazards/AcidEffectsPlayer.h"
#include "world/hazards/BigGapFacade.h"
#include "world/hazards/LavaEffectsPlayer.h"
#include "world/hazards/Shatter.h"
#include "world/hazards/ZipLineColliderUpdater.h"
#include "world/hazards/gum/GumCollisionDetector.h"
#include "world/hazards/gum/GumDeactivator.h"
#include "world/hazards/gum/GumSplinePointsUpdater.h"
#include "world/hazards/gum/GumTimerUpdater.h"
#include "world/highlight/CharacterVibroCollisions.h"
#include "world/highlight/HighlightOutline.h"
#include "world/highlight/HighlightRenderer.h"
#include "world/multipliers/Generator.h"
#include "world/multipliers/Multiplier.h"
#include "world/multipliers/StepsMultipliers.h"
#include "world/pickups/CollectableFacade.h"
#include "world/pickups/Hover.h"
#include "world/pickups/MultiplePickupNumbers.h"
#include "world/pickups/PickupNumberColorUpdater.h"
#include "world/pickups/PickupNumberFacade.h"
#include "world/platforms/SlidingPlatformMovers.h"
#include "world/platforms/SwayingPlatformMover.h"
#include "world/sprint/DistanceMarkers.h"
#include "world/stairs/ColorsUpdater.h"
#include "world/stairs/Generator.h"
#include "world/stairs/Stair.h"
#include "world/stephelper/StepHelper.h"
#include "world/stephelper/StepHelperSizeUpdater.h"
#include "world/tutorials/TutorialLevels.h"
#include "world/tutorials/UIFingerFollowPoiner.h"
#include "world/tutorials/UILevel1Window.h"
#include "world/tutorials/WorldTutorialFingers.h"

namespace CodeBase {

void RegisterWorldComponents(Engine::ComponentTypes& types) {
    types.Add<SoundsService>();
    // Some types here have no header of their own name in the list above, so look for them in a
    // header that declares several related components.
    types.Add<EffectDestroyer, StiltsEffectsPlayer, EmojiPlayer, NearMissEffect, NearMissTextAnimation,
              CoinsBurstEffect>();
    // CheckpointDetectorBase is left out because its Detect is pure virtual, so it cannot be
    // created; its three concrete detectors are listed instead. The detectors and the auto
    // activator look up a Checkpoint on their own object when created.
    types
        .Add<Checkpoint, CheckpointsRegistry, CheckpointPlayerDetector, SprintModeCheckpointPlayerDetector,
             FinishPlayerDetector, CheckpointAutoActivator, CheckpointAnimations, FlagAnimations, CheckpointConfetti>();
    // Two classes are called Generator, one in EndSequenceStairs and one in StepMultipliers. The
    // explicit names carry the namespace, with a dot in place of the C++ colons, and so keep the
    // two apart.
    types.AddAs<EndSequenceStairs::Generator>("EndSequenceStairs.Generator");
    types.AddAs<EndSequenceStairs::ColorsUpdater>("EndSequenceStairs.ColorsUpdater");
    // Both switch a camera's depth texture: the first turns it on whenever it is enabled, the
    // second decides by the biome of the current level.
    types.Add<RenderDepthTexture, RenderDepthTextureBiome>();
    // CameraRigSetup and FOVUpdater share a header with the two depth components above, though
    // they are registered in another group.
    types.Add<Stair, CameraRigSetup, FOVUpdater, StepHelper, StepHelperSizeUpdater, HighlightRenderer, HighlightOutline,
              BlinkRenderers, CharacterVibroCollisions>();
    types.Add<TutorialLevel1, TutorialLevel2, TutorialLevel3, UILevel1Window, UIFingerFollowPoiner>();
    types.Add<WorldTutorialFinger, WorldTutorialFingerDrag, WorldTutorialFingerTap>();
    types.Add<PickupNumberFacade, PickupNumberColorUpdater, MultiplePickupNumbers, CollectableFacade, Hover>();
    types.Add<StepsMultipliers>();
    types.Add<DistanceMarkerFacade, DistanceMarkerCurrent, DistanceMarkerBest>();
    types.Add<HorizontalPlatformMover, VerticalPlatformMover, SwayingPlatformMover>();
    types.Add<LavaEffectsPlayer, Shatter, BigGapFacade, AcidEffectsPlayer, AcidRigidbodiesAbsorber>();
    types.Add<GumCollisionDetector, GumDeactivator, GumSplinePointsUpdater, GumTimerUpdater>();
    types.Add<ZipLineColliderUpdater>();
    // The second Generator, under its own prefix. Content that uses these strings depends on their
    // exact spelling, so renaming the C++ class should leave them as they are.
    types.AddAs<StepMultipliers::Generator>("StepMultipliers.Generator");
    types.AddAs<StepMultipliers::Multiplier>("StepMultipliers.Multiplier");
}

}  // namespace CodeBase
