/*
 * Keeps the tree of objects and runs the component hooks that changes to it call for. Scenes own
 * the objects while parents and children hold plain pointers to each other, so ownership and links
 * are moved in separate steps. A change of activity is first marked over the whole subtree, and
 * only then do hooks run, through references that notice when an earlier hook has destroyed an
 * object. `Destroy` only sets a flag and queues the object with the scenes.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {

Object::~Object() {
    // Last added, first gone, as they were built on one another.
    while (!_components.empty()) _components.pop_back();
}

std::string Object::Path() const { return _parent ? fmt::format("{}/{}", _parent->Path(), _name) : _name; }

void Object::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) return;
    _isActiveSelf = isActive;
    UpdateActivity();
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == _parent) return;
    // Below itself, the object would close a loop, and the walks up through `_parent` would never
    // end.
    if (parent && parent->IsAtOrBelow(*this)) throw Error("{} cannot be put below {}", Path(), parent->Path());
    // The world placement is read while the old parent still applies.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    // Must come before the move: `Siblings` finds the old list through `_parent` and `_scene`, and
    // `MoveOwnership` changes `_scene`, so a root would be looked for among the wrong roots.
    Unlink();
    Scene& scene = parent ? *parent->_scene : *_scene;
    if (&scene != _scene) MoveOwnership(scene);
    Link(parent, scene);
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        SetLossyScale(scale);
    }
    // Last, since the new parent may be active where the old one was not, and hooks should find
    // the object already in place.
    UpdateActivity();
}

Object& Object::Root() {
    Object* root = this;
    while (root->_parent) root = root->_parent;
    return *root;
}

bool Object::IsAtOrBelow(const Object& ancestor) const {
    for (const Object* at = this; at; at = at->_parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    const auto from = std::ranges::find(siblings, this);
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating shifts those in between by one place and keeps their order. In A B C D, moving
    // index 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

Object& Object::CreateChild(std::string name) {
    Object& child = _scene->MakeObject(std::move(name), this);
    child.UpdateActivity();
    return child;
}

Object* Object::FindObject(std::string_view path) {
    Object* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // An empty name stays where it is, so "Door//Knob" reads as "Door/Knob", and a leading
        // slash does not start from the root.
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            at = at->_parent;
            continue;
        }
        // Among children the first match wins, even if several share the name.
        const auto child = std::ranges::find_if(at->_children, [name](const Object* o) { return o->_name == name; });
        if (child != at->_children.end()) {
            at = *child;
            continue;
        }
        Object* only = nullptr;
        int count = 0;
        at->Walk(Inactive::Include, [&](Object& object) {
            if (&object != at && object._name == name && ++count == 1) only = &object;
        });
        // Further down, the name has to be unique: two matches give null, just as none does.
        at = count == 1 ? only : nullptr;
    }
    return at;
}

void Object::Destroy() {
    if (_isPendingDestruction) return;
    _isPendingDestruction = true;
    World::Current().AllScenes()._doomedObjects.emplace_back(this);
}

// Only the object that was asked to go carries the flag, so those below it find out by looking
// upwards.
bool Object::IsPendingDestruction() const {
    if (_scene->IsUnloading()) return true;
    for (const Object* at = this; at; at = at->_parent) {
        if (at->_isPendingDestruction) return true;
    }
    return false;
}

void Object::KeepAcrossLoads() {
    Scene& persistent = World::Current().AllScenes().Persistent();
    if (_parent) SetParent(nullptr);
    if (_scene == &persistent) return;
    // It is a root by now, so its activity cannot change with the scene and no hooks need to run.
    Unlink();
    MoveOwnership(persistent);
    Link(nullptr, persistent);
}

void Object::ThrowMissing(TypeKey component) const { throw Error("{} has no {}", Path(), component.FullName()); }

Container& Object::Services() const { return _scene->Services(); }

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    _components.push_back(std::move(component));
    return *_components.back();
}

void Object::Awaken(Component& component) const {
    // On an inactive object the hooks wait until `RunActivityHooks` finds it active.
    if (!_isActive) return;
    component.Create();
    component.UpdateLiveness();
}

std::vector<Object*>& Object::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

void Object::Link(Object* parent, Scene& scene) {
    _parent = parent;
    _scene = &scene;
    Siblings().push_back(this);
    InvalidateWorld();
}

void Object::Unlink() { std::erase(Siblings(), this); }

void Object::MoveOwnership(Scene& scene) {
    // Kept aside because `Adopt` changes `_scene`, and the walk visits this object first.
    Scene& from = *_scene;
    Walk(Inactive::Include, [&](Object& object) { scene.Adopt(from.Release(object)); });
}

void Object::UpdateActivity() {
    std::vector<Ref<Object>> changed;
    MarkActivity(changed);
    for (const Ref<Object>& object : changed) {
        if (object) object->RunActivityHooks();
    }
    // Asked after the hooks, as one of them may have made the object active again.
    if (!changed.empty() && !_isActive) World::Current().AllRoutines().StopTimedBelow(*this);
}

// Goes from parent to child, so that each child reads the new state of its parent and the hooks
// later run from the top down.
void Object::MarkActivity(std::vector<Ref<Object>>& changed) {
    const bool isActive = _isActiveSelf && !_isUnderConstruction && (!_parent || _parent->_isActive);
    if (isActive != _isActive) {
        _isActive = isActive;
        changed.emplace_back(this);
    }
    for (Object* child : _children) child->MarkActivity(changed);
}

void Object::RunActivityHooks() {
    // By index: a hook may add components. Each call checks the state again, as a hook may change it.
    if (_isActive) {
        // A loop of its own, so that all the components have been through `Create` before the next
        // loop enables the first.
        for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Create();
    }
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->UpdateLiveness();
}

bool Object::Shut() {
    bool hasRun = false;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_isShut) continue;
        _components[i]->Shut();
        hasRun = true;
    }
    // Walks a copy, as hooks may change the list of children. A child that has been destroyed or
    // has moved to another parent meanwhile is passed over.
    for (const Ref<Object>& child : std::vector<Ref<Object>>(_children.begin(), _children.end())) {
        if (child && child->_parent == this && child->Shut()) hasRun = true;
    }
    return hasRun;
}

void Object::Remove(Component& component) {
    std::erase_if(_components, [&component](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void FailMissingComponent(const JsonReader& source, TypeKey component) {
    source.Fail(fmt::format("\"{}\" has no {}", source.Text(), component.Name()));
}

}  // namespace Engine
