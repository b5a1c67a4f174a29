/*
 * Keeps one marker at its place on a progress bar and tells its activator whether the bar's fill
 * has reached it. Place runs at the start and then every frame, so a marker follows changes in the
 * fill and in its siblings without events. Setup must come before the first Place, because
 * Position reads the config.
 */
#include "menus/progress/Marker.h"

#include "common/math/MathExtensions.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/canvas/CanvasRect.h"
#include "menus/progress/GameProgressBar.h"

namespace CodeBase {

void Marker::Setup(std::shared_ptr<UIGameProgressBarConfig> config, MarkerInfo info) {
    _config = std::move(config);
    _info = info;
}

void Marker::WhenCreated() {
    // Both this and the activator may be absent: without a filler the marker counts as not
    // reached, without an activator it is just positioned.
    _barFiller = Self().FindInParent<GameProgressBarFiller>();
    _rectTransform = &Get<Engine::CanvasRect>();
    _rectTransform->SetAnchoredPosition(Vec2(0));
    _markerActivator = Self().Find<IMarkerActivator>();
}

float Marker::Position() const {
    float position = 0;
    if (_info.Position01) {
        position = *_info.Position01;
    } else {
        // Markers of an earlier build may still wait for the end of the frame: they are not counted.
        int count = 0, index = 0;
        for (const Object* sibling : Self().Parent()->Children()) {
            if (sibling->IsPendingDestruction()) continue;
            if (sibling == &Self()) index = count;
            ++count;
        }
        // The third of five siblings gets 2 / 4 = 0.5. A lone marker goes to 0, which also avoids
        // dividing by zero.
        position = count == 1 ? 0 : MathExtensions::Clamp01(static_cast<float>(index) / static_cast<float>(count - 1));
    }
    return MathExtensions::Remap(position, _config->Scope.x, _config->Scope.y, _config->Margins.x, _config->Margins.y);
}

void Marker::Place(bool now) {
    const float position = Position();
    _rectTransform->SetAnchors({position, 0.5f}, {position, 0.5f});
    if (!_markerActivator) return;
    // The fill is compared with the position after the margins, the same value that anchors the
    // marker.
    if (_barFiller && position <= _barFiller->GetFill()) {
        _markerActivator->Activate(now);
    } else {
        _markerActivator->Deactivate(now);
    }
}

}  // namespace CodeBase
