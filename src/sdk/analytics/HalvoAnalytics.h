#pragma once

#include <memory>

#include "core/analytics/IAnalyticsService.h"

namespace CodeBase {
class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
}  // namespace CodeBase

namespace Halvoro {

/// The game's analytics: its progression events become the SDK's level events, its custom events the store's
/// time or design events, as the game's `AnalyticsConfig` says. Main thread only.
class HalvoAnalytics final : public CodeBase::IAnalyticsService {
public:
    HalvoAnalytics(CodeBase::IConfigsService& configsService, CodeBase::IRuntimeProgressService&,
                   CodeBase::IPersistentProgressService&);

    void SendProgressionEvent(CodeBase::eAnalyticsProgressionEvent id, int levelNumber, int coinsAmount) override;
    void SendCustomEvent(CodeBase::eAnalyticsCustomEvent id) override;

private:
    std::shared_ptr<const CodeBase::GeneralConfig> _generalConfig;
    std::shared_ptr<const CodeBase::AnalyticsConfig> _analyticsConfig;
};

/// The same service sending everything to the progression analytics alone. Nothing binds it.
class GAAnalytics final : public CodeBase::IAnalyticsService {
public:
    explicit GAAnalytics(CodeBase::IConfigsService& configsService);

    void SendProgressionEvent(CodeBase::eAnalyticsProgressionEvent id, int levelNumber, int coinsAmount) override;
    void SendCustomEvent(CodeBase::eAnalyticsCustomEvent id) override;
    void SendLevelStarted();
    void SendLevelStarted(int levelNumber);
    void SendLevelFinished(float score);
    void SendLevelFinished(bool isCompleted, float score, int levelNumber);
    void SendStoreOpen();
    void SendStoreClosed();

private:
    bool IsDebug() const;

    std::shared_ptr<const CodeBase::GeneralConfig> _generalConfig;
    std::shared_ptr<const CodeBase::AnalyticsConfig> _analyticsConfig;
};

}  // namespace Halvoro
