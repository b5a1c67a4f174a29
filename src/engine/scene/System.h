#pragma once

#include "engine/base/Ref.h"

namespace Engine {

/// A part of the engine that lives as long as the world. Its routines go on while the game is suspended.
class System : public Tracked {};

}  // namespace Engine
