#pragma once

#include "common/UIFlyingItems.h"
#include "core/IDestroyable.h"
#include "core/UIWindows.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace Engine {
class Object;
}

namespace CodeBase {

class FlyingItem;
class PopupMessage;

/// Builds every UI object that comes from a template or from code. Objects made from a template are instantiated
/// through the UI's container, so their components receive the UI's services as well as the game's.
class IUIFactory : public IService {
public:
    /// Loads "UI" and instantiates it at the top level.
    virtual Engine::Task<Engine::Ref<Engine::Object>> CreateUIRoot() = 0;
    /// Loads the main menu's and the HUD's templates into the cache, one after the other.
    virtual Engine::Task<> Warmup() = 0;
    /// Under `windowsContainer`, in its closed state.
    virtual Engine::Task<Engine::Ref<Engine::Object>> CreateWindow(eUIWindows window,
                                                                   Engine::Object& windowsContainer) = 0;
    virtual Engine::Ref<Engine::Object> CreateWindowSync(eUIWindows window, Engine::Object& windowsContainer) = 0;
    /// As `CreateWindow`, then placed at `uiPosition`, a world point of the UI.
    virtual Engine::Task<Engine::Ref<Engine::Object>> CreateWindow(eUIWindows window, Engine::Object& windowsContainer,
                                                                   Engine::Vec3 uiPosition) = 0;
    virtual Engine::Task<Engine::Ref<PopupMessage>> CreteAnimatedTextMessage(Engine::Vec3 at,
                                                                             Engine::Object& parent) = 0;
    virtual Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger(Engine::Object& parent) = 0;
    /// Built in code from the key's preset, with no template and no injection; throws when there is no preset.
    virtual FlyingItem& CreateFlyingItem(eUIFlyingItems id, Engine::Object& parent) = 0;
};

}  // namespace CodeBase
