/*
 * Builds the column of levels around the current one. When the level number changes, Updater stops
 * a build still under way and starts another: Generator clears the old elements, makes new ones,
 * sizes the content and hands back the list, after which Updater gives each element its locked,
 * selected or unlocked look. The list runs upwards from the lowest level, while the siblings run
 * the other way. Two small button handlers open the window and start a run.
 */
#include "menus/levels/LevelsProgressionWindow.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/math/MathExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/configs/PresentationConfigs.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "core/states/IRunStarter.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/ScrollView.h"
#include "menus/levels/LevelElement.h"
#include "ui/IUIMediator.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase::LevelsProgression {

void Generator::Construct(IConfigsService& configsService) {
    _config = configsService.GetConfig<UILevelsProgressionMenuConfig>();
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
}

void Generator::WhenCreated() { _grid = &_levelsParent->Get<Engine::GridLayout>(); }

Engine::TemplateRef Generator::TemplateFor(int levelNumber, int currentLevelNumber) const {
    // Only secret levels depend on the current number: secret level 12 shows as secret while the
    // current level is 12 or lower, and as a normal one from 13 on.
    switch (_levelsConfig->GetLevelCyclic(levelNumber).LevelType) {
        case eLevelTypes::Boss: return _config->LevelBossTemplate;
        // A secret level passed is kept secret: it shows as a plain one.
        case eLevelTypes::Secret:
            return levelNumber < currentLevelNumber ? _config->LevelNormalTemplate : _config->LevelSecretTemplate;
        case eLevelTypes::Hard: return _config->LevelHardrefab;
        default: return _config->LevelNormalTemplate;
    }
}

Task<std::vector<Ref<LevelElement>>> Generator::Generate(int currentLevelNumber) {
    // Hidden at once: they are destroyed only at the end of a frame, and the grid places the active ones alone.
    for (Object* old : _levelsParent->Self().Children()) old->SetActive(false);
    // This is the one wait in Generate, so a build stopped here has not yet made any new elements;
    // the next build clears whatever is left.
    co_await TransformExtensions::ClearChildrenAsync(_levelsParent->Self());
    _levelsList.clear();
    const int before = _config->LevelsToShowBefore, ahead = _config->LevelsToShowAhead;
    const int offset = _config->LevelsScrollRectContentOffset;
    // In wide integers, so that the levels ahead stop at the last level number there can be.
    const std::int64_t last =
        std::min<std::int64_t>(std::int64_t{currentLevelNumber} + offset + ahead, std::numeric_limits<int>::max());
    // With current 10, offset 2, before 3 and ahead 5, levels 5 to 17 are made; with current 3 the
    // start is held at 1. The wide counter can step past the largest int and so end the loop.
    for (std::int64_t at = std::max(1, currentLevelNumber - offset - before); at <= last; ++at) {
        const int n = static_cast<int>(at);
        const int layer = _levelsParent->Self().Layer();
        Object& node = Engine::Instantiate(TemplateFor(n, currentLevelNumber),
                                           {.Parent = &_levelsParent->Self(), .SetUp = [layer](Object& made) {
                                                TransformExtensions::SetLayerRecursively(made, layer);
                                            }});
        // The grid fills from the top, and the column climbs: each later level goes above the ones before it.
        node.SetSiblingIndex(0);
        LevelElement& element = node.Get<LevelElement>();
        element.SetConfig(_config);
        element.ID = n;
        element.UpdateAmount(n);
        _levelsList.emplace_back(element);
    }
    Place(currentLevelNumber);
    co_return _levelsList;
}

