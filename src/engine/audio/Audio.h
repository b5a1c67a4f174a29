#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/System.h"

namespace Engine {

class AudioClip;

/// Where the mix goes: nowhere, the sound card, or a buffer that tests read.
enum class AudioOutput { None, Device, Loopback };

/// How a voice sounds. Volume is 0 to 1 and pitch a rate, 1 as recorded.
struct VoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    bool Loops = false;
    bool IsSpatial = false;  ///< Placed at `Position` in the world; otherwise in the middle, at full volume.
    Vec3 Position{0};
    float Range = 10;  ///< World units within which a spatial voice keeps its full volume.
};

/// The mixer on OpenAL. It starts silent, and stays so when there is no sound card: voices then do nothing and the
/// game plays on. The mix is limited, so several loud voices together soften rather than clip.
class Audio final : public System {
public:
    /// 0 is no voice. A voice that has ended stays ended, even once its channel plays something else.
    using Voice = std::uint64_t;

    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio() override;

    /// Stops every voice and opens the output; false, and silent, when it could not be opened.
    bool Open(AudioOutput output);
    bool IsSilent() const { return !_context; }
    AudioOutput Output() const { return _output; }

    /// Starts a voice; 0 when silent or when every voice is busy. The clip stays loaded while it plays.
    Voice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
    void Set(Voice voice, const VoiceSettings& settings);
    /// Ends the voice at once for the caller; what it still sounds fades out over a few milliseconds, so that
    /// nothing clicks, and its channel is free again once the fade is mixed.
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;

    void SetListener(Vec3 position, Quat rotation);

    /// The loopback output only: mixes the next frames into `stereo`, left and right interleaved.
    void Render(std::span<float> stereo);

    /// Frees the voices that have finished and the sounds that nobody holds; the world calls it once a frame.
    void Update();

    static constexpr int SampleRate = 44100;

private:
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void Close();

    struct Playing {
        std::shared_ptr<const AudioClip> Clip;
        std::uint32_t Generation = 0;
        bool IsFading = false;
        int FadeEnd = 0;  ///< The clip's sample at which a fading voice is silent.
    };

    /// The channel of a voice that is still its own and not fading out, or 0.
    unsigned SourceOf(Voice voice) const;
    void Release(unsigned source);

    struct Buffer {
        std::weak_ptr<const AudioClip> Clip;
        unsigned Name = 0;
    };

    AudioOutput _output = AudioOutput::None;
    void* _device = nullptr;
    void* _context = nullptr;
    std::map<const AudioClip*, Buffer> _buffers;
    std::map<unsigned, Playing> _playing;  ///< By OpenAL source.
    std::vector<unsigned> _idle;
    std::uint32_t _generation = 0;
};

}  // namespace Engine
