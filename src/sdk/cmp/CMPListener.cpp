#include "sdk/cmp/CMPListener.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Object.h"
#include "sdk/HalvoSDK.h"
#include "sdk/HalvoSDKSettings.h"
#include "sdk/cmp/CMP.h"

namespace Halvoro {

void CMPListener::WhenStarted() {
    if (HalvoSDKSettings::Load()->adjustConsentToken.empty()) {
        DestroyComponent();
        return;
    }
    Self().KeepAcrossLoads();
    CMP::eventHandler.Add(this, &CMPListener::OnConsentEvent);
}

void CMPListener::WhenDestroyed() { CMP::eventHandler.Remove(this, &CMPListener::OnConsentEvent); }

void CMPListener::OnConsentEvent(int, const TCData&, bool) { ReportLater(); }

Engine::Task<> CMPListener::ReportLater() {
    co_await Engine::Seconds(ReportDelay);
    // The record as it is then: a settings screen opened in between leaves nothing to report.
    if (CMP::TCData.eventStatus == Engine::NameOf(EventStatus::useractioncomplete)) {
        HalvoSDK::SendConsentEventToAdjust(CMP::TCData.tcString);
    }
}

}  // namespace Halvoro
