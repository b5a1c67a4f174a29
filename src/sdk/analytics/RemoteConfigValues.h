#pragma once

#include "core/configs/RemoteConfigValues.h"
#include "engine/platform/Application.h"

namespace Halvoro {

/// The seven remote values that the SDK itself uses, as they arrived; all zero or false until then. Only the
/// remote-configuration manager writes them.
inline CodeBase::RemoteConfigValues RemoteConfigValues;

inline const Engine::StaticReset remoteConfigValuesReset{[] { RemoteConfigValues = {}; }};

}  // namespace Halvoro
