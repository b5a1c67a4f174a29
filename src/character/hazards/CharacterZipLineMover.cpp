/*
 * Carries feet along zip lines by giving each riding foot a calculator that advances along the
 * spline and a movement order that chases the calculator's point. Stay reports start rides, and a
 * ride ends when its calculator nears the far end or the foot starts a step. The map of
 * calculators is the shared state: a side present in it is riding, and the spark and vibration
 * loops run until their entries are gone or the character dies. Finished rides are remembered per
 * line and foot, so a foot does not ride the same line twice.
 */
#include "character/hazards/CharacterZipLineMover.h"

#include <algorithm>

#include "character/Character.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "engine/particles/ParticleSystem.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {
namespace {

/// Of the line, from which a ride counts as done.
constexpr double FinishedPercent = 0.99;
/// How much faster than the ride the foot chases its point on the line, so that it keeps up.
constexpr float ChaseFactor = 3;
constexpr float VibrationInterval = 0.1f;  ///< Seconds of game time.

}  // namespace

CharacterZipLineMover::SplineSlideCalculator::SplineSlideCalculator(Engine::Spline& spline, Vec3 footPosition,
                                                                    float speed, std::function<void()> onFinished)
    : _spline(&spline),
      _speed(speed),
      _onFinished(std::move(onFinished)),
      _currentPercent(spline.Project(footPosition)) {}

// Each call advances the ride by a whole frame's travel, so it belongs in one evaluation per
// frame; a second call would double the speed. Use `GetCurrentSample` to read the point without
// moving.
Vec3 CharacterZipLineMover::SplineSlideCalculator::GetNext() {
    // Once the line is gone the ride is never reported as finished, and the zero point is
    // returned.
    if (!_spline) return Vec3(0);
    _currentPercent = _spline->Travel(_currentPercent, _speed * Time().Delta());
    const Vec3 sample = _spline->Evaluate(_currentPercent);
    if (_currentPercent >= FinishedPercent && !_isFinished) {
        _isFinished = true;
        // Last: the callback forgets this calculator.
        const std::function<void()> onFinished = _onFinished;
        // A copy is called because `FinishSliding` erases the map entry that owns this calculator,
        // and `_onFinished` could be destroyed in the middle of its own call.
        onFinished();
    }
    // The point was taken before the callback, so nothing of this object is read after it.
    return sample;
}

Vec3 CharacterZipLineMover::SplineSlideCalculator::GetCurrentSample() const {
    return _spline ? _spline->Evaluate(_currentPercent) : Vec3(0);
}

void CharacterZipLineMover::Construct(IEffectsPlayer& effectsPlayer, ISoundsService& soundsService,
                                      IVibrationsService& vibrationsService) {
    _effectsPlayer = &effectsPlayer;
    _soundsService = &soundsService;
    _vibrationsService = &vibrationsService;
}

void CharacterZipLineMover::WhenCreated() {
    _characterCollisionsDetector = &Get<CharacterCollisionsDetector>();
    _smartMover = &Get<StiltsSmartMover>();
    _coreMovement = &Get<IStiltsTargetsCoreMovement>();
    _targetsMover = &Get<StiltsTargetsMover>();
    _character = &Get<Character>();
    _stiltsAddRemove = &Get<StiltsAddRemove>();
}

void CharacterZipLineMover::WhenEnabled() {
    _characterCollisionsDetector->OnZipLineStay.Add(this, &CharacterZipLineMover::ZipLineStayed);
    _targetsMover->OnStarted.Add(this, &CharacterZipLineMover::StepStarted);
    _character->OnDead.Add(this, &CharacterZipLineMover::CharacterDied);
}

