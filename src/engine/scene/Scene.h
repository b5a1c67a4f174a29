#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

/// Owns objects, and the container that they are injected from.
class Scene final : public Tracked {
public:
    Scene(std::string name, Container& parentServices);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    Container& Services() { return _services; }
    const std::vector<Object*>& Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }
    bool IsUnloading() const { return _isUnloading; }

    /// An empty, active root object.
    Object& CreateObject(std::string name);

    /// The first active object with the tag, or null.
    Object* FindWithTag(std::string_view tag) const;

    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const Object* root : _roots) {
            if (!root->IsSearched(inactive)) continue;
            root->Walk(inactive, [&found](const Object& object) { object.Collect(found); });
        }
        return found;
    }

    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        const std::vector<T*> found = FindAll<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    std::string DebugName() const override { return "Scene " + _name; }

private:
    friend class Object;
    friend class Scenes;
    friend class Instantiation;

    /// Not yet active.
    Object& MakeObject(std::string name, Object* parent);
    void Adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object& object);
    /// Frees an object and everything below it, without running hooks.
    void Erase(Object& object);

    std::string _name;
    Container _services;
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<Object*> _roots;
    bool _isUnloading = false;
};

}  // namespace Engine
