#include "Ads.h"
#include "Commands.h"
#include "Driver.h"
#include "Taps.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/base/Error.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace Play {

namespace {

constexpr double Limit = 60;  ///< Seconds of game time.

/// The buttons that move a level's end on, in the order they are tried. A claim or a get is taken only when it
/// is free: the driver never watches a video. The rating window is closed unanswered.
constexpr std::string_view Buttons[] = {"Claim", "NoThanks", "Continue", "Get", "Skip", "Close"};

bool IsFreeToPress(const Engine::CanvasRect& rect) {
    const auto* button = rect.Self().Find<CodeBase::AdvancedButton>();
    if (!button || !button->interactable()) return false;
    const auto* video = dynamic_cast<const CodeBase::AdvancedButtonRV*>(button);
    return !video || video->IsRVMuted();
}

/// Taps the first button that can move the level on; false when there is none yet.
bool TapNext(Driver& driver) {
    for (const std::string_view name : Buttons) {
        std::string covering;
        const Engine::CanvasRect* rect = FindTappable(driver.Game().GameWorld(), std::string(name), covering);
        if (rect && IsFreeToPress(*rect)) {
            TapMiddle(driver, *rect);
            return true;
        }
    }
    return false;
}

bool CanBePlayed(const CodeBase::IGameStateMachine& machine) {
    return machine.IsActiveExactly<CodeBase::WaitingToPlayState>() || machine.IsActiveExactly<CodeBase::PlayingState>();
}

void Advance(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(0, 0);
    auto& machine = driver.Game().GameWorld().AllScenes().ProjectServices().Resolve<CodeBase::IGameStateMachine>();
    const double frame = 1.0 / driver.Game().Settings().FramesPerSecond;
    bool hasReset = false;
    for (double waited = 0; waited < Limit;) {
        if (CloseAnyAd(driver.Game().GameWorld())) {
            driver.Wait(frame);
            waited += frame;
            continue;
        }
        hasReset = hasReset || machine.IsActiveExactly<CodeBase::ResetState>();
        if (hasReset && CanBePlayed(machine)) return;
        if (!hasReset && TapNext(driver)) {
            waited += 2 * frame;
            continue;
        }
        driver.Wait(frame);
        waited += frame;
    }
    throw Engine::Error("the level did not move on within {} s (state is {})", Limit, machine.ActiveStateName());
}

const Registration registration{
    {"advance", "advance (takes the free claim or no thanks, closing any ad, until the next level can be played)",
     &Advance}};

}  // namespace

}  // namespace Play
