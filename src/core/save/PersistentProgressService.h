#pragma once

#include <memory>

#include "core/progress/PlayerProgress.h"
#include "core/save/ISaveLoadService.h"

namespace CodeBase {

/// Holds the two saved records for the whole run and saves each under its own key when asked.
class IPersistentProgressService {
public:
    virtual ~IPersistentProgressService() = default;

    /// Both throw an `Engine::Error` until the record has been set.
    virtual CodeBase::PlayerProgress& PlayerProgress() = 0;
    virtual void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress> progress) = 0;
    virtual AnalyticsData& Analytics() = 0;
    virtual void SetAnalytics(std::unique_ptr<AnalyticsData> analytics) = 0;
    virtual bool HasRecords() const = 0;

    virtual void SavePlayerProgress() = 0;
    virtual void SaveAnalytics() = 0;
};

class PersistentProgressService final : public IPersistentProgressService {
public:
    explicit PersistentProgressService(ISaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {}

    CodeBase::PlayerProgress& PlayerProgress() override;
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress> progress) override {
        _playerProgress = std::move(progress);
    }
    AnalyticsData& Analytics() override;
    void SetAnalytics(std::unique_ptr<AnalyticsData> analytics) override { _analytics = std::move(analytics); }
    bool HasRecords() const override { return _playerProgress && _analytics; }

    void SavePlayerProgress() override;
    void SaveAnalytics() override;

private:
    ISaveLoadService& _saveLoadService;
    std::unique_ptr<CodeBase::PlayerProgress> _playerProgress;
    std::unique_ptr<AnalyticsData> _analytics;
};

}  // namespace CodeBase
