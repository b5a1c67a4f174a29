#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../MenusFixture.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/PresentationConfigs.h"
#include "core/configs/ShopConfig.h"
#include "engine/assets/Json.h"

namespace Testing {

/// Hands out the records it holds.
class HeldConfigs final : public CodeBase::IConfigsService {
public:
    template <class T>
    T& Add(const std::string& json = "{}") {
        auto record = std::make_shared<T>();
        Engine::JsonReader::Parse(json, "test").ReadInto(*record);
        Records.push_back(record);
        return *record;
    }

    std::vector<std::shared_ptr<CodeBase::Config>> Records;

protected:
    const std::vector<std::shared_ptr<CodeBase::Config>>& AllConfigs() const override { return Records; }
};

/// The level-end windows' parts on a 540 x 960 screen, with rewarded videos on demand.
class LevelEndTest : public MenusTest {
protected:
    LevelEndTest() {
        Engine::Container& services = world.AllScenes().ProjectServices();
        services.BindInstance<CodeBase::IConfigsService>(configs);
        configs.Add<CodeBase::AdsConfig>();
        progress.PlayerProgress().CurrentLevelNumber.SetValue(1);
    }

    /// The middle of a canvas object, for a press.
    static Engine::Vec2 Middle(Engine::Object& object) {
        return object.Get<Engine::CanvasRect>().ScreenRect().Center();
    }

    HeldConfigs configs;
};

}  // namespace Testing
