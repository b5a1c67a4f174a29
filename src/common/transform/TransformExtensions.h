#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Task.h"
#include "engine/scene/Object.h"

/// Searching, clearing and adjusting the hierarchy below an object. Children are the direct ones, in sibling
/// order, inactive ones included.
namespace CodeBase::TransformExtensions {

using Predicate = std::function<bool(Engine::Object&)>;

std::vector<Engine::Object*> FindChildren(Engine::Object& parent, const Predicate& predicate);
Engine::Object* FindChild(Engine::Object& parent, const Predicate& predicate);

/// The first `T` on a direct child that satisfies the predicate; children without one are skipped.
template <class T, class TPredicate>
T* FindChild(Engine::Object& parent, const TPredicate& predicate) {
    for (Engine::Object* child : parent.Children()) {
        T* component = child->Find<T>();
        if (component && predicate(*component)) return component;
    }
    return nullptr;
}

/// The nearest ancestor that satisfies the predicate, or the object itself first when `includeThisTransform`.
Engine::Object* FindParent(Engine::Object& transform, const Predicate& predicate, bool includeThisTransform);
/// The object itself first, then each child and its subtree in sibling order.
Engine::Object* FindChildRecursive(Engine::Object& parent, const Predicate& predicate);
/// The first object, the parent itself included, whose name contains `name` and also `name2` when given,
/// ignoring case.
Engine::Object* FindTransform(Engine::Object& parent, std::string_view name,
                              std::optional<std::string_view> name2 = std::nullopt);
/// Such an object, or else a new empty child of exactly that name at the parent's origin.
Engine::Object& FindOrCreateSceneObject(Engine::Object& parent, const std::string& name);

template <class T>
T& FindOrCreateComponent(Engine::Object& object) {
    if (T* existing = object.Find<T>()) return *existing;
    return object.Add<T>();
}

/// Destroys every child, last sibling first, at the end of the frame; until then they stay children.
void ClearChildren(Engine::Object& parent);
/// Clears the children, then ends on the next frame, once they are gone.
Engine::Task<> ClearChildrenAsync(Engine::Object& parent);
Engine::Task<> ClearChildrenCor(Engine::Object& parent);

void SetLayerRecursively(Engine::Object& object, int layer);
/// Every descendant, the object itself left out: each before its children, or with `reverseOrder` after them.
void ForEachChildRecursively(Engine::Object& transform, const std::function<void(Engine::Object&)>& action,
                             bool reverseOrder = false);

/// Scales and moves `child` so that its bounds (its own renderer's, else its own collider's) match its parent's
/// renderer bounds grown by `offset`. False, with nothing changed, without a parent renderer or child bounds.
/// The child's bounds must have a size along every axis.
bool TryFitInParent(Engine::Object& child, Engine::Vec3 offset);

void CopyPosRotScaleFromLocal(Engine::Object& to, const Engine::Object& from);
/// At the end of the frame.
void DestroyObject(Engine::Object& object);
Engine::Object& GetRootTransform(Engine::Object& transform);

void SetScaleX(Engine::Object& transform, float value);
void SetScaleY(Engine::Object& transform, float value);
void SetScaleZ(Engine::Object& transform, float value);
void AddScaleX(Engine::Object& transform, float value);
void AddScaleY(Engine::Object& transform, float value);
void AddScaleZ(Engine::Object& transform, float value);

/// Contains `part`, comparing ASCII letters without case.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace CodeBase::TransformExtensions
