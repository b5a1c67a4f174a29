#pragma once

#include <vector>

#include "common/Basics.h"
#include "engine/render/Renderer.h"

namespace CodeBase {

class CheckpointAnimations;
class CheckpointConfetti;
class FlagAnimations;

/// A point of the course where a run may start: two spawn points for the feet, flags that rise and a base that is
/// pressed once a stilt reaches it.
class Checkpoint final : public Component {
public:
    static void Describe(Fields<Checkpoint>& fields) {
        fields("_numberID", &Checkpoint::_numberID)("_stiltPositionL", &Checkpoint::_stiltPositionL)(
            "_stiltPositionR", &Checkpoint::_stiltPositionR)("_positionX", &Checkpoint::_positionX)(
            "_boundsRenderer", &Checkpoint::_boundsRenderer);
    }

    int NumberID() const { return _numberID; }
    bool IsActive() const { return _isActive; }
    Vec3 StiltPositionL() const { return _stiltPositionL->Position(); }
    Vec3 StiltPositionR() const { return _stiltPositionR->Position(); }
    /// World x along the course.
    float Position() const { return _positionX->Position().x; }
    float LeftMostPosition() const;

    /// With `now` the raised look shows at once, without animation or confetti.
    void Activate(bool now);
    void Deactivate(bool now);

private:
    void WhenCreated() override;

    int _numberID = 0;  ///< 1, 2, ... in course order; the last one equals the count of the level's checkpoints.
    Ref<Object> _stiltPositionL;
    Ref<Object> _stiltPositionR;
    Ref<Object> _positionX;
    Ref<Engine::Renderer> _boundsRenderer;
    CheckpointConfetti* _confetti = nullptr;
    CheckpointAnimations* _checkpointAnimations = nullptr;
    std::vector<FlagAnimations*> _flagAnimations;
    bool _isActive = false;
};

}  // namespace CodeBase
