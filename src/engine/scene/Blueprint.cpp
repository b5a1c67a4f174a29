/*
 * Turns the JSON tree of a template or scene into a plan of objects whose expressions are worked
 * out. `CheckBlueprint` looks at shape and component names alone, without evaluating expressions
 * or loading the templates named. Planning then recurses: `File` sets up a template's names, `One`
 * makes an object or calls `File` for the template it uses, and `Change` lays the node's members
 * over the result. Each component write carries an index into the plan's scopes, which tells which
 * file it came from.
 */
#include "engine/scene/Blueprint.h"

#include "engine/base/Text.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using Names = std::initializer_list<std::string_view>;

// "params" is missing here because `CheckObject` treats it apart.
constexpr Names ObjectMembers = {"name",       "template", "with",      "let",      "tag",
                                 "layer",      "active",   "position",  "rotation", "scale",
                                 "components", "children", "overrides", "repeat",   "if"};
// Overrides apply to objects that already exist, so members that decide how an object is made,
// such as "template", "repeat" and "if", are left out.
constexpr Names ChangeMembers = {"name",     "tag",   "layer",      "active",   "position",
                                 "rotation", "scale", "components", "children", "overrides"};
constexpr Names SceneMembers = {"children", "let", "context"};
/// Past this, a template most likely uses itself.
constexpr int MaxNesting = 32;

bool IsOneOf(std::string_view name, Names names) { return std::ranges::find(names, name) != names.end(); }

// "BoxCollider#2" gives "BoxCollider"; without a '#' the whole key is kept.
std::string_view ComponentName(std::string_view key) { return key.substr(0, key.find('#')); }

// `place` serves only to report where an unknown name was written.
const ComponentTypes::Type& ComponentType(const JsonReader& place, std::string_view key) {
    const ComponentTypes::Type* type = World::Current().Types().Find(ComponentName(key));
    if (!type) place.Fail(fmt::format("there is no component \"{}\"", ComponentName(key)));
    return *type;
}

void CheckObject(const JsonReader& node, Names allowed, bool isRoot);

void CheckChanges(const JsonReader& node) {
    if (const auto components = node.Find("components")) {
        for (const auto& [key, value] : components->Members()) {
            ComponentType(value, key);
            // Null asks for the component's removal. Whether there is one to remove shows only in
            // planning, once templates are loaded.
            if (!value.IsNull() && !value.IsObject()) value.Fail("expected an object of fields, or null");
        }
    }
    if (const auto children = node.Find("children")) {
        for (const JsonReader& child : children->Items()) CheckObject(child, ObjectMembers, false);
    }
    if (const auto overrides = node.Find("overrides")) {
        for (const auto& [path, change] : overrides->Members()) CheckObject(change, ChangeMembers, false);
    }
}

void CheckObject(const JsonReader& node, Names allowed, bool isRoot) {
    for (const auto& [name, value] : node.Members()) {
        const bool isRootOnly = name == "params";
        // "params" passes on a file's root alone; for other names the list decides. The root may
        // not have "repeat" or "if", because `File` dereferences what `One` returns and an "if"
        // could make that null.
        if (isRootOnly ? !isRoot : !IsOneOf(name, allowed) || (isRoot && (name == "repeat" || name == "if"))) {
            value.Fail("is not known here");
        }
    }
    if (node.Find("with") && !node.Find("template")) node["with"].Fail("needs a template");
    CheckChanges(node);
}

JsonReader Worked(const JsonReader& source, const ExpressionNames& names) { return names.Worked(source); }

// A direct child wins, the first one if several share the name. Otherwise the name may lie at any
// depth but must be unique there: two deeper objects called "Hand" give null, as does none.
PlannedObject* FindPlanned(PlannedObject& from, std::string_view name) {
    for (const auto& child : from.Children) {
        if (child->Name == name) return child.get();
    }
    PlannedObject* only = nullptr;
    int count = 0;
    const auto search = [&](auto& self, PlannedObject& object) -> void {
        for (const auto& child : object.Children) {
            if (child->Name == name) only = child.get(), ++count;
            self(self, *child);
        }
    };
    search(search, from);
    return count == 1 ? only : nullptr;
}

/// Works out the objects of a file, and of the templates that it uses, depth first.
class Planner {
public:
    explicit Planner(Plan& plan) : _plan(plan) {}

