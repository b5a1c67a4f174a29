#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws a band of colour around the silhouette of the renderers of its object, over whatever lies behind.
class Outline final : public Component {
public:
    static void Describe(Fields<Outline>& fields);

    Color Tint{0.1f, 0.1f, 0.15f, 1};  ///< Its alpha 0 hides it.
    float Width = 0.05f;               ///< World units out from the surface.
};

}  // namespace Engine
