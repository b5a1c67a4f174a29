#pragma once

#include <memory>
#include "common/Basics.h"

namespace CodeBase {

class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class IUIMediator;
class RVPlusLengthConfig;

/// On the waiting screen: a moment after it starts, offers the longer stilts in their own window on the levels that
/// call for it, once a level, unless the shop is open or the bonus is already taken.
class PlusLengthWindowActivator final : public Component {
public:
    static void Describe(Fields<PlusLengthWindowActivator>&) {}

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                   IUIMediator& uiMediator, IRuntimeProgressService& runtimeProgress);

private:
    void WhenStarted() override { static_cast<void>(OpenLater()); }

    Task<> OpenLater();
    bool ShouldOpen();

    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<RVPlusLengthConfig> _config;
    IUIMediator* _uiMediator = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

}  // namespace CodeBase
