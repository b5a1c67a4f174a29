#pragma once

#include "common/Basics.h"
#include "sdk/cmp/TCData.h"

namespace CodeBase {

class AdvancedButton;
class IConfigsService;
class IPersistentProgressService;

/// The settings window's privacy button, shown only where consent is asked: opens the consent settings screen and
/// mutes the game's sounds and holds the interstitial timer until the screen reports back. The mute is never saved,
/// and it ends when the button goes away too.
class ConsentButtonFacade final : public Component {
public:
    static void Describe(Fields<ConsentButtonFacade>& fields) { fields("_button", &ConsentButtonFacade::_button); }

    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService);

    bool IsMuting() const { return _isMuting; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnClick();
    void OnConsentEvent(int version, const Halvoro::TCData& record, bool success);
    /// Gives back the sound switch and the timer.
    void EndMute();

    IPersistentProgressService* _persistentProgressService = nullptr;
    bool _showGDPROptionInSettings = true;
    Ref<AdvancedButton> _button;
    bool _soundToggleCache = true;
    bool _isMuting = false;
};

}  // namespace CodeBase