    PlannedObject& File(const Blueprint& file, const std::optional<JsonReader>& with, const ExpressionNames& outer,
                        std::vector<std::unique_ptr<PlannedObject>>& siblings) {
        // Counts files open inside one another: 32 pass and the 33rd fails, which ends a template
        // that uses itself.
        if (++_depth > MaxNesting) file.Tree.Fail("templates nest too deeply; does one use itself?");
        // Starts empty, so a template sees its own parameters and not the names of the file that
        // uses it.
        ExpressionNames names;
        const std::optional<JsonReader> params = file.Tree.Find("params");
        if (with) {
            for (const auto& [name, value] : with->Members()) {
                if (!params || !params->Find(name)) value.Fail(fmt::format("{} has no such parameter", file.Name));
            }
        }
        if (params) {
            for (const auto& [name, value] : params->Members()) {
                const std::optional<JsonReader> given = with ? with->Find(name) : std::nullopt;
                // A given value is worked out with the user's names, a default with the parameters
                // set before it.
                names.Set(std::string(name), given ? outer.Worked(*given) : names.Worked(value));
            }
        }
        // The slot is reserved before the root exists, because components record this index while
        // the root is being built. A template that uses one other gets scope 0 and the inner one
        // scope 1.
        const std::size_t scope = _plan.Scopes.size();
        _plan.Scopes.push_back(nullptr);
        PlannedObject& root = *One(file.Tree, std::move(names), siblings, scope, &file.Name);
        // The pointer stays good while the sibling list grows, since the list holds the objects by
        // `unique_ptr`.
        _plan.Scopes[scope] = &root;
        --_depth;
        return root;
    }

    void Scene(const Blueprint& scene) {
        // Scope 0 stays null, as a scene has no single root.
        _plan.Scopes.push_back(nullptr);
        ExpressionNames names;
        Let(scene.Tree, names);
        if (const auto children = scene.Tree.Find("children")) {
            for (const JsonReader& child : children->Items()) Node(child, names, _plan.Roots, 0);
        }
    }

private:
    void Node(const JsonReader& node, const ExpressionNames& names,
              std::vector<std::unique_ptr<PlannedObject>>& siblings, std::size_t scope) {
        const std::optional<JsonReader> repeat = node.Find("repeat");
        if (!repeat) {
            One(node, names, siblings, scope, nullptr);
            return;
        }
        // The count is worked out before "i" exists. A count of 3 makes objects with "i" at 0, 1
        // and 2 and "count" at 3; a count of 0 makes none.
        const std::int64_t count = Worked(*repeat, names).Integer(0, 10000);
        for (std::int64_t i = 0; i < count; ++i) {
            // Each repetition gets its own copy, so one object's names do not reach the next.
            ExpressionNames copy = names;
            copy.SetNumber("i", static_cast<double>(i));
            copy.SetNumber("count", static_cast<double>(count));
            One(node, std::move(copy), siblings, scope, nullptr);
        }
    }

    /// Null when its `if` says no.
    PlannedObject* One(const JsonReader& node, ExpressionNames names,
                       std::vector<std::unique_ptr<PlannedObject>>& siblings, std::size_t scope,
                       const std::string* fileName) {
        // Tested before `Let`, so the condition cannot use the node's own "let" names, and a
        // refused node loads no template.
        if (const auto condition = node.Find("if"); condition && !IsTrue(Worked(*condition, names))) return nullptr;
        Let(node, names);
        PlannedObject* object = nullptr;
        if (const std::optional<JsonReader> address = node.Find("template")) {
            // Holds the template while `File` reads its tree.
            std::shared_ptr<Template> used;
            const JsonReader worked = Worked(*address, names);
            try {
                used = Assets::Current().Load<Template>(worked.Text());
            } catch (const DataError& error) {
                // Reported again at the address, so the error points to the place that asked for
                // the template.
                worked.Fail(error.what());
            }
            // `File` adds the root to `siblings` itself, so nothing is pushed in this branch.
            object = &File(*used->Root, node.Find("with"), names, siblings);
        } else {
            siblings.push_back(std::make_unique<PlannedObject>());
            object = siblings.back().get();
            object->Name = "Object";
        }
        // Comes after the template's own name and before `Change`, so a written "name" still wins
        // over the file's.
        if (fileName) object->Name = *fileName;
        Change(*object, node, names, scope, false);
        return object;
    }

    void Let(const JsonReader& node, ExpressionNames& names) {
        if (const auto let = node.Find("let")) {
            // Each name is set before the next is worked out, so later ones can build on earlier
            // ones.
            for (const auto& [name, value] : let->Members()) names.Set(std::string(name), names.Worked(value));
        }
    }

