/*
 * Loads a sound by reading its JSON asset as a recipe and synthesising the samples from that.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundRecipe.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    const SoundRecipe recipe = file.ReadJson().As<SoundRecipe>();
    return std::make_shared<AudioClip>(file.Name, Synthesise(recipe, SampleRate));
}

}  // namespace Engine
