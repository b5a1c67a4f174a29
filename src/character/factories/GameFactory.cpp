/*
 * Makes the level's props and stilts, each by the same path: get a template reference, await its
 * load, instantiate it with the level's services and return a reference to the wanted component.
 * Some props are loaded by a fixed address, while the distance markers and the stilts take theirs
 * from configuration records. InstantiateInLevel is the common last step and needs the container,
 * so SetContainer has to be called before anything is built.
 */
#include "character/factories/GameFactory.h"

#include <memory>

#include "character/stilts/Stilt.h"
#include "common/physics/CollisionDetector.h"
#include "core/assets/IAssetsProvider.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "world/camera/CameraRigSetup.h"
#include "world/checkpoints/FlagAnimations.h"
#include "world/sprint/DistanceMarkers.h"
#include "world/stephelper/StepHelper.h"
#include "world/tutorials/WorldTutorialFingers.h"

namespace CodeBase {

namespace {

// These are the keys handed to the assets provider. Renaming an asset needs the same change here,
// and a mismatch shows at run time, not when compiling.
constexpr const char* StiltPartsPickupGroupAddress = "StiltPartsPickupGroup";
constexpr const char* CameraRigSetupAddress = "CMSetup";
constexpr const char* StepHelperAddress = "StepHelper";
constexpr const char* FlagAddress = "Flag";
constexpr const char* TutorialFingerAddress = "TutorialFinger";

}  // namespace

GameFactory::GameFactory(IAssetsProvider& assetsProvider, IConfigsService& configsService)
    : _assetsProvider(assetsProvider), _configsService(configsService) {}

// The factory keeps no handles of its own, so it cannot let go of a single template and asks the
// provider to release everything.
void GameFactory::Cleanup() { _assetsProvider.ReleaseAll(); }

Engine::Task<Engine::Ref<WorldTutorialFinger>> GameFactory::CreteTutorialFinger() {
    // The shared pointer holds the template in the coroutine until the object has been made from
    // it.
    const std::shared_ptr<Engine::Template> source =
        co_await _assetsProvider.Load<Engine::Template>(std::string(TutorialFingerAddress));
    co_return Engine::Ref<WorldTutorialFinger>(&InstantiateInLevel(*source).Get<WorldTutorialFinger>());
}

Engine::Task<Engine::Ref<CameraRigSetup>> GameFactory::CreteCameraRigSetup() {
    const std::shared_ptr<Engine::Template> source =
        co_await _assetsProvider.Load<Engine::Template>(std::string(CameraRigSetupAddress));
    co_return Engine::Ref<CameraRigSetup>(&InstantiateInLevel(*source).Get<CameraRigSetup>());
}

Engine::Task<Engine::Ref<StepHelper>> GameFactory::CreteStepHelper() {
    const std::shared_ptr<Engine::Template> source =
        co_await _assetsProvider.Load<Engine::Template>(std::string(StepHelperAddress));
    co_return Engine::Ref<StepHelper>(&InstantiateInLevel(*source).Get<StepHelper>());
}

Engine::Task<Engine::Ref<DistanceMarkerCurrent>> GameFactory::CreateDistanceMarkerCurrent() {
    // Copied before the await, since SprintTemplate returns a reference into the configuration
    // record. An unset marker throws here, before a load is started.
    const Engine::TemplateRef reference =
        SprintTemplate(&SprintModeConfig::DistanceMarkerCurrent, "DistanceMarkerCurrent");
    const std::shared_ptr<Engine::Template> source = co_await _assetsProvider.Load(reference);
    co_return Engine::Ref<DistanceMarkerCurrent>(&InstantiateInLevel(*source).Get<DistanceMarkerCurrent>());
}

Engine::Task<Engine::Ref<DistanceMarkerBest>> GameFactory::CreateDistanceMarkerBest() {
    const Engine::TemplateRef reference = SprintTemplate(&SprintModeConfig::DistanceMarkerBest, "DistanceMarkerBest");
    const std::shared_ptr<Engine::Template> source = co_await _assetsProvider.Load(reference);
    co_return Engine::Ref<DistanceMarkerBest>(&InstantiateInLevel(*source).Get<DistanceMarkerBest>());
}

Engine::Task<Engine::Ref<FlagAnimations>> GameFactory::CreateFlag(Engine::Vec3 at) {
    const std::shared_ptr<Engine::Template> source =
        co_await _assetsProvider.Load<Engine::Template>(std::string(FlagAddress));
    // The flag is the one prop given a position at creation. The others pass none.
    co_return Engine::Ref<FlagAnimations>(&InstantiateInLevel(*source, at).Get<FlagAnimations>());
}

Engine::Task<Engine::Ref<Engine::Object>> GameFactory::CreateStiltsPartsGroup() {
    const std::shared_ptr<Engine::Template> source =
        co_await _assetsProvider.Load<Engine::Template>(std::string(StiltPartsPickupGroupAddress));
    // Returns the object itself, as no particular component is looked for on it.
    co_return Engine::Ref<Engine::Object>(&InstantiateInLevel(*source));
}

Engine::Task<Engine::Ref<Stilt>> GameFactory::CreateStilt(eShopItem stiltID) {
    // With locked stilts not allowed, the black skin is searched for in the ordinary list like the
    // other ids.
    const Engine::TemplateRef reference = StiltTemplate(stiltID, false);
    const std::shared_ptr<Engine::Template> source = co_await _assetsProvider.Load(reference);
    // Find yields null when there is no stilt on the object, and the caller then gets an empty
    // reference. CreateStiltsPair throws in that case.
    co_return Engine::Ref<Stilt>(InstantiateInLevel(*source).Find<Stilt>());
}

Engine::Task<StiltsPair> GameFactory::CreateStiltsPair(eShopItem stiltID) {
    const Engine::TemplateRef reference = StiltTemplate(stiltID, true);
    const std::shared_ptr<Engine::Template> source = co_await _assetsProvider.Load(reference);
    // Both stilts come from one template and differ in their tag: 1 marks the left, 2 the right.
    // Code that reads the tags relies on this order.
    Stilt& left = TaggedStilt(InstantiateInLevel(*source), 1);
    Stilt& right = TaggedStilt(InstantiateInLevel(*source), 2);
    co_return StiltsPair{&left, &right};
}

const Engine::TemplateRef& GameFactory::StiltTemplate(eShopItem stiltID, bool allowLocked) {
    const std::shared_ptr<StiltsConfig> config = _configsService.GetConfig<StiltsConfig>();
    if (!config) throw Engine::Error("there is no stilts configuration");
    // Tested before the list, so an entry there with the same id is not reached. StiltsBlack gives
    // the LockedBlackStilts template when allowed; otherwise it needs an entry in the list, or the
    // method throws.
    if (allowLocked && stiltID == eShopItem::StiltsBlack) return config->LockedBlackStilts.Asset;
    // The first entry with the id wins, so a duplicate further down has no effect.
    for (const ShopIDAssetsRefPair& entry : config->Stilts) {
        if (entry.ItemID == stiltID) return entry.Asset;
    }
    throw Engine::Error("the stilts configuration has no skin {}", Engine::NameOf(stiltID));
}

// The pointer to member lets one method serve both markers with the same checks. The name is used
// just for the error text, so it should match the member passed with it.
const Engine::TemplateRef& GameFactory::SprintTemplate(Engine::TemplateRef SprintModeConfig::* member,
                                                       const char* name) {
    const std::shared_ptr<SprintModeConfig> config = _configsService.GetConfig<SprintModeConfig>();
    if (!config) throw Engine::Error("there is no sprint configuration");
    const Engine::TemplateRef& reference = (*config).*member;
    if (!reference) throw Engine::Error("the sprint configuration names no {} template", name);
    return reference;
}

// The container gives the new object's components their services, so building without one is
// refused.
Engine::Object& GameFactory::InstantiateInLevel(const Engine::Template& source, std::optional<Engine::Vec3> at) {
    if (!_diContainer) throw Engine::Error("the game factory was asked to build before it had a level's container");
    return Engine::Instantiate(source, {.Position = at, .Services = _diContainer});
}

Stilt& GameFactory::TaggedStilt(Engine::Object& made, int customTag) {
    Stilt* stilt = made.Find<Stilt>();
    if (!stilt || !stilt->CollisionDetector()) {
        throw Engine::Error("the stilts template {} has no stilt with a collision detector", made.Name());
    }
    // Set on the finished object, because the template shared by both sides cannot carry a
    // different tag for each.
    stilt->CollisionDetector()->UpdateCustomTag(customTag);
    return *stilt;
}

}  // namespace CodeBase
