/*
 * Turns a vibration event into a haptic preset in two steps: the config maps the event's ID to a
 * vibration kind, and `PresetOf` maps that kind to a preset for the device. The player's toggle is
 * read again on each trigger, so switching it takes effect from the next event. An event that is
 * `None`, or whose kind is `None`, ends without playing anything.
 */
#include "world/feedback/VibrationsService.h"

#include <algorithm>

#include "core/configs/IConfigsService.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Log.h"

namespace CodeBase {

using Engine::HapticPreset;

VibrationsService::VibrationsService(IPersistentProgressService& persistentProgressService,
                                     IConfigsService& configsService, Engine::Haptics& haptics)
    : _persistentProgressService(persistentProgressService),
      _config(configsService.GetConfig<VibrationsConfig>()),
      _haptics(haptics) {}

void VibrationsService::Trigger(eVibrations id) {
    // `None` leaves before the lookup, so a deliberately silent event doesn't log a missing
    // config.
    if (!CheckIfVibrationsOn() || id == eVibrations::None) return;
    const auto& configs = _config->AllConfigs();
    // The first entry with this ID wins; a later duplicate is never reached.
    const auto found = std::ranges::find(configs, id, &VibrationConfig::ID);
    if (found == configs.end()) {
        Engine::Log::Error("There is no Config for {} vibration! Setup it in Configs!", Engine::NameOf(id));
        return;
    }
    TriggerImpl(found->VibrationType);
}

std::optional<HapticPreset> VibrationsService::PresetOf(eVibrationsTypes type, bool isVibroAdvanced) {
    // Kinds passed through here collapse to a light impact on a basic device: `Success` plays
    // `Success` when advanced, `LightImpact` otherwise. Light, medium and heavy impacts bypass it
    // and stay distinct everywhere.
    const auto advancedOr = [isVibroAdvanced](HapticPreset preset) {
        return isVibroAdvanced ? preset : HapticPreset::LightImpact;
    };
    switch (type) {
        case eVibrationsTypes::Selection: return advancedOr(HapticPreset::Selection);
        case eVibrationsTypes::Success: return advancedOr(HapticPreset::Success);
        case eVibrationsTypes::Warning: return advancedOr(HapticPreset::Warning);
        case eVibrationsTypes::Failure: return advancedOr(HapticPreset::Failure);
        case eVibrationsTypes::LightImpact: return HapticPreset::LightImpact;
        case eVibrationsTypes::MediumImpact: return HapticPreset::MediumImpact;
        case eVibrationsTypes::HeavyImpact: return HapticPreset::HeavyImpact;
        case eVibrationsTypes::RigidImpact: return advancedOr(HapticPreset::RigidImpact);
        case eVibrationsTypes::SoftImpact: return advancedOr(HapticPreset::SoftImpact);
        case eVibrationsTypes::None: break;
    }
    return std::nullopt;
}

bool VibrationsService::CheckIfVibrationsOn() const {
    return _persistentProgressService.PlayerProgress().VibroToggle.Value();
}

void VibrationsService::TriggerImpl(eVibrationsTypes type) {
    if (const auto preset = PresetOf(type, IsVibroAdvanced())) _haptics.Play(*preset);
}

// Settled at compile time by the target platform, not by asking the device.
bool VibrationsService::IsVibroAdvanced() {
#if defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return true;
#else
    return false;
#endif
}

}  // namespace CodeBase
