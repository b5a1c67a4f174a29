/*
 * Compares balance and price every frame, so a change in either reaches the button; a balance
 * equal to the price is enough.
 */
#include "ui/widgets/UIButtonInteractivityUpdater.h"

#include "core/save/PersistentProgressService.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

void UIButtonInteractivityUpdater::WhenCreated() {
    // The `Ref` needs a Component, so the interface is cast across here and back in `EveryFrame`.
    _goldInfoHolder = dynamic_cast<Component*>(&GetInParent<IUIButtonGoldInfoHolder>());
    _button = Get<AdvancedButton>();
}

void UIButtonInteractivityUpdater::EveryFrame() {
    const int price = dynamic_cast<const IUIButtonGoldInfoHolder&>(*_goldInfoHolder).GoldPrice();
    _button->interactable(_persistentProgressService->PlayerProgress().Gold.Value() >= price);
}

}  // namespace CodeBase
