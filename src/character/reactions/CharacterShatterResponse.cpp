/*
 * Breaks a shatterable object on the character's touch, with a sound and a vibration, while the
 * component is enabled.
 */
#include "character/reactions/CharacterShatterResponse.h"

#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"

namespace CodeBase {

void CharacterShatterResponse::WhenCreated() {
    _collisionsDetector = &Get<CharacterCollisionsDetector>();
    _targetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
}

void CharacterShatterResponse::WhenEnabled() {
    _collisionsDetector->OnCollidedWithShatterable.Add(this, &CharacterShatterResponse::Touched);
}

void CharacterShatterResponse::WhenDisabled() {
    _collisionsDetector->OnCollidedWithShatterable.Remove(this, &CharacterShatterResponse::Touched);
}

void CharacterShatterResponse::Touched(IShatterable& shatterable) {
    // Several contacts with one object can arrive; once it is shattered, later ones give no second
    // break, sound or vibration.
    if (shatterable.IsShattered()) return;
    Object* front = nullptr;
    Object* back = nullptr;
    // Fills both pointers, of which only the front one is used. If it stays null, the break gets
    // the zero point instead.
    _targetsCoreMovement->GetFurthestTarget(front, back);
    shatterable.Break(front ? front->Position() : Vec3(0));
    _soundsService->PlaySound(eSounds::GlassBreak, 1);
    _vibrationsService->Trigger(eVibrations::GlassBreak);
}

}  // namespace CodeBase
