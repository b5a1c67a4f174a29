#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/configs/IConfigsService.h"
#include "sdk/services/IAnalytics.h"
#include "sdk/services/IRemoteConfigBackend.h"

namespace Testing {

/// Hands out the records it holds.
class FakeSdkConfigs final : public CodeBase::IConfigsService {
public:
    std::vector<std::shared_ptr<CodeBase::Config>> Records;

protected:
    const std::vector<std::shared_ptr<CodeBase::Config>>& AllConfigs() const override { return Records; }
};

/// Keeps the names of the analytics events it is given.
class FakeAnalytics final : public Halvoro::IAnalytics {
public:
    void LogEvent(const std::string& name, const std::vector<Halvoro::EventParameter>&) override {
        Names.push_back(name);
    }
    std::vector<std::string> Names;
};

/// Keeps the attribution events it is given; an organic install once `IsAttributed`.
class FakeAttribution final : public Halvoro::IAttribution {
public:
    void TrackEvent(const Halvoro::AttributionEvent& event) override { Events.push_back(event); }
    void TrackAdRevenue(const Halvoro::AdRevenue&) override {}
    std::optional<Attribution> CurrentAttribution() const override {
        return IsAttributed ? std::optional<Attribution>(Attribution{}) : std::nullopt;
    }

    /// The parameters of the last event by key.
    std::map<std::string, std::string> Last() const {
        return {Events.back().CallbackParameters.begin(), Events.back().CallbackParameters.end()};
    }

    std::vector<Halvoro::AttributionEvent> Events;
    bool IsAttributed = false;
};

/// Keeps its events as "status name" and "design name".
class FakeProgression final : public Halvoro::IProgressionAnalytics {
public:
    void Initialize() override {}
    void AddProgressionEvent(Halvoro::eProgressionStatus status, const std::string& name, std::optional<int>) override {
        Events.push_back(std::to_string(static_cast<int>(status)) + " " + name);
    }
    void AddDesignEvent(const std::string& name) override { Events.push_back("design " + name); }

    std::vector<std::string> Events;
};

/// A messaging service that can be made to hand over a token.
class FakeMessaging final : public Halvoro::IMessaging {
public:
    void SubscribeTopic(const std::string& topic) override { Topics.push_back(topic); }
    std::vector<std::string> Topics;
};

}  // namespace Testing
