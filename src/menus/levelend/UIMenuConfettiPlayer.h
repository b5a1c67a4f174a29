#pragma once

#include <vector>

#include "common/Basics.h"
#include "core/Feedback.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {
class ParticleSystem;
}

namespace CodeBase {

class IEffectsPlayer;
class IUIMediator;

/// A shower over a level-end window as it opens, then two blasts either side of its blast point. The effects are
/// its children and go with it.
class UIMenuConfettiPlayer final : public Component {
public:
    static void Describe(Fields<UIMenuConfettiPlayer>& fields) {
        fields("_blastsDelay", &UIMenuConfettiPlayer::_blastsDelay)("_confettiXOffset",
                                                                    &UIMenuConfettiPlayer::_confettiXOffset)(
            "_showerPoint", &UIMenuConfettiPlayer::_showerPoint)("_blastPoint", &UIMenuConfettiPlayer::_blastPoint);
    }

    void Construct(IEffectsPlayer& effectsPlayer, IUIMediator& uiMediator) {
        _effectsPlayer = &effectsPlayer;
        _uiMediator = &uiMediator;
    }

private:
    void WhenStarted() override { static_cast<void>(Play()); }
    void WhenDestroyed() override;
    Task<> Play();
    /// On the UI at a point of it.
    Engine::Task<Ref<Engine::ParticleSystem>> PlayAt(eEffects id, Vec3 uiPoint);
    void Keep(const Ref<Engine::ParticleSystem>& system, int siblingIndex);

    float _blastsDelay = 0;        ///< Seconds.
    float _confettiXOffset = 150;  ///< Canvas units either side of the blast point.
    Ref<Object> _showerPoint;
    Ref<Object> _blastPoint;
    IEffectsPlayer* _effectsPlayer = nullptr;
    IUIMediator* _uiMediator = nullptr;
    std::vector<Ref<Engine::ParticleSystem>> _confettiPS;
};

}  // namespace CodeBase
