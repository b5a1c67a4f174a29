/*
 * Plays the intro as overlapping tasks. Play sets the pace: it starts each Slide and FadeIn
 * without awaiting it, and its own waits decide when the next one begins. The fade's end switches
 * on the eye object, and IntroEyeBlink runs its blinks whenever it is enabled. The object
 * references are tested before use, so the content may leave any of them empty.
 */
#include "sdk/startup/IntroAnimationController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "sdk/HalvoSDKSettings.h"

namespace Halvoro {
namespace {

// Eases 0..1 with no speed at either end: 0, 0.5 and 1 map to themselves, 0.25 to about 0.156.
float Smoothstep(float x) { return x * x * (3 - 2 * x); }

/// Canvas units between the cards of the fan, and where they wait below the screen.
constexpr float CardStep = 40;
constexpr Engine::Vec2 CardStart{0, -2000};
constexpr Engine::Vec2 LogoStart{0, -20};
constexpr float DelayStep = 0.04f;
constexpr float LogoDelay = 0.25f;
constexpr float AfterFadeSeconds = 0.5f;

}  // namespace

void IntroAnimationController::Describe(Engine::Fields<IntroAnimationController>& fields) {
    using I = IntroAnimationController;
    // The quoted keys are separate from the member names, so renaming a member does not rename its
    // key.
    fields("cards", &I::cards)("logo", &I::logo)("studioLogo", &I::studioLogo)(
        "cardMoveDuration", &I::cardMoveDuration)("cardMoveDelay", &I::cardMoveDelay)(
        "logoAppearenceDuration", &I::logoAppearenceDuration)("eyeBlink", &I::eyeBlink);
}

void IntroAnimationController::WhenCreated() {
    Engine::World::Current().Services().Resolve<Engine::Device>().SetTargetFrameRate(TargetFrameRate);
    Play();
}

Engine::Task<> IntroAnimationController::Play() {
    float delay = cardMoveDelay;
    float step = 0;
    // Everything is hidden or moved off the screen before the first await, so that no frame in
    // between shows it in its final place.
    if (logo) {
        logo->Self().SetActive(false);
        logo->SetAnchoredPosition(LogoStart);
    }
    if (studioLogo) studioLogo->Self().SetActive(false);
    for (const Engine::Ref<Engine::CanvasRect>& card : cards) {
        if (card) card->SetAnchoredPosition(CardStart);
    }
    for (const Engine::Ref<Engine::CanvasRect>& card : cards) {
        // Not awaited, so the next card starts while this one still moves. Cards come to rest at y
        // 0, -40, -80 and so on; an empty entry still takes its place and its wait.
        if (card) Slide(*card, {0, -step}, cardMoveDuration);
        step += CardStep;
        // Shortened before the wait, so the default 0.25 gives 0.21 s after the first card, then
        // 0.17 and 0.13. The last card is followed by a wait too: with three cards the logo starts
        // after 0.51 + 0.25 = 0.76 s.
        delay -= DelayStep;
        co_await Engine::Seconds(delay);
    }
    co_await Engine::Seconds(LogoDelay);
    if (logo) {
        logo->Self().SetActive(true);
        logo->SetAlpha(0);
        // The rise and the fade run side by side over the same duration, so they end together.
        Slide(*logo, {0, 0}, logoAppearenceDuration);
        FadeIn(*logo);
    }
    const auto settings = HalvoSDKSettings::Load();
    if (settings->StudioLogo && studioLogo) {
        // When no sprite loads, the image keeps the sprite and size it has. The size is read first
        // because the sprite is moved away on the next line.
        if (auto sprite = settings->studioLogoSprite.Load()) {
            studioLogo->SetSizeDelta({static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
            studioLogo->SetSprite(std::move(sprite));
        }
        FadeIn(*studioLogo);
    }
}

// `rect` is held by reference across frames, so it must outlive the slide. `duration` must be
// above zero: otherwise the loop is skipped and the rect stays where it was.
Engine::Task<> IntroAnimationController::Slide(Engine::CanvasRect& rect, Engine::Vec2 to, float duration) {
    const Engine::Vec2 start = rect.AnchoredPosition();
    // The wait sits in the loop's increment, so the first step is taken before any wait. The clamp
    // makes the last step land exactly on `to`, even when a long frame overshoots.
    for (float elapsed = 0; elapsed < duration; co_await Engine::NextFrame()) {
        elapsed += Engine::Time().Delta();
        const float t = Smoothstep(std::clamp(elapsed / duration, 0.0f, 1.0f));
        // The easing is applied a second time, which sharpens it: a quarter of the way through the
        // time, 0.25 becomes 0.156 and then about 0.066 of the distance.
        rect.SetAnchoredPosition(Engine::Lerp(start, to, Smoothstep(t)));
    }
}

Engine::Task<> IntroAnimationController::FadeIn(Engine::Image& image) {
    image.Self().SetActive(true);
    for (float elapsed = 0; elapsed < logoAppearenceDuration; co_await Engine::NextFrame()) {
        elapsed += Engine::Time().Delta();
        image.SetAlpha(std::clamp(elapsed / logoAppearenceDuration, 0.0f, 1.0f));
    }
    if (eyeBlink) eyeBlink->SetActive(true);
    co_await Engine::Seconds(AfterFadeSeconds);
}

void IntroEyeBlink::Describe(Engine::Fields<IntroEyeBlink>& fields) {
    fields("_eyelids", &IntroEyeBlink::_eyelids)("_blinkDuration", &IntroEyeBlink::_blinkDuration)(
        "_pause", &IntroEyeBlink::_pause);
}

void IntroEyeBlink::WhenEnabled() { Blink(); }

Engine::Task<> IntroEyeBlink::Blink() {
    for (int blink = 0; blink < 2; ++blink) {
        // Open eyes show no lid at all.
        for (const Engine::Ref<Engine::Object>& eyelid : _eyelids) {
            if (eyelid) eyelid->SetActive(true);
        }
        for (float elapsed = 0; elapsed < _blinkDuration; co_await Engine::NextFrame()) {
            elapsed += Engine::Time().Delta();
            // Shut at the middle of the blink, open at both ends.
            const float shut = 1 - std::abs(2 * std::min(elapsed / _blinkDuration, 1.0f) - 1);
            for (const Engine::Ref<Engine::Object>& eyelid : _eyelids) {
                // The floor keeps the scale off zero, which would leave the lid's transform
                // without an inverse.
                if (eyelid) eyelid->SetLocalScale({1, std::max(shut, 0.001f), 1});
            }
        }
        for (const Engine::Ref<Engine::Object>& eyelid : _eyelids) {
            if (eyelid) eyelid->SetActive(false);
        }
        co_await Engine::Seconds(_pause);
    }
}

}  // namespace Halvoro
