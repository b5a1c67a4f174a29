/*
 * Builds a progress bar's markers, maps its value onto a fill image and puts both behind a facade.
 * Build replaces the marker objects from config templates, while Fill merely stores a value that
 * the filler's EveryFrame maps, clamps and writes to the image.
 */
#include "menus/progress/GameProgressBar.h"

#include <algorithm>

#include "common/math/MathExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/base/Error.h"
#include "engine/canvas/Image.h"
#include "menus/progress/Marker.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

void GameProgressBarBuilder::Build(const std::vector<MarkerInfo>& markers) {
    // Old markers go first, so a throw further down leaves the bar with just the markers made
    // before the failing one.
    TransformExtensions::ClearChildren(*_markersParent);
    for (const MarkerInfo& info : markers) {
        const auto found = std::ranges::find(_config->Markers, info.ID, &MarkerConfig::ID);
        if (found == _config->Markers.end()) throw Engine::Error("There is no progress bar marker with id {}", info.ID);
        const std::shared_ptr<Engine::Template> source = _assetsProvider->LoadSync(found->TemplateRef);
        if (!source) throw Engine::Error("The progress bar marker {} has no template", info.ID);
        const int layer = _markersParent->Layer();
        // The layer is applied to the whole new object through the set-up callback, so its
        // children match the parent's layer too.
        Object& marker = Engine::Instantiate(*source, {.Parent = &*_markersParent, .SetUp = [layer](Object& made) {
                                                           TransformExtensions::SetLayerRecursively(made, layer);
                                                       }});
        marker.Get<Marker>().Setup(_config, info);
    }
}

void GameProgressBarBuilder::WhenDestroyed() {
    if (_markersParent) TransformExtensions::ClearChildren(*_markersParent);
}

void GameProgressBarFiller::Construct(IConfigsService& configsService) {
    _barConfig = configsService.GetConfig<UIGameProgressBarConfig>();
}

float GameProgressBarFiller::GetFill() const {
    // With Scope 0 to 1 and Margins 0.1 to 0.9, a value of 0.25 gives 0.3. A value of 1.5 gives
    // 1.3, as nothing is clamped here.
    return MathExtensions::Remap(_currentFill, _barConfig->Scope.x, _barConfig->Scope.y, _barConfig->Margins.x,
                                 _barConfig->Margins.y);
}

// Writes the image directly and leaves the stored value alone, so the next EveryFrame replaces it.
void GameProgressBarFiller::SetFillBar(float fillAmount) { _fillMask->FillAmount = fillAmount; }

void GameProgressBarFiller::EveryFrame() { _fillMask->FillAmount = std::clamp(GetFill(), 0.0f, 1.0f); }

void GameProgressBarFacade::WhenCreated() {
    _builder = &Get<GameProgressBarBuilder>();
    _filler = &Get<GameProgressBarFiller>();
    _showHide = &Get<UIShowHide>();
}

void GameProgressBarFacade::Build(const std::vector<MarkerInfo>& markers) { _builder->Build(markers); }

void GameProgressBarFacade::BuildAndShow(const std::vector<MarkerInfo>& markers) {
    Build(markers);
    // Shown after building, so the bar doesn't begin to appear with its previous markers.
    Show(false);
}

void GameProgressBarFacade::Fill(float value) { _filler->Fill(value); }
void GameProgressBarFacade::Show(bool now) { _showHide->Show(now); }
void GameProgressBarFacade::Hide(bool now) { _showHide->Hide(now); }

}  // namespace CodeBase
