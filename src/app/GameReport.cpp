#include "app/GameReport.h"

#include "core/save/PersistentProgressService.h"
#include "core/states/IGameStateMachine.h"
#include "engine/platform/Report.h"
#include "engine/scene/World.h"

namespace CodeBase {

void GameReport::Construct(IGameStateMachine& gameStateMachine, IPersistentProgressService& persistentProgressService) {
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
}

}  // namespace CodeBase
