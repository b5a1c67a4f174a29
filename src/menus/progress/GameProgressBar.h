#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/canvas/Image.h"
#include "menus/progress/MarkerInfo.h"

namespace CodeBase {

class IAssetsProvider;
class IConfigsService;
class UIShowHide;

/// Makes a bar's markers from the templates of its config, in list order, under `_markersParent`.
class GameProgressBarBuilder final : public Component {
public:
    static void Describe(Fields<GameProgressBarBuilder>& fields) {
        fields("_config", &GameProgressBarBuilder::_config)("_markersParent", &GameProgressBarBuilder::_markersParent);
    }

    void Construct(IAssetsProvider& assetsProvider) { _assetsProvider = &assetsProvider; }

    /// Replaces the markers. Throws, naming the id, when the config has no template for one of them.
    void Build(const std::vector<MarkerInfo>& markers);

private:
    void WhenDestroyed() override;

    std::shared_ptr<UIGameProgressBarConfig> _config;
    Ref<Object> _markersParent;
    IAssetsProvider* _assetsProvider = nullptr;
};

/// Shows a bar value on the fill image, mapped from the config's scope into its margins.
class GameProgressBarFiller final : public Component {
public:
    static void Describe(Fields<GameProgressBarFiller>& fields) {
        fields("_fillMask", &GameProgressBarFiller::_fillMask)("_currentFill", &GameProgressBarFiller::_currentFill);
    }

    void Construct(IConfigsService& configsService);

    void Fill(float value) { _currentFill = value; }
    /// The fill along the bar, 0..1 within the margins; beyond them when the value leaves the scope.
    float GetFill() const;
    void SetFillBar(float fillAmount);

private:
    void EveryFrame() override;

    Ref<Engine::Image> _fillMask;
    std::shared_ptr<UIGameProgressBarConfig> _barConfig;
    float _currentFill = 0;  ///< A bar value, before the mapping.
};

/// What the owners of a bar use: build its markers, fill it, show and hide it.
class GameProgressBarFacade final : public Component {
public:
    static void Describe(Fields<GameProgressBarFacade>&) {}

    void Build(const std::vector<MarkerInfo>& markers);
    void BuildAndShow(const std::vector<MarkerInfo>& markers);
    void Fill(float value);
    void Show(bool now);
    void Hide(bool now);

private:
    void WhenCreated() override;

    GameProgressBarBuilder* _builder = nullptr;
    GameProgressBarFiller* _filler = nullptr;
    UIShowHide* _showHide = nullptr;
};

}  // namespace CodeBase
