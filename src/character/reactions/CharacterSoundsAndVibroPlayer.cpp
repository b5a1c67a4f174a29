/*
 * Turns two character events into feedback: a finished step and a part dropped from a stilt each
 * play one sound and, unless vibration is disabled, trigger one vibration. WhenCreated looks up
 * the two event sources, and the subscriptions last from WhenEnabled to WhenDisabled, so the
 * handlers run just while the component is enabled. Both sounds share one volume multiplier.
 */
#include "character/reactions/CharacterSoundsAndVibroPlayer.h"

#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/StiltsAddRemove.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "engine/physics/Collider.h"

namespace CodeBase {

void CharacterSoundsAndVibroPlayer::Describe(Fields<CharacterSoundsAndVibroPlayer>& fields) {
    fields("_disableVibro", &CharacterSoundsAndVibroPlayer::_disableVibro)(
        "_volumeMultiplier", &CharacterSoundsAndVibroPlayer::_volumeMultiplier);
}

void CharacterSoundsAndVibroPlayer::WhenCreated() {
    _targetsMover = &Get<StiltsTargetsMover>();
    _stiltsAddRemove = &Get<StiltsAddRemove>();
}

void CharacterSoundsAndVibroPlayer::WhenEnabled() {
    _targetsMover->OnFinished.Add(this, &CharacterSoundsAndVibroPlayer::StepFinished);
    _stiltsAddRemove->OnPartDropped.Add(this, &CharacterSoundsAndVibroPlayer::PartDropped);
}

void CharacterSoundsAndVibroPlayer::WhenDisabled() {
    _targetsMover->OnFinished.Remove(this, &CharacterSoundsAndVibroPlayer::StepFinished);
    _stiltsAddRemove->OnPartDropped.Remove(this, &CharacterSoundsAndVibroPlayer::PartDropped);
}

void CharacterSoundsAndVibroPlayer::StepFinished(eSide, Vec3, bool, Engine::Collider* collider) {
    // The collider may be null, so it is tested before its tag is read, and null counts as
    // ordinary ground. The success flag is ignored, so a failed step sounds the same.
    const bool onCloud = collider && collider->Self().Tag() == CloudTag;
    _soundsService->PlaySound(onCloud ? eSounds::StepCloud : eSounds::Step, _volumeMultiplier);
    if (!_disableVibro) _vibrationsService->Trigger(eVibrations::Step);
}

void CharacterSoundsAndVibroPlayer::PartDropped(eSide) {
    _soundsService->PlaySound(eSounds::Break, _volumeMultiplier);
    if (!_disableVibro) _vibrationsService->Trigger(eVibrations::StiltBeak);
}

}  // namespace CodeBase