void CharacterZipLineMover::WhenDisabled() {
    _characterCollisionsDetector->OnZipLineStay.Remove(this, &CharacterZipLineMover::ZipLineStayed);
    _targetsMover->OnStarted.Remove(this, &CharacterZipLineMover::StepStarted);
    _character->OnDead.Remove(this, &CharacterZipLineMover::CharacterDied);
    // The slide sound is otherwise ended by `PlayVibration` or by death, so disabling the
    // component in mid-ride has to stop it here.
    _soundsService->Stop(eSounds::Slide, true);
}

// Starting on a line that no foot has finished turns the answer false again, because
// `StartTargetSliding` moves `_latestZipline` to it.
bool CharacterZipLineMover::IsAnyTargetFinishedLatestZipline() const {
    return _latestZipline && std::ranges::any_of(_finishedSlidingTargets, [this](const auto& entry) {
               return entry.first == _latestZipline && !entry.second.empty();
           });
}

void CharacterZipLineMover::ZipLineStayed(eSide side, Object& line) {
    // The chest and the head report too, without a side: only a foot rides.
    if (side != eSide::Left && side != eSide::Right) return;
    Engine::Spline& spline = line.Get<Engine::Spline>();
    // Stay reports repeat, and the guards inside both calls make the repeats harmless to a ride
    // under way. This foot goes first because the other one is brought along only when exactly one
    // ride exists.
    StartTargetSliding(side, spline);
    TryMoveOppositeLeg(side, spline);
}

// A step ends the ride without recording it as finished, so the foot may mount the same line again
// where it lands.
void CharacterZipLineMover::StepStarted(eSide side) { _splineSlideCalculators.erase(side); }

// The vibration loop would notice the death only at its next wake-up, up to 0.1 seconds later, so
// the sound is cut here.
void CharacterZipLineMover::CharacterDied() { _soundsService->Stop(eSounds::Slide, true); }

bool CharacterZipLineMover::CheckIfTargetFinishedSlidingForZipline(eSide side, const Engine::Spline& spline) const {
    return std::ranges::any_of(_finishedSlidingTargets, [side, &spline](const auto& entry) {
        return entry.first.Get() == &spline && std::ranges::find(entry.second, side) != entry.second.end();
    });
}

// Records the foot under its line, which bars it from riding that line again, and then forgets the
// calculator. Erasing the last calculator is also what lets the vibration loop end.
void CharacterZipLineMover::FinishSliding(eSide side, Engine::Spline* spline) {
    const auto entry = std::ranges::find_if(_finishedSlidingTargets,
                                            [spline](const auto& known) { return known.first.Get() == spline; });
    if (entry == _finishedSlidingTargets.end()) {
        _finishedSlidingTargets.push_back({Ref<Engine::Spline>(spline), {side}});
    } else {
        entry->second.push_back(side);
    }
    _splineSlideCalculators.erase(side);
}

Vec3 CharacterZipLineMover::SlideDestination(eSide side) {
    const auto found = _splineSlideCalculators.find(side);
    // With the ride over, an order still asking for its destination gets the foot's own position
    // and so holds it in place.
    if (found == _splineSlideCalculators.end()) return _coreMovement->GetTargetPosition(side);
    // Held here: reaching the end forgets the calculator from inside this call.
    const Calculator calculator = found->second;
    return calculator->GetNext();
}

