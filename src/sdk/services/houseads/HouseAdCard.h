#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasRect;
class Image;
class Label;
class Object;
}  // namespace Engine

namespace Halvoro {

/// What one house card says and shows.
struct HouseCardContent {
    static void Describe(Engine::Fields<HouseCardContent>& fields);

    std::string Kicker;  ///< The small line above the headline.
    std::string Headline;
    std::string Body;
    Engine::AssetRef<Engine::Texture> Picture;
    Engine::Color Backdrop = Engine::Color::White();  ///< Behind the picture.
};

/// A full-screen house ad: its content, its countdown and its close button. It runs on unscaled time, since the
/// game beneath it is suspended. A rewarded card earns its reward once the countdown has run out; an interstitial
/// shows its close button only then.
class HouseAdCard final : public Engine::Component {
public:
    enum class Kind { Interstitial, Rewarded };

    static constexpr float RewardedSeconds = 3;
    static constexpr float InterstitialSeconds = 2;  ///< Before it can be closed.

    static void Describe(Engine::Fields<HouseAdCard>& fields);

    /// Before its first frame; `onClosed` hears whether the reward was earned.
    void SetUp(Kind kind, int turn, std::function<void(bool isRewardEarned)> onClosed);
    /// As its close button does; a second call does nothing.
    void Close();

    Kind CardKind() const { return _kind; }
    bool IsRewardEarned() const { return _kind == Kind::Rewarded && _elapsed >= RewardedSeconds; }
    bool CanBeClosed() const { return _kind == Kind::Rewarded || _elapsed >= InterstitialSeconds; }
    int ContentCount() const { return static_cast<int>(_contents.size()); }

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void Refresh();

    std::vector<HouseCardContent> _contents;
    Engine::Ref<Engine::Label> _kicker;
    Engine::Ref<Engine::Label> _headline;
    Engine::Ref<Engine::Label> _body;
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Engine::Image> _pictureBackdrop;
    Engine::Ref<Engine::Label> _status;
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Object> _closeButton;
    Engine::Ref<Engine::Object> _countdown;
    Engine::Ref<Engine::Label> _countdownLabel;
    Engine::Ref<Engine::Object> _earnedMark;

    Kind _kind = Kind::Interstitial;
    int _turn = 0;
    float _elapsed = 0;  ///< Unscaled seconds on screen.
    bool _isClosed = false;
    std::function<void(bool)> _onClosed;
};

/// Closes the card that it is on.
class HouseAdCloseButton final : public Engine::Component, public Engine::IPointerClickHandler {
private:
    void OnPointerClick(const Engine::CanvasPointer&) override;
};

/// Lays the banner out in screen pixels, as a network's banner is: a strip as tall as the banner along the bottom,
/// and on it a card as wide as the screen, up to a leaderboard's width.
class HouseBannerStrip final : public Engine::Component {
public:
    static constexpr float MostWidthPoints = 728;

    static void Describe(Engine::Fields<HouseBannerStrip>& fields);

    /// Screen pixels; set by the mediation.
    float HeightPixels = 50;
    float Density = 1;  ///< Pixels to a point.
    Engine::Color Background = Engine::Color::Black();

private:
    void EveryFrame() override;

    Engine::Ref<Engine::CanvasRect> _card;
};

}  // namespace Halvoro
