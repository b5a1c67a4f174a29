/*
 * Turns a pickup's operation and value into its sign, colour and label, and removes it together
 * with its group. Creation runs `EditorOnValueChanged`, which rewrites the label and then has the
 * colour updater read the operation and value back from here.
 */
#include "world/pickups/PickupNumberFacade.h"

#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "engine/base/Format.h"
#include "engine/canvas/WorldText.h"
#include "world/pickups/MultiplePickupNumbers.h"
#include "world/pickups/PickupNumberColorUpdater.h"

namespace CodeBase {

bool PickupNumberFacade::IsPositive() const {
    switch (_operation) {
        case ePickupNumbersOperations::Add: return _value >= 0;
        case ePickupNumbersOperations::Multiply: return _value >= 1;
    }
    return false;
}

Color PickupNumberFacade::GetColor() const {
    const auto config = _configsService->GetConfig<PickupsConfig>();
    // Without the config there is no green or red to choose from, so the sign is not consulted.
    if (!config) return Color::White();
    return IsPositive() ? config->GreenColor() : config->RedColor();
}

std::string PickupNumberFacade::GetText() const {
    switch (_operation) {
        // A negative number brings its own minus sign, so only zero and above get a plus: 0 reads
        // "+0".
        case ePickupNumbersOperations::Add: return Engine::Format(_value >= 0 ? "+{0}" : "{0}", _value);
        case ePickupNumbersOperations::Multiply:
            // A factor below 1 is written as a division by its reciprocal: 0.25 reads "/4".
            return _value >= 1 ? Engine::Format("x{0}", _value) : Engine::Format("/{0}", 1 / _value);
    }
    return {};
}

void PickupNumberFacade::Destroy() {
    // The group goes at once, so that another of its pickups touched in this frame is seen as gone.
    if (auto* group = Self().FindInParent<MultiplePickupNumbers>()) group->Self().Destroy();
    Self().Destroy();
}

void PickupNumberFacade::EditorOnValueChanged() {
    if (auto* label = Self().FindInChildren<Engine::WorldText>()) label->SetText(GetText());
    if (auto* colorUpdater = Find<PickupNumberColorUpdater>()) colorUpdater->UpdateMaterial();
}

}  // namespace CodeBase
