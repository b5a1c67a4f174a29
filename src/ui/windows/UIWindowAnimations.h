#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace CodeBase {

/// Fades and scales its window in and out on unscaled time, so windows move also while the game is paused.
/// A window is closed (invisible, at the closed scale) from the moment it is created until it opens.
class UIWindowAnimations final : public Engine::Component {
public:
    using Completion = std::function<void()>;

    static void Describe(Engine::Fields<UIWindowAnimations>& fields);
    void Validate(const Engine::JsonReader& source) const;

    /// With `now` the end state is applied at once, the completion runs at once, and no event is raised.
    void PlayOpen(bool now, Completion callback = {});
    void PlayClose(bool now, Completion callback = {});
    /// The window object goes at the end of the close, after `callback`.
    void PlayCloseAndDestroy(bool now, Completion callback = {});
    void StopOpenClose();
    void Destroy();

    /// Raised at the first step of an animated open or close only.
    Engine::Event<> OnOpen;
    Engine::Event<> OnClose;

private:
    void WhenCreated() override;

    void Play(float opacity, Engine::Vec3 scale, bool now, bool isOpening, Completion completion);
    Engine::Task<> OpenTransition(Completion completion);
    Engine::Task<> CloseTransition(Completion completion);
    void Apply(float opacity, Engine::Vec3 scale);

    Engine::Vec3 _openedScale{1};
    float _openTime = 0.15f;  ///< Seconds of real time.
    Engine::Vec3 _closedScale{0.95f};
    float _closeTime = 0.1f;   ///< Seconds of real time.
    float _easeOutAmount = 1;  ///< Overshoot of the open's scale; 1 swells to 28/27 at two thirds of the open.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Task<> _transition;
};

}  // namespace CodeBase
