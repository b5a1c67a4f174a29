#pragma once

// The core that nearly every component uses; this is also the precompiled header.
// Drawing, the canvas, physics, sound and input are included one by one.

#include "engine/assets/Assets.h"
#include "engine/assets/Codecs.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/inject/Container.h"
#include "engine/routines/Task.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
