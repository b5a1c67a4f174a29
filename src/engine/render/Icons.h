#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Math.h"

namespace Engine {

class Texture;

/// Draws a template alone into a new texture, on a clear background, so that icons always match the models. It is
/// framed whole, or around the object at the path `part` when one is given (a figure's chest, for a portrait).
/// `view` is the direction the camera looks along. Needs the display's GL context; throws an `Error` naming a
/// part that the template does not hold.
std::shared_ptr<Texture> RenderIcon(std::string_view address, int width, int height, Vec3 view = Vec3(-0.35f, -0.3f, 1),
                                    std::string_view part = {});

}  // namespace Engine
