/*
 * Searches, clears and adjusts the hierarchy of objects, and fits an object to its parent's
 * bounds. The name searches build on one depth-first walk that returns its first match, so sibling
 * order decides between several matches. Destruction takes effect at the end of the frame, so code
 * that needs the children gone has to wait, as the task form of clearing does. The scale setters
 * share one helper that changes a single axis.
 */
#include "common/transform/TransformExtensions.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace CodeBase::TransformExtensions {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `axis` is 0 to 2 for x, y and z. The scale is read and written back whole, which leaves the
// other two axes as they were.
void SetScaleComponent(Engine::Object& transform, int axis, float value, bool isAdded) {
    Engine::Vec3 scale = transform.LocalScale();
    scale[axis] = isAdded ? scale[axis] + value : value;
    transform.SetLocalScale(scale);
}

}  // namespace

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // A failed search ends at the end of the text. An empty part counts as found, and needs its
    // own test because in an empty text its match is also at the end.
    return std::ranges::search(text, part, [](char a, char b) { return Upper(a) == Upper(b); }).begin() != text.end() ||
           part.empty();
}

std::vector<Engine::Object*> FindChildren(Engine::Object& parent, const Predicate& predicate) {
    std::vector<Engine::Object*> found;
    for (Engine::Object* child : parent.Children()) {
        if (predicate(*child)) found.push_back(child);
    }
    return found;
}

Engine::Object* FindChild(Engine::Object& parent, const Predicate& predicate) {
    for (Engine::Object* child : parent.Children()) {
        if (predicate(*child)) return child;
    }
    return nullptr;
}

// Climbs until an object has no parent, and gives null when nothing matches.
Engine::Object* FindParent(Engine::Object& transform, const Predicate& predicate, bool includeThisTransform) {
    if (includeThisTransform && predicate(transform)) return &transform;
    for (Engine::Object* at = transform.Parent(); at; at = at->Parent()) {
        if (predicate(*at)) return at;
    }
    return nullptr;
}

// Goes down a child's whole subtree before trying the next sibling, so a deep match under the
// first child wins over the second child itself.
Engine::Object* FindChildRecursive(Engine::Object& parent, const Predicate& predicate) {
    if (predicate(parent)) return &parent;
    for (Engine::Object* child : parent.Children()) {
        if (Engine::Object* found = FindChildRecursive(*child, predicate)) return found;
    }
    return nullptr;
}

Engine::Object* FindTransform(Engine::Object& parent, std::string_view name, std::optional<std::string_view> name2) {
    return FindChildRecursive(parent, [&](Engine::Object& object) {
        // Both names must be in the same object's name. An empty `name` fits every object, so
        // without `name2` it returns the parent.
        return ContainsIgnoringCase(object.Name(), name) && (!name2 || ContainsIgnoringCase(object.Name(), *name2));
    });
}

Engine::Object& FindOrCreateSceneObject(Engine::Object& parent, const std::string& name) {
    // The match is by part of the name and includes the parent: asking for "Item" under "ItemList"
    // returns "ItemList" and creates nothing.
    if (Engine::Object* found = FindTransform(parent, name)) return *found;
    return parent.CreateChild(name);
}

