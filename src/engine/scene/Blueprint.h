#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Expression.h"
#include "engine/assets/Json.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {

/// A template or scene file as read: checked for its shape, with its expressions still to be worked out.
struct Blueprint {
    enum class Kind { Template, Scene };

    /// What its root object is called unless it says otherwise.
    std::string Name;
    JsonReader Tree;
};

/// Checks the members of a file's objects and the names of its components, so that a mistake shows on loading.
void CheckBlueprint(const Blueprint& blueprint, Blueprint::Kind kind);

/// Fields of one component as one file wrote them; references resolve from that file's root.
struct PlannedWrite {
    JsonReader Fields;
    std::size_t Scope = 0;
};

struct PlannedComponent {
    std::string Key;  ///< "BoxCollider" or "BoxCollider#2".
    const ComponentTypes::Type* Type = nullptr;
    std::optional<bool> IsEnabled;
    std::vector<PlannedWrite> Writes;  ///< In the order in which they apply.
};

struct PlannedObject {
    std::string Name;
    std::string Tag;
    int Layer = 0;
    bool IsActive = true;
    Vec3 Position{0};
    Quat Rotation;
    Vec3 Scale{1};
    std::vector<PlannedComponent> Components;
    std::vector<std::unique_ptr<PlannedObject>> Children;
};

/// Everything that one instantiation makes, with every expression worked out.
struct Plan {
    std::vector<std::unique_ptr<PlannedObject>> Roots;
    /// The root object of each file that took part; null stands for a scene's roots.
    std::vector<const PlannedObject*> Scopes;
};

/// A template's objects, as a root of the plan.
Plan PlanTemplate(const Blueprint& blueprint);
/// A scene's root objects.
Plan PlanScene(const Blueprint& blueprint);

}  // namespace Engine
