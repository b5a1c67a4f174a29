/*
 * Plays the lessons of three levels by polling the step state once a frame and prompting the
 * player to hold or let go. Levels 2 and 3 freeze time at the cue and wait for the step to leave
 * Moving, so that change has to be possible at time scale 0. Level 2 also listens for finished
 * steps, whose landing points decide whether an anchor still needs its freeze.
 */
#include "world/tutorials/TutorialLevels.h"

#include "character/Character.h"

namespace CodeBase {

using State = eTargetsMovementState;

// Every lesson may end in the frame it began; the loops around them wait a frame before the next, so that they
// never spin within one frame.

Task<> TutorialLevel1::Lessons() {
    for (int lesson = 0; lesson < 3; ++lesson) {
        co_await HoldLesson();
        co_await Engine::NextFrame();
    }
}

Task<> TutorialLevel1::HoldLesson() {
    ShowHold();
    while (StepState() != State::Moving) co_await Engine::NextFrame();
    // Waits out the landing as well, so that one swing cannot count as two lessons.
    HideHold();
    while (StepState() == State::Moving || StepState() == State::FinalizingMovement) co_await Engine::NextFrame();
}

bool TutorialLevel2::IsInAnchorSafeArea(int anchorID, Vec3 point) const {
    const Object* anchor = Anchor(anchorID);
    if (!anchor) return false;
    const Vec2 area = anchorID == 1 ? _safeArea1 : _safeArea2;
    const float x = anchor->Position().x;
    // Both bounds are included: with the anchor at x 10 and offsets -0.5 and 0.8, points from 9.5
    // to 10.8 pass.
    return x + area.x <= point.x && point.x <= x + area.y;
}

Object* TutorialLevel2::Anchor(int anchorID) const {
    if (anchorID == 1) return _anchor1.Get();
    if (anchorID == 2) return _anchor2.Get();
    return nullptr;
}

void TutorialLevel2::StartWatching(Character& player) {
    _mover = &player.TargetsMover();
    _mover->OnFinished.Add(this, &TutorialLevel2::StepFinished);
}

void TutorialLevel2::StopWatching() {
    if (_mover) _mover->OnFinished.Remove(this, &TutorialLevel2::StepFinished);
}

void TutorialLevel2::StepFinished(eSide, Vec3 at, bool, Engine::Collider*) {
    if (IsInAnchorSafeArea(1, at)) {
        _isAnchor1Completed = true;
    } else if (IsInAnchorSafeArea(2, at)) {
        _isAnchor2Completed = true;
    }
}

Task<> TutorialLevel2::Lessons() {
    if (!_anchor1) throw Engine::Error("the level 2 tutorial {} has no _anchor1", Self().Name());
    // Repeats until the front foot reaches the anchor's x; once the anchor is completed, the
    // passes only follow the steps and no longer freeze.
    while (FrontFootX() < _anchor1->Position().x) {
        co_await ReleaseLesson(1);
        co_await Engine::NextFrame();
    }
    if (!_anchor2) co_return;
    while (FrontFootX() < _anchor2->Position().x) {
        co_await ReleaseLesson(2);
        co_await Engine::NextFrame();
    }
}

Task<> TutorialLevel2::ReleaseLesson(int anchorID) {
    // Idle is included so that the wait spans the pause before a swing. A foot that starts to land
    // ends it too, and the loop in Lessons then tries again.
    while (!IsNearAnchor(anchorID) && (StepState() == State::Idle || StepState() == State::Moving)) {
        co_await Engine::NextFrame();
    }
    if (!IsPressed()) co_return;
    if (!IsAnchorCompleted(anchorID)) {
        Freeze();
        ShowRelease();
        while (StepState() == State::Moving) co_await Engine::NextFrame();
        Unfreeze();
        HideRelease();
    }
    while (StepState() == State::FinalizingMovement) co_await Engine::NextFrame();
}

Task<> TutorialLevel3::Lessons() {
    if (!_anchor1) throw Engine::Error("the level 3 tutorial {} has no _anchor1", Self().Name());
    while (FrontFootX() < _anchor1->Position().x) {
        co_await TimingLesson(_anchor1);
        co_await Engine::NextFrame();
    }
    co_await TimingLesson(_anchor2);
}

// With a longest stride of 2, this holds once the moving foot is more than 1.8 ahead of the
// supporting one.
bool TutorialLevel3::IsFarAhead() const { return MovingFootX() - SupportFootX() > 0.9f * MaxStepDistance(); }

Task<> TutorialLevel3::TimingLesson(Ref<Object> anchor) {
    ShowHold();
    while (StepState() != State::Moving) co_await Engine::NextFrame();
    HideHold();
    // An empty anchor is never near, so the length of the stride alone then gives the cue.
    while (StepState() == State::Moving && !IsFarAhead() && !IsNearAnchor(anchor.Get())) {
        co_await Engine::NextFrame();
    }
    // No freeze without a press: the prompt asks for a release, and the player has already let go.
    if (!IsPressed()) co_return;
    Freeze();
    HideHold();
    ShowRelease();
    while (StepState() == State::Moving) co_await Engine::NextFrame();
    Unfreeze();
    HideRelease();
    while (StepState() == State::FinalizingMovement) co_await Engine::NextFrame();
}

}  // namespace CodeBase
