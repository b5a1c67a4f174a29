/*
 * Turns a recipe into samples by adding its layers into one buffer and then scaling the mix to the
 * recipe's peak. Each layer runs an oscillator through a one-pole low-pass filter, then its volume
 * and envelope. The noise state is shared by the layers, so their order affects the result.
 * Validation matters to the synthesis, which divides by a layer's frequency and length and sizes
 * its buffer from the times.
 */
#include "engine/audio/SoundRecipe.h"

#include <cmath>

#include "engine/assets/Codecs.h"
#include "engine/base/Math.h"

namespace Engine {

namespace {

constexpr float ShortestAttack = 0.002f;
constexpr float ShortestRelease = 0.004f;
/// Ten seconds is far longer than any effect, and keeps a typo from filling memory.
constexpr float LongestSound = 10;

// Phase counts cycles, not radians, and only its fraction matters: 2.25 is a quarter of the way
// through a cycle. The noise state advances on each noise sample and is left alone by the other
// waves.
float Wave(Waveform wave, double phase, std::uint32_t& noise, const std::vector<float>& harmonics) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine: {
            double value = std::sin(2 * Pi * cycle);
            for (std::size_t i = 0; i < harmonics.size(); ++i) {
                // Entry 0 is the 2nd partial, hence i + 2. Whole multiples of the cycle keep the
                // partials continuous where it wraps. The sum may pass 1, which the final scaling
                // in Synthesise takes care of.
                value += harmonics[i] * std::sin(2 * Pi * cycle * static_cast<double>(i + 2));
            }
            return static_cast<float>(value);
        }
        case Waveform::Triangle: return static_cast<float>(4 * std::abs(cycle - 0.5) - 1);
        case Waveform::Square: return cycle < 0.5 ? 1.0f : -1.0f;
        case Waveform::Saw: return static_cast<float>(2 * cycle - 1);
        case Waveform::Noise:
            // xorshift32: the same noise on every machine.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Dividing 32 bits by 2^31 gives 0..2, moved down to -1..1.
            return static_cast<float>(noise) / 2147483648.0f - 1;
    }
    return 0;
}

// Gain at t seconds into the layer. Attack, decay and release multiply, so a layer shorter than
// its attack and release together never reaches full level.
float Envelope(const SoundLayer& layer, float t) {
    const float attack = std::max(layer.Attack, ShortestAttack);
    const float release = std::max(layer.Release, ShortestRelease);
    float level = t < attack ? t / attack : 1;
    // The level is squared at the end, so one Decay after the attack the gain is exp(-2), about
    // 0.14, rather than exp(-1).
    if (layer.Decay > 0 && t > attack) level *= std::exp(-(t - attack) / layer.Decay);
    const float left = layer.Length - t;
    if (left < release) level *= std::max(left, 0.0f) / release;
    // A squared envelope starts and ends more softly than a straight one.
    return level * level;
}

}  // namespace

void SoundLayer::Describe(Fields<SoundLayer>& fields) {
    fields("wave", &SoundLayer::Wave)("frequency", &SoundLayer::Frequency)("to", &SoundLayer::To)(
        "start", &SoundLayer::Start)("length", &SoundLayer::Length)("attack", &SoundLayer::Attack)(
        "decay", &SoundLayer::Decay)("release", &SoundLayer::Release)("volume", &SoundLayer::Volume)(
        "lowpass", &SoundLayer::Lowpass)("harmonics", &SoundLayer::Harmonics);
}

// The strict lower bounds on frequency and length keep the sweep in Synthesise from dividing by
// zero. The limit on start plus length bounds the sample buffer.
void SoundLayer::Validate(const JsonReader& source) const {
    source.Require(Frequency > 0 && Frequency < 20000, "frequency", "must be between 0 and 20000 Hz");
    source.Require(To >= 0 && To < 20000, "to", "must be between 0 and 20000 Hz");
    source.Require(Start >= 0 && Start + Length <= LongestSound, "start", "must be from 0 to 10 s with the length");
    source.Require(Length > 0, "length", "must be above 0");
    source.Require(Attack >= 0 && Decay >= 0 && Release >= 0, "attack", "attack, decay and release can't be negative");
    source.Require(Volume >= 0 && Volume <= 1, "volume", "must be from 0 to 1");
    source.Require(Lowpass >= 0, "lowpass", "can't be negative");
    source.Require(Harmonics.empty() || Wave == Waveform::Sine, "harmonics", "are for a sine");
}

void SoundRecipe::Describe(Fields<SoundRecipe>& fields) {
    fields("peak", &SoundRecipe::Peak)("seed", &SoundRecipe::Seed)("layers", &SoundRecipe::Layers);
}

void SoundRecipe::Validate(const JsonReader& source) const {
    source.Require(Peak > 0 && Peak <= 0.9f, "peak", "must be above 0 and at most 0.9, to leave headroom");
    source.Require(!Layers.empty(), "layers", "must have at least one");
}

std::vector<float> Synthesise(const SoundRecipe& recipe, int sampleRate) {
    float seconds = 0;
    for (const SoundLayer& layer : recipe.Layers) seconds = std::max(seconds, layer.Start + layer.Length);
    // The extra sample leaves room for the closing silence: a recipe ending at 0.5 s gives 22051
    // samples at 44100 Hz.
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(seconds * static_cast<float>(sampleRate))) + 1, 0);
    const double step = 1.0 / sampleRate;
    // Xorshift never leaves 0, so a zero seed would give a constant instead of noise; it becomes
    // 1.
    std::uint32_t noise = recipe.Seed ? recipe.Seed : 1;
    for (const SoundLayer& layer : recipe.Layers) {
        const auto first = static_cast<std::size_t>(layer.Start * static_cast<float>(sampleRate));
        const auto count = static_cast<std::size_t>(layer.Length * static_cast<float>(sampleRate));
        const float to = layer.To > 0 ? layer.To : layer.Frequency;
        // The share of the gap to the new input that the filter closes per sample: about 0.13 for
        // 1000 Hz at 44100 Hz. A share of 1 passes the wave through unchanged.
        const float smoothing =
            layer.Lowpass > 0 ? 1 - std::exp(-2 * Pi * layer.Lowpass / static_cast<float>(sampleRate)) : 1;
        double phase = 0;
        float filtered = 0;
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const float t = static_cast<float>(static_cast<double>(i) * step);
            // Equal times give equal frequency ratios, so the glide sounds even: from 440 to 880
            // Hz the midpoint is about 622 Hz, not 660.
            const float frequency = layer.Frequency * std::pow(to / layer.Frequency, t / layer.Length);
            // Adding up the phase keeps the wave continuous while its frequency changes.
            // Multiplying the current frequency by the time would give the wrong pitch during a
            // sweep.
            phase += frequency * step;
            filtered += smoothing * (Wave(layer.Wave, phase, noise, layer.Harmonics) - filtered);
            samples[first + i] += filtered * layer.Volume * Envelope(layer, t);
        }
    }
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // The scaling works both ways: a mix peaking at 1.6 with a Peak of 0.5 is multiplied by
    // 0.3125, and a quiet one is raised. This is why layer volumes are only relative. A silent mix
    // is left as it is, since its peak would be a zero divisor.
    if (peak > 0) {
        for (float& sample : samples) sample *= recipe.Peak / peak;
    }
    samples.back() = 0;
    return samples;
}

}  // namespace Engine
