#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// The surface that the game is shown on, with or without a window. Pixels start at the bottom left.
struct Screen {
    Vec2 Size() const { return Vec2(Width, Height); }
    Rect SafeArea() const { return {SafeInsetMin, Size() - SafeInsetMax}; }

    int Width = 540;
    int Height = 960;
    Vec2 SafeInsetMin;  ///< Pixels hidden at the left and the bottom.
    Vec2 SafeInsetMax;  ///< Pixels hidden at the right and the top.
    float Density = 1;  ///< Pixels to a desktop point.
};

}  // namespace Engine
