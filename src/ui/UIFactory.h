#pragma once

#include "engine/base/Ref.h"
#include "ui/IUIFactory.h"

namespace Engine {
class Container;
}

namespace CodeBase {

class IAssetsProvider;
class IConfigsService;
struct FlyingItemConfig;

class UIFactory final : public IUIFactory, public Engine::Tracked {
public:
    /// `container` is the UI's own, so that what it makes may be given the UI's services and the game's.
    UIFactory(IAssetsProvider& assetsProvider, Engine::Container& container, IConfigsService& configs)
        : _assetsProvider(assetsProvider), _container(container), _configs(configs) {}

    static constexpr const char* UIRootAddress = "UI";
    static constexpr const char* TutorialFingerAddress = "UITutorialFinger";
    static constexpr const char* AnimatedTextMessageAddress = "UIDishPriceTextMessage";

    Engine::Task<Engine::Ref<Engine::Object>> CreateUIRoot() override;
    Engine::Task<> Warmup() override;
    Engine::Task<Engine::Ref<Engine::Object>> CreateWindow(eUIWindows window,
                                                           Engine::Object& windowsContainer) override;
    Engine::Ref<Engine::Object> CreateWindowSync(eUIWindows window, Engine::Object& windowsContainer) override;
    Engine::Task<Engine::Ref<Engine::Object>> CreateWindow(eUIWindows window, Engine::Object& windowsContainer,
                                                           Engine::Vec3 uiPosition) override;
    Engine::Task<Engine::Ref<PopupMessage>> CreteAnimatedTextMessage(Engine::Vec3 at, Engine::Object& parent) override;
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger(Engine::Object& parent) override;
    FlyingItem& CreateFlyingItem(eUIFlyingItems id, Engine::Object& parent) override;

    /// Makes the window fill the container.
    static void ParentWindowAndStretch(Engine::Object& window, Engine::Object& windowsContainer);

private:
    /// Throws when the key has none.
    const FlyingItemConfig& FlyingItemPreset(eUIFlyingItems id);
    /// Named after its key, sized and drawn as its preset says, under `parent`.
    Engine::Object& CreateFlyingItemObject(const FlyingItemConfig& preset, Engine::Object& parent);
    Engine::TemplateRef WindowTemplate(eUIWindows window);
    Engine::Object& InstantiateWindow(const Engine::Template& source, Engine::Object& windowsContainer);

    IAssetsProvider& _assetsProvider;
    Engine::Container& _container;
    IConfigsService& _configs;
};

}  // namespace CodeBase
