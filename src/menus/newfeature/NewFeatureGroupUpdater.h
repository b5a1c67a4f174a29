#pragma once

#include <memory>

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"

namespace CodeBase {

class IConfigsService;
class IEffectsPlayer;
class IPersistentProgressService;
class ISoundsService;
class IUIMediator;
class IVibrationsService;
class NewFeatureGroupConfig;

/// The panel of the next feature that a level brings: its icon, its name and a bar from the last feature's level
/// to its own. Starting, it fills the bar by the level just played; full, it lights up and pays the feature's gems.
/// Hidden with no feature ahead.
class NewFeatureGroupUpdater final : public Component {
public:
    static void Describe(Fields<NewFeatureGroupUpdater>& fields) {
        using Self = NewFeatureGroupUpdater;
        fields("_animate", &Self::_animate)("_gemsTarget", &Self::_gemsTarget)("_progressBar", &Self::_progressBar)(
            "_featureIcon", &Self::_featureIcon)("_featureName", &Self::_featureName)("_highlight", &Self::_highlight)(
            "_highlightColor", &Self::_highlightColor);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                   IUIMediator& uiMediator, IEffectsPlayer& effects, IVibrationsService& vibrations,
                   ISoundsService& sounds);

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Filled(float to01, int reward);
    void Highlight();
    void PayReward(int amount);
    Task<> KeepConfetti();

    bool _animate = true;  ///< Fills and pays; without it the panel only shows where the player stands.
    Ref<Object> _gemsTarget;
    Ref<AdvancedProgressBar> _progressBar;
    Ref<Engine::Image> _featureIcon;
    Ref<Engine::Label> _featureName;
    Ref<Engine::Image> _highlight;
    Color _highlightColor = Color::White();
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<NewFeatureGroupConfig> _config;
    IUIMediator* _uiMediator = nullptr;
    IEffectsPlayer* _effects = nullptr;
    IVibrationsService* _vibrations = nullptr;
    ISoundsService* _sounds = nullptr;
    Ref<Engine::ParticleSystem> _confetti;
    const Engine::Tracked _highlightId;  ///< The id of the highlight's tweens, apart from the fill's.
};

}  // namespace CodeBase
