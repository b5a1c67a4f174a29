#pragma once

#include <memory>

#include "common/Basics.h"
#include "menus/progress/MarkerInfo.h"

namespace Engine {
class CanvasRect;
}

namespace CodeBase {

class GameProgressBarFiller;
class UIGameProgressBarConfig;

/// One marker along a progress bar: placed at its position every frame, and shown as reached once the bar's
/// fill is at or past it.
class Marker final : public Component {
public:
    static void Describe(Fields<Marker>&) {}

    /// By the builder, right after it is made.
    void Setup(std::shared_ptr<UIGameProgressBarConfig> config, MarkerInfo info);
    /// Along the bar, after the margins.
    float Position() const;

private:
    void WhenCreated() override;
    void WhenStarted() override { Place(true); }
    void EveryFrame() override { Place(false); }
    void Place(bool now);

    GameProgressBarFiller* _barFiller = nullptr;
    std::shared_ptr<UIGameProgressBarConfig> _config;
    IMarkerActivator* _markerActivator = nullptr;
    MarkerInfo _info{0};
    Engine::CanvasRect* _rectTransform = nullptr;
};

}  // namespace CodeBase
