#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws a band of colour around the silhouette of the renderers of its object, over whatever lies behind, and
/// can lay a fill over them. The front colours show where they are seen, the back ones where something hides them.
class Outline final : public Component {
public:
    static void Describe(Fields<Outline>& fields);

    Color Tint{0.1f, 0.1f, 0.15f, 1};  ///< The band where it is seen; alpha 0 hides it.
    Color BackTint = Color::Clear();   ///< The band where something stands in front.
    Color FrontFill = Color::Clear();  ///< Laid over the surface where it is seen.
    Color BackFill = Color::Clear();   ///< Shown through whatever hides the surface.
    float Width = 0.05f;               ///< World units out from the surface.

    /// Whether it draws anything at all.
    bool IsVisible() const {
        return IsActiveAndEnabled() &&
               (FrontFill.A > 0 || BackFill.A > 0 || (Width > 0 && (Tint.A > 0 || BackTint.A > 0)));
    }
};

}  // namespace Engine
