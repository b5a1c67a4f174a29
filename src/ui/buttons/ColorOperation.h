#pragma once

#include "common/Basics.h"
#include "engine/base/Enum.h"

namespace CodeBase {

/// How a colour add-on combines a graphic's own colour with a target colour.
ENGINE_ENUM(eColorOperation, Multiply = 0, Add = 1, Replace = 2, Desaturate = 3);

/// Multiply and Add work on every channel, alpha included; Desaturate greys the product and keeps its alpha; any
/// other value replaces.
Color ApplyColorOperation(Color initial, Color target, eColorOperation operation);

}  // namespace CodeBase