void ClearChildren(Engine::Object& parent) {
    // Works on a copy, so the loop does not depend on the parent's own list while children are
    // being destroyed.
    const std::vector<Engine::Object*> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

Engine::Task<> ClearChildrenAsync(Engine::Object& parent) {
    ClearChildren(parent);
    // The children still exist for the rest of this frame; resuming on the next one is what lets
    // the caller count on their being gone.
    co_await Engine::NextFrame().EvenIfInactive();
}

Engine::Task<> ClearChildrenCor(Engine::Object& parent) { return ClearChildrenAsync(parent); }

void SetLayerRecursively(Engine::Object& object, int layer) {
    // Inactive objects are included, so they already have the layer when they are activated later.
    object.Walk(Engine::Inactive::Include, [layer](Engine::Object& at) { at.SetLayer(layer); });
}

// For A with a child B the action sees A, B, or in reverse B, A. Siblings keep their order either
// way.
void ForEachChildRecursively(Engine::Object& transform, const std::function<void(Engine::Object&)>& action,
                             bool reverseOrder) {
    for (Engine::Object* child : transform.Children()) {
        if (!reverseOrder) action(*child);
        ForEachChildRecursively(*child, action, reverseOrder);
        if (reverseOrder) action(*child);
    }
}

namespace {

/// The child's own renderer's world bounds, else its own collider's, else empty.
Engine::Bounds OwnBounds(const Engine::Object& object) {
    // The renderer wins when the object has both.
    if (const auto* renderer = object.Find<Engine::Renderer>()) return renderer->WorldBounds();
    if (const auto* collider = object.Find<Engine::Collider>()) return collider->WorldBounds();
    return {};
}

// Both the center and the extents must be near zero, so a sized object at the origin is not empty.
// The limit applies to squared lengths, so it means about 0.00001 units.
bool IsEmpty(const Engine::Bounds& bounds) {
    constexpr float Tiny = 1e-10f;
    return glm::dot(bounds.Center, bounds.Center) < Tiny && glm::dot(bounds.Extents, bounds.Extents) < Tiny;
}

}  // namespace

bool TryFitInParent(Engine::Object& child, Engine::Vec3 offset) {
    const Engine::Object* parent = child.Parent();
    const auto* parentRenderer = parent ? parent->Find<Engine::Renderer>() : nullptr;
    const Engine::Bounds childBounds = OwnBounds(child);
    // A missing parent also leaves `parentRenderer` null, so `parent` can be used freely after
    // this line.
    if (!parentRenderer || IsEmpty(childBounds)) return false;

    const Engine::Bounds parentBounds = parentRenderer->WorldBounds();
    const Engine::Vec3 position = child.Position();
    // Target size over current size gives the growth of the world scale, and dividing by the
    // parent's world scale makes it local. With a parent size of 4, a child size of 2, and world
    // scales of 2 and 1, the local scale becomes 4 * 1 / 2 / 2 = 1. No axis of the parent's scale
    // may be 0.
    child.SetLocalScale((parentBounds.Size() + offset) * child.LossyScale() / childBounds.Size() /
                        parent->LossyScale());
    // The bounds are read again because scaling moves their center when it is not at the object's
    // position. With the position at 0, the new center at 2 and the parent's center at 10, the
    // child goes to 8 and its center lands on 10.
    child.SetPosition(parentBounds.Center + (position - OwnBounds(child).Center));
    return true;
}

// Copies values relative to each parent, so the two objects coincide in the world only if their
// parents are placed alike.
void CopyPosRotScaleFromLocal(Engine::Object& to, const Engine::Object& from) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

void DestroyObject(Engine::Object& object) { object.Destroy(); }

Engine::Object& GetRootTransform(Engine::Object& transform) { return transform.Root(); }

void SetScaleX(Engine::Object& transform, float value) { SetScaleComponent(transform, 0, value, false); }
void SetScaleY(Engine::Object& transform, float value) { SetScaleComponent(transform, 1, value, false); }
void SetScaleZ(Engine::Object& transform, float value) { SetScaleComponent(transform, 2, value, false); }
// Adds to the scale and does not multiply it: 1.5 with 0.5 gives 2, and a negative value shrinks
// it.
void AddScaleX(Engine::Object& transform, float value) { SetScaleComponent(transform, 0, value, true); }
void AddScaleY(Engine::Object& transform, float value) { SetScaleComponent(transform, 1, value, true); }
void AddScaleZ(Engine::Object& transform, float value) { SetScaleComponent(transform, 2, value, true); }

}  // namespace CodeBase::TransformExtensions
