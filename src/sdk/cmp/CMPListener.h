#pragma once

#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "sdk/cmp/TCData.h"

namespace Halvoro {

/// Tells the attribution service the consent string some time after each completed dialogue. Gone at once when
/// the settings have no consent token.
class CMPListener final : public Engine::Component {
public:
    /// Seconds of game time between an event and the report.
    static constexpr float ReportDelay = 6;

    static void Describe(Engine::Fields<CMPListener>&) {}

    /// Does nothing: no address reaches the game.
    void OnUserEmailReceived(const std::string&) {}

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnConsentEvent(int version, const TCData& record, bool success);
    Engine::Task<> ReportLater();
};

}  // namespace Halvoro
