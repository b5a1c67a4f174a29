#pragma once

#include <optional>
#include <string>

#include "character/IGameFactory.h"
#include "engine/scene/Template.h"

namespace CodeBase {

class IAssetsProvider;
class IConfigsService;
class SprintModeConfig;

/// Loads each prop and stilts skin through the assets provider's cache, so a second creation reuses the template.
class GameFactory final : public IGameFactory, public Engine::Tracked {
public:
    GameFactory(IAssetsProvider& assetsProvider, IConfigsService& configsService);

    void Cleanup() override;
    void SetContainer(Engine::Container& container) override { _diContainer = &container; }
    Engine::Task<Engine::Ref<WorldTutorialFinger>> CreteTutorialFinger() override;
    Engine::Task<Engine::Ref<CameraRigSetup>> CreteCameraRigSetup() override;
    Engine::Task<Engine::Ref<StepHelper>> CreteStepHelper() override;
    Engine::Task<Engine::Ref<DistanceMarkerCurrent>> CreateDistanceMarkerCurrent() override;
    Engine::Task<Engine::Ref<DistanceMarkerBest>> CreateDistanceMarkerBest() override;
    Engine::Task<Engine::Ref<FlagAnimations>> CreateFlag(Engine::Vec3 at) override;
    Engine::Task<Engine::Ref<Engine::Object>> CreateStiltsPartsGroup() override;
    Engine::Task<Engine::Ref<Stilt>> CreateStilt(eShopItem stiltID) override;
    Engine::Task<StiltsPair> CreateStiltsPair(eShopItem stiltID) override;

private:
    /// The locked black stilts have a template of their own, whatever the list holds for their id.
    const Engine::TemplateRef& StiltTemplate(eShopItem stiltID, bool allowLocked);
    /// The sprint configuration's template at `member`, which must be set.
    const Engine::TemplateRef& SprintTemplate(Engine::TemplateRef SprintModeConfig::* member, const char* name);
    Engine::Object& InstantiateInLevel(const Engine::Template& source, std::optional<Engine::Vec3> at = {});
    static Stilt& TaggedStilt(Engine::Object& made, int customTag);

    IAssetsProvider& _assetsProvider;
    IConfigsService& _configsService;
    Engine::Container* _diContainer = nullptr;
};

}  // namespace CodeBase
