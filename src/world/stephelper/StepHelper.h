#pragma once

#include <optional>

#include "common/Basics.h"
#include "common/Side.h"
#include "engine/scene/Layer.h"

namespace Engine {
class LineRenderer;
}

namespace CodeBase {

class Character;
class IConfigsService;
class IPhysicsRaycastProvider;

/// The aim line of a swinging foot: it drops from the foot to the ground below and ends in a tip that tells
/// whether the ground there holds or kills; over a gap it shows nothing.
class StepHelper final : public Component {
public:
    enum class Aim { Success, Failure, Nothing };

    static void Describe(Fields<StepHelper>& fields) {
        fields("_colorOk", &StepHelper::_colorOk)("_colorFail", &StepHelper::_colorFail)(
            "_lineOverrideColor", &StepHelper::_lineOverrideColor)("_success", &StepHelper::_success)(
            "_fail", &StepHelper::_fail);
    }

    void Construct(IPhysicsRaycastProvider& raycasts, IConfigsService& configs);
    /// Follows the player's steps from now on; the character factory calls it with each new player.
    void Bind(Character& player);

    /// A step of the foot that `target` moves has started: show the line and aim at once.
    void OnMovementStarted(Object& target);
    /// A step's landing ended; after a success the helper hides, after a failure it stays under the foot.
    void OnMovementFinished(bool success);

    /// The last aim's result: what lies below the foot.
    Aim LastAim() const { return _lastAim; }
    bool IsShown() const { return Self().IsActive(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryFrame() override { UpdateAim(); }
    void WhenDestroyed() override;

    void OnPlayerMovementStarted(eSide side);
    void OnPlayerMovementFinished(eSide, Vec3, bool success) { OnMovementFinished(success); }
    void Unbind();

    void UpdateAim();
    void Show(bool success, Vec3 at);
    void Hide();

    Color _colorOk;
    Color _colorFail;
    Color _lineOverrideColor;  ///< Used over both kinds of ground unless all zero.
    Ref<Object> _success;
    Ref<Object> _fail;
    IPhysicsRaycastProvider* _raycasts = nullptr;
    IConfigsService* _configs = nullptr;
    Engine::LineRenderer* _line = nullptr;
    Ref<Character> _player;
    Ref<Object> _target;
    Engine::LayerMask _hitMask;
    Engine::LayerMask _correctMask;
    Aim _lastAim = Aim::Nothing;
};

}  // namespace CodeBase
