#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

enum class Inactive { Skip, Include };
enum class Keep { LocalPlacement, WorldPlacement };

/// A named node of a scene: a transform and its components. `Scene::CreateObject` and `Instantiate` make them.
class Object final : public Tracked, public Transform {
public:
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Scene& OwningScene() const { return *_scene; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Itself and everything above it.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    /// Null makes it a root of its scene. It moves to the parent's scene, as the last sibling.
    void SetParent(Object* parent, Keep keep = Keep::WorldPlacement);
    Object& Root();
    bool IsAtOrBelow(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Object& CreateChild(std::string name);
    /// Each name of the path is a child, or else the only descendant so named; ".." goes up. Null when there is none.
    Object* FindObject(std::string_view path);

    /// Happens at the end of the frame, with everything below it. Asking twice is harmless.
    void Destroy();
    bool IsPendingDestruction() const;
    /// Moves it to the scene that no load replaces, as a root.
    void KeepAcrossLoads();

    /// Adds a component, injected from the scene's container. `setUp` runs before its hooks.
    template <class T, class SetUp>
    T& Add(SetUp setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        Services().Inject(component);
        setUp(component);
        Awaken(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Components are found by class or by interface. `Get` throws where `Find` gives null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        return Required(Find<T>());
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// This object first, then depth first in sibling order.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* own = Find<T>()) return own;
        for (const Object* child : _children) {
            if (!child->IsSearched(inactive)) continue;
            if (T* found = child->FindInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Required(FindInChildren<T>(inactive));
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Walk(inactive, [&found](const Object& object) { object.Collect(found); });
        return found;
    }

    /// This object first, then upwards.
    template <class T>
    T* FindInParent() const {
        if (T* own = Find<T>()) return own;
        return _parent ? _parent->FindInParent<T>() : nullptr;
    }
    template <class T>
    T& GetInParent() const {
        return Required(FindInParent<T>());
    }

    /// Visits this object and those below it, parents first. `visit` must not change the hierarchy.
    template <class Visit>
    void Walk(Inactive inactive, const Visit& visit) const {
        visit(const_cast<Object&>(*this));
        for (const Object* child : _children) {
            if (child->IsSearched(inactive)) child->Walk(inactive, visit);
        }
    }

    Object* Host() const override { return const_cast<Object*>(this); }
    std::string DebugName() const override { return Path(); }

private:
    friend class Scene;
    friend class Scenes;
    friend class Instantiation;

    Object(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene) {}

    bool IsSearched(Inactive inactive) const { return _isActiveSelf || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    T& Required(T* component) const {
        if (!component) ThrowMissing(TypeKey::Of<T>());
        return *component;
    }

    [[noreturn]] void ThrowMissing(TypeKey component) const;
    Container& Services() const;
    Component& Attach(std::unique_ptr<Component> component);
    /// Runs the hooks of a component added to an object that is already active.
    void Awaken(Component& component) const;
    std::vector<Object*>& Siblings() const;
    /// Appends it to the parent's children, or to the scene's roots.
    void Link(Object* parent, Scene& scene);
    void Unlink();
    /// Hands this object and everything below it to another scene, leaving the hierarchy as it is.
    void MoveOwnership(Scene& scene);
    /// Brings `_isActive` up to date here and below, then runs the hooks that this calls for. An object under
    /// construction counts as inactive: clear `_isUnderConstruction` first.
    void UpdateActivity();
    void MarkActivity(std::vector<Ref<Object>>& changed);
    void RunActivityHooks();
    /// Runs the disable and destroy hooks here and below; false when none were left to run.
    bool Shut();
    void Remove(Component& component);

    std::string _name;
    std::string _tag;
    Scene* _scene;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _slotInScene = 0;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isUnderConstruction = false;
    bool _isPendingDestruction = false;
};

template <class T>
T& Component::Get() const {
    return _object->Get<T>();
}

template <class T>
T* Component::Find() const {
    return _object->Find<T>();
}

template <class T>
T& Component::GetInChildren() const {
    return _object->GetInChildren<T>();
}

template <class T>
T& Component::GetInParent() const {
    return _object->GetInParent<T>();
}

[[noreturn]] void FailMissingComponent(const JsonReader& source, TypeKey component);

/// The path of an object in the same template or scene, or null; see docs/content.md.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const JsonReader& source, Ref<T>& reference) {
        if (source.IsNull()) {
            reference = nullptr;
        } else if constexpr (std::is_same_v<T, Object>) {
            reference = source.ReferencedObject();
        } else {
            reference = source.ReferencedObject().Find<T>();
            if (!reference) FailMissingComponent(source, TypeKey::Of<T>());
        }
    }
};

}  // namespace Engine
