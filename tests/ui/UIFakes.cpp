/*
 * Builds a flying icon from its preset: a named child of the given parent, with an image and the
 * item set up on it.
 */
#include "UIFakes.h"

#include "core/configs/PresentationConfigs.h"
#include "engine/base/Enum.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "ui/flying/FlyingItem.h"

namespace Testing {

using namespace CodeBase;

FlyingItem& FakeUIFactory::CreateFlyingItem(eUIFlyingItems id, Engine::Object& parent) {
    const FlyingItemConfig* preset = _configs.GetConfig<UIConfig>()->GetFlyingItemConfig(id);
    // Thrown before the count and the child, so a missing preset leaves both `Created` and the
    // parent as they were.
    if (!preset) throw Engine::Error("No flying icon preset for {}", Engine::NameOf(id));
    ++Created;
    Engine::Object& icon = parent.CreateChild("FlyingItem_" + std::string(Engine::NameOf(id)));
    icon.Add<Engine::Image>([&](Engine::Image& image) {
        image.SetSize(preset->Size);
        image.PreserveAspect = preset->PreserveAspect;
        // A preset may lack a sprite; the image then keeps only its size and aspect setting.
        if (preset->Sprite) image.SetSprite(preset->Sprite.Load());
    });
    FlyingItem& item = icon.Add<FlyingItem>();
    item.Setup(*preset);
    return item;
}

}  // namespace Testing
