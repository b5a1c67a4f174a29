#pragma once

#include <vector>

#include "common/Basics.h"

namespace CodeBase {

class AdvancedToggle;
class IEffectsPlayer;
class IUIMediator;

/// The row of stars of the rating window: a press on a star rates that many, lights the stars up to it with a
/// burst that grows with the rating, and ends the stars' bidding for attention.
class StarsUpdater final : public Component {
public:
    static void Describe(Fields<StarsUpdater>&) {}

    void Construct(IEffectsPlayer& effectsPlayer, IUIMediator& uiMediator) {
        _effectsPlayer = &effectsPlayer;
        _uiMediator = &uiMediator;
    }

    /// 0 until a star is pressed, else the number of stars given.
    int Rate() const { return _rate; }
    /// The burst's size for a rating: a quarter for one star, growing evenly to 0.8 for five.
    static float EffectScale(int stars);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// `stars` counts from 1.
    void OnStarClick(int stars);
    Task<> PlayEffect(int stars, Vec3 uiPoint);

    std::vector<Ref<AdvancedToggle>> _starsToggles;  ///< Star 1 first.
    bool _isAttractAttentionAnimActive = true;
    int _rate = 0;
    IEffectsPlayer* _effectsPlayer = nullptr;
    IUIMediator* _uiMediator = nullptr;
};

}  // namespace CodeBase