void Generator::Place(int currentLevelNumber) {
    // Laid out now, because the height and the element positions are read below.
    _grid->FitSize();
    _grid->Arrange();
    const int before = _config->LevelsToShowBefore, offset = _config->LevelsScrollRectContentOffset;
    const float step = _grid->CellSize.y + _grid->Spacing.y;
    // With cells of 100, spacing 20, offset 2, before 3 and current 10, a step is 120 and both
    // margins are 240: the content is 480 shorter than the column, and the column is placed at
    // -240.
    const float bottom =
        before < currentLevelNumber ? step * static_cast<float>(std::min(currentLevelNumber - before, offset)) : 0;
    const float top = step * static_cast<float>(offset);
    _content->SetSize({_content->Width(), _levelsParent->Height() - bottom - top});
    // From where the column stands in the content, so that a second build lands where the first did.
    _levelsParent->SetAnchoredPosition({_levelsParent->AnchoredPosition().x, -bottom});

    const auto current = std::ranges::find_if(
        _levelsList, [&](const Ref<LevelElement>& element) { return element->ID == currentLevelNumber; });
    if (current == _levelsList.end()) return;
    const float height = _content->Height();
    // With the pivot in the middle, the element's local y is measured from the content's centre,
    // and Remap turns it into a pivot: height 1000 and y 150 give 0.65. At anchored position 0 the
    // current level's height then falls on the content's anchor.
    _content->SetPivot({_content->Pivot().x, 0.5f});
    const Vec3 at = _content->Self().InverseTransformPoint((*current)->Self().Position());
    _content->SetPivot({_content->Pivot().x, MathExtensions::Remap(at.y, -height / 2, height / 2, 0, 1)});
    _content->SetAnchoredPosition(Vec2(0));
}

void Updater::WhenCreated() {
    _generator = &Get<Generator>();
    _scrollRect = &GetInChildren<Engine::ScrollView>();
}

void Updater::WhenEnabled() {
    _persistentProgressService->PlayerProgress().CurrentLevelNumber.OnChanged.Add(this, &Updater::LevelChanged);
}

void Updater::WhenDisabled() {
    _persistentProgressService->PlayerProgress().CurrentLevelNumber.OnChanged.Remove(this, &Updater::LevelChanged);
}

void Updater::LevelChanged(int /*level*/) {
    // Two builds at once would both fill the same column and list.
    _build.Stop();
    _build = RegenerateAndUpdate();
}

Task<> Updater::RegenerateAndUpdate() {
    const int current = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    _levelsElementsCache = co_await _generator->Generate(current);
    // Generate has already given each element the config that these calls read.
    for (const Ref<LevelElement>& element : _levelsElementsCache) {
        if (element->ID == current) {
            element->ToSelected();
        } else if (element->ID > current) {
            element->ToLocked();
        } else {
            element->ToUnlocked();
        }
    }
}

void Updater::MoveScrollRectToCurrentLevelElement() {
    const int current = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    const auto found = std::ranges::find_if(
        _levelsElementsCache, [current](const Ref<LevelElement>& element) { return element->ID == current; });
    if (found == _levelsElementsCache.end()) return;
    const int count = static_cast<int>(_levelsElementsCache.size());
    const float index = static_cast<float>(found - _levelsElementsCache.begin());
    // Of 13 elements, the one at index 5 gives 5 / 12, about 0.42; a single element gives 0, which
    // avoids a division by zero.
    Test(count > 1 ? MathExtensions::Clamp01(index / static_cast<float>(count - 1)) : 0);
}

void Updater::Test(float normalizedPosition) {
    _scrollRect->SetNormalizedPosition({_scrollRect->NormalizedPosition().x, normalizedPosition});
}

void OpenButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }
// Added on enable and removed on disable, so that being shown again does not leave the handler
// listed twice.
void OpenButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &OpenButtonClickResponse::Open); }
void OpenButtonClickResponse::WhenDisabled() { _button->OnUp.Remove(this, &OpenButtonClickResponse::Open); }
void OpenButtonClickResponse::Open() { _uiMediator->OpenWindow(eUIWindows::LevelsProgression, true, false); }

void PlayButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }
void PlayButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &PlayButtonClickResponse::Play); }
void PlayButtonClickResponse::WhenDisabled() { _button->OnUp.Remove(this, &PlayButtonClickResponse::Play); }
void PlayButtonClickResponse::Play() { StartRun(*_gameStateMachine); }

}  // namespace CodeBase::LevelsProgression
