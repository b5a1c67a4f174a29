#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "menus/progress/MarkerInfo.h"

namespace Engine {
class CanvasRect;
}

namespace CodeBase {

class GameProgressBarFacade;
class GameProgressBarFiller;
class IConfigsService;
class IPersistentProgressService;
class LevelsConfig;

/// The levels that the biome bar shows: the run of neighbouring levels of the biome of `levelNumber`. A biome that
/// never ends, as when the repeating levels all share it, is cut into stretches as long as the level list, so
/// that the bar keeps to a few markers.
struct BiomeLevels {
    static BiomeLevels Of(const LevelsConfig& levelsConfig, int levelNumber);
    int Count() const { return Last - First + 1; }

    int First = 1;
    int Last = 1;
};

/// The bar of the current biome: its start, one marker for each of its levels by type, and the next biome at the
/// end, filled up to the current level. It is made once, when it starts.
class GameProgressBarLevelsUpdater final : public Component {
public:
    static void Describe(Fields<GameProgressBarLevelsUpdater>& fields) {
        fields("_levelMarkersWith", &GameProgressBarLevelsUpdater::_levelMarkersWith)(
            "_levelsMarkersOffsetLength", &GameProgressBarLevelsUpdater::_levelsMarkersOffsetLength);
    }

    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService);

    /// The markers of the biome of `levelNumber`, from its start marker to the next biome's.
    std::vector<MarkerInfo> Markers(int levelNumber, float barWidth) const;
    /// Where `levelNumber` sits along a bar `barWidth` wide, before the margins.
    float SlotPosition(int levelNumber, int currentLevel, float barWidth) const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override { Tweens().Kill(); }

    float _levelMarkersWith = 20;             ///< Canvas units of bar for each slot.
    float _levelsMarkersOffsetLength = 0.1f;  ///< Canvas units kept clear inside both ends.
    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<LevelsConfig> _levelsConfig;
    Engine::CanvasRect* _rectTransform = nullptr;
    GameProgressBarFacade* _facade = nullptr;
    GameProgressBarFiller* _filler = nullptr;
};

}  // namespace CodeBase
