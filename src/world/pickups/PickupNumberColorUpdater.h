#pragma once

#include <memory>

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace CodeBase {

class IConfigsService;
class PickupNumberFacade;

/// Dresses a number pickup in the green or the red material of `PickupsConfig`.
class PickupNumberColorUpdater final : public Component {
public:
    static void Describe(Fields<PickupNumberColorUpdater>&) {}

    void Construct(IConfigsService& configsService) { _configsService = &configsService; }

    /// Null for an operation it does not know, or without `PickupsConfig`.
    std::shared_ptr<Engine::Material> GetMaterial(ePickupNumbersOperations operation, float value) const;
    void UpdateMaterial();

private:
    IConfigsService* _configsService = nullptr;
};

}  // namespace CodeBase
