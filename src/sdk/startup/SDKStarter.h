#pragma once

#include "engine/base/Ref.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Halvoro {

/// Starts the game: loads its first scene with activation held, shows the intro for 4 seconds, then activates the
/// SDK root, keeps it across loads and lets the game's scene in. Disabled in the scene until the consent controller
/// enables it.
class SDKStarter final : public Engine::Component {
public:
    static constexpr const char* GameScene = "Game";  ///< The scene that follows the start scene.
    static constexpr float IntroSeconds = 4;

    static void Describe(Engine::Fields<SDKStarter>& fields);

    void InitializeHalvoSDK();

private:
    void WhenStarted() override;
    Engine::Task<> ShowIntro();

    Engine::Ref<Engine::Object> _halvoSDK;
    Engine::Ref<Engine::Object> _intro;
    Engine::Completion<> _activation;  ///< Holds the game's scene until the SDK is up.
    Engine::Task<Engine::Ref<Engine::Scene>> _asyncOperation;
};

}  // namespace Halvoro
