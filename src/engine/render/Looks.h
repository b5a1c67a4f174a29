#pragma once

#include "engine/render/Gpu.h"

namespace Engine {

class Environment;
class Material;
class PropertyBlock;
class Renderer;

/// The renderer's material of that index, or its default.
const Material& MaterialOf(const Renderer& renderer, int materialIndex = 0);

/// How a renderer looks: each property from its block, else its material, else the globals. The base colour is
/// "_Color", "_TintColor" or "_ColorLight"; the dark side and the shadows follow from it unless given, tinted by
/// the environment so that shadows are never black. Emission shows only on materials that have "_EmissionColor";
/// "_SpecularColor" adds a glint. The block of the material's own index comes before the renderer's.
SurfaceLook LookOf(const Renderer& renderer, const Environment* environment, const PropertyBlock& globals,
                   int materialIndex = 0);

}  // namespace Engine
