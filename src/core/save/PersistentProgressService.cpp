/*
 * Owns the two saved records and writes each as JSON under its own key. Both saves fetch their
 * record through the getters, so a save before the record has been set throws and leaves the
 * stored text alone.
 */
#include "core/save/PersistentProgressService.h"

#include "engine/base/Error.h"

namespace CodeBase {

PlayerProgress& PersistentProgressService::PlayerProgress() {
    if (!_playerProgress) throw Engine::Error("The player's progress has not been loaded yet");
    return *_playerProgress;
}

AnalyticsData& PersistentProgressService::Analytics() {
    if (!_analytics) throw Engine::Error("The analytics record has not been loaded yet");
    return *_analytics;
}

void PersistentProgressService::SavePlayerProgress() {
    CodeBase::PlayerProgress& progress = PlayerProgress();
    if (!progress.SoundToggleWhileMuted) {
        _saveLoadService.Save(std::string(SaveKeys::PlayerProgress), progress);
        return;
    }
    // A passing mute never reaches the disk.
    const bool shown = progress.SoundToggle.Value();
    // The save turns the record into text before it returns, so the real setting needs to be in
    // place only for that call. With a stored value of on and a mute showing off, on is written
    // and off is shown again.
    progress.SoundToggle.SetSilent(*progress.SoundToggleWhileMuted);
    _saveLoadService.Save(std::string(SaveKeys::PlayerProgress), progress);
    progress.SoundToggle.SetSilent(shown);
}

void PersistentProgressService::SaveAnalytics() {
    _saveLoadService.Save(std::string(SaveKeys::AnalyticsData), Analytics());
}

}  // namespace CodeBase
