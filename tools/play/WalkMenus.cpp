/*
 * Taps menus away one button at a time, spreading each tap over two calls of Clear: one feeds the
 * pointer's press, the next its release. Target picks the button afresh from the game's state, and
 * Clear looks it up and presses its centre. The press and the waiting time are kept between calls,
 * so one object has to serve the whole walk.
 */
#include "WalkMenus.h"

#include "Taps.h"
#include "core/UIWindows.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "ui/IUIMediator.h"
#include "ui/windows/UIWindow.h"

namespace Play {

namespace {

/// Seconds that what stands in the way is given to become tappable.
constexpr float TappableWait = 2;

}  // namespace

bool WalkMenus::Clear() {
    Engine::Pointers& pointers = _world.Services().Resolve<Engine::Pointers>();
    // The release goes to the stored spot before any new target is sought, so a press is let go
    // even if its button has moved or gone.
    if (_pressedAt) {
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = *_pressedAt});
        _pressedAt.reset();
        return true;
    }
    const std::string target = Target();
    // Only a change of target restarts the wait; a tap that leaves the same target in place does
    // not.
    if (target != _waitingFor) {
        _waitingFor = target;
        _waited = 0;
    }
    // What never becomes tappable is left for the walk's own time limit to tell.
    if (target.empty() || _waited >= TappableWait) return false;
    std::string covering;
    const Engine::CanvasRect* rect = FindTappable(_world, target, covering);
    if (!rect) {
        // Unscaled time runs on while the game's time is stopped. At 0.5 s a frame, four calls
        // return true and the fifth gives up.
        _waited += _world.FrameClock().UnscaledDelta();
        return true;
    }
    _pressedAt = rect->ScreenRect().Center();
    pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = *_pressedAt});
    return true;
}

std::string WalkMenus::Target() const {
    Engine::Container& services = _world.AllScenes().ProjectServices();
    if (!services.Resolve<CodeBase::IGameStateMachine>().IsActiveExactly<CodeBase::WaitingToPlayState>()) return {};
    const Engine::Ref<CodeBase::UIWindow> offer =
        services.Resolve<CodeBase::IUIMediator>().GetWindow(CodeBase::eUIWindows::RVPlusLength);
    if (offer && offer->IsOpen()) {
        std::string covering;
        // Close is also the answer while neither button can be tapped, so the wait is then for
        // Close.
        return FindTappable(_world, "Free", covering) ? "Free" : "Close";
    }
    const CodeBase::PlayerRuntimeProgress& runtime =
        services.Resolve<CodeBase::IRuntimeProgressService>().PlayerProgress();
    if (runtime.IsLengthUpgradeTutorialActive.Value()) return "LengthUpgrade";
    const int level =
        services.Resolve<CodeBase::IPersistentProgressService>().PlayerProgress().CurrentLevelNumber.Value();
    const auto plusLength = services.Resolve<CodeBase::IConfigsService>().GetConfig<CodeBase::RVPlusLengthConfig>();
    if (plusLength && level == plusLength->FirstTimeLevel() && !runtime.IsRVPlusLengthActive.Value()) {
        return "PlusLength";
    }
    return {};
}

}  // namespace Play
