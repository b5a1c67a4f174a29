#include "engine/scene/HookLists.h"

#include <utility>

#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Set in `_listedHooks` while a component waits for `WhenStarted`.
constexpr std::uint8_t StartListed = 0x80;

bool IsRunning(const Component& component) { return World::Current().IsRunning(component); }

}  // namespace

void HookLists::Enlist(Component& component) {
    if (!component._isStarted && !(component._listedHooks & StartListed)) {
        component._listedHooks |= StartListed;
        _pendingStarts.emplace_back(&component);
    }
    Join(component);
}

void HookLists::RunPendingStarts() {
    // Those enabled by a `WhenStarted` start on the next frame, as they would have had they been enabled later.
    const std::vector<Ref<Component>> pending = std::exchange(_pendingStarts, {});
    for (const Ref<Component>& reference : pending) {
        Component* component = reference.Get();
        if (!component) continue;
        if (component->_isLive && !IsRunning(*component)) {
            _pendingStarts.push_back(reference);
            continue;
        }
        component->_listedHooks &= ~StartListed;
        // A component disabled before its start is listed again once it is enabled.
        if (!component->_isLive || component->_isStarted) continue;
        component->_isStarted = true;
        Guarded(component, [component] { component->WhenStarted(); });
    }
}

void HookLists::Join(Component& component) {
    for (List* list : {&_physicsStep, &_frame, &_afterFrame}) {
        if ((component._listedHooks | component._unusedHooks) & list->Bit) continue;
        component._listedHooks |= list->Bit;
        list->Components.emplace_back(&component);
    }
}

void HookLists::Run(List& list) {
    bool hasGaps = false;
    // By index: a hook may enable components, which join at the end and wait for their start.
    for (std::size_t i = 0; i < list.Components.size(); ++i) {
        Component* component = list.Components[i].Get();
        if (!component || component->_unusedHooks & list.Bit) {
            hasGaps = true;
            continue;
        }
        if (!component->_isLive || !component->_isStarted || !IsRunning(*component)) continue;
        Guarded(component, [component, &list] { (component->*list.Hook)(); });
    }
    if (!hasGaps) return;
    std::erase_if(list.Components, [&list](const Ref<Component>& reference) {
        Component* component = reference.Get();
        if (component && !(component->_unusedHooks & list.Bit)) return false;
        if (component) component->_listedHooks &= ~list.Bit;
        return true;
    });
}

}  // namespace Engine
