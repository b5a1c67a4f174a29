/*
 * Turns wanted foot positions into moves of the two foot targets and the body target, trying each
 * request on the movement computer before a target is moved. A one-foot move is solved against the
 * other foot's present position, while a two-foot move solves both requests together. When the
 * first solve fails, a position suggested by the solver gets one more attempt, and if that fails
 * too the targets stay where they were. Separately, the per-frame update records how far each foot
 * target has travelled since the previous update.
 */
#include "character/movement/StiltsTargetsCoreMovementWorld.h"

#include "character/movement/CharacterBodyTargetMover.h"
#include "character/movement/CharacterStiltsEqualizer.h"
#include "character/movement/StiltsMovementComputer.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"

namespace CodeBase {

namespace {

// A missing stilt counts as zero length, so the radii fall back to the computer's initial ones.
double OnlyPartsLength(const Stilt* stilt) { return stilt ? stilt->OnlyPartsLength() : 0.0; }

}  // namespace

// Both foot targets must be set by now, because their positions seed the cache; unseeded, the
// first deltas would be measured from the origin. The equalizer may stay null, which
// `MoveBothTargets` allows for.
void StiltsTargetsCoreMovementWorld::WhenCreated() {
    _movementComputer = &Get<StiltsMovementComputer>();
    _stiltsInfo = &Get<StiltsInfo>();
    _bodyTargetMover = &Get<CharacterBodyTargetMover>();
    _stiltsEqualizer = Find<CharacterStiltsEqualizer>();
    _targetLCachedPosition = TargetLPosition();
    _targetRCachedPosition = TargetRPosition();
}

// Each delta is the net travel between two updates, so several moves in between add up: from x 1
// to 3 and back to 2 gives 1.
void StiltsTargetsCoreMovementWorld::EveryFrame() {
    const Vec3 left = TargetLPosition();
    const Vec3 right = TargetRPosition();
    _targetLDelta = left - _targetLCachedPosition;
    _targetRDelta = right - _targetRCachedPosition;
    _targetLCachedPosition = left;
    _targetRCachedPosition = right;
}

double StiltsTargetsCoreMovementWorld::PartsLengthL() const { return OnlyPartsLength(_stiltsInfo->StiltL()); }
double StiltsTargetsCoreMovementWorld::PartsLengthR() const { return OnlyPartsLength(_stiltsInfo->StiltR()); }

// Parts lengthen both limits equally: initial radii of 1 and 4 with 2.5 of parts become 3.5 and
// 6.5.
float StiltsTargetsCoreMovementWorld::MaxRadiusL() const {
    return _movementComputer->MaxInitialRadius() + static_cast<float>(PartsLengthL());
}
float StiltsTargetsCoreMovementWorld::MinRadiusL() const {
    return _movementComputer->MinInitialRadius() + static_cast<float>(PartsLengthL());
}
float StiltsTargetsCoreMovementWorld::MaxRadiusR() const {
    return _movementComputer->MaxInitialRadius() + static_cast<float>(PartsLengthR());
}
float StiltsTargetsCoreMovementWorld::MinRadiusR() const {
    return _movementComputer->MinInitialRadius() + static_cast<float>(PartsLengthR());
}

Vec3 StiltsTargetsCoreMovementWorld::GetTargetPosition(eSide side) const {
    return side == eSide::Left ? TargetLPosition() : TargetRPosition();
}

eSide StiltsTargetsCoreMovementWorld::GetFurthestTarget(Object*& furthestTarget, Object*& closestTarget) const {
    // Ahead means a strictly greater x, so at equal x the right foot counts as the furthest.
    const bool isLeftAhead = TargetLPosition().x > TargetRPosition().x;
    furthestTarget = isLeftAhead ? &TargetL() : &TargetR();
    closestTarget = isLeftAhead ? &TargetR() : &TargetL();
    return isLeftAhead ? eSide::Left : eSide::Right;
}

bool StiltsTargetsCoreMovementWorld::Solve(Vector2d l, Vector2d r, Vector2d& body, Vector2d& speculatedL,
                                           Vector2d& speculatedR) {
    return _movementComputer->CalculatePosition(l, PartsLengthL(), r, PartsLengthR(), body, speculatedL, speculatedR);
}

// Expects a body position solved for this same pair of feet, since it checks nothing itself.
void StiltsTargetsCoreMovementWorld::Place(Vector2d l, Vector2d r, Vector2d body, bool nowBody) {
    const float z = GetWorldZPosition();
    _targetL->SetPosition({static_cast<float>(l.x), static_cast<float>(l.y), z});
    _targetR->SetPosition({static_cast<float>(r.x), static_cast<float>(r.y), z});
    _bodyTargetMover->UpdateBodyTargetPosition(nowBody, body);
}

void StiltsTargetsCoreMovementWorld::MoveTargetL(Vec3 targetPosition) {
    Vector2d body;
    Vector2d speculatedL;
    Vector2d speculatedR;
    if (Solve(targetPosition, TargetRPosition(), body, speculatedL, speculatedR)) {
        // An accepted request keeps its own z; the corrected branch below uses the component's z
        // instead.
        _targetL->SetPosition(targetPosition);
        _bodyTargetMover->UpdateBodyTargetPosition(false, body);
        return;
    }
    // Copied because the next solve receives `speculatedL` as an output and may overwrite it
    // before the foot is placed.
    const Vector2d corrected = speculatedL;
    if (!Solve(corrected, TargetRPosition(), body, speculatedL, speculatedR)) return;
    _targetL->SetPosition({static_cast<float>(corrected.x), static_cast<float>(corrected.y), GetWorldZPosition()});
    _bodyTargetMover->UpdateBodyTargetPosition(false, body);
}

void StiltsTargetsCoreMovementWorld::MoveTargetR(Vec3 targetPosition) {
    Vector2d body;
    Vector2d speculatedL;
    Vector2d speculatedR;
    if (Solve(TargetLPosition(), targetPosition, body, speculatedL, speculatedR)) {
        _targetR->SetPosition(targetPosition);
        _bodyTargetMover->UpdateBodyTargetPosition(false, body);
        return;
    }
    const Vector2d corrected = speculatedR;
    if (!Solve(TargetLPosition(), corrected, body, speculatedL, speculatedR)) return;
    _targetR->SetPosition({static_cast<float>(corrected.x), static_cast<float>(corrected.y), GetWorldZPosition()});
    _bodyTargetMover->UpdateBodyTargetPosition(false, body);
}

void StiltsTargetsCoreMovementWorld::MoveTargetLAndR(Vec3 targetPositionL, Vec3 targetPositionR, bool nowBody) {
    MoveBothTargets(eSide::Left, targetPositionL, targetPositionR, nowBody);
}

void StiltsTargetsCoreMovementWorld::MoveTargetRAndL(Vec3 targetPositionL, Vec3 targetPositionR, bool nowBody) {
    MoveBothTargets(eSide::Right, targetPositionL, targetPositionR, nowBody);
}

void StiltsTargetsCoreMovementWorld::MoveBothTargets(eSide corrected, Vec3 targetPositionL, Vec3 targetPositionR,
                                                     bool nowBody) {
    Vector2d body;
    Vector2d speculatedL;
    Vector2d speculatedR;
    if (Solve(targetPositionL, targetPositionR, body, speculatedL, speculatedR)) {
        Place(targetPositionL, targetPositionR, body, nowBody);
        return;
    }
    const Vector2d correctedL = speculatedL;
    const Vector2d correctedR = speculatedR;
    // Just one foot gives way. With left corrected, requests of x 0 and 5 and suggestions of 1 and
    // 4, the second solve tries 1 and 5.
    const bool isLeft = corrected == eSide::Left;
    if (_stiltsEqualizer) {
        const bool isDown = isLeft ? _stiltsEqualizer->EqualizeStiltDownL2(targetPositionL, Vec3(correctedL))
                                   : _stiltsEqualizer->EqualizeStiltDownR2(targetPositionR, Vec3(correctedR));
        // The sticking check runs only when the first one declined. If either reports true, this
        // call ends without placing the feet or the body.
        if (isDown || _stiltsEqualizer->EqualizeStickingStilts(targetPositionL, Vec3(correctedL), targetPositionR,
                                                               Vec3(correctedR)))
            return;
    }
    const Vector2d l = isLeft ? correctedL : Vector2d(targetPositionL);
    const Vector2d r = isLeft ? Vector2d(targetPositionR) : correctedR;
    // The suggestions were made as a pair, so mixing one with the other foot's request has to be
    // solved again.
    if (!Solve(l, r, body, speculatedL, speculatedR)) return;
    Place(l, r, body, nowBody);
}

}  // namespace CodeBase
