/*
 * Registers the audio system with a world, runs its update in the end-of-frame phase and adds both
 * sound components to the world's types.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace Engine {

void RegisterAudio(World& world) {
    Audio& audio = world.AddSystem<Audio>();
    world.At(Phase::EndOfFrame).Add(&audio, &Audio::Update);
    world.Types().Add<AudioSource>();
    world.Types().Add<AudioListener>();
}

}  // namespace Engine
