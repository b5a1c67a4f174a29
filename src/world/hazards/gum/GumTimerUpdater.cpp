/*
 * Counts the configured cooldown down in a coroutine that rewrites the text and moves the label
 * once a frame, with scale tweens to open and close it. RunTimer is the way in: it replaces a
 * running countdown, and Countdown itself calls Show first and Hide last.
 */
#include "world/hazards/gum/GumTimerUpdater.h"

#include <algorithm>

#include "common/math/MathExtensions.h"
#include "core/configs/GumConfig.h"
#include "core/configs/IConfigsService.h"
#include "engine/base/Format.h"
#include "engine/canvas/WorldText.h"
#include "engine/spline/Spline.h"

namespace CodeBase {
namespace {

constexpr float ShowTime = 0.25f;  ///< Seconds.
constexpr float HideTime = 0.15f;
/// Of the difference a second, by which the height follows the strand.
constexpr float FollowRate = 15;

}  // namespace

void GumTimerUpdater::Construct(IConfigsService& configsService) { _gumConfig = configsService.GetConfig<GumConfig>(); }

void GumTimerUpdater::WhenCreated() { _text = &GetInChildren<Engine::WorldText>(); }

const std::string& GumTimerUpdater::Text() const { return _text->Text(); }

void GumTimerUpdater::RunTimer() {
    // Stopped first, so that a restart does not leave two loops writing the same text.
    _countdown.Stop();
    if (_gumConfig) _countdown = Countdown();
}

void GumTimerUpdater::Show() {
    // Show and Hide both drive the scale, so the earlier tween has to go before a new one starts.
    Tweens().Kill();
    Self().SetLocalScale(Vec3(0));
    Tweens().Scale(Self(), 1, ShowTime).SetEase(Engine::Ease::OutBack).SetId(*this);
}

void GumTimerUpdater::Hide() {
    Tweens().Kill();
    Tweens().Scale(Self(), 0, HideTime).SetId(*this);
}

Task<> GumTimerUpdater::Countdown() {
    Show();
    float remaining = _gumConfig->DestroyCooldown;
    while (remaining > 0) {
        // Taken off before the text is written: 3 s with frames of 0.1 s shows 2.9 first.
        remaining -= Time().Delta();
        // The last frame overshoots zero; the player sees it reach zero, never a time below it.
        _text->SetText(Engine::Format("{0:F1}s", std::max(remaining, 0.0f)));
        UpdatePosition();
        co_await Engine::NextFrame();
    }
    Hide();
}

void GumTimerUpdater::UpdatePosition() {
    if (!_gumSpline) return;
    const Vec3 end = _gumSpline->Evaluate(1);
    const Vec3 current = Self().Position();
    // Only the height is eased, by a quarter of the gap in a frame of 1/60 s; x and z are taken
    // over at once.
    const float y = current.y + (end.y + _offset.y - current.y) * MathExtensions::Clamp01(Time().Delta() * FollowRate);
    Self().SetPosition(Vec3(end.x + _offset.x, y, end.z + _offset.z));
}

}  // namespace CodeBase
