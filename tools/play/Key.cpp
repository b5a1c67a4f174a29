#include "Commands.h"
#include "Driver.h"
#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

/// Presses and releases the key before the next frame, as a quick tap on a keyboard arrives.
void Key(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(1, 1);
    const std::string& name = arguments.Text(0);
    if (!Engine::IsKeyName(name))
        throw Engine::Error("there is no key \"{}\"; keys are named as \"space\", \"q\" or \"upArrow\"", name);
    Engine::Input& input = driver.Game().GameWorld().Services().Resolve<Engine::Input>();
    input.Feed({Engine::DeviceKind::Keyboard, name, Engine::Vec2(1, 0)});
    input.Feed({Engine::DeviceKind::Keyboard, name, Engine::Vec2(0)});
}

const Registration key{{"key", "key NAME (such as space, q, enter or upArrow)", &Key}};

}  // namespace

}  // namespace Play
