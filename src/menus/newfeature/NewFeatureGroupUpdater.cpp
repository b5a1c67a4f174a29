/*
 * Moves the bar from the share held before the level to the share after it, then lights the panel
 * up and pays gems if the bar came out full. WhenStarted works out both shares and queues the
 * tweens; the last callback of the sequence enters Filled, which leads on to Highlight and
 * PayReward. Construct has to run before WhenStarted, which reads the config and the progress
 * unchecked. The highlight's tweens run under an id of their own, so WhenDestroyed kills two sets.
 */
#include "menus/newfeature/NewFeatureGroupUpdater.h"

#include <cmath>

#include "common/collections/LevelsItemsExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/save/PersistentProgressService.h"
#include "engine/tween/Tweener.h"
#include "ui/IUIMediator.h"
#include "ui/flying/UIFlyingItems.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {
namespace {

constexpr float Full = 0.999f;  ///< A fill this close to 1 counts as reaching the feature.

}  // namespace

void NewFeatureGroupUpdater::Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                                       IUIMediator& uiMediator, IEffectsPlayer& effects, IVibrationsService& vibrations,
                                       ISoundsService& sounds) {
    _persistentProgress = &persistentProgress;
    _config = configsService.GetConfig<NewFeatureGroupConfig>();
    _uiMediator = &uiMediator;
    _effects = &effects;
    _vibrations = &vibrations;
    _sounds = &sounds;
}

void NewFeatureGroupUpdater::WhenStarted() {
    const int level = _persistentProgress->PlayerProgress().CurrentLevelNumber.Value();
    const auto progress = LevelsItemsExtensions::CalculatePercentFromTo(_config->Features, level);
    if (!progress.IsFound) return Self().SetActive(false);
    const FeatureConfig& feature = *progress.NextItem;
    if (_featureIcon && feature.Icon) _featureIcon->SetSprite(feature.Icon.Load());
    if (_featureName) _featureName->SetText(feature.Name);
    // Set before the tweens, because the sequence waits 0.1 s before it first moves the bar.
    _progressBar->SetFillNow(progress.From01);
    if (!_animate) return;

    // Ends what this component's tweener still runs, so that two sequences do not drive the same
    // scale and bar.
    Tweens().Kill();
    const float to01 = progress.To01;
    const int reward = feature.Reward.Reward;
    AdvancedProgressBar* bar = &*_progressBar;
    // The fill is joined to the swell, the shrink is appended after them and the payment comes
    // last, so nothing is paid before the bar has stopped.
    Tweens()
        .Sequence()
        .SetId(*this)
        .AppendInterval(0.1f)
        .Append(Tweens().Scale(Self(), 1.1f, 0.2f))
        .Join(
            Tweens().FromTo(progress.From01, to01, _config->FillDuration, [bar](float fill) { bar->SetFillNow(fill); }))
        .Append(Tweens().Scale(Self(), 1, 0.2f).SetEase(Engine::Ease::InQuad))
        .AppendCallback([this, to01, reward] { Filled(to01, reward); });
}

void NewFeatureGroupUpdater::Filled(float to01, int reward) {
    // A level that takes the bar from 0.5 to 0.75 ends here; one that takes it from 0.75 to 1 goes
    // on.
    if (to01 < Full) return;
    Highlight();
    // A feature with a reward of 0 still lights up but sends no gems.
    if (reward > 0) PayReward(reward);
}

void NewFeatureGroupUpdater::Highlight() {
    if (!_highlight) return;
    // The pulsing started below has no end of its own, so an earlier one must go before a new one
    // takes over the tint.
    Engine::Tweener::Kill(_highlightId);
    Engine::Image& image = *_highlight;
    image.Self().SetActive(true);
    image.SetTint(Color(_highlightColor.R, _highlightColor.G, _highlightColor.B, 0));
    // Three quarters white to one quarter highlight: a red of 0.2 rests at 0.75 + 0.05 = 0.8.
    const Color resting = Color::White() * 0.75f + _highlightColor * 0.25f;
    const Engine::Tweener tweens(_highlightId);
    // Holds a reference to the image itself, not to a local, so the copy kept by the callback
    // below works after this method has returned.
    const auto color = [&image](Color to, float seconds) {
        return Engine::Tweener(image).Property(image, &Engine::Image::Tint, &Engine::Image::SetTint, to, seconds);
    };
    // White after about 0.13 s, the highlight colour about 0.27 s later. The endless swing towards
    // the resting colour starts from the callback and is given the id again, so that a kill by id
    // reaches it too.
    tweens.Sequence()
        .SetId(_highlightId)
        .Append(color(Color::White(), 0.4f / 3).SetEase(Engine::Ease::OutSine))
        .Append(color(_highlightColor, 0.8f / 3).SetEase(Engine::Ease::InSine))
        .AppendCallback(
            [this, resting, color] { color(resting, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo).SetId(_highlightId); });
}

void NewFeatureGroupUpdater::PayReward(int amount) {
    // Copies of the pointers, so that the callbacks do not reach through this panel, which may be
    // gone before the gems land.
    IPersistentProgressService* persistent = _persistentProgress;
    IVibrationsService* vibrations = _vibrations;
    const Vec3 from = _featureIcon ? _featureIcon->Self().Position() : Self().Position();
    // Gems, whatever currency the feature names.
    _uiMediator->FlyingItems().FlyWithReward(
        eUIFlyingItems::GemsRewardFly, amount, from, _gemsTarget->Position(),
        [persistent, vibrations](int share) {
            // Each arriving share is credited by itself; the save waits for the closing callback.
            ReactiveInt& gems = persistent->PlayerProgress().GetCurrencyData(eCurrency::Gems);
            gems.SetValue(Engine::SaturatingAdd(gems.Value(), share));
            vibrations->Trigger(eVibrations::CoinArrived);
        },
        0, [persistent] { persistent->SavePlayerProgress(); });
    _sounds->PlaySound(eSounds::CoinsCollect, 1);
    _vibrations->Trigger(eVibrations::DoReward);
    static_cast<void>(KeepConfetti());
}

// Runs apart from PayReward, which does not wait for it, and keeps the particle system so that
// WhenDestroyed can remove it.
Task<> NewFeatureGroupUpdater::KeepConfetti() {
    const Vec3 at = _featureIcon ? _featureIcon->Self().Position() : Self().Position();
    _confetti = co_await _effects->PlayAsync(eEffects::ConfettiBlast, at, Vec3(0));
}

void NewFeatureGroupUpdater::WhenDestroyed() {
    Tweens().Kill();
    Engine::Tweener::Kill(_highlightId);
    if (_confetti) _confetti->Self().Destroy();
}

}  // namespace CodeBase
