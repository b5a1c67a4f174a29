#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Fades, mutes or lets presses through everything on its object and below it.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields) {
        fields("Alpha", &CanvasGroup::Alpha)("Interactable", &CanvasGroup::Interactable)("BlocksPointers",
                                                                                         &CanvasGroup::BlocksPointers);
    }

    /// Multiplies the alpha of every graphic below it, and of the groups below it.
    float Alpha = 1;
    /// Off: presses still land here, but nothing here is told of them.
    bool Interactable = true;
    /// Off: presses go through to whatever lies beneath.
    bool BlocksPointers = true;
};

/// Clips what lies below its object to its object's rectangle, for drawing and for presses alike.
class RectMask final : public Component {
public:
    static void Describe(Fields<RectMask>&) {}
};

}  // namespace Engine
