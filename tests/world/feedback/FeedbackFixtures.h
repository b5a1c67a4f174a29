#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/configs/IConfigsService.h"
#include "core/save/PersistentProgressService.h"

namespace Testing {

/// Records held in memory, in place of those loaded from the game's content.
class FakeConfigs final : public CodeBase::IConfigsService {
public:
    explicit FakeConfigs(std::vector<std::shared_ptr<CodeBase::Config>> configs) : _configs(std::move(configs)) {}

protected:
    const std::vector<std::shared_ptr<CodeBase::Config>>& AllConfigs() const override { return _configs; }

private:
    std::vector<std::shared_ptr<CodeBase::Config>> _configs;
};

/// A new player's records, never written anywhere.
class FakeProgress final : public CodeBase::IPersistentProgressService {
public:
    CodeBase::PlayerProgress& PlayerProgress() override { return _playerProgress; }
    // The record passed in is dropped and the present one stays, so a reference taken from
    // `PlayerProgress()` remains valid and tests change values through it.
    void SetPlayerProgress(std::unique_ptr<CodeBase::PlayerProgress>) override {}
    CodeBase::AnalyticsData& Analytics() override { return _analytics; }
    void SetAnalytics(std::unique_ptr<CodeBase::AnalyticsData>) override {}
    // Reports records from the start, since both exist as soon as the object does.
    bool HasRecords() const override { return true; }
    void SavePlayerProgress() override {}
    void SaveAnalytics() override {}

private:
    CodeBase::PlayerProgress _playerProgress;
    CodeBase::AnalyticsData _analytics;
};

}  // namespace Testing
