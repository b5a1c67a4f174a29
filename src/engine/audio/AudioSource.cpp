/*
 * Keeps a list of the voices a source has started and sends them fresh settings when volume, pitch
 * or looping changes. Both ways of playing record a voice only if its handle is not 0, and the
 * per-frame hook drops those that have ended. Construct has to supply the mixer before anything
 * plays, as Stop alone checks for it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Codecs.h"
#include "engine/scene/Object.h"

namespace Engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields("_clip", &AudioSource::_clip)("_volume", &AudioSource::_volume)("_pitch", &AudioSource::_pitch)(
        "_loop", &AudioSource::_loops)("_playOnEnable", &AudioSource::_playsOnEnable)(
        "_spatial", &AudioSource::_isSpatial)("_range", &AudioSource::_range);
}

// Only the voice of an earlier Play is stopped and forgotten; one-shots stay listed so that they
// still follow the source's volume and pitch.
void AudioSource::Play() {
    std::erase_if(_playing, [this](const Playing& playing) {
        if (playing.IsOneShot) return false;
        _audio->Stop(playing.Voice);
        return true;
    });
    Playing playing;
    playing.Voice = _audio->Play(_clip, Settings(playing));
    if (playing.Voice) _playing.push_back(playing);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Playing playing{.VolumeScale = volumeScale, .IsOneShot = true};
    VoiceSettings settings = Settings(playing);
    settings.Loops = false;
    playing.Voice = _audio->Play(clip, settings);
    if (playing.Voice) _playing.push_back(playing);
}

void AudioSource::Stop() {
    // The mixer is null until Construct runs, and the disable and destroy hooks come through here
    // too.
    if (!_audio) return;
    for (const Playing& playing : _playing) _audio->Stop(playing.Voice);
    _playing.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_playing, [this](const Playing& playing) { return _audio->IsPlaying(playing.Voice); });
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, 0.0f);
    Refresh();
}

void AudioSource::SetLoops(bool loops) {
    _loops = loops;
    Refresh();
}

void AudioSource::WhenEnabled() {
    if (_playsOnEnable && _clip) Play();
}

// Finished voices go first, so the refresh is spent only on sounds still playing. A spatial source
// needs it each frame because its object may have moved.
void AudioSource::AfterFrame() {
    std::erase_if(_playing, [this](const Playing& playing) { return !_audio->IsPlaying(playing.Voice); });
    if (_isSpatial) Refresh();
}

// A source at volume 0.5 plays a one-shot of scale 0.5 at 0.25. One-shots never loop, even when a
// later Refresh rebuilds their settings.
VoiceSettings AudioSource::Settings(const Playing& playing) const {
    return {.Volume = _volume * playing.VolumeScale,
            .Pitch = _pitch,
            .Loops = _loops && !playing.IsOneShot,
            .IsSpatial = _isSpatial,
            .Position = Self().Position(),
            .Range = _range};
}

void AudioSource::Refresh() {
    for (const Playing& playing : _playing) _audio->Set(playing.Voice, Settings(playing));
}

void AudioListener::AfterFrame() { _audio->SetListener(Self().Position(), Self().Rotation()); }

}  // namespace Engine
