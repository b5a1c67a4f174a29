#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AssetFile;

/// A sound held as mono samples in -1..1. As an asset it is a recipe in `sounds/`, synthesised when it loads.
class AudioClip {
public:
    static constexpr std::string_view Suffixes[] = {".sound.json"};
    static constexpr int SampleRate = 44100;

    /// Throws a `DataError` naming the file for a malformed recipe.
    static std::shared_ptr<AudioClip> Load(const AssetFile& file);

    AudioClip(std::string name, std::vector<float> samples) : _name(std::move(name)), _samples(std::move(samples)) {}

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    float Seconds() const { return static_cast<float>(_samples.size()) / SampleRate; }

private:
    std::string _name;
    std::vector<float> _samples;
};

}  // namespace Engine
