/*
 * Plays clips through OpenAL sources and hands out voices that stop working once their sound has
 * ended. Play takes a source from `_idle` or makes a new one and records it in `_playing`; Update
 * moves finished sources back and deletes the buffers of clips that are gone. A voice packs a
 * generation number with its source, and SourceOf checks both, so an old voice cannot touch a
 * source that has been reused. Without a context the calls do nothing, and Render fills its span
 * with silence.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace Engine {

namespace {

/// OpenAL Soft mixes 256 voices; a phone game needs far fewer, and a runaway loop should not eat them all.
constexpr std::size_t MostVoices = 64;
/// AL refuses a pitch of 0; this is about six octaves down, already inaudible as pitch.
constexpr float LowestPitch = 0.015f;
/// OpenAL Soft ramps a change of gain over about 2048 output samples, where a stop cuts at once.
constexpr float FadeSamples = 2560;

ALCdevice* DeviceOf(void* device) { return static_cast<ALCdevice*>(device); }

}  // namespace

Audio::~Audio() { Close(); }

bool Audio::Open(AudioOutput output) {
    Close();
    if (output == AudioOutput::None) return false;
    ALCdevice* device = nullptr;
    std::vector<ALCint> attributes;
    if (output == AudioOutput::Loopback) {
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        // A loopback device has no hardware format to take over, so it must be told one; stereo
        // floats match what Render passes.
        attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   SampleRate};
    } else {
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        if (output == AudioOutput::Device) Log::Info("There is no sound card; the game plays in silence");
        return false;
    }
    // The closing 0 ends the list for OpenAL, so further attributes must go before it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("The sound card refused a mixer; the game plays in silence");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    // The members are set only after everything has succeeded, so a failed Open leaves the mixer
    // silent.
    _output = output;
    _device = device;
    _context = context;
    // In this model a voice keeps full gain up to its reference distance and then falls off as
    // range over distance: with a range of 10 it is at half gain 20 units away.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return true;
}

// Runs from both Open and the destructor; the check makes a second call harmless. `_generation` is
// not reset, so voices from before do not match sources made after reopening.
void Audio::Close() {
    if (!_context) return;
    for (const auto& [source, playing] : _playing) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (const unsigned source : _idle) alDeleteSources(1, &source);
    // Buffers can be deleted only once no source holds them.
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.Name);
    _playing.clear();
    _idle.clear();
    _buffers.clear();
    // The context has to stop being current before it is destroyed, and the device can close only
    // after its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(DeviceOf(_device));
    _context = nullptr;
    _device = nullptr;
    _output = AudioOutput::None;
}

Audio::Voice Audio::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!_context || !clip || clip->Samples().empty()) return 0;
    unsigned source = 0;
    if (!_idle.empty()) {
        source = _idle.back();
        _idle.pop_back();
    } else if (_playing.size() < MostVoices) {
        // Clears any earlier error, so that the check below speaks only for alGenSources.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;
    } else {
        return 0;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    const std::uint32_t generation = ++_generation;
    // The entry must exist before Set, which finds the source through it. Assigning a whole new
    // entry also clears the fading state left by an earlier voice.
    _playing[source] = {clip, generation};
    // Generation in the upper half, source in the lower: generation 3 on source 5 gives 3 * 2^32 +
    // 5 = 12884901893.
    const Voice voice = (Voice{generation} << 32) | source;
    Set(voice, settings);
    alSourcePlay(source);
    return voice;
}

unsigned Audio::SourceOf(Voice voice) const {
    const auto source = static_cast<unsigned>(voice & 0xFFFFFFFFu);
    const auto playing = _playing.find(source);
    if (playing == _playing.end() || playing->second.Generation != static_cast<std::uint32_t>(voice >> 32)) return 0;
    // A fading voice counts as ended, so Set cannot raise its gain again and a second Stop cannot
    // push its end further out.
    return playing->second.IsFading ? 0 : source;
}

void Audio::Set(Voice voice, const VoiceSettings& settings) {
    const unsigned source = SourceOf(voice);
    if (!source) return;
    alSourcef(source, AL_GAIN, Clamp01(settings.Volume));
    alSourcef(source, AL_PITCH, std::max(settings.Pitch, LowestPitch));
    alSourcei(source, AL_LOOPING, settings.Loops ? AL_TRUE : AL_FALSE);
    // A voice that is not spatial sits at the listener's own position, so it does not change as
    // the listener moves.
    alSourcei(source, AL_SOURCE_RELATIVE, settings.IsSpatial ? AL_FALSE : AL_TRUE);
    const Vec3 position = settings.IsSpatial ? settings.Position : Vec3(0);
    alSource3f(source, AL_POSITION, position.x, position.y, -position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(settings.Range, 0.01f));
}

void Audio::Stop(Voice voice) {
    const unsigned source = SourceOf(voice);
    if (!source) return;
    ALint offset = 0;
    ALfloat pitch = 1;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    alGetSourcef(source, AL_PITCH, &pitch);
    alSourcef(source, AL_GAIN, 0);
    // Without looping it ends by itself at the latest, and its offset only grows.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    Playing& playing = _playing.at(source);
    playing.IsFading = true;
    // The fade is counted in output samples but the offset in the clip's, which pass faster at a
    // higher pitch. At offset 1000 and pitch 2 the end is 1000 + 5120 = 6120.
    playing.FadeEnd = offset + static_cast<int>(std::ceil(FadeSamples * pitch));
}

void Audio::Release(unsigned source) {
    alSourceStop(source);
    // Detaching matters because OpenAL refuses to delete a buffer that a source still holds.
    // Erasing the entry then drops its hold on the clip.
    alSourcei(source, AL_BUFFER, 0);
    _playing.erase(source);
    _idle.push_back(source);
}

bool Audio::IsPlaying(Voice voice) const {
    const unsigned source = SourceOf(voice);
    if (!source) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL;
}

void Audio::SetListener(Vec3 position, Quat rotation) {
    if (!_context) return;
    // OpenAL's space is right-handed; ours looks down +z, so z changes sign.
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    const Vec3 up = rotation * Vec3(0, 1, 0);
    const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void Audio::Render(std::span<float> stereo) {
    if (_output != AudioOutput::Loopback) {
        std::ranges::fill(stereo, 0.0f);
        return;
    }
    // OpenAL counts frames, not floats: a span of 1024 holds 512 stereo frames.
    alcRenderSamplesSOFT(DeviceOf(_device), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void Audio::Update() {
    if (!_context) return;
    std::vector<unsigned> finished;
    for (const auto& [source, playing] : _playing) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        ALint offset = 0;
        if (playing.IsFading) alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        const bool isFaded = playing.IsFading && offset >= playing.FadeEnd;
        // A fading clip may run out before FadeEnd, and a stopped source reports offset 0, so the
        // state is checked as well.
        if ((state != AL_PLAYING && state != AL_INITIAL) || isFaded) finished.push_back(source);
    }
    // Release erases from `_playing`, so it waits until the loop is over. It also has to precede
    // the buffer sweep, since a finished voice may be the last holder of its clip.
    for (const unsigned source : finished) Release(source);
    std::erase_if(_buffers, [](const auto& entry) {
        if (!entry.second.Clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.Name);
        return true;
    });
}

unsigned Audio::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    Buffer& buffer = _buffers[clip.get()];
    // Another clip may have been made where a forgotten one was.
    if (buffer.Name && buffer.Clip.lock() == clip) return buffer.Name;
    // The clip this buffer was made for is gone, so no playing voice can still be using it.
    if (buffer.Name) alDeleteBuffers(1, &buffer.Name);
    std::vector<ALshort> samples(clip->Samples().size());
    std::ranges::transform(clip->Samples(), samples.begin(), [](float sample) {
        // Without the clamp a sample of 1.2 would scale to 39320 and overflow 16 bits. In range,
        // 0.5 becomes 16384 and -1 becomes -32767.
        return static_cast<ALshort>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    alGenBuffers(1, &buffer.Name);
    // OpenAL copies the samples, so the local vector may go. The format is mono because stereo
    // buffers are not placed in space.
    alBufferData(buffer.Name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(ALshort)),
                 AudioClip::SampleRate);
    buffer.Clip = clip;
    return buffer.Name;
}

}  // namespace Engine