    // Members that are absent leave the object as it was. This is how layers add up: a template's
    // root is changed by its own file first, then by the node that uses it.
    void Change(PlannedObject& object, const JsonReader& node, const ExpressionNames& names, std::size_t scope,
                bool isOverride) {
        if (const auto name = node.Find("name")) object.Name = Worked(*name, names).Text();
        if (const auto tag = node.Find("tag")) object.Tag = Worked(*tag, names).Text();
        if (const auto layer = node.Find("layer")) object.Layer = ReadLayer(Worked(*layer, names));
        if (const auto active = node.Find("active")) object.IsActive = Worked(*active, names).Bool();
        if (const auto position = node.Find("position")) object.Position = Worked(*position, names).As<Vec3>();
        if (const auto rotation = node.Find("rotation")) object.Rotation = Worked(*rotation, names).As<Quat>();
        if (const auto scale = node.Find("scale")) object.Scale = Worked(*scale, names).As<Vec3>();
        if (const auto components = node.Find("components")) {
            for (const auto& [key, value] : components->Members()) Component(object, key, value, names, scope);
        }
        if (const auto children = node.Find("children")) {
            // Under a template's own objects, a list of children takes the place of theirs.
            if (isOverride) object.Children.clear();
            for (const JsonReader& child : children->Items()) Node(child, names, object.Children, scope);
        }
        // Comes after the children, so a path can also reach objects that this same node added.
        if (const auto overrides = node.Find("overrides")) {
            for (const auto& [path, change] : overrides->Members()) {
                PlannedObject* target = &object;
                // For "Arm/Hand", finds "Arm" below the object, then "Hand" below that. Each step
                // may skip levels, and a failed step leaves `target` null for the check after the
                // loop.
                for (const std::string_view name : Split(path, '/')) {
                    if (target) target = FindPlanned(*target, name);
                }
                if (!target) change.Fail(fmt::format("{} holds no object \"{}\"", object.Name, path));
                Change(*target, change, names, scope, true);
            }
        }
    }

    // The full key identifies a component, so "BoxCollider" and "BoxCollider#2" are two on one
    // object.
    void Component(PlannedObject& object, std::string_view written, const JsonReader& value,
                   const ExpressionNames& names, std::size_t scope) {
        const std::string key(written);
        const auto existing = std::ranges::find(object.Components, key, &PlannedComponent::Key);
        if (value.IsNull()) {
            if (existing == object.Components.end())
                value.Fail(fmt::format("{} has no {} to remove", object.Name, key));
            // Earlier writes go with it, so a later layer that names the key again starts afresh.
            object.Components.erase(existing);
            return;
        }
        PlannedComponent* component = existing == object.Components.end() ? nullptr : &*existing;
        if (!component) {
            // Points into the vector, so it holds only until the next component is added or
            // removed.
            component = &object.Components.emplace_back(PlannedComponent{key, &ComponentType(value, key)});
        }
        const JsonReader fields = names.Worked(value);
        if (const auto enabled = fields.Find("enabled")) component->IsEnabled = enabled->Bool();
        // Writes are appended, not merged: if a template sets a field to 1 and its user sets it to
        // 2, both stay, in that order. "enabled" is taken out because it is kept on the component
        // itself.
        component->Writes.push_back({fields.Without("enabled"), scope});
    }

    Plan& _plan;
    int _depth = 0;
};

}  // namespace

void CheckBlueprint(const Blueprint& blueprint, Blueprint::Kind kind) {
    if (kind == Blueprint::Kind::Template) return CheckObject(blueprint.Tree, ObjectMembers, true);
    for (const auto& [name, value] : blueprint.Tree.Members()) {
        if (!IsOneOf(name, SceneMembers)) value.Fail("is not known here");
    }
    if (const auto children = blueprint.Tree.Find("children")) {
        for (const JsonReader& child : children->Items()) CheckObject(child, ObjectMembers, false);
    }
}

Plan PlanTemplate(const Blueprint& blueprint) {
    Plan plan;
    // With no "with" given, each parameter takes its default.
    Planner(plan).File(blueprint, std::nullopt, {}, plan.Roots);
    return plan;
}

Plan PlanScene(const Blueprint& blueprint) {
    Plan plan;
    Planner(plan).Scene(blueprint);
    return plan;
}

}  // namespace Engine
