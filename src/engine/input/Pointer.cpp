/*
 * Updates the position and press count before raising OnEvent, so that handlers read the new
 * state.
 */
#include "engine/input/Pointer.h"

namespace Engine {

void Pointers::Feed(const PointerEvent& event) {
    _position = event.Position;
    if (event.Phase == PointerPhase::Down) ++_pressedCount;
    if ((event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel) && _pressedCount > 0) --_pressedCount;
    OnEvent(event);
}

}  // namespace Engine
