/*
 * Owns the objects of a scene in one flat list, apart from the hierarchy that links them. Each
 * object records its slot there, so it can be released without a search. A new object is adopted
 * first, then linked, and its activity is updated last, because the hooks may use both.
 */
#include "engine/scene/Scene.h"

#include <utility>

namespace Engine {

Scene::Scene(std::string name, Container& parentServices) : _name(std::move(name)), _services(&parentServices) {}

Scene::~Scene() {
    // Whatever is left goes without hooks; children before their parents.
    _roots.clear();
    while (!_objects.empty()) _objects.pop_back();
}

Object& Scene::CreateObject(std::string name) {
    Object& object = MakeObject(std::move(name), nullptr);
    object.UpdateActivity();
    return object;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    for (const Object* root : _roots) {
        // `Walk` visits its starting object without checking it, so an inactive root has to be
        // skipped here.
        if (!root->IsActiveSelf()) continue;
        root->Walk(Inactive::Skip, [&found, tag](Object& object) {
            if (!found && object.IsActive() && object.Tag() == tag) found = &object;
        });
        if (found) break;
    }
    return found;
}

Object& Scene::MakeObject(std::string name, Object* parent) {
    std::unique_ptr<Object> made(new Object(*this, std::move(name)));
    Object& object = *made;
    Adopt(std::move(made));
    object.Link(parent, *this);
    return object;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    object->_scene = this;
    object->_slotInScene = _objects.size();
    _objects.push_back(std::move(object));
}

std::unique_ptr<Object> Scene::Release(Object& object) {
    const std::size_t slot = object._slotInScene;
    std::unique_ptr<Object> released = std::move(_objects[slot]);
    // The last object fills the gap and takes over its slot number: releasing B from A B C D
    // leaves A D C, with D in slot 1.
    if (slot + 1 != _objects.size()) {
        _objects[slot] = std::move(_objects.back());
        _objects[slot]->_slotInScene = slot;
    }
    _objects.pop_back();
    return released;
}

void Scene::Erase(Object& object) {
    object.Unlink();
    std::vector<std::unique_ptr<Object>> erased;
    // Released objects are held until the walk ends, as it still reads their lists of children.
    object.Walk(Inactive::Include, [this, &erased](Object& below) { erased.push_back(Release(below)); });
    while (!erased.empty()) erased.pop_back();
}

}  // namespace Engine
