/*
 * Plays the fill of the next item's silhouette. StartAnimation launches Animate, which sets the
 * starting picture, waits out the delay and then runs several tweens of equal length side by side.
 * The callback runs from the completion of the reveal tween, and a reached item then goes on to
 * the outline loop. Disabling the component stops the waiting routine as well as the tweens.
 */
#include "menus/nextskin/NextSkinProgressUpdater.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/Mathd.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "core/configs/ShopConfig.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Effects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "menus/nextskin/NextSkinItems.h"

namespace CodeBase {
namespace {

/// Rises from 0 to 1 at the middle and falls back.
float Pulse(float t) { return std::clamp(1 - std::pow(2 * t - 1, 4.0f), 0.0f, 1.0f); }

Color Mix(Color from, Color to, float t) {
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

}  // namespace

void NextSkinProgressUpdater::Construct(IPersistentProgressService& persistentProgress,
                                        IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _shopConfig = configsService.GetConfig<ShopConfig>();
    _config = configsService.GetConfig<NextSkinProgressUpdaterConfig>();
}

void NextSkinProgressUpdater::WhenCreated() { _rectTransform = Get<Engine::CanvasRect>(); }

void NextSkinProgressUpdater::WhenDisabled() {
    // Without this a routine still waiting out FillDelay could start its tweens on a disabled
    // component.
    StopAllRoutines();
    Tweens().Kill();
}

void NextSkinProgressUpdater::StartAnimation(std::function<void()> callback) {
    static_cast<void>(Animate(std::move(callback)));
}

Task<> NextSkinProgressUpdater::Animate(std::function<void()> callback) {
    const NextSkinProgress progress =
        NextSkinProgress::Of(*_shopConfig, _persistentProgress->PlayerProgress().CurrentLevelNumber.Value());
    if (!progress.Next) {
        Self().SetActive(false);
        if (callback) callback();
        co_return;
    }
    // The colour and scale tweens keep this reference; `_config` shares ownership of the object
    // and so keeps it alive with the component.
    const NextSkinProgressUpdaterConfig& config = *_config;
    const std::shared_ptr<const Engine::Texture> icon =
        progress.Next->IconFull ? progress.Next->IconFull.Load() : nullptr;
    // Both layers take the same picture, so that the fill has the silhouette's shape.
    _iconSilhouette->SetSprite(icon);
    _iconFill->SetSprite(icon);
    // Set before the wait, so that the old share and its percentage are on show during FillDelay.
    _fillTransitionEffect->Amount = progress.From01;
    SetPercent(progress.From01);
    const ShopTabConfig* tab = _shopConfig->GetTabConfigByItemID(progress.Next->UID);
    // An item that no tab lists takes the stilts' size.
    _rectTransform->SetSize(tab && tab->UID == eShopTab::Characters ? config.CharacterSkinSize : config.StiltsSkinSize);

    co_await Engine::Seconds(config.FillDelay);

    Tweens().Kill();
    const Engine::Tweener tweens = Tweens();
    const float from = progress.From01;
    const float to = progress.To01;
    const bool isReached = progress.IsReached();
    // Only this tween carries the completion, so the callback runs once per fill.
    tweens.FromTo(from, to, config.FillDuration, [this](float value) { _fillTransitionEffect->Amount = value; })
        .SetEase(config.FillEase)
        .OnComplete([self = Ref<NextSkinProgressUpdater>(this), callback, isReached] {
            // The callback may open a window or change the state, so `self` is tested after it and
            // not before.
            if (callback) callback();
            if (self && isReached) self->StartOutlineLoop();
        });
    // Same range, duration and ease as the reveal, so that the number keeps step with the picture.
    tweens.FromTo(from, to, config.FillDuration, [this](float value) { SetPercent(value); }).SetEase(config.FillEase);
    // Pulse is 0 at both ends, so the tint leaves FillColor and comes back to it.
    tweens.FromTo(0.0f, 1.0f, config.FillDuration, [this, &config](float t) {
        _iconFill->SetTint(Mix(config.FillColor, config.FillColorHighlight, Pulse(t)));
    });
    tweens.FromTo(0.0f, 1.0f, config.FillDuration, [this, &config](float t) {
        _silhouetteOutline->Tint = Mix(config.SilhouetteColor, config.SilhouetteColorHighlight, Pulse(t));
    });
    tweens.FromTo(0.0f, 1.0f, config.FillDuration, [this, &config](float t) {
        // With FillingScaleUpValue 1.2, a quarter of the way in Pulse gives 1 - 0.5^4 = 0.9375 and
        // the scale is 1.1875; at the end it is 1 again.
        const float scale = 1 + (config.FillingScaleUpValue - 1) * Pulse(t);
        Self().SetLocalScale(Vec3(scale, scale, 1));
    });
}

void NextSkinProgressUpdater::SetPercent(float value01) {
    // Shown as a whole number: 0.666 becomes 66.6 and reads 67%.
    const float percent = value01 * 100;
    _percentText->SetText(Engine::Format("{0}%", Mathd::RoundToInt(static_cast<double>(percent))));
}

void NextSkinProgressUpdater::StartOutlineLoop() {
    // Taken from the outline as it stands, so that the glow begins without a jump. Each swing
    // lasts a quarter of FillDuration, 0.5 s for a fill of 2 s, and goes on until the tweens are
    // killed.
    const Color start = _silhouetteOutline->Tint;
    const Color peak = _config->SilhouetteColorHighlight;
    Tweens()
        .FromTo(
            0.0f, 1.0f, _config->FillDuration * 0.25f,
            [this, start, peak](float t) { _silhouetteOutline->Tint = Mix(start, peak, std::clamp(t, 0.0f, 1.0f)); })
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(Tween::Forever, Engine::LoopType::Yoyo);
}

}  // namespace CodeBase
