/*
 * Adds the input systems to a world and hooks them into its frame: haptics update in the input
 * phase, while Input::EndFrame waits for the end of the frame.
 */
#include "engine/input/InputModule.h"

#include "engine/input/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/input/TextEntry.h"
#include "engine/scene/World.h"

namespace Engine {

void RegisterInput(World& world) {
    Input& input = world.AddSystem<Input>(world.Services().Resolve<Pointers>(), &world.FrameClock());
    world.At(Phase::EndOfFrame).Add(&input, &Input::EndFrame);
    world.AddSystem<TextEntry>();
    Haptics& haptics = world.AddSystem<Haptics>(world.FrameClock());
    world.At(Phase::Input).Add(&haptics, &Haptics::Update);
}

}  // namespace Engine
