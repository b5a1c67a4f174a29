/*
 * Dresses the biome bar from the current level number, read once as each updater starts.
 * BiomeLevels::Of gives the first and last level of the biome around that number; the level
 * markers compare their place with it and tell their switcher to show them as passed, current or
 * ahead, while the two biome markers look up an icon. The switcher's three states each kill the
 * running tweens, then either set the end look at once or animate to it. Construct has to come
 * before the start, since the updaters read the config and the progress there.
 */
#include "menus/levels/LevelMarkers.h"

#include <limits>

#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/configs/PresentationConfigs.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Image.h"
#include "menus/progress/GameProgressBarLevelsUpdater.h"

namespace CodeBase {

namespace {

using Engine::Ease;
using Engine::LoopType;

constexpr float PulseDuration = 0.5f;  ///< Seconds each way.

Color WithAlpha(Color color, float alpha) {
    color.A = alpha;
    return color;
}

/// The image's alpha alone, to `alpha`.
Tween Fade(const Engine::Tweener& tweens, Engine::Image& image, float alpha, float duration) {
    // Each step takes the image's tint afresh and replaces only A, so the colour stays as it is at
    // that moment. The lambdas hold the image by reference, so it has to outlive the tween.
    return tweens
        .To([&image] { return image.Tint().A; }, [&image](float a) { image.SetTint(WithAlpha(image.Tint(), a)); },
            alpha, duration)
        .SetTarget(image);
}

Tween Tint(const Engine::Tweener& tweens, Engine::Image& image, Color color, float duration) {
    return tweens.Property(image, &Engine::Image::Tint, &Engine::Image::SetTint, color, duration);
}

void SetShown(Engine::Image& image, bool shown) { image.Self().SetActive(shown); }

// Without an icon the image keeps the sprite it has.
void ShowIcon(Engine::Image& image, const Engine::AssetRef<Engine::Texture>& icon) {
    if (icon) image.SetSprite(icon.Load());
}

}  // namespace

void MarkerLevelVisualSwitcher::Construct(IConfigsService& configsService) {
    _config = configsService.GetConfig<UIGameProgressBarConfig>();
}

void MarkerLevelVisualSwitcher::ToCurrent(bool now) {
    // The pulses below loop without end, so whatever an earlier state left running is stopped
    // before new values are written; otherwise both would write the same tints and scale.
    Tweens().Kill();
    for (Engine::Image* image : {&*_glow, &*_outline, &*_arrow}) SetShown(*image, true);
    const Color current = _config->CurrentLevelOutlineColor;
    if (now) {
        _glow->SetTint(WithAlpha(_glow->Tint(), 0.5f));
        _arrow->SetTint(WithAlpha(_arrow->Tint(), 1));
        _outline->SetTint(current);
        Self().SetLocalScale(_currenStateScale);
        return;
    }
    const float d = _animationsDuration;
    const Engine::Tweener tweens = Tweens();
    // The glow goes to 0.75 once, then swings between 0.75 and 0.5, half a second each way.
    tweens.Sequence()
        .Append(Fade(tweens, *_glow, 0.75f, d))
        .Append(Fade(tweens, *_glow, 0.5f, PulseDuration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo));
    Fade(tweens, *_arrow, 1, d);
    const Color between = Engine::Lerp(current, _config->CompletedLevelOutlineColor, 0.5f);
    tweens.Sequence()
        .Append(Tint(tweens, *_outline, current, d))
        .Append(Tint(tweens, *_outline, between, PulseDuration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo));
    // An overshoot: with a scale of 1.1, 1.2, 1.1 and a duration of 0.3, the marker grows to 1.32,
    // 1.44, 1.32 in 0.1 seconds and settles back in 0.2.
    tweens.Sequence()
        .Append(tweens.Scale(Self(), _currenStateScale * 1.2f, d / 3))
        .Append(tweens.Scale(Self(), _currenStateScale, 2 * d / 3));
}

void MarkerLevelVisualSwitcher::ToNext(bool now) {
    Tweens().Kill();
    if (now) {
        _glow->SetTint(WithAlpha(_glow->Tint(), 0));
        _outline->SetTint(Color::Clear());
        for (Engine::Image* image : {&*_glow, &*_outline, &*_arrow}) SetShown(*image, false);
        Self().SetLocalScale(Vec3(1));
        return;
    }
    const Engine::Tweener tweens = Tweens();
    // The joined tweens run beside the first, and the callback comes after them: the images are
    // switched off only once they have faded.
    tweens.Sequence()
        .Append(Tint(tweens, *_outline, Color::Clear(), _animationsDuration))
        .Join(Fade(tweens, *_glow, 0, _animationsDuration))
        .Join(Fade(tweens, *_arrow, 0, _animationsDuration))
        .Join(tweens.Scale(Self(), 1, _animationsDuration))
        .AppendCallback([this] {
            for (Engine::Image* image : {&*_glow, &*_outline, &*_arrow}) SetShown(*image, false);
        });
}

void MarkerLevelVisualSwitcher::ToPrevious(bool now) {
    Tweens().Kill();
    const Color completed = _config->CompletedLevelOutlineColor;
    // ToNext may have switched the outline off, and a passed level keeps it, so it is shown on
    // both paths.
    SetShown(*_outline, true);
    if (now) {
        _glow->SetTint(WithAlpha(_glow->Tint(), 0));
        _arrow->SetTint(WithAlpha(_arrow->Tint(), 0));
        SetShown(*_glow, false);
        SetShown(*_arrow, false);
        _outline->SetTint(completed);
        Self().SetLocalScale(Vec3(1));
        return;
    }
    const Engine::Tweener tweens = Tweens();
    tweens.Sequence()
        .Append(Tint(tweens, *_outline, completed, _animationsDuration))
        .Join(Fade(tweens, *_glow, 0, _animationsDuration))
        .Join(Fade(tweens, *_arrow, 0, _animationsDuration))
        .Join(tweens.Scale(Self(), 1, _animationsDuration))
        .AppendCallback([this] {
            SetShown(*_glow, false);
            SetShown(*_arrow, false);
        });
}

void MarkerLevelUpdater::Construct(IConfigsService& configsService,
                                   IPersistentProgressService& persistentProgressService) {
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
    _persistentProgressService = &persistentProgressService;
}

void MarkerLevelUpdater::WhenStarted() {
    const int current = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    // In a biome that starts at level 11, level 13 has place 3. Markers 1 and 2 then show as
    // passed, 3 as current and 4 onwards as ahead; the + 1 makes room for the start marker at
    // index 0.
    const int place = current - BiomeLevels::Of(*_levelsConfig, current).First + 1;
    const int index = Self().SiblingIndex();
    if (index < place) {
        _switcher->ToPrevious(true);
    } else if (index > place) {
        _switcher->ToNext(true);
    } else {
        // Only the current marker animates on start; the others snap to their look.
        _switcher->ToCurrent(false);
    }
}

void MarkerBiomeCurrentUpdater::Construct(IConfigsService& configsService,
                                          IPersistentProgressService& persistentProgressService) {
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
    _persistentProgressService = &persistentProgressService;
}

void MarkerBiomeCurrentUpdater::WhenStarted() {
    const int current = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    const eBiome biome = _levelsConfig->GetLevelCyclic(BiomeLevels::Of(*_levelsConfig, current).First).Biome;
    ShowIcon(*_image, _levelsConfig->GetBiomeIcon(biome));
}

void MarkerBiomeNextUpdater::Construct(IConfigsService& configsService,
                                       IPersistentProgressService& persistentProgressService) {
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
    _persistentProgressService = &persistentProgressService;
}

void MarkerBiomeNextUpdater::WhenStarted() {
    const int current = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    // With a biome that ends at level 20, the icon comes from the biome of level 21.
    const int last = BiomeLevels::Of(*_levelsConfig, current).Last;
    // The last level number there can be has no next biome: it shows its own.
    const eBiome biome = _levelsConfig->GetLevelCyclic(last == std::numeric_limits<int>::max() ? last : last + 1).Biome;
    ShowIcon(*_image, _levelsConfig->GetBiomeIcon(biome));
}

}  // namespace CodeBase
