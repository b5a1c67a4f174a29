#include "Commands.h"
#include "Driver.h"
#include "Offer.h"
#include "Taps.h"
#include "core/UIWindows.h"
#include "engine/base/Error.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "menus/missions/MissionView.h"
#include "ui/IUIMediator.h"
#include "ui/windows/UIWindow.h"

namespace Play {

namespace {

constexpr double OpenLimit = 5;      ///< Seconds of game time for the window to open or close.
constexpr double SettleTime = 1;     ///< For the cards to pop in.
constexpr double ReplaceTime = 2.5;  ///< For a claim's pay to fly and the next card to take its place.
constexpr int MostClaims = 100;

/// The first card of the open missions window that can be claimed, or null.
const Engine::CanvasRect* ClaimableCard(CodeBase::UIWindow& window) {
    for (const CodeBase::MissionViewFacade* view : window.Self().FindAllInChildren<CodeBase::MissionViewFacade>()) {
        const Engine::Object* claim = view->Self().FindObject("ClaimGroup");
        if (!view->IsClaimed() && claim && claim->IsActive()) return view->Self().Find<Engine::CanvasRect>();
    }
    return nullptr;
}

/// Waits for the object to be there to tap, as the curtain or a window may still be fading.
void TapOrFail(Driver& driver, const std::string& name) {
    std::string covering;
    const Engine::CanvasRect* rect = nullptr;
    const auto find = [&] { return (rect = FindTappable(driver.Game().GameWorld(), name, covering)) != nullptr; };
    if (!driver.WaitUntil(find, OpenLimit)) {
        throw Engine::Error("{} is {}", name, covering.empty() ? "not shown" : "covered by " + covering);
    }
    TapMiddle(driver, *rect);
}

/// From the main menu, past the longer stilts' offer: opens the missions, taps every card whose goal is reached and
/// each one that takes the place of a card claimed, until none is left to claim, and closes the window again.
void Claim(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(0, 0);
    auto& ui = driver.Game().GameWorld().AllScenes().ProjectServices().Resolve<CodeBase::IUIMediator>();
    AnswerOffer(driver);
    TapOrFail(driver, "MissionsButton");
    if (!driver.WaitUntil([&ui] { return ui.IsOpen(CodeBase::eUIWindows::Missions); }, OpenLimit)) {
        throw Engine::Error("the missions did not open within {} s", OpenLimit);
    }
    driver.Wait(SettleTime);
    for (int claims = 0;; ++claims) {
        const Engine::Ref<CodeBase::UIWindow> window = ui.GetWindow(CodeBase::eUIWindows::Missions);
        const Engine::CanvasRect* card = window ? ClaimableCard(*window) : nullptr;
        if (!card) break;
        if (claims == MostClaims) throw Engine::Error("the missions still had a claim after {}", MostClaims);
        TapOrFail(driver, card->Self().Name());
        driver.Wait(ReplaceTime);
    }
    TapOrFail(driver, "Missions/Content/Panel/Close");
    if (!driver.WaitUntil([&ui] { return !ui.IsOpen(CodeBase::eUIWindows::Missions); }, OpenLimit)) {
        throw Engine::Error("the missions did not close within {} s", OpenLimit);
    }
}

const Registration registration{
    {"claim", "claim (opens the missions from the main menu, claims every mission that can be, and closes them)",
     &Claim}};

}  // namespace

}  // namespace Play
