#pragma once

#include "core/input/IUIRaycaster.h"

namespace CodeBase {

/// The UI's hit test on the engine's canvases; what the input service uses when nothing else is bound.
class CanvasUIRaycaster final : public IUIRaycaster {
public:
    void RaycastAll(Engine::Vec2 screenPoint, std::vector<UIRaycastHit>& results) override;
};

}  // namespace CodeBase
