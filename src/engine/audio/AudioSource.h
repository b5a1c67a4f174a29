#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays sounds from its object: one clip at a time with `Play`, and any number of overlapping one-shots.
/// Volume and pitch belong to the source, so changing them changes everything it still plays.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    void Construct(Audio& audio) { _audio = &audio; }

    /// Starts the clip from its beginning, in place of the one it played; one-shots go on.
    void Play();
    /// Plays a clip over whatever sounds already; `volumeScale` multiplies the source's volume for it alone.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    /// Silences everything it plays, one-shots included.
    void Stop();
    bool IsPlaying() const;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loops; }
    void SetLoops(bool loops);

private:
    struct Playing {
        Audio::Voice Voice = 0;
        float VolumeScale = 1;
        bool IsOneShot = false;
    };

    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }
    void WhenDestroyed() override { Stop(); }
    void AfterFrame() override;

    VoiceSettings Settings(const Playing& playing) const;
    void Refresh();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loops = false;
    bool _playsOnEnable = false;
    bool _isSpatial = false;  ///< Heard from where its object is, rather than in the middle.
    float _range = 10;        ///< World units within which a spatial sound keeps its full volume.
    Audio* _audio = nullptr;
    std::vector<Playing> _playing;
};

/// Where the sounds are heard from: usually the main camera. The last one enabled is the ear.
class AudioListener final : public Component {
public:
    void Construct(Audio& audio) { _audio = &audio; }

private:
    void AfterFrame() override;

    Audio* _audio = nullptr;
};

}  // namespace Engine
