#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"

namespace CodeBase {

struct UIRaycastHit {
    Engine::Ref<Engine::Object> Target;
};

/// The UI's hit test at a screen point, across every canvas. Without one bound, the input service asks the
/// engine's canvases.
class IUIRaycaster {
public:
    virtual ~IUIRaycaster() = default;
    /// Adds the UI objects at the point, in pixels from the bottom left, to `results`.
    virtual void RaycastAll(Engine::Vec2 screenPoint, std::vector<UIRaycastHit>& results) = 0;
};

}  // namespace CodeBase
