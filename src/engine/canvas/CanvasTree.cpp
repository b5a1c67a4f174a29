/*
 * Flattens the object tree below a canvas into a list of graphics, each with the alpha, clip and
 * press flags that it inherits. A visit state starts from the ancestors, outermost first, and is
 * then passed down by value, so what one branch adds never reaches its siblings. The press check
 * reuses the same ancestor walk for a single object.
 */
#include "engine/canvas/CanvasTree.h"

#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGraphic.h"
#include "engine/canvas/Groups.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr float Far = std::numeric_limits<float>::max();

// Rectangles that do not meet give an empty one, never a negative size: 0..10 and 20..30 give
// 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
    Rect both{glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
    both.Max = glm::max(both.Max, both.Min);
    return both;
}

/// Applies a group on the object, if it has a live one.
void ApplyGroup(const Object& object, CanvasVisit& state) {
    const CanvasGroup* group = object.Find<CanvasGroup>();
    if (!group || !group->IsActiveAndEnabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    state.Alpha *= group->Alpha;
    state.BlocksPointers = state.BlocksPointers && group->BlocksPointers;
    state.Interactable = state.Interactable && group->Interactable;
}

/// A mask clips what lies below its object, not the object's own graphic.
void ApplyMask(const Object& object, CanvasVisit& state) {
    const RectMask* mask = object.Find<RectMask>();
    const CanvasRect* rect = object.Find<CanvasRect>();
    if (mask && rect && mask->IsActiveAndEnabled()) state.Clip = Intersect(state.Clip, rect->ScreenRect());
}

void Visit(const Object& object, CanvasVisit state, const Canvas& owner, std::vector<CanvasVisit>& found) {
    if (!object.IsActive()) return;
    const Canvas* canvas = object.Find<Canvas>();
    // Skips the sub-canvas with everything below it; the owner itself must pass, or its own walk
    // would end here.
    if (canvas && canvas != &owner && canvas->IsActiveAndEnabled() && canvas->OverrideSorting) return;
    ApplyGroup(object, state);
    CanvasGraphic* graphic = object.Find<CanvasGraphic>();
    if (graphic && graphic->IsActiveAndEnabled()) {
        state.Graphic = graphic;
        found.push_back(state);
    }
    // Must follow the push above, which copies the state before this object's mask narrows it.
    ApplyMask(object, state);
    for (const Object* child : object.Children()) Visit(*child, state, owner, found);
}

/// What the groups and masks above an object make of it, the object itself left out.
CanvasVisit StateAbove(const Object& object) {
    std::vector<const Object*> above;
    for (const Object* parent = object.Parent(); parent; parent = parent->Parent()) above.push_back(parent);
    CanvasVisit state{nullptr, 1, {Vec2(-Far), Vec2(Far)}, true, true};
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        ApplyGroup(**it, state);
        ApplyMask(**it, state);
    }
    return state;
}

}  // namespace

std::vector<CanvasVisit> VisitGraphics(const Canvas& canvas) {
    std::vector<CanvasVisit> found;
    Visit(canvas.Self(), StateAbove(canvas.Self()), canvas, found);
    return found;
}

bool IsInteractable(const Object& object) {
    CanvasVisit state = StateAbove(object);
    // The state above leaves the object out, so its own group is added here.
    ApplyGroup(object, state);
    return state.Interactable;
}

}  // namespace Engine
