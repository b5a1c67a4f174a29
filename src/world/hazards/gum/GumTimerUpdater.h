#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "engine/spline/Spline.h"

namespace Engine {
class WorldText;
}

namespace CodeBase {

class GumConfig;
class IConfigsService;

/// The seconds left before the gum lets go, shown over the strand's right end. It only shows them: the gum's own
/// cooldown does the breaking.
class GumTimerUpdater final : public Component {
public:
    static void Describe(Fields<GumTimerUpdater>& fields) {
        fields("_offset", &GumTimerUpdater::_offset)("_gumSpline", &GumTimerUpdater::_gumSpline);
    }

    void Construct(IConfigsService& configsService);

    /// Pops the countdown up and runs it from the gum's cooldown down to zero, then shrinks it away.
    void RunTimer();
    void Show();
    void Hide();
    /// Over the strand's right end; the height eases there, so that a step does not jolt it.
    void UpdatePosition();
    const std::string& Text() const;

private:
    void WhenCreated() override;
    void WhenDestroyed() override { Tweens().Kill(); }

    Task<> Countdown();

    Vec3 _offset{0, 1, 0};
    Ref<Engine::Spline> _gumSpline;
    std::shared_ptr<GumConfig> _gumConfig;
    Engine::WorldText* _text = nullptr;
    Task<> _countdown;
};

}  // namespace CodeBase
