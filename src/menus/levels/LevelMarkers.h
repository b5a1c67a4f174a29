#pragma once

#include <memory>

#include "common/Basics.h"
#include "engine/canvas/Image.h"

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
class LevelsConfig;
class UIGameProgressBarConfig;

/// A level's marker on the biome bar, shown as passed, current or ahead. The current one swells and its glow and
/// outline keep pulsing.
class MarkerLevelVisualSwitcher final : public Component {
public:
    static void Describe(Fields<MarkerLevelVisualSwitcher>& fields) {
        fields("_glow", &MarkerLevelVisualSwitcher::_glow)("_outline", &MarkerLevelVisualSwitcher::_outline)(
            "_arrow", &MarkerLevelVisualSwitcher::_arrow)("_currenStateScale",
                                                          &MarkerLevelVisualSwitcher::_currenStateScale)(
            "_animationsDuration", &MarkerLevelVisualSwitcher::_animationsDuration);
    }

    void Construct(IConfigsService& configsService);

    void ToCurrent(bool now);
    void ToNext(bool now);
    void ToPrevious(bool now);

private:
    void WhenDestroyed() override { Tweens().Kill(); }

    Ref<Engine::Image> _glow;
    Ref<Engine::Image> _outline;
    Ref<Engine::Image> _arrow;
    Vec3 _currenStateScale{1.1f, 1.2f, 1.1f};
    float _animationsDuration = 0.3f;  ///< Seconds of game time.
    std::shared_ptr<UIGameProgressBarConfig> _config;
};

/// Decides once, when it starts, how its level marker shows: its place among its siblings, after the biome's start
/// marker, against the current level's place in its biome.
class MarkerLevelUpdater final : public Component {
public:
    static void Describe(Fields<MarkerLevelUpdater>&) {}

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService);

private:
    void WhenCreated() override { _switcher = &Get<MarkerLevelVisualSwitcher>(); }
    void WhenStarted() override;

    MarkerLevelVisualSwitcher* _switcher = nullptr;
    std::shared_ptr<LevelsConfig> _levelsConfig;
    IPersistentProgressService* _persistentProgressService = nullptr;
};

/// The icon of the current level's biome, at the start of the biome bar.
class MarkerBiomeCurrentUpdater final : public Component {
public:
    static void Describe(Fields<MarkerBiomeCurrentUpdater>& fields) {
        fields("_image", &MarkerBiomeCurrentUpdater::_image);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService);

private:
    void WhenStarted() override;

    Ref<Engine::Image> _image;
    std::shared_ptr<LevelsConfig> _levelsConfig;
    IPersistentProgressService* _persistentProgressService = nullptr;
};

/// The icon of the biome that follows the current one, at the end of the biome bar.
class MarkerBiomeNextUpdater final : public Component {
public:
    static void Describe(Fields<MarkerBiomeNextUpdater>& fields) { fields("_image", &MarkerBiomeNextUpdater::_image); }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService);

private:
    void WhenStarted() override;

    Ref<Engine::Image> _image;
    std::shared_ptr<LevelsConfig> _levelsConfig;
    IPersistentProgressService* _persistentProgressService = nullptr;
};

}  // namespace CodeBase
