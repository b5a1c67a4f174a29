/*
 * Enters the character's component types into the engine's type registry in one pass. The function
 * itself attaches nothing to a figure and wires nothing up; components find one another later, as
 * Character does in WhenCreated.
 */
#include "character/CharacterComponents.h"

#include "character/Character.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/death/CharacterAdditionalDeadDropper.h"
#include "character/death/CharacterBodyBounce.h"
#include "character/death/CharacterRagdoll.h"
#include "character/death/PlayerDeadResponse.h"
#include "character/death/PlayerDistanceWriter.h"
#include "character/hazards/CharacterAcidDetector.h"
#include "character/hazards/CharacterZipLineMover.h"
#include "character/hazards/LavaDetector.h"
#include "character/length/CharacterPlusLengthResponse.h"
#include "character/length/PlayerLengthUpdater.h"
#include "character/length/PlayerLevelTextUpdater.h"
#include "character/movement/CharacterBodyTargetMover.h"
#include "character/movement/CharacterStiltsEqualizer.h"
#include "character/movement/StiltsMovementComputer.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/movement/StiltsTargetsCoreMovementWorld.h"
#include "character/opponent/BotAIMover.h"
#include "character/opponent/BotInfoBarUpdater.h"
#include "character/opponent/BotLengthUpdater.h"
#include "character/raycasts/NearMissRaycastProvider.h"
#include "character/raycasts/PhysicsRaycastProvider.h"
#include "character/reactions/CharacterBigGapCameraUpdater.h"
#include "character/reactions/CharacterItemsPicker.h"
#include "character/reactions/CharacterShatterResponse.h"
#include "character/reactions/CharacterSoundsAndVibroPlayer.h"
#include "character/reactions/EndSequenceStairsHighlighter.h"
#include "character/reactions/StepsIncome.h"
#include "character/reactions/StiltsCollisionResponse.h"
#include "character/skin/CharacterPreviewFacade.h"
#include "character/skin/CharacterSkinInfo.h"
#include "character/skin/PlayerHandsIKAnimator.h"
#include "character/skin/ShopPreviewCharacterDanceAnimsPlayer.h"
#include "character/stepping/CharacterFinishMovementClamper.h"
#include "character/stepping/CharacterTargetsSticking.h"
#include "character/stepping/PlayerMovementInput.h"
#include "character/stepping/StepListeners.h"
#include "character/stepping/StiltsTargetsCollisionsDetector.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "character/stilts/StiltsReplacer.h"
#include "character/stilts/StiltsSkinsAutoSwitcher.h"
#include "engine/scene/ComponentTypes.h"

namespace CodeBase {

// The caller owns the registry, and no reference to it is kept here. A new component of this
// folder needs its header included above and an entry in this list before content can name it.
void RegisterCharacterComponents(Engine::ComponentTypes& types) {
    // Content that uses this type must also supply the parts that Character fetches with Get: core
    // movement, body target mover, targets mover, smart mover, stilts info and the part adder and
    // remover.
    types.Add<Character>();
    types.Add<CharacterSkinInfo>();
    types.Add<PlayerHandsIKAnimator>();
    types.Add<CharacterPreviewFacade>();
    types.Add<ShopPreviewCharacterDanceAnimsPlayer>();
    types.Add<StiltsMovementComputer>();
    // Entries are component classes, not the interfaces they are looked up by: Character asks for
    // its core movement as IStiltsTargetsCoreMovement, and that interface has no entry here.
    types.Add<StiltsTargetsCoreMovementWorld>();
    types.Add<CharacterBodyTargetMover>();
    types.Add<StiltsSmartMover>();
    types.Add<StiltsTargetsMover>();
    types.Add<PlayerMovementInput>();
    types.Add<BotAIMover>();
    types.Add<BotLengthUpdater>();
    types.Add<BotInfoBarUpdater>();
    // Optional on a figure: Character looks it up with Find and hands it out as a pointer that can
    // be null.
    types.Add<StiltsTargetsCollisionsDetector>();
    types.Add<CharacterTargetsSticking>();
    types.Add<CharacterStiltsEqualizer>();
    types.Add<CharacterFinishMovementClamper>();
    // Neither this type nor the next has an include named after it above, so removing an include
    // that seems unused can break these entries.
    types.Add<StiltsTargetsSnapper>();
    types.Add<CharacterTargetsMovementFinisher>();
    types.Add<Stilt>();
    types.Add<StiltPart>();
    types.Add<StiltsInfo>();
    types.Add<StiltsAddRemove>();
    types.Add<PhysicsRaycastProvider>();
    types.Add<NearMissRaycastProvider>();
    // Expects Character and StiltsTargetsMover beside it and a CharacterSkinInfo among its
    // children, since it fetches all three with Get or GetInChildren when created.
    types.Add<CharacterCollisionsDetector>();
    // Both DropDead and Resurrect test for this part, so a figure without it still goes through
    // the rest of either sequence.
    types.Add<CharacterRagdoll>();
    types.Add<CharacterAdditionalDeadDropper>();
    types.Add<CharacterBodyBounce>();
    types.Add<PlayerDeadResponse>();
    types.Add<PlayerDistanceWriter>();
    types.Add<StiltsCollisionResponse>();
    types.Add<StepsIncome>();
    types.Add<CharacterItemsPicker>();
    types.Add<EndSequenceStairsHighlighter>();
    // Add also takes several types in one call, so a search for a type's own Add line can miss it
    // when it is grouped like this.
    types.Add<LavaDetector, CharacterAcidDetector, CharacterZipLineMover>();
    types.Add<CharacterShatterResponse>();
    types.Add<CharacterBigGapCameraUpdater, CharacterSoundsAndVibroPlayer>();
    types.Add<PlayerLengthUpdater>();
    types.Add<CharacterPlusLengthResponse>();
    types.Add<PlayerLevelTextUpdater>();
    // Character and the collisions detector both look this up and accept its absence; with it
    // present, the detector moves its subscriptions to each new pair of stilts.
    types.Add<StiltsReplacer>();
    types.Add<StiltsSkinsAutoSwitcher>();
}

}  // namespace CodeBase
