/*
 * Takes a component through its life: created once, then enabled and disabled as its own flag and
 * its object's activity change, and at last shut for good. Whether it is live is worked out in one
 * place from all these flags, and a hook runs only when the answer changes. Destruction is merely
 * queued here, with the scenes.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/routines/Routines.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    if (_isEnabled == isEnabled) return;
    _isEnabled = isEnabled;
    UpdateLiveness();
}

void Component::DestroyComponent() {
    if (_isPendingDestruction) return;
    _isPendingDestruction = true;
    World::Current().AllScenes()._doomedComponents.emplace_back(this);
}

bool Component::IsPendingDestruction() const { return _isPendingDestruction || _object->IsPendingDestruction(); }

void Component::StopAllRoutines() const { World::Current().AllRoutines().StopOwnedBy(*this); }

std::string Component::DebugName() const { return fmt::format("{} ({})", _object->Path(), Tracked::DebugName()); }

void Component::Create() {
    if (_isCreated) return;
    _isCreated = true;
    Guarded(this, [this] { WhenCreated(); });
}

void Component::UpdateLiveness() {
    const bool isLive = _isCreated && !_isShut && _isEnabled && _object->IsActive();
    if (isLive == _isLive) return;
    // Set first, so that a hook which changes the state again is seen by the next call.
    _isLive = isLive;
    if (isLive) {
        World::Current().Hooks().Enlist(*this);
        Guarded(this, [this] { WhenEnabled(); });
    } else {
        Guarded(this, [this] { WhenDisabled(); });
    }
}

// Marked shut before liveness is worked out, which can then only turn it off. A live component so
// gets `WhenDisabled` before `WhenDestroyed`, and nothing can enable it again.
void Component::Shut() {
    if (_isShut) return;
    _isShut = true;
    UpdateLiveness();
    if (_isCreated) Guarded(this, [this] { WhenDestroyed(); });
}

}  // namespace Engine
