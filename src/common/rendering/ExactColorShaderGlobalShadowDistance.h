#pragma once

#include "engine/render/Graphics.h"

namespace CodeBase {

/// Hands the shaders the shadow distance of the quality setting, as the global "_GlobalShadowDistance".
class ExactColorShaderGlobalShadowDistance {
public:
    static void SendGlobalShadowDistanceToShaders(Engine::Graphics& graphics) {
        graphics.Globals.SetFloat("_GlobalShadowDistance", graphics.ShadowDistance);
    }
};

}  // namespace CodeBase
