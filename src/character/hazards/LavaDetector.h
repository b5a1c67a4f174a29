#pragma once

#include "common/Basics.h"
#include "common/Side.h"

namespace CodeBase {

class CharacterCollisionsDetector;
class StiltPart;
class StiltsAddRemove;
class StiltsInfo;

/// Burns the lowest part of a stilt that dips into lava and drops a part if the stilt stays in for `_breakDelay`.
class LavaDetector final : public Component {
public:
    static void Describe(Fields<LavaDetector>& fields);

    /// Stops a burn-and-drop routine if one is running.
    static void StopBreakingBySide(const Task<>& routine) { routine.Stop(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void LavaEntered(eSide side, Vec3 contactPoint);
    void LavaExited(eSide side);
    Task<> BurnAndDrop(eSide side);

    float _breakDelay = 5;  ///< Seconds of game time between a lava contact and the drop.
    CharacterCollisionsDetector* _characterCollisionsDetector = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    Task<> _leftStiltRemoveCor;
    Task<> _rightStiltRemoveCor;
    // The parts lit, so that leaving puts out the very part that burns even if the stilt changed meanwhile.
    Ref<StiltPart> _leftBurning;
    Ref<StiltPart> _rightBurning;
    StiltsInfo* _stiltsInfo = nullptr;
};

}  // namespace CodeBase
