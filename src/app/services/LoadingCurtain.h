#pragma once

#include "core/IDestroyable.h"
#include "core/scenes/ILoadingCurtain.h"
#include "engine/assets/Fields.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace CodeBase {

/// Fades the canvas group on its object, or the first below it, over the screen. At most one fade runs.
class LoadingCurtain final : public Engine::Component, public ILoadingCurtain, public IService {
public:
    static void Describe(Engine::Fields<LoadingCurtain>& fields) { fields("_time", &LoadingCurtain::_time); }

    void Show(bool now) override;
    void Show(Callback callback) override;
    void Hide(bool now) override;
    void Hide(Callback callback) override;
    using ILoadingCurtain::Hide;
    using ILoadingCurtain::Show;

    void StopFade() { _fadeCor.Stop(); }
    void Fade(float to, Callback callback);
    /// 0 transparent, 1 opaque.
    float Opacity() const;

private:
    void WhenCreated() override;
    void SetOpacity(float opacity);
    /// Reaches `to` on the frame on which the fade's time is first exceeded, and calls back one frame later.
    Engine::Task<> FadeCor(float to, Callback callback);

    float _time = 0.3f;  ///< Seconds of game time, so that a paused game keeps its curtain still.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Task<> _fadeCor;
};

}  // namespace CodeBase
