#pragma once

namespace Engine {
class Object;
}

namespace CodeBase {

/// Where the HUD window wants the level's pickups to fly: the icons of its gem and diamond counters.
class IHUDInfo {
public:
    virtual ~IHUDInfo() = default;
    /// Null when the HUD shows no such icon.
    virtual Engine::Object* GemIconTransform() const = 0;
    virtual Engine::Object* GemDiamondIconTransform() const = 0;
};

}  // namespace CodeBase
