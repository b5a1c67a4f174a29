#pragma once

namespace Engine {

class World;

/// The canvas components, the systems that lay canvases out and fill their meshes each frame, and the routing of
/// pointer events to canvas receivers.
void RegisterCanvasComponents(World& world);

}  // namespace Engine
