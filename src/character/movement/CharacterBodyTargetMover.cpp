/*
 * Moves the body target to a solved position, either at once or by one step of second-order
 * dynamics. Callers come in through UpdateBodyTargetPosition, which stamps the frame; while
 * smoothing is on and no recent stamp exists, EveryFrame solves from the feet itself. The dynamics
 * are created on enabling, and an immediate placement resets them, so both paths continue from one
 * state.
 */
#include "character/movement/CharacterBodyTargetMover.h"

#include <cmath>

#include "character/movement/StiltsMovementComputer.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"

namespace CodeBase {

namespace {

/// Seconds: a long frame must not make the dynamics jump, nor a short one divide by almost nothing.
constexpr float ShortestStep = 0.01f;
constexpr float LongestStep = 0.05f;

bool IsFinite(Vector2d v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void CharacterBodyTargetMover::Construct(IConfigsService& configsService) {
    _characterConfig = configsService.GetConfig<CharacterConfig>();
}

void CharacterBodyTargetMover::WhenCreated() {
    _stiltsMovementComputer = &Get<StiltsMovementComputer>();
    _stiltsInfo = &Get<StiltsInfo>();
}

void CharacterBodyTargetMover::WhenEnabled() {
    const SecondOrderDynamicsParams parameters =
        _characterConfig ? _characterConfig->TargetBodySODParams() : SecondOrderDynamicsParams{};
    // Built again on every enable, starting at the body's present place, so motion from before a
    // disable is not carried over.
    _sod.emplace(parameters, _body->Position());
    _bodyTargetPositionCache = _body->Position();
    _bodyTargetPositionFrame = Time().FrameCount();
}

void CharacterBodyTargetMover::WhenStarted() { PlaceAfterFirstFrame(); }

Task<> CharacterBodyTargetMover::PlaceAfterFirstFrame() {
    // After one frame's wait the body goes straight to the solved place instead of springing
    // towards it from where it stood.
    co_await Engine::NextFrame();
    UpdateBodyTargetPosition(true);
}

void CharacterBodyTargetMover::EveryFrame() {
    // An update in frame 10 keeps this quiet in frames 10 and 11; it takes over from frame 12. It
    // leaves the stamp alone, so it goes on each frame until the next outside update.
    if (_useSOD && _lastUpdateFrame + 1 < Time().FrameCount()) {
        if (const std::optional<Vector2d> solved = SolveFromFeet()) Smooth(*solved);
    }
}

void CharacterBodyTargetMover::UpdateBodyTargetPosition(bool now, std::optional<Vector2d> targetBodyPosition) {
    if (!targetBodyPosition) targetBodyPosition = SolveFromFeet();
    if (targetBodyPosition) {
        if (now || !_useSOD) {
            PlaceNow(*targetBodyPosition);
        } else {
            Smooth(*targetBodyPosition);
        }
    }
    _lastUpdateFrame = Time().FrameCount();
}

std::optional<Vector2d> CharacterBodyTargetMover::SolveFromFeet() {
    const auto partsLength = [](const Stilt* stilt) { return stilt ? stilt->OnlyPartsLength() : 0.0; };
    Vector2d body;
    Vector2d speculatedL;
    Vector2d speculatedR;
    if (!_stiltsMovementComputer->CalculatePosition(_targetL->Position(), partsLength(_stiltsInfo->StiltL()),
                                                    _targetR->Position(), partsLength(_stiltsInfo->StiltR()), body,
                                                    speculatedL, speculatedR))
        return std::nullopt;
    return body;
}

void CharacterBodyTargetMover::PlaceNow(Vector2d position) {
    // Smoothing ignores what is not a number, and so does this.
    if (!IsFinite(position)) return;
    // The solve covers only x and y; the depth is taken from this component's own object.
    const Vec3 point{static_cast<float>(position.x), static_cast<float>(position.y), Self().Position().z};
    _bodyTargetPositionCache = point;
    _bodyTargetPositionFrame = Time().FrameCount();
    _body->SetPosition(point);
    // Otherwise the next smoothed step would start from where the dynamics last stood and pull the
    // body back.
    if (_sod) _sod->Reset(point);
}

void CharacterBodyTargetMover::Smooth(Vector2d position) {
    if (!IsFinite(position) || !_sod) return;
    const Vec3 input{static_cast<float>(position.x), static_cast<float>(position.y), Self().Position().z};
    const Vec3 output = _sod->Update(std::clamp(Time().Delta(), ShortestStep, LongestStep), input);
    if (std::isfinite(output.x) && std::isfinite(output.y)) _body->SetPosition(output);
}

}  // namespace CodeBase
