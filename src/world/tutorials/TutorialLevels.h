#pragma once

#include "world/tutorials/LevelTutorial.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

/// Level 1: hold to swing, three times over. Time never stops here.
class TutorialLevel1 final : public LevelTutorial {
public:
    static void Describe(Fields<TutorialLevel1>& fields) { fields("_anchor1", &TutorialLevel1::_anchor1); }

    void Construct(IGameRegistry& gameRegistry, IUIMediator& uiMediator, IGameStateMachine& gameStateMachine) {
        Bind(gameRegistry, uiMediator, gameStateMachine, nullptr);
    }

private:
    Task<> Lessons() override;
    Task<> HoldLesson();

    Ref<Object> _anchor1;  ///< Placed in the level, but the lessons do not look at it.
};

/// Level 2: the player swings on their own; just past each marked spot time stops and the release prompt shows,
/// until a landing inside the spot's safe area proves the lesson learnt.
class TutorialLevel2 final : public LevelTutorial {
public:
    static void Describe(Fields<TutorialLevel2>& fields) {
        fields("_anchor1", &TutorialLevel2::_anchor1)("_safeArea1", &TutorialLevel2::_safeArea1)(
            "_anchor2", &TutorialLevel2::_anchor2)("_safeArea2", &TutorialLevel2::_safeArea2);
    }

    void Construct(IGameRegistry& gameRegistry, IUIMediator& uiMediator, IGameStateMachine& gameStateMachine,
                   IInputService& inputService) {
        Bind(gameRegistry, uiMediator, gameStateMachine, &inputService);
    }

    /// `anchorID` is 1 or 2; false for any other, or for an anchor that the level lacks.
    bool IsInAnchorSafeArea(int anchorID, Vec3 point) const;
    bool IsNearAnchor(int anchorID) const { return LevelTutorial::IsNearAnchor(Anchor(anchorID)); }
    bool IsAnchorCompleted(int anchorID) const { return anchorID == 1 ? _isAnchor1Completed : _isAnchor2Completed; }

private:
    Task<> Lessons() override;
    Task<> ReleaseLesson(int anchorID);
    void StartWatching(Character& player) override;
    void StopWatching() override;
    void StepFinished(eSide side, Vec3 at, bool success, Engine::Collider* ground);
    Object* Anchor(int anchorID) const;

    Ref<Object> _anchor1;
    Vec2 _safeArea1{0};  ///< Lower and upper offsets along x from the anchor, units.
    Ref<Object> _anchor2;
    Vec2 _safeArea2{0};
    Ref<StiltsTargetsMover> _mover;
    bool _isAnchor1Completed = false;
    bool _isAnchor2Completed = false;
};

/// Level 3: hold, and time stops for the release at the marked spot, or as the stride nears its longest.
class TutorialLevel3 final : public LevelTutorial {
public:
    static void Describe(Fields<TutorialLevel3>& fields) {
        fields("_anchor1", &TutorialLevel3::_anchor1)("_anchor2", &TutorialLevel3::_anchor2);
    }

    void Construct(IGameRegistry& gameRegistry, IUIMediator& uiMediator, IGameStateMachine& gameStateMachine,
                   IInputService& inputService) {
        Bind(gameRegistry, uiMediator, gameStateMachine, &inputService);
    }

    bool IsNearAnchor(const Object* anchor) const { return LevelTutorial::IsNearAnchor(anchor); }

private:
    Task<> Lessons() override;
    Task<> TimingLesson(Ref<Object> anchor);
    /// The swing has carried the foot past 0.9 of the longest stride.
    bool IsFarAhead() const;

    Ref<Object> _anchor1;
    Ref<Object> _anchor2;
};

}  // namespace CodeBase
