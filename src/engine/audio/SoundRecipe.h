#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Enum.h"

namespace Engine {

ENGINE_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise);

/// One voice of a recipe: a wave, swept in pitch, shaped by an envelope. Times are seconds from the sound's start.
struct SoundLayer {
    static void Describe(Fields<SoundLayer>& fields);
    void Validate(const JsonReader& source) const;

    Waveform Wave = Waveform::Sine;
    float Frequency = 440;  ///< Hz at the start; noise ignores it.
    float To = 0;           ///< Hz at the end, reached by an even glide in pitch; 0 keeps `Frequency`.
    float Start = 0;
    float Length = 0.1f;
    float Attack = 0.005f;         ///< Rise from silence; at least 2 ms, so that nothing clicks.
    float Decay = 0;               ///< Time constant of the fall after the attack; 0 holds the level.
    float Release = 0.01f;         ///< Fade to silence at the layer's end; at least 4 ms.
    float Volume = 1;              ///< Relative to the other layers.
    float Lowpass = 0;             ///< Hz of a gentle one-pole filter; 0 for none.
    std::vector<float> Harmonics;  ///< Strengths of the 2nd, 3rd... partials of a sine, for bells and warmth.
};

/// A short sound built when it loads, so that the game ships no recordings.
struct SoundRecipe {
    static void Describe(Fields<SoundRecipe>& fields);
    void Validate(const JsonReader& source) const;

    /// The loudest sample once mixed; kept well below full scale so that several sounds together stay clear.
    float Peak = 0.5f;
    std::uint32_t Seed = 1;  ///< Of the noise, so that a sound is the same on every load.
    std::vector<SoundLayer> Layers;
};

/// Mono samples in -1..1 that start and end at silence.
std::vector<float> Synthesise(const SoundRecipe& recipe, int sampleRate);

}  // namespace Engine
