#pragma once

#include "engine/Engine.h"

/// The engine's everyday names, which the game's code uses unqualified.
namespace CodeBase {

using Engine::Color;
using Engine::Component;
using Engine::Event;
using Engine::Fields;
using Engine::Object;
using Engine::Quat;
using Engine::Ref;
using Engine::Task;
using Engine::Time;
using Engine::Tween;
using Engine::Vec2;
using Engine::Vec3;
namespace Log = Engine::Log;

}  // namespace CodeBase
