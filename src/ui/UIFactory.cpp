/*
 * Builds the UI's objects from templates, or in code for flying icons. Window templates and icon
 * presets are looked up by key in the UI config, and a missing entry throws; the root, the finger
 * and the text message load from fixed addresses. The loading methods are coroutines, so they hold
 * the objects they were given as Refs across the wait. Windows, the root and the finger receive
 * the UI container as their services, the text message and the icons do not.
 */
#include "ui/UIFactory.h"

#include "common/transform/TransformExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/base/Error.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Template.h"
#include "ui/flying/FlyingItem.h"
#include "ui/popups/PopupMessage.h"

namespace CodeBase {

Engine::Task<Engine::Ref<Engine::Object>> UIFactory::CreateUIRoot() {
    const std::shared_ptr<Engine::Template> root = co_await _assetsProvider.Load<Engine::Template>(UIRootAddress);
    co_return Engine::Instantiate(*root, {.Services = &_container});
}

// The loads run one after the other. When the config has no main menu template, WindowTemplate
// throws before the HUD is asked for.
Engine::Task<> UIFactory::Warmup() {
    co_await _assetsProvider.Load(WindowTemplate(eUIWindows::MainMenu));
    co_await _assetsProvider.Load(WindowTemplate(eUIWindows::HUD));
}

Engine::Task<Engine::Ref<Engine::Object>> UIFactory::CreateWindow(eUIWindows window, Engine::Object& windowsContainer) {
    // The coroutine may resume much later, so it carries the container over the wait as a Ref and
    // not through the plain reference parameter.
    const Engine::Ref<Engine::Object> container = windowsContainer;
    const std::shared_ptr<Engine::Template> source = co_await _assetsProvider.Load(WindowTemplate(window));
    co_return InstantiateWindow(*source, *container);
}

Engine::Ref<Engine::Object> UIFactory::CreateWindowSync(eUIWindows window, Engine::Object& windowsContainer) {
    // What LoadSync returns is a temporary that lives until the end of the full expression, so it
    // is still held while the window is instantiated from it.
    return InstantiateWindow(*_assetsProvider.LoadSync(WindowTemplate(window)), windowsContainer);
}

Engine::Task<Engine::Ref<Engine::Object>> UIFactory::CreateWindow(eUIWindows window, Engine::Object& windowsContainer,
                                                                  Engine::Vec3 uiPosition) {
    const Engine::Ref<Engine::Object> container = windowsContainer;
    const Engine::Ref<Engine::Object> created = co_await CreateWindow(window, windowsContainer);
    // The other overload has already made the window under this container. The position is set
    // last, so that parenting cannot shift it.
    created->SetParent(&*container, Engine::Keep::LocalPlacement);
    created->SetPosition(uiPosition);
    co_return created;
}

Engine::Task<Engine::Ref<PopupMessage>> UIFactory::CreteAnimatedTextMessage(Engine::Vec3 at, Engine::Object& parent) {
    const Engine::Ref<Engine::Object> under = parent;
    const std::shared_ptr<Engine::Template> source =
        co_await _assetsProvider.Load<Engine::Template>(AnimatedTextMessageAddress);
    Engine::Object& message =
        Engine::Instantiate(*source, {.Parent = &*under, .Position = at, .Rotation = Engine::Quat(1, 0, 0, 0)});
    // The template's top object has to carry a PopupMessage, since callers get that component and
    // not the object.
    co_return message.Get<PopupMessage>();
}

Engine::Task<Engine::Ref<Engine::Object>> UIFactory::CreateTutorialFinger(Engine::Object& parent) {
    const Engine::Ref<Engine::Object> under = parent;
    const std::shared_ptr<Engine::Template> source =
        co_await _assetsProvider.Load<Engine::Template>(TutorialFingerAddress);
    // Made without a parent first; keeping the local placement then makes the template's own
    // position and rotation count relative to the parent.
    Engine::Object& finger = Engine::Instantiate(*source, {.Services = &_container});
    finger.SetParent(&*under, Engine::Keep::LocalPlacement);
    finger.SetLocalScale(Engine::Vec3(1));
    co_return finger;
}

FlyingItem& UIFactory::CreateFlyingItem(eUIFlyingItems id, Engine::Object& parent) {
    const FlyingItemConfig& preset = FlyingItemPreset(id);
    return CreateFlyingItemObject(preset, parent).Add<FlyingItem>([&preset](FlyingItem& item) { item.Setup(preset); });
}

const FlyingItemConfig& UIFactory::FlyingItemPreset(eUIFlyingItems id) {
    const std::shared_ptr<UIConfig> config = _configs.GetConfig<UIConfig>();
    // A missing config and a config without this key both give null, so they end in the same
    // error.
    const FlyingItemConfig* preset = config ? config->GetFlyingItemConfig(id) : nullptr;
    if (!preset) throw Engine::Error("There is no flying icon preset for {}", Engine::NameOf(id));
    return *preset;
}

Engine::Object& UIFactory::CreateFlyingItemObject(const FlyingItemConfig& preset, Engine::Object& parent) {
    Engine::Object& icon = parent.OwningScene().CreateObject("FlyingItem_" + std::string(Engine::NameOf(preset.Key)));
    // Keeping the world placement can leave a local scale that offsets the parent's. Setting the
    // scale to 1 has to come after it, so that the icon is drawn at the parent's scale.
    icon.SetParent(&parent, Engine::Keep::WorldPlacement);
    icon.SetLocalScale(Engine::Vec3(1));
    icon.Add<Engine::Image>([&preset](Engine::Image& image) {
        image.SetSizeDelta(preset.Size);
        // The sprite is optional: a preset without one still gives an image of the preset's size.
        if (preset.Sprite) image.SetSprite(preset.Sprite.Load());
        image.PreserveAspect = preset.PreserveAspect;
    });
    return icon;
}

void UIFactory::ParentWindowAndStretch(Engine::Object& window, Engine::Object& windowsContainer) {
    window.SetParent(&windowsContainer, Engine::Keep::LocalPlacement);
    auto& rect = window.Get<Engine::CanvasRect>();
    // With the anchors at opposite corners the size delta is added to the container's size, so
    // zero means exactly as large: a 1080 by 1920 container gives a 1080 by 1920 window.
    rect.SetAnchors(Engine::Vec2(0), Engine::Vec2(1));
    rect.SetSizeDelta(Engine::Vec2(0));
    rect.SetAnchoredPosition(Engine::Vec2(0));
}

Engine::TemplateRef UIFactory::WindowTemplate(eUIWindows window) {
    const std::shared_ptr<UIConfig> config = _configs.GetConfig<UIConfig>();
    // Without a config the reference stays empty, so the one test below covers that case and a
    // window that has no entry.
    Engine::TemplateRef reference = config ? config->GetWindow(window) : Engine::TemplateRef{};
    if (!reference) throw Engine::Error("There is no window template for {}", Engine::NameOf(window));
    return reference;
}

// Both the waiting and the immediate CreateWindow end here, so a window gets the same parent,
// services and layer whichever way it was made.
Engine::Object& UIFactory::InstantiateWindow(const Engine::Template& source, Engine::Object& windowsContainer) {
    // On the screen canvas's layer, so that a press on the window counts as a press on the UI and not in the level.
    const int layer = windowsContainer.Layer();
    return Engine::Instantiate(
        source, {.Parent = &windowsContainer, .Services = &_container, .SetUp = [layer](Engine::Object& window) {
                     TransformExtensions::SetLayerRecursively(window, layer);
                 }});
}

}  // namespace CodeBase