void CharacterZipLineMover::StartTargetSliding(eSide side, Engine::Spline& spline) {
    // A riding foot must not restart from a new calculator on each stay report, a finished one
    // must not be caught again at the line's end, and a swinging one is left to land first.
    if (IsMovingOnZipline(side) || CheckIfTargetFinishedSlidingForZipline(side, spline) ||
        _targetsMover->IsMoving(side))
        return;
    _latestZipline = &spline;
    // Read once, so later speed changes do not affect a ride under way. At a current speed of 5
    // and the default multiplier the point travels at 5.5 units a second, and the foot chases it
    // at up to 16.5.
    const float speed = _smartMover->GetCurrentSpeed() * _slideSpeedMultiplier;
    Engine::Spline* const line = &spline;
    _splineSlideCalculators[side] = std::make_shared<SplineSlideCalculator>(
        spline, _coreMovement->GetTargetPosition(side), speed, [this, side, line] { FinishSliding(side, line); });
    // The calculator is stored before this, because `PlaySparks` lasts only while the side is in
    // the map. Sparks still running from a ride just ended are carried over to the new one.
    if (!_sparksCor[side].IsRunning()) _sparksCor[side] = PlaySparks(side);

    auto order = std::make_shared<TargetMovementInfo>();
    order->Movement = eTargetMovement::Linear;
    order->DestinationEvalType = eTargetMovementDestinationEvalType::Dynamic;
    // Evaluated anew as the order runs, which is what moves the calculator forward.
    order->DestinationPointDynamic = [this, side] { return SlideDestination(side); };
    order->CallbackInvocationMethod = eCallbackInvocationMethod::DonInvokeOnInterrupt;
    order->Speed = speed * ChaseFactor;
    _smartMover->MoveTarget(side, order);
    // A landing of this foot ends here as a success, even over a gap; the other foot's landing goes on.
    _targetsMover->FinishMovementCallbackHandler(side, nullptr);

    // The second foot joining makes the count 2, so one sound and one vibration loop serve both
    // feet.
    if (_splineSlideCalculators.size() == 1) {
        _soundsService->PlaySound(eSounds::Slide, 1);
        if (!_playVibrationCor.IsRunning()) _playVibrationCor = PlayVibration();
    }
}

void CharacterZipLineMover::TryMoveOppositeLeg(eSide side, Engine::Spline& spline) {
    const eSide other = eSideExtensions::Invert(side);
    const bool isMoved = std::ranges::any_of(
        _movedOppositeLegs, [&spline](const Ref<Engine::Spline>& moved) { return moved.Get() == &spline; });
    const bool hasFinishedAny =
        std::ranges::any_of(_finishedSlidingTargets, [](const auto& entry) { return !entry.second.empty(); });
    // A finished ride on any line, not just this one, rules this out for good. The count test also
    // covers the case where the first foot's ride was refused.
    if (isMoved || _splineSlideCalculators.size() != 1 || IsMovingOnZipline(other) || hasFinishedAny) return;
    // Marked before the attempt, so the other foot gets one chance per line even if
    // `StartTargetSliding` turns it down because it is swinging.
    _movedOppositeLegs.emplace_back(&spline);
    const Stilt* stilt = _character->StiltsInfo().GetStilt(side);
    if (stilt) _stiltsAddRemove->SetPartsToCount(other, stilt->PartsCount(), true);
    StartTargetSliding(other, spline);
}

Task<> CharacterZipLineMover::PlaySparks(eSide side) {
    const Ref<Engine::ParticleSystem> sparks =
        co_await _effectsPlayer->PlayAsync(eEffects::ZiplineSparks, _character->GetTarget(side).Position(), Vec3(0));
    // The foot may have left the line while the effect was loading; the loop is then skipped and
    // the sparks are destroyed below.
    if (sparks && IsMovingOnZipline(side)) sparks->Play();
    while (IsMovingOnZipline(side) && !_character->IsDead()) {
        if (sparks) sparks->Self().SetPosition(_character->GetTarget(side).Position());
        co_await Engine::NextFrame();
    }
    if (sparks) sparks->Self().Destroy();
    _sparksCor.erase(side);
}

// One loop for both feet: it outlasts the first foot to leave and ends the sound after the last
// one, at the next wake-up.
Task<> CharacterZipLineMover::PlayVibration() {
    while (!_splineSlideCalculators.empty() && !_character->IsDead()) {
        _vibrationsService->Trigger(eVibrations::ZiplineSliding);
        co_await Engine::Seconds(VibrationInterval);
    }
    _playVibrationCor = {};
    _soundsService->Stop(eSounds::Slide, true);
}

}  // namespace CodeBase
