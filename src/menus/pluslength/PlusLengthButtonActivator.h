#pragma once

#include <memory>
#include "common/Basics.h"

namespace CodeBase {

class AdvancedButtonRV;
class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class IUIMediator;
class RVPlusLengthConfig;
class UIWindow;

/// The waiting screen's button for longer stilts: shown from the first offering level until the bonus is taken,
/// free on that level and for a video after it. With `_considerPopup` it waits, on the levels that have the
/// offer's window, until that window has been and gone.
class PlusLengthButtonActivator final : public Component {
public:
    static void Describe(Fields<PlusLengthButtonActivator>& fields) {
        fields("_considerPopup", &PlusLengthButtonActivator::_considerPopup)("_RVIcon",
                                                                             &PlusLengthButtonActivator::_RVIcon);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                   IRuntimeProgressService& runtimeProgress, IUIMediator& uiMediator);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    void UpdateVisibility();
    bool ShouldBeShown();
    void UpdateVideoState();
    void Clicked() { UpdateVisibility(); }
    void BonusChanged(bool) { UpdateVisibility(); }
    void WindowClosed(UIWindow& window);

    bool _considerPopup = false;
    Ref<Object> _RVIcon;
    std::shared_ptr<RVPlusLengthConfig> _config;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    IUIMediator* _uiMediator = nullptr;
    AdvancedButtonRV* _plusLengthButton = nullptr;
};

}  // namespace CodeBase
