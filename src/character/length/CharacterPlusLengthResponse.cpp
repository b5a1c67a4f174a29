/*
 * Reacts to the bonus length turning active by adding its parts to both stilts, playing an effect
 * between the feet and attaching a glow to each new part. The progress flag's change event drives
 * it, and the part count comes from a config fetched once in `Construct`. The glows load one at a
 * time, so that step outlives the event and has to check the stilts again as it goes.
 */
#include "character/length/CharacterPlusLengthResponse.h"

#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "common/collections/ListExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "engine/particles/ParticleSystem.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

void CharacterPlusLengthResponse::Construct(IRuntimeProgressService& runtimeProgressService,
                                            IConfigsService& configsService, IEffectsPlayer& effectsPlayer) {
    _runtimeProgressService = &runtimeProgressService;
    _rvPlusLengthConfig = configsService.GetConfig<RVPlusLengthConfig>();
    _effectsPlayer = &effectsPlayer;
}

void CharacterPlusLengthResponse::WhenCreated() {
    _stiltsAddRemove = &Get<StiltsAddRemove>();
    _targetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
    _stiltsInfo = &Get<StiltsInfo>();
}

// `Construct` must have run by now, since the progress service is used without a check.
void CharacterPlusLengthResponse::WhenEnabled() {
    _runtimeProgressService->PlayerProgress().IsRVPlusLengthActive.OnChanged.Add(
        this, &CharacterPlusLengthResponse::BonusChanged);
}

void CharacterPlusLengthResponse::WhenDisabled() {
    _runtimeProgressService->PlayerProgress().IsRVPlusLengthActive.OnChanged.Remove(
        this, &CharacterPlusLengthResponse::BonusChanged);
}

void CharacterPlusLengthResponse::BonusChanged(bool isActive) {
    // The bonus parts stay when it ends, until the length is next set.
    if (!isActive || !_rvPlusLengthConfig) return;
    // The parts have to be added first, because `ProcessLastParts` finds the bonus parts by
    // counting back from the end of each stilt.
    _stiltsAddRemove->AddStiltsParts(_rvPlusLengthConfig->PlusLength);
    PlayEffect();
    ProcessLastParts();
}

void CharacterPlusLengthResponse::PlayEffect() {
    // Feet at (0, 0, 0) and (2, 1, 0) put the effect at (1, 0.5, 0).
    const Vec3 middle = (_targetsCoreMovement->TargetLPosition() + _targetsCoreMovement->TargetRPosition()) / 2.0f;
    _effectsPlayer->Play(eEffects::StiltsLengthUp, middle, Vec3(0));
}

Task<> CharacterPlusLengthResponse::ProcessLastParts() {
    const int plusLength = _rvPlusLengthConfig ? _rvPlusLengthConfig->PlusLength : 0;
    const Ref<Stilt> stilts[] = {_stiltsInfo->StiltL(), _stiltsInfo->StiltR()};
    for (const Ref<Stilt>& stilt : stilts) {
        if (!stilt) continue;
        const int count = stilt->PartsCount();
        // With 8 parts and a bonus of 3 this visits indices 7, 6 and 5. The count is taken once
        // per stilt, so parts lost during a wait do not shift the range.
        for (int i = count - 1; i >= count - plusLength; --i) {
            // Checked on each pass, as the stilt can shrink or vanish while a glow loads. It also
            // covers a bonus larger than the stilt: 2 parts and a bonus of 3 bring the index down
            // to -1.
            if (!stilt || !ListExtensions::HasElement(stilt->Parts(), i)) continue;
            const Ref<StiltPart> part = stilt->Parts()[static_cast<std::size_t>(i)];
            if (!part) continue;
            const Ref<Engine::ParticleSystem> glow =
                co_await _effectsPlayer->PlayAsync(eEffects::PlusRVPartGlow, part->Self().Position(), Vec3(0));
            // The part may have fallen while its glow was loading.
            if (!glow || !part) continue;
            // The parent is set first because the position and rotation that follow are relative
            // to it. A part of length 1 gets its glow 0.5 below its origin.
            glow->Self().SetParent(&part->Self());
            glow->Self().SetLocalPosition(Vec3(0, -part->Length() / 2, 0));
            glow->Self().SetLocalRotation(Quat(1, 0, 0, 0));
        }
    }
}

}  // namespace CodeBase
