#pragma once

namespace Engine {

class Canvas;
class Object;
struct CanvasMesh;

/// Whether the object lies under a canvas drawn on the screen, whose world space is screen pixels.
bool IsOnScreenCanvas(const Object& object);

/// Adds the particles of the enabled systems whose mesh is this canvas's, over what it has drawn. For a canvas on
/// the screen only; the systems under a canvas in the world draw themselves.
void AppendParticles(const Canvas& canvas, CanvasMesh& mesh);

}  // namespace Engine
