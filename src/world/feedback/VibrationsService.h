#pragma once

#include <memory>
#include <optional>

#include "core/configs/PresentationConfigs.h"
#include "core/feedback/IVibrationsService.h"
#include "engine/input/Haptics.h"

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;

/// Plays the haptic preset that the vibrations configuration gives an event, unless the player switched them off.
class VibrationsService final : public IVibrationsService {
public:
    VibrationsService(IPersistentProgressService& persistentProgressService, IConfigsService& configsService,
                      Engine::Haptics& haptics);

    void Trigger(eVibrations id) override;

    /// The preset a kind plays, none for `None`. Only an advanced device tells the light kinds apart; elsewhere
    /// they all feel like a light impact.
    static std::optional<Engine::HapticPreset> PresetOf(eVibrationsTypes type, bool isVibroAdvanced);

private:
    bool CheckIfVibrationsOn() const;
    void TriggerImpl(eVibrationsTypes type);
    /// True on an iPhone, whose engine plays every preset as it is meant.
    static bool IsVibroAdvanced();

    IPersistentProgressService& _persistentProgressService;
    std::shared_ptr<VibrationsConfig> _config;
    Engine::Haptics& _haptics;
};

}  // namespace CodeBase
