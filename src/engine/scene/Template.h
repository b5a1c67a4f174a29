#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace Engine {

struct Blueprint;
class Scene;

/// A tree of objects to be instantiated; docs/content.md has the format.
struct Template {
    static constexpr std::string_view Suffixes[] = {".json"};
    static std::shared_ptr<Template> Load(const AssetFile& file);

    std::shared_ptr<const Blueprint> Root;
};

using TemplateRef = AssetRef<Template>;

struct SceneAsset {
    static constexpr std::string_view Suffixes[] = {".scene.json"};
    static std::shared_ptr<SceneAsset> Load(const AssetFile& file);

    /// Instantiated once, before the scene, to survive every load; its installers bind project-wide.
    TemplateRef Context;
    /// Its children are the scene's roots.
    std::shared_ptr<const Blueprint> Root;
};

using SceneRef = AssetRef<SceneAsset>;

/// Where and how a template is instantiated: `Instantiate(lamp, {.Parent = &Self()})`.
struct Placement {
    Object* Parent = nullptr;       ///< Else a root of the active scene.
    std::optional<Vec3> Position;   ///< In the world; else the template's own, relative to the parent.
    std::optional<Quat> Rotation;   ///< Likewise.
    Container* Services = nullptr;  ///< Else the container of the scene that it is put in.
    /// Runs after injection and before any hook.
    std::function<void(Object&)> SetUp;
};

/// Builds the objects, injects every component, then activates them. When that throws, nothing is left behind.
Object& Instantiate(const Template& source, const Placement& placement = {});
/// Loads the template first, at once.
Object& Instantiate(const TemplateRef& source, const Placement& placement = {});
Object& Instantiate(std::string_view address, const Placement& placement = {});

/// Builds the children of a scene file's root as the scene's roots. Its installers bind in the scene's container
/// before anything in it is injected from there.
void BuildSceneObjects(const SceneAsset& asset, Scene& scene);

}  // namespace Engine
