#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/ads/IAdsService.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "engine/input/Pointer.h"
#include "support/WorldTest.h"
#include "ui/UIComponents.h"
#include "ui/buttons/AdvancedToggle.h"

namespace Testing {

/// Rewarded videos on demand: a test says when one is available and how the one shown ends.
class FakeAds final : public CodeBase::IAdsService, public Engine::Tracked {
public:
    void SetAvailable(bool isAvailable) {
        IsAvailable = isAvailable;
        OnRVAvailabilityChanged(isAvailable);
    }
    void Succeed() { Shown.back().OnSuccess(); }
    void Finish() { Shown.back().OnFinished(); }
    void Fail() { Shown.back().OnFailed(); }

    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(Callback, Callback, Callback) override {}
    Engine::Task<bool> ShowInterstitialAsync(Callback, Callback, Callback) override { co_return false; }
    bool IsRVAvailable() override {
        ++AvailabilityAsked;
        return IsAvailable;
    }
    void ShowRewardVideo(CodeBase::eRV id, Callback onSuccess, Callback, Callback onFinished,
                         Callback onFailed) override {
        Shown.push_back({id, std::move(onSuccess), std::move(onFinished), std::move(onFailed)});
    }
    bool IsBannerShown() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}

    struct Video {
        CodeBase::eRV Id;
        Callback OnSuccess, OnFinished, OnFailed;
    };
    std::vector<Video> Shown;
    bool IsAvailable = true;
    int AvailabilityAsked = 0;
};

/// Writes down what it is asked to play, as "sound ID" and "vibration ID".
class FakeFeedback final : public CodeBase::ISoundsService,
                           public CodeBase::IVibrationsService,
                           public Engine::Tracked {
public:
    Engine::Task<> Construct(CodeBase::IAssetsProvider&, CodeBase::IPersistentProgressService&,
                             CodeBase::IConfigsService&) override {
        co_return;
    }
    /// As the real service, plays nothing for `None`. A volume other than full is written after the name.
    void PlaySound(CodeBase::eSounds id, float volume) override {
        if (id == CodeBase::eSounds::None) return;
        Played.push_back("sound " + Engine::NameOf(id) + (volume == 1 ? "" : fmt::format(" at {}", volume)));
    }
    void Stop(CodeBase::eSounds, bool) override {}
    Engine::Task<> Prewarm(CodeBase::eSounds) override { co_return; }
    void Trigger(CodeBase::eVibrations id) override { Played.push_back("vibration " + Engine::NameOf(id)); }

    std::vector<std::string> Played;
};

/// A screen of 540 x 960 pixels, a canvas unit to a pixel, with the buttons registered and the ads faked.
class ButtonTest : public WorldTest {
protected:
    ButtonTest() {
        CodeBase::RegisterUIComponents(world.Types());
        world.AllScenes().ProjectServices().BindInstance<CodeBase::IAdsService>(ads);
        world.AllScenes().ProjectServices().BindInstance<CodeBase::ISoundsService>(feedback);
        world.AllScenes().ProjectServices().BindInstance<CodeBase::IVibrationsService>(feedback);
    }

    /// A screen canvas with the given children, written as JSON.
    Engine::Object& SpawnCanvas(const std::string& children) {
        return Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {}}, "children": [)" + children + "]}");
    }

    /// A button of 200 x 80 in the middle of the screen, with its component written as JSON.
    template <class Button = CodeBase::AdvancedButton>
    Button& SpawnButton(const std::string& component = "AdvancedButton", const std::string& fields = "{}") {
        Engine::Object& canvas =
            SpawnCanvas(R"({"name": "Button", "components": {"Image": {"SizeDelta": [200, 80]}, ")" + component +
                        R"(": )" + fields + "}}");
        return canvas.FindObject("Button")->Get<Button>();
    }

    void Touch(Engine::PointerPhase phase, Engine::Vec2 position = Centre) {
        world.Services().Resolve<Engine::Pointers>().Feed({1, phase, position, true});
    }
    void Tap(Engine::Vec2 position = Centre) {
        Touch(Engine::PointerPhase::Down, position);
        Touch(Engine::PointerPhase::Up, position);
    }

    /// Writes down the button's events as "down", "up", "failed", "interactive" and "non-interactive".
    void Record(CodeBase::BaseButton& button) {
        button.OnDown.Add(&owner, [this] { heard.emplace_back("down"); });
        button.OnUp.Add(&owner, [this] { heard.emplace_back("up"); });
        button.OnFailedUp.Add(&owner, [this] { heard.emplace_back("failed"); });
        button.OnInteractive.Add(&owner, [this] { heard.emplace_back("interactive"); });
        button.OnNonInteractive.Add(&owner, [this] { heard.emplace_back("non-interactive"); });
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    static constexpr Engine::Vec2 Centre{270, 480};

    FakeAds ads;
    FakeFeedback feedback;
    Engine::Tracked owner;
    std::vector<std::string> heard;
};

}  // namespace Testing
