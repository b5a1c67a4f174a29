/*
 * Runs the house ad card and sizes the banner strip. A card receives its kind, turn and callback
 * through SetUp, picks its content in WhenCreated, then adds up time each frame and redraws from
 * it. The close button and HouseAds both end in Close, which reports once whether the reward was
 * earned. The strip keeps no time; it compares its layout with the screen each frame.
 */
#include "sdk/services/houseads/HouseAdCard.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Halvoro {

void HouseCardContent::Describe(Engine::Fields<HouseCardContent>& fields) {
    fields("Kicker", &HouseCardContent::Kicker)("Headline", &HouseCardContent::Headline)(
        "Body", &HouseCardContent::Body)("Picture", &HouseCardContent::Picture)("Backdrop",
                                                                                &HouseCardContent::Backdrop);
}

void HouseAdCard::Describe(Engine::Fields<HouseAdCard>& fields) {
    fields("_contents", &HouseAdCard::_contents)("_kicker", &HouseAdCard::_kicker)(
        "_headline", &HouseAdCard::_headline)("_body", &HouseAdCard::_body)("_picture", &HouseAdCard::_picture)(
        "_pictureBackdrop", &HouseAdCard::_pictureBackdrop)("_status", &HouseAdCard::_status)(
        "_progress", &HouseAdCard::_progress)("_closeButton", &HouseAdCard::_closeButton)(
        "_countdown", &HouseAdCard::_countdown)("_countdownLabel", &HouseAdCard::_countdownLabel)(
        "_earnedMark", &HouseAdCard::_earnedMark);
}

// Only stores the values. It has to run before WhenCreated, which reads the turn to choose the
// content.
void HouseAdCard::SetUp(Kind kind, int turn, std::function<void(bool)> onClosed) {
    _kind = kind;
    _turn = turn;
    _onClosed = std::move(onClosed);
}

void HouseAdCard::WhenCreated() {
    if (!_contents.empty()) {
        // Wraps around the list: with 3 contents, turn 4 shows index 1. The check for an empty
        // list also keeps this from dividing by zero.
        const HouseCardContent& content = _contents[static_cast<std::size_t>(_turn) % _contents.size()];
        _kicker->SetText(content.Kicker);
        _headline->SetText(content.Headline);
        _body->SetText(content.Body);
        if (content.Picture) _picture->SetSprite(content.Picture.Load());
        _pictureBackdrop->SetTint(content.Backdrop);
    }
    Refresh();
}

void HouseAdCard::EveryFrame() {
    _elapsed += Engine::World::Current().FrameClock().UnscaledDelta();
    Refresh();
}

void HouseAdCard::Refresh() {
    const float length = _kind == Kind::Rewarded ? RewardedSeconds : InterstitialSeconds;
    const float left = std::max(0.0f, length - _elapsed);
    // Rounds up, so 2.5 s left reads as 3 and the count changes on whole seconds.
    const int seconds = static_cast<int>(std::ceil(left));
    _progress->FillAmount = std::min(1.0f, _elapsed / length);
    _closeButton->SetActive(CanBeClosed());
    // A rewarded card can be closed from the start, so this stays hidden for it and the status
    // line carries the seconds.
    _countdown->SetActive(!CanBeClosed());
    _countdownLabel->SetText(fmt::format("{}", std::max(1, seconds)));
    _earnedMark->SetActive(IsRewardEarned());
    if (_kind == Kind::Rewarded) {
        _status->SetText(IsRewardEarned() ? "Reward earned! Close to collect it."
                                          : fmt::format("Reward in {} s", std::max(1, seconds)));
    } else {
        _status->SetText(left > 0 ? fmt::format("You can close this in {} s", std::max(1, seconds))
                                  : "Thanks for watching!");
    }
}

void HouseAdCard::Close() {
    if (_isClosed) return;
    // Set before the callback, which destroys this card's object in HouseAds::Closed; a Close made
    // from inside it returns at once.
    _isClosed = true;
    if (_onClosed) std::exchange(_onClosed, {})(IsRewardEarned());
}

void HouseAdCloseButton::OnPointerClick(const Engine::CanvasPointer&) { GetInParent<HouseAdCard>().Close(); }

void HouseBannerStrip::Describe(Engine::Fields<HouseBannerStrip>& fields) { fields("_card", &HouseBannerStrip::_card); }

void HouseBannerStrip::EveryFrame() {
    // A canvas as large as the safe area in pixels draws one unit to a pixel.
    const Engine::Screen& screen = Engine::World::Current().Services().Resolve<Engine::Screen>();
    const Engine::Vec2 safe = screen.SafeArea().Size();
    auto& canvas = GetInParent<Engine::Canvas>();
    if (canvas.ReferenceSize != safe) canvas.ReferenceSize = safe;
    auto& rect = Get<Engine::CanvasRect>();
    if (rect.SizeDelta().y != HeightPixels) rect.SetSizeDelta({rect.SizeDelta().x, HeightPixels});
    // Leaves 6 points free on each side if centred: a safe width of 1080 at density 3 gives 1044
    // pixels, while 800 at density 1 is held to 728.
    const float width = std::min(safe.x - 12 * Density, MostWidthPoints * Density);
    if (_card && _card->SizeDelta().x != width) _card->SetSizeDelta({width, _card->SizeDelta().y});
    if (auto* image = Find<Engine::Image>()) image->SetTint(Background);
}

}  // namespace Halvoro
