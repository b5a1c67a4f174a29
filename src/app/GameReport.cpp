#include "app/GameReport.h"

#include "character/Character.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "character/stilts/StiltsReplacer.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/IGameStateMachine.h"
#include "engine/base/Enum.h"
#include "engine/platform/Report.h"
#include "engine/scene/World.h"

namespace CodeBase {

void GameReport::Construct(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgressService,
                           IRuntimeProgressService& runtimeProgressService, IGameRegistry& gameRegistry) {
    Engine::Report* report = Engine::World::Current().Services().TryResolve<Engine::Report>();
    if (!report) return;
    report->Add(*this, "state", [&gameStateMachine]() -> Engine::ReportValue {
        if (!gameStateMachine.ActiveState()) return {};
        return std::string(gameStateMachine.ActiveStateName());
    });
    const auto balance = [&persistentProgressService](ReactiveInt PlayerProgress::* field) {
        return [&persistentProgressService, field]() -> Engine::ReportValue {
            if (!persistentProgressService.HasRecords()) return {};
            return std::int64_t{(persistentProgressService.PlayerProgress().*field).Value()};
        };
    };
    report->Add(*this, "level", balance(&PlayerProgress::CurrentLevelNumber));
    report->Add(*this, "gems", balance(&PlayerProgress::Gold));
    report->Add(*this, "diamonds", balance(&PlayerProgress::Diamonds));
    report->Add(*this, "gold", balance(&PlayerProgress::GoldNew));
    report->Add(*this, "stars", balance(&PlayerProgress::Stars));
    // Where a sprint starts, and how far it has gone at best, in units along x.
    report->Add(*this, "checkpoint", balance(&PlayerProgress::CurrentCheckpointNumber));
    report->Add(*this, "bestSprint", [&persistentProgressService]() -> Engine::ReportValue {
        if (!persistentProgressService.HasRecords()) return {};
        return double{persistentProgressService.PlayerProgress().BestSprintDistance.Value()};
    });

    // What this run has picked up so far, which a level's end pays out.
    PlayerRuntimeProgress& run = runtimeProgressService.PlayerProgress();
    report->Add(*this, "runGems",
                [&run] { return Engine::ReportValue(std::int64_t{run.GemsCollectedPerRun.Value()}); });
    report->Add(*this, "runDiamonds",
                [&run] { return Engine::ReportValue(std::int64_t{run.DiamondsCollectedPerRun.Value()}); });

    // Null while the level has no player.
    const auto player = [&gameRegistry](auto read) {
        return [&gameRegistry, read]() -> Engine::ReportValue {
            const Engine::Ref<Character> character = gameRegistry.MainCharacter();
            if (!character) return {};
            return read(*character);
        };
    };
    report->Add(*this, "frontFootX", player([](const Character& character) -> Engine::ReportValue {
        return double{character.GetFurthestTarget().Position().x};
    }));
    report->Add(*this, "frontFootY", player([](const Character& character) -> Engine::ReportValue {
        return double{character.GetFurthestTarget().Position().y};
    }));
    const auto parts = [](Stilt* (StiltsInfo::*stilt)() const) {
        return [stilt](const Character& character) -> Engine::ReportValue {
            const Stilt* found = (character.StiltsInfo().*stilt)();
            if (!found) return {};
            return std::int64_t{found->PartsCount()};
        };
    };
    report->Add(*this, "partsLeft", player(parts(&StiltsInfo::StiltL)));
    report->Add(*this, "partsRight", player(parts(&StiltsInfo::StiltR)));
    // Units a second that a foot swings at, from the speed upgrade of the mode the player was made for.
    report->Add(*this, "speed", player([](const Character& character) -> Engine::ReportValue {
        return double{character.SmartMover().GetCurrentSpeed()};
    }));
    report->Add(*this, "dead",
                player([](const Character& character) -> Engine::ReportValue { return character.IsDead(); }));
    // What the player in the level wears: the character template it was made from, which is named after its skin,
    // and the stilts skin last hung on it.
    report->Add(*this, "skin",
                player([](const Character& character) -> Engine::ReportValue { return character.Self().Name(); }));
    report->Add(*this, "stilts", player([](const Character& character) -> Engine::ReportValue {
        const StiltsReplacer* replacer = character.StiltsReplacer();
        if (!replacer || replacer->CurrentStiltsID() == eShopItem::None) return {};
        return Engine::NameOf(replacer->CurrentStiltsID());
    }));
}

}  // namespace CodeBase
