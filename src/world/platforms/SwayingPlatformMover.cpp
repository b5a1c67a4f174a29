/*
 * Turns contacts with a platform's colliders into a tilt. Enabling subscribes to the detectors
 * found in its children; each contact is traced to its stilt and character and kept in a record
 * per character, and a change in the records re-aims `_targetRotationZ` from the mean stilt place.
 * Each frame a second-order follower moves the angle toward that target. Collisions and triggers
 * feed the same two handlers, so the rest does not care which kind arrived.
 */
#include "world/platforms/SwayingPlatformMover.h"

#include <algorithm>

#include "character/Character.h"
#include "character/stilts/Stilt.h"
#include "common/physics/CollisionDetector.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace CodeBase {

void SwayingPlatformMover::WhenCreated() {
    // The untilted pose. Each frame's rotation is built from it, so tilts do not add up.
    _initialRotation = Self().Rotation();
    _meshRenderer = Self().Find<Engine::Renderer>();
}

void SwayingPlatformMover::WhenEnabled() {
    // `EveryFrame` dereferences the follower without a check, so it must exist before the first
    // frame.
    _sod.emplace(_params, 0.0f);
    // `WhenDisabled` leaves the list filled, so without this a second enable would list detectors
    // twice.
    _collisionDetectors.clear();
    for (CollisionDetector* detector : Self().FindAllInChildren<CollisionDetector>()) {
        _collisionDetectors.emplace_back(*detector);
        detector->OnCollisionEnterEvent.Add(this, &SwayingPlatformMover::OnCollisionEnter);
        detector->OnCollisionExitEvent.Add(this, &SwayingPlatformMover::OnCollisionExit);
        detector->OnTriggerEnterEvent.Add(this, &SwayingPlatformMover::OnTriggerEnter);
        detector->OnTriggerExitEvent.Add(this, &SwayingPlatformMover::OnTriggerExit);
    }
}

void SwayingPlatformMover::WhenDisabled() {
    for (const Ref<CollisionDetector>& detector : _collisionDetectors) {
        if (!detector) continue;
        detector->OnCollisionEnterEvent.Remove(this, &SwayingPlatformMover::OnCollisionEnter);
        detector->OnCollisionExitEvent.Remove(this, &SwayingPlatformMover::OnCollisionExit);
        detector->OnTriggerEnterEvent.Remove(this, &SwayingPlatformMover::OnTriggerEnter);
        detector->OnTriggerExitEvent.Remove(this, &SwayingPlatformMover::OnTriggerExit);
    }
}

void SwayingPlatformMover::EveryFrame() {
    // The step is at least 0.01 s, so the follower is never given a zero one: a frame of 0.004 s
    // advances it by 0.01, one of 0.02 s by 0.02.
    const float angle = _sod->Update(std::max(Time().Delta(), 0.01f), _targetRotationZ, 0.0f);
    Self().SetRotation(Engine::AngleAxis(angle, Engine::Axis::Forward) * _initialRotation);
}

void SwayingPlatformMover::OnCollisionEnter(const Engine::Collision& collision, CollisionDetector&) {
    StiltEntered(collision.Other);
}
void SwayingPlatformMover::OnCollisionExit(const Engine::Collision& collision, CollisionDetector&) {
    StiltExited(collision.Other);
}
void SwayingPlatformMover::OnTriggerEnter(Engine::Collider& other, CollisionDetector&) { StiltEntered(other); }
void SwayingPlatformMover::OnTriggerExit(Engine::Collider& other, CollisionDetector&) { StiltExited(other); }

void SwayingPlatformMover::StiltEntered(Engine::Collider& other) {
    Stilt* stilt = other.Self().FindInParent<Stilt>();
    if (!stilt) return;
    Character* character = stilt->Self().FindInParent<Character>();
    auto record = RecordOf(character);
    if (record == _detectedCharacters2.end()) {
        record = _detectedCharacters2.insert(_detectedCharacters2.end(), {Ref<Character>(character), {}});
        record->SteppedStilts.reserve(2);
    }
    // A further contact from a listed stilt changes nothing, so a stilt with several colliders
    // weighs once in the mean.
    if (std::ranges::find(record->SteppedStilts, Ref<Stilt>(stilt)) != record->SteppedStilts.end()) return;
    record->SteppedStilts.push_back(stilt);
    OnCharactersChanged();
}

void SwayingPlatformMover::StiltExited(Engine::Collider& other) {
    Stilt* stilt = other.Self().FindInParent<Stilt>();
    if (!stilt) return;
    Character* character = stilt->Self().FindInParent<Character>();
    auto record = RecordOf(character);
    // Records go with their last stilt, so an exit for a character with none left ends here.
    if (record == _detectedCharacters2.end()) {
        Engine::Log::Error("Stilt exit but it is not registered. ({})", Self().Name());
        return;
    }
    auto found = std::ranges::find(record->SteppedStilts, Ref<Stilt>(stilt));
    // Exits are not counted against enters: the first one removes the stilt, and a repeated one
    // stops here while its character still has another stilt listed.
    if (found == record->SteppedStilts.end()) return;
    record->SteppedStilts.erase(found);
    // Keeps the rule that a listed character has at least one stilt. The erase invalidates
    // `record`, so it must not be used below.
    if (record->SteppedStilts.empty()) _detectedCharacters2.erase(record);
    OnCharactersChanged();
}

std::vector<SwayingPlatformMover::CharacterAndStilts>::iterator SwayingPlatformMover::RecordOf(
    const Character* character) {
    return std::ranges::find_if(_detectedCharacters2, [character](const CharacterAndStilts& record) {
        return record.Character.Get() == character;
    });
}

void SwayingPlatformMover::OnCharactersChanged() { Bend(MeanStiltPlace()); }

void SwayingPlatformMover::Bend(float mean) {
    // With 10 degrees, a mean of 0.5 aims at -5 and a mean of -1 at 10.
    _targetRotationZ = _bendAmount * -mean;
    _steppedDebugCache = mean;
}

std::size_t SwayingPlatformMover::SteppedStiltsCount() const {
    std::size_t count = 0;
    for (const CharacterAndStilts& record : _detectedCharacters2) count += record.SteppedStilts.size();
    return count;
}

float SwayingPlatformMover::MeanStiltPlace() {
    // With nobody on the platform the mean is 0, which brings it back to level.
    if (_detectedCharacters2.empty() || !_meshRenderer) return 0;
    const Engine::Bounds bounds = _meshRenderer->WorldBounds();
    const float left = bounds.Min().x;
    const float right = bounds.Max().x;
    float sum = 0;
    int count = 0;
    for (const CharacterAndStilts& record : _detectedCharacters2) {
        for (const Ref<Stilt>& stilt : record.SteppedStilts) {
            if (!stilt) continue;  // Gone with its character.
            const float x = stilt->GetActualTipPositionWorld().x;
            // Maps the tip's x across the bounds to -1..1: with ends at 2 and 6, x = 5 gives 0.75
            // * 2 - 1 = 0.5. Bounds without width give 0 instead of a division by zero.
            const float place = right > left ? (x - left) / (right - left) * 2 - 1 : 0;
            // A tip past an end counts as standing at it, so the target never exceeds
            // `_bendAmount` either way.
            sum += std::clamp(place, -1.0f, 1.0f);
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

}  // namespace CodeBase
