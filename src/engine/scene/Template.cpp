/*
 * Turns template and scene files into live objects. Loading reads the JSON into a checked
 * blueprint; instantiating makes a plan from that blueprint and hands it to Instantiation, which
 * creates the objects, fills in their fields, installs bindings, injects and only then activates.
 * Templates and scenes share that path and differ in the parent, the container and the placement
 * step. While fields are read, ReferencedObject resolves the paths by which one object names
 * another, which is why the objects must exist first.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// "lamps/Desk.json" with the suffix ".json" gives "Desk". Without a slash, rfind gives npos, which
// wraps to 0 when 1 is added, so the whole name is kept.
std::string RootName(const AssetFile& file, std::string_view suffix) {
    std::string_view name = file.Name;
    name = name.substr(name.rfind('/') + 1);
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    return std::string(name);
}

// For "Lamp/Bulb" this looks for "Lamp" in the scene and leaves "Bulb" to FindObject. The first
// root of that name wins; failing that, a deeper object will do if it is the only one so named.
Object* FindInScene(Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Object* found = nullptr;
    for (Object* root : scene.Roots()) {
        if (root->Name() == first) {
            found = root;
            break;
        }
    }
    if (!found) {
        int count = 0;
        for (Object* root : scene.Roots()) {
            // Inactive objects count too, since references are resolved before new objects are
            // activated.
            root->Walk(Inactive::Include, [&](Object& object) {
                if (&object != root && object.Name() == first) found = &object, ++count;
            });
        }
        // None or several: a name that two objects share is refused rather than settled by order.
        if (count != 1) return nullptr;
    }
    return slash == std::string_view::npos ? found : found->FindObject(path.substr(slash + 1));
}

}  // namespace

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    const std::string name = RootName(file, ".json");
    auto blueprint = std::make_shared<Blueprint>(Blueprint{name, file.ReadJson().WithPlace(name)});
    CheckBlueprint(*blueprint, Blueprint::Kind::Template);
    auto loaded = std::make_shared<Template>();
    loaded->Root = std::move(blueprint);
    return loaded;
}

std::shared_ptr<SceneAsset> SceneAsset::Load(const AssetFile& file) {
    // The longer suffix matters: "levels/Level1.scene.json" becomes "Level1", where ".json" alone
    // would leave "Level1.scene".
    auto blueprint = std::make_shared<Blueprint>(Blueprint{RootName(file, ".scene.json"), file.ReadJson()});
    CheckBlueprint(*blueprint, Blueprint::Kind::Scene);
    auto loaded = std::make_shared<SceneAsset>();
    // The context is optional, and must be read before the blueprint is moved from below.
    if (const auto context = blueprint->Tree.Find("context")) context->ReadInto(loaded->Context);
    loaded->Root = std::move(blueprint);
    return loaded;
}

/// Makes the objects of a plan. Nothing runs until all of them exist with their fields, so that references find
/// their targets; if any step throws, what was made goes without a hook.
class Instantiation {
public:
    // Serves a single Build, since the lists it fills are not cleared afterwards.
    Instantiation(Scene& scene, Container& services) : _scene(scene), _services(services) {}

    std::vector<Object*> Build(const Plan& plan, Object* parent, const std::function<void(Object&)>& place) {
        try {
            for (const auto& root : plan.Roots) Make(*root, parent, true);
            // Fields come before the installers, so that an installer can bind according to its
            // own.
            ReadFields(plan);
            // All installers run before the first injection, so the order of components in the
            // file does not decide what can be injected.
            for (const Made& made : _made) {
                if (auto* installer = dynamic_cast<Installer*>(made.Component)) installer->InstallBindings(_services);
            }
            for (const Made& made : _made) made.Planned->Type->Inject(*made.Component, _services);
            if (place) {
                for (Object* root : _roots) place(*root);
            }
        } catch (...) {
            // Erasing a root takes everything below it along, so the children need no loop of
            // their own.
            for (Object* root : _roots) _scene.Erase(*root);
            throw;
        }
        // The mark is lifted from every object before the first root is activated, so that no hook
        // meets one still under construction.
        for (Object* object : _objects) object->_isUnderConstruction = false;
        for (Object* root : _roots) root->UpdateActivity();
        return _roots;
    }

private:
    // Planned points into the plan, as do the keys of _built, so the plan must outlive Build.
    struct Made {
        Component* Component;
        const PlannedComponent* Planned;
    };

    // Works depth first, so a parent exists before its children are attached to it.
    void Make(const PlannedObject& planned, Object* parent, bool isRoot) {
        Object& object = _scene.MakeObject(planned.Name, parent);
        if (isRoot) _roots.push_back(&object);
        _objects.push_back(&object);
        _built[&planned] = &object;
        object._isUnderConstruction = true;
        object._tag = planned.Tag;
        object._layer = planned.Layer;
        // Set directly; the change takes effect once Build calls UpdateActivity on the roots.
        object._isActiveSelf = planned.IsActive;
        object.SetLocalPosition(planned.Position);
        object.SetLocalRotation(planned.Rotation);
        object.SetLocalScale(planned.Scale);
        for (const PlannedComponent& component : planned.Components) {
            Component& made = object.Attach(component.Type->Create());
            // Left out of the plan, the component keeps the state it was created with.
            if (component.IsEnabled) made.SetEnabled(*component.IsEnabled);
            _made.push_back({&made, &component});
        }
        for (const auto& child : planned.Children) Make(*child, &object, false);
    }

    void ReadFields(const Plan& plan) {
        for (const Made& made : _made) {
            Object& self = made.Component->Self();
            const ComponentTypes::Type& type = *made.Planned->Type;
            // Writes are applied in the plan's order. Each has its own scope, because the paths in
            // it are resolved from the object built for that scope.
            for (const PlannedWrite& write : made.Planned->Writes) {
                const PlannedObject* scope = plan.Scopes[write.Scope];
                type.Read(*made.Component,
                          scope ? write.Fields.InScope(self, *_built.at(scope)) : write.Fields.InScope(self));
            }
            // Every planned component has been written at least once, if only with {}.
            type.Validate(*made.Component, made.Planned->Writes.back().Fields);
        }
    }

    Scene& _scene;
    Container& _services;
    std::vector<Object*> _roots;
    std::vector<Object*> _objects;
    std::vector<Made> _made;
    std::map<const PlannedObject*, Object*> _built;
};

Object& Instantiate(const Template& source, const Placement& placement) {
    // A parent settles the scene, even if another one is active.
    Scene& scene = placement.Parent ? placement.Parent->OwningScene() : World::Current().AllScenes().Active();
    Container& services = placement.Services ? *placement.Services : scene.Services();
    const Plan plan = PlanTemplate(*source.Root);
    // Runs once the root hangs below its parent, so that world values are converted to local ones
    // against the right parent.
    const auto place = [&placement](Object& root) {
        if (placement.Position) root.SetPosition(*placement.Position);
        if (placement.Rotation) root.SetRotation(*placement.Rotation);
        if (placement.SetUp) placement.SetUp(root);
    };
    return *Instantiation(scene, services).Build(plan, placement.Parent, place).front();
}

Object& Instantiate(const TemplateRef& source, const Placement& placement) {
    return Instantiate(*source.Load(), placement);
}

Object& Instantiate(std::string_view address, const Placement& placement) {
    // The temporary pointer lives until the whole expression ends, which keeps the template in
    // memory during the call.
    return Instantiate(*Assets::Current().Load<Template>(address), placement);
}

void BuildSceneObjects(const SceneAsset& asset, Scene& scene) {
    Instantiation(scene, scene.Services()).Build(PlanScene(*asset.Root), nullptr, {});
}

// "." is the object itself, "./Bulb" starts below it and "../Lamp" is handed whole to FindObject.
// Other paths start at the scene or at the template's root, with or without a leading slash.
Object& JsonReader::ReferencedObject() const {
    const std::string& path = Text();
    if (!_self) Fail("an object cannot be named here");
    Object* found = nullptr;
    if (path == ".") {
        found = _self;
    } else if (path.starts_with("./")) {
        found = _self->FindObject(std::string_view(path).substr(2));
    } else if (path.starts_with("../")) {
        found = _self->FindObject(path);
    } else if (_isSceneScope) {
        // The comparison yields 0 or 1, the number of characters to drop, so "/Lamp" and "Lamp"
        // are the same. A bare "/" fails here, as a scene has no single root.
        found = path == "/" ? nullptr
                            : FindInScene(_self->OwningScene(), std::string_view(path).substr(path.starts_with('/')));
    } else {
        found = path == "/" ? _root : _root->FindObject(std::string_view(path).substr(path.starts_with('/')));
    }
    if (!found) Fail(fmt::format("there is no single object \"{}\" here", path));
    return *found;
}

}  // namespace Engine
