/*
 * Picks a number pickup's material from its operation and value, and puts it on a mesh renderer
 * found below the object.
 */
#include "world/pickups/PickupNumberColorUpdater.h"

#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "engine/render/MeshRenderer.h"
#include "world/pickups/PickupNumberFacade.h"

namespace CodeBase {

std::shared_ptr<Engine::Material> PickupNumberColorUpdater::GetMaterial(ePickupNumbersOperations operation,
                                                                        float value) const {
    const auto config = _configsService->GetConfig<PickupsConfig>();
    // Without the record the pickup keeps the look it was made with.
    if (!config) return nullptr;
    switch (operation) {
        case ePickupNumbersOperations::Multiply:
            // A factor of 0.5 is red and exactly 1 is green. `PickupNumberFacade::IsPositive`
            // draws the same boundaries for the pickup's colour, so the two must change together.
            return value < 1 ? config->RedGroundNumberPickup : config->GreenGroundNumberPickup;
        case ePickupNumbersOperations::Add:
            // Adding 0 counts as green.
            return value >= 0 ? config->GreenGroundNumberPickup : config->RedGroundNumberPickup;
    }
    return nullptr;
}

void PickupNumberColorUpdater::UpdateMaterial() {
    const auto* pickup = Find<PickupNumberFacade>();
    auto* renderer = Self().FindInChildren<Engine::MeshRenderer>();
    if (!pickup || !renderer) return;
    // A null material leaves the renderer's present one in place, so a missing config does not
    // blank the pickup.
    if (auto material = GetMaterial(pickup->Operation(), pickup->Value())) renderer->SetSharedMaterial(material);
}

}  // namespace CodeBase
