#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "sdk/services/IPreBid.h"

namespace Engine {
class World;
}

namespace Halvoro {

/// The local pre-bid: it has no demand of its own, so every request ends in "no bid", on the next frame.
class NoBid final : public IPreBid, public Engine::Tracked {
public:
    explicit NoBid(Engine::World& world);

    void Initialize(const std::string&) override {}
    void SetMediationAsAdNetwork() override {}
    void LoadInterstitial(const std::string&, OnSuccess, OnFailure onFailure) override { Answer(onFailure); }
    void LoadVideo(int, int, const std::string&, OnSuccess, OnFailure onFailure) override { Answer(onFailure); }
    void LoadBanner(int, int, const std::string&, OnSuccess, OnFailure onFailure) override { Answer(onFailure); }

private:
    void Answer(OnFailure onFailure) { _answers.push_back(std::move(onFailure)); }
    void Tick();

    std::vector<OnFailure> _answers;
};

}  // namespace Halvoro
