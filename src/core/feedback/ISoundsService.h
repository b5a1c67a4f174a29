#pragma once

#include "core/Feedback.h"
#include "engine/routines/Task.h"

namespace CodeBase {

class IAssetsProvider;
class IConfigsService;
class IPersistentProgressService;

/// Plays the game's sounds by id, honouring the player's sound switch at every call.
class ISoundsService {
public:
    virtual ~ISoundsService() = default;

    /// Loads the sounds marked for prewarming; the boot awaits it.
    virtual Engine::Task<> Construct(IAssetsProvider& assetsProvider,
                                     IPersistentProgressService& persistentProgressService,
                                     IConfigsService& configsService) = 0;
    /// Fire and forget; `None` plays nothing.
    virtual void PlaySound(eSounds soundID, float volumeMultiplier = 1) = 0;
    /// Silences the id's own source; with `destroy` the next play makes a fresh one.
    virtual void Stop(eSounds soundID, bool destroy) = 0;
    virtual Engine::Task<> Prewarm(eSounds soundID) = 0;
};

}  // namespace CodeBase
