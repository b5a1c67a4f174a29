/*
 * Draws the bar of the biome that holds the player's current level. On start it reads the level
 * number once, widens the bar to suit the biome's level count, hands a list of markers to the
 * facade and then fills the bar. BiomeLevels::Of picks the range of levels for both the markers
 * and the fill, so the two agree on where a level sits. Construct must come first, since starting
 * reads the progress service and the level config.
 */
#include "menus/progress/GameProgressBarLevelsUpdater.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/CanvasRect.h"
#include "menus/progress/GameProgressBar.h"

namespace CodeBase {

namespace {

/// The marker templates of the biome bar.
constexpr int BiomeStartMarker = 0, BiomeEndMarker = 1, LevelMarker = 2, BonusMarker = 3, SecretMarker = 4,
              CompetitionMarker = 5;

// The result is a template id that ends up in MarkerInfo::ID.
int LevelMarkerId(eLevelTypes type) {
    // Exact types only: a level of combined types takes the plain marker.
    if (type == eLevelTypes::Bonus) return BonusMarker;
    if (type == eLevelTypes::Secret) return SecretMarker;
    if (type == eLevelTypes::Competition) return CompetitionMarker;
    return LevelMarker;
}

}  // namespace

BiomeLevels BiomeLevels::Of(const LevelsConfig& levelsConfig, int levelNumber) {
    BiomeLevels levels{levelsConfig.GetFirstBiomeLevel(levelNumber), levelsConfig.GetLastBiomeLevel(levelNumber)};
    const int listLength = static_cast<int>(levelsConfig.Levels().size());
    if (levels.Count() <= listLength) return levels;
    // Integer division drops the part stretch, so First lands on the start of the stretch that
    // holds the level. With First 11, a list of 10 and level 37, (37 - 11) / 10 * 10 is 20: the
    // stretch runs from 31 to 40.
    levels.First += (levelNumber - levels.First) / listLength * listLength;
    // The smaller of the two lengths keeps Last from overflowing near the largest int.
    levels.Last = levels.First + std::min(listLength - 1, std::numeric_limits<int>::max() - levels.First);
    return levels;
}

void GameProgressBarLevelsUpdater::Construct(IPersistentProgressService& persistentProgressService,
                                             IConfigsService& configsService) {
    _persistentProgressService = &persistentProgressService;
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
}

void GameProgressBarLevelsUpdater::WhenCreated() {
    _rectTransform = &Get<Engine::CanvasRect>();
    _facade = &Get<GameProgressBarFacade>();
    _filler = &Get<GameProgressBarFiller>();
}

// The bar is split into Count() + 1 equal steps, with 0 and 1 left to the end markers. In a biome
// of levels 5 to 8, level 5 sits at 1/5 and level 8 at 4/5, before the offset squeezes both
// slightly towards the middle.
float GameProgressBarLevelsUpdater::SlotPosition(int levelNumber, int currentLevel, float barWidth) const {
    const BiomeLevels biome = BiomeLevels::Of(*_levelsConfig, currentLevel);
    const float margin = _levelsMarkersOffsetLength / barWidth;
    // In wide integers: the slots on either side of the biome may lie past the last level number there can be.
    const double slot = static_cast<double>(std::int64_t{levelNumber} - biome.First + 1) / (biome.Count() + 1);
    return margin + static_cast<float>(slot) * (1 - 2 * margin);
}

std::vector<MarkerInfo> GameProgressBarLevelsUpdater::Markers(int levelNumber, float barWidth) const {
    const BiomeLevels biome = BiomeLevels::Of(*_levelsConfig, levelNumber);
    std::vector<MarkerInfo> markers{MarkerInfo(BiomeStartMarker, 0)};
    for (int i = 0; i < biome.Count(); ++i) {
        const int n = biome.First + i;
        // The number may lie past the end of the level list, hence the cyclic lookup.
        markers.emplace_back(LevelMarkerId(_levelsConfig->GetLevelCyclic(n).LevelType),
                             SlotPosition(n, levelNumber, barWidth));
    }
    markers.emplace_back(BiomeEndMarker, 1);
    return markers;
}

void GameProgressBarLevelsUpdater::WhenStarted() {
    const int level = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    const int count = BiomeLevels::Of(*_levelsConfig, level).Count();
    // The two extra slots make room for the start and end markers: 4 levels at 20 units give a
    // width of 120.
    _rectTransform->SetSize({_levelMarkersWith * static_cast<float>(count + 2), _rectTransform->Height()});
    // Read after the resize, because the margin in SlotPosition is a share of this width.
    const float width = _rectTransform->Width();
    _facade->BuildAndShow(Markers(level, width));

    Tweens().Kill();
    Tweens().Sequence().Append(Tweens().Scale(Self(), 1.05f, 0.1f)).Append(Tweens().Scale(Self(), 1, 0.2f));
    // The fill gets the same value as the current level's own marker.
    _filler->Fill(SlotPosition(level, level, width));
}

}  // namespace CodeBase
