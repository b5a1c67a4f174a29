/*
 * Drops stilt parts when the solver's speculated foot position differs from the requested one. The
 * landing path charges the opposite stilt a single part, while the sticking path charges the
 * foot's own stilt a count taken from the gap. Both measure the gap in parts through PartRatio,
 * share one cooldown per foot, and return true after dropping parts or killing the character.
 */
#include "character/movement/CharacterStiltsEqualizer.h"

#include <cmath>

#include "character/Character.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stepping/CharacterTargetsSticking.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "common/math/MathExtensions.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"

namespace CodeBase {

namespace {

/// Neither the part-dropped nor the count-changed event: the equalizer's own change must not re-place the feet.
constexpr int Silently = 3;

}  // namespace

void CharacterStiltsEqualizer::Construct(IConfigsService& configsService) {
    _characterConfig = configsService.GetConfig<CharacterConfig>();
}

void CharacterStiltsEqualizer::WhenCreated() {
    _targetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
    _stiltsAddRemove = &Get<StiltsAddRemove>();
    _stiltsInfo = &Get<StiltsInfo>();
    // Optional, unlike the others: without it EqualizeStickingStilts returns false.
    _targetsSticking = Find<CharacterTargetsSticking>();
    _targetsMover = &Get<StiltsTargetsMover>();
    _character = &Get<Character>();
}

void CharacterStiltsEqualizer::WhenEnabled() {
    _stiltsAddRemove->OnPartsCountChanged.Add(this, &CharacterStiltsEqualizer::PartsCountChanged);
}

void CharacterStiltsEqualizer::WhenDisabled() {
    _stiltsAddRemove->OnPartsCountChanged.Remove(this, &CharacterStiltsEqualizer::PartsCountChanged);
}

void CharacterStiltsEqualizer::EveryFrame() {
    _cooldownL -= Time().Delta();
    _cooldownR -= Time().Delta();
}

void CharacterStiltsEqualizer::PartsCountChanged(eSide, int) {
    // The feet are sent to where they already stand, so that the body is solved again with the new
    // lengths and placed at once.
    _targetsCoreMovement->MoveTargetLAndR(_targetsCoreMovement->TargetLPosition(),
                                          _targetsCoreMovement->TargetRPosition(), true);
}

float CharacterStiltsEqualizer::PartRatio(Vec3 to, Vec3 speculated) {
    const float partLength = _stiltsInfo->StiltPartDefaultLength();
    // With parts 0.5 long, a foot requested at y 1.0 and speculated at 1.2 gives 0.4. A negative
    // ratio means the speculated place is lower than the requested one.
    return partLength > 0 ? (speculated.y - to.y) / partLength : 0.0f;
}

bool CharacterStiltsEqualizer::EqualizeStiltDownL2(Vec3 toL, Vec3 speculatedL) {
    return EqualizeStiltDown(eSide::Left, toL, speculatedL, _cooldownL);
}

bool CharacterStiltsEqualizer::EqualizeStiltDownR2(Vec3 toR, Vec3 speculatedR) {
    return EqualizeStiltDown(eSide::Right, toR, speculatedR, _cooldownR);
}

bool CharacterStiltsEqualizer::EqualizeStiltDown(eSide landing, Vec3 to, Vec3 speculated, float& cooldown) {
    if (cooldown > 0 || !_targetsMover->IsFinishMoving(landing)) return false;
    const eSide other = eSideExtensions::Invert(landing);
    const Stilt* otherStilt = _stiltsInfo->GetStilt(other);
    // The other stilt has to pay for this landing. This comes before the ratio test, so an empty
    // or absent stilt kills the character however small the gap is.
    if (!otherStilt || otherStilt->PartsCount() == 0) {
        _character->DropDead(true);
        return true;
    }
    const float ratio = PartRatio(to, speculated);
    // A downward gap costs nothing here, whereas the sticking path counts it by its size. With a
    // threshold of 0.3, a ratio of 0.4 drops a part and 0.2 does not.
    if (ratio < 0 || std::abs(ratio) < _characterConfig->EqualizeThreshold) return false;
    _stiltsAddRemove->DropParts(other, 1, Silently);
    // The wait belongs to the landing foot, although the other stilt lost the part. The sticking
    // path uses the same timer for that foot.
    cooldown = _characterConfig->EqualizeInterval;
    return true;
}

bool CharacterStiltsEqualizer::EqualizeStickingStilts(Vec3 toL, Vec3 speculatedL, Vec3 toR, Vec3 speculatedR) {
    if (_targetsMover->CurrentState() != eTargetsMovementState::Idle || !_targetsSticking ||
        !_targetsSticking->IsSticking())
        return false;
    // The foot that rose more between the latest frames is taken as the lifted one; equal deltas
    // choose the right.
    if (_targetsCoreMovement->TargetLDelta().y > _targetsCoreMovement->TargetRDelta().y) {
        return EqualizeStiltStickingL(toL, speculatedL);
    }
    return EqualizeStiltStickingR(toR, speculatedR);
}

bool CharacterStiltsEqualizer::EqualizeStiltStickingL(Vec3 toL, Vec3 speculatedL) {
    return EqualizeStiltSticking(eSide::Left, toL, speculatedL, _cooldownL);
}

bool CharacterStiltsEqualizer::EqualizeStiltStickingR(Vec3 toR, Vec3 speculatedR) {
    return EqualizeStiltSticking(eSide::Right, toR, speculatedR, _cooldownR);
}

bool CharacterStiltsEqualizer::EqualizeStiltSticking(eSide side, Vec3 to, Vec3 speculated, float& cooldown) {
    if (cooldown > 0) return false;
    const Stilt* stilt = _stiltsInfo->GetStilt(side);
    if (!stilt || stilt->PartsCount() == 0) {
        _character->DropDead(true);
        return true;
    }
    const float ratio = PartRatio(to, speculated);
    // Rounding to tenths first keeps a slight excess from costing a whole extra part: 1.04 becomes
    // 1.0 and drops 1, while 1.23 becomes 1.2 and drops 2. A ratio of -1.23 also drops 2.
    const float rounded = MathExtensions::RoundToDecimalPlaces(ratio, 1);
    // Away from zero to whole parts; up to 0.05 parts either way does nothing.
    const int count =
        ratio < 0 ? std::abs(static_cast<int>(std::floor(rounded))) : static_cast<int>(std::ceil(rounded));
    if (count == 0) return false;
    Log::Info("<color=green>{} EqualizeStiltSticking{}, toDrop = {}</color>", Time().FrameCount(),
              side == eSide::Left ? "L" : "R", count);
    _stiltsAddRemove->DropParts(side, count, Silently);
    cooldown = _characterConfig->EqualizeInterval;
    return true;
}

}  // namespace CodeBase
