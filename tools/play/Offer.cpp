#include "Offer.h"

#include "Driver.h"
#include "Taps.h"
#include "core/UIWindows.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "ui/IUIMediator.h"

namespace Play {

namespace {

/// Seconds beyond its own delay that the longer stilts' offer is given to open.
constexpr double OfferWait = 1;
/// Seconds for a window to swell open, and some more.
constexpr double SwellTime = 0.3;
/// Seconds that the offer's buttons are given to become pressable, and the window to close.
constexpr double AnswerWait = 2;

}  // namespace

void AnswerOffer(Driver& driver) {
    Engine::World& world = driver.Game().GameWorld();
    Engine::Container& services = world.AllScenes().ProjectServices();
    if (!services.Resolve<CodeBase::IGameStateMachine>().IsActiveExactly<CodeBase::WaitingToPlayState>()) return;
    auto& ui = services.Resolve<CodeBase::IUIMediator>();
    const auto config = services.Resolve<CodeBase::IConfigsService>().GetConfig<CodeBase::RVPlusLengthConfig>();
    const CodeBase::PlayerRuntimeProgress& runtime =
        services.Resolve<CodeBase::IRuntimeProgressService>().PlayerProgress();
    const int level =
        services.Resolve<CodeBase::IPersistentProgressService>().PlayerProgress().CurrentLevelNumber.Value();
    const auto isOpen = [&ui] { return ui.IsOpen(CodeBase::eUIWindows::RVPlusLength); };
    if (!isOpen()) {
        if (!config || runtime.IsRVPlusLengthActive.Value() || runtime.RVPlusLengthLastPopupLevel.Value() == level ||
            !config->IsPopupWindowNeedToBeShown(level)) {
            return;
        }
        if (!driver.WaitUntil(isOpen, config->OpenPopupWindowDelay + OfferWait)) return;
    }
    // A tap while it swells open would miss the button that moves under it.
    driver.Wait(SwellTime);
    std::string covering;
    const Engine::CanvasRect* rect = nullptr;
    const auto answer = [&] {
        return (rect = FindTappable(world, "RVPlusLength/Content/Free", covering)) ||
               (rect = FindTappable(world, "RVPlusLength/Content/Panel/Close", covering));
    };
    if (!driver.WaitUntil(answer, AnswerWait)) return;
    TapMiddle(driver, *rect);
    driver.WaitUntil([&isOpen] { return !isOpen(); }, AnswerWait);
}

}  // namespace Play
