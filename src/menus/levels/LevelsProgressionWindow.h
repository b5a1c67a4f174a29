#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Template.h"

namespace Engine {
class CanvasRect;
class GridLayout;
}  // namespace Engine

namespace CodeBase {

class AdvancedButton;
class IConfigsService;
class IGameStateMachine;
class IPersistentProgressService;
class IUIMediator;
class LevelsConfig;
class UILevelsProgressionMenuConfig;

namespace LevelsProgression {

class LevelElement;

/// Builds the column of levels around the current one: a few behind, a few ahead, and beyond those a margin of
/// levels that sticks out past the content's ends, so the column seems to go on. The current level ends up in the
/// middle of the view.
class Generator final : public Component {
public:
    static void Describe(Fields<Generator>& fields) {
        fields("_content", &Generator::_content)("_levelsParent", &Generator::_levelsParent)("_scrollRect",
                                                                                             &Generator::_scrollRect);
    }

    void Construct(IConfigsService& configsService);

    /// Replaces the nodes after a frame, so that the old ones are gone; the list is in level order.
    Task<std::vector<Ref<LevelElement>>> Generate(int currentLevelNumber);
    const std::vector<Ref<LevelElement>>& Levels() const { return _levelsList; }

private:
    void WhenCreated() override;
    Engine::TemplateRef TemplateFor(int levelNumber, int currentLevelNumber) const;
    void Place(int currentLevelNumber);

    Ref<Engine::CanvasRect> _content;
    Ref<Engine::CanvasRect> _levelsParent;
    Ref<Engine::ScrollView> _scrollRect;
    Engine::GridLayout* _grid = nullptr;
    std::shared_ptr<UILevelsProgressionMenuConfig> _config;
    std::shared_ptr<LevelsConfig> _levelsConfig;
    std::vector<Ref<LevelElement>> _levelsList;
};

/// Builds the column when the window starts and again whenever the current level is set, then marks each node
/// passed, current or locked.
class Updater final : public Component {
public:
    static void Describe(Fields<Updater>&) {}

    void Construct(IPersistentProgressService& persistentProgressService) {
        _persistentProgressService = &persistentProgressService;
    }

    Task<> RegenerateAndUpdate();
    /// Scrolls so that the current level's node is as far up the view as its place in the column.
    void MoveScrollRectToCurrentLevelElement();
    /// Sets the view's vertical scroll, 0 at the bottom and 1 at the top.
    void Test(float normalizedPosition);

private:
    void WhenCreated() override;
    void WhenStarted() override { _build = RegenerateAndUpdate(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LevelChanged(int level);

    IPersistentProgressService* _persistentProgressService = nullptr;
    Generator* _generator = nullptr;
    Engine::ScrollView* _scrollRect = nullptr;
    std::vector<Ref<LevelElement>> _levelsElementsCache;
    Task<> _build;
};

/// Opens the progression window in place of the current menu.
class OpenButtonClickResponse final : public Component {
public:
    static void Describe(Fields<OpenButtonClickResponse>&) {}

    void Construct(IUIMediator& uiMediator) { _uiMediator = &uiMediator; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Open();

    IUIMediator* _uiMediator = nullptr;
    AdvancedButton* _button = nullptr;
};

/// Starts the run from the progression window.
class PlayButtonClickResponse final : public Component {
public:
    static void Describe(Fields<PlayButtonClickResponse>&) {}

    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Play();

    IGameStateMachine* _gameStateMachine = nullptr;
    AdvancedButton* _button = nullptr;
};

}  // namespace LevelsProgression
}  // namespace CodeBase
