#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Math.h"

namespace Engine {

class Texture;

/// Draws a template alone into a new texture, framed whole and on a clear background, so that icons always match
/// the models. `view` is the direction the camera looks along. Needs the display's GL context.
std::shared_ptr<Texture> RenderIcon(std::string_view address, int width, int height,
                                    Vec3 view = Vec3(-0.35f, -0.3f, 1));

}  // namespace Engine
