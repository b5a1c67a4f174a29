#pragma once

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "menus/progress/MarkerInfo.h"

namespace CodeBase {

/// A checkpoint's marker on the bar: its base lights up and its flag rises once the fill reaches it, and the flag
/// folds flat while the fill is short of it. It starts raised, so a marker not yet reached folds at once.
class CheckpointMarkerActivator final : public Component, public IMarkerActivator {
public:
    static void Describe(Fields<CheckpointMarkerActivator>& fields) {
        fields("_base", &CheckpointMarkerActivator::_base)("_flag", &CheckpointMarkerActivator::_flag)(
            "_duration", &CheckpointMarkerActivator::_duration)(
            "_activeColor", &CheckpointMarkerActivator::_activeColor)("_inactiveColor",
                                                                      &CheckpointMarkerActivator::_inactiveColor);
    }

    void Activate(bool now) override;
    void Deactivate(bool now) override;
    bool IsActive() const { return _isActive; }

private:
    void WhenDestroyed() override { Tweens().Kill(); }
    void Apply(Color color, Vec3 flagScale, bool now, Engine::Ease ease);

    Ref<Engine::Image> _base;
    Ref<Engine::Image> _flag;
    float _duration = 0.2f;  ///< Seconds of game time.
    Color _activeColor = Color::White();
    Color _inactiveColor = Color::White();
    bool _isActive = true;
};

}  // namespace CodeBase
