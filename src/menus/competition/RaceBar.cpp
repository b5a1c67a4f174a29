/*
 * Runs the race bar, its markers and the opening countdown. The bar's visibility and the countdown
 * each ask IsCompetitionLevel once, when they start. A marker does not ask it: every frame it
 * turns its runner's position between two checkpoints into an anchor on the bar, and it listens
 * for the runner's death from being enabled until being disabled. The countdown is built in one go
 * as a tween sequence, whose callbacks change the text and play the sounds as it runs.
 */
#include "menus/competition/RaceBar.h"

#include "character/Character.h"
#include "common/math/MathExtensions.h"
#include "common/rendering/TweenExtensions.h"
#include "core/Feedback.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/feedback/ISoundsService.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Groups.h"
#include "engine/canvas/Label.h"
#include "ui/widgets/UIShowHide.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"

namespace CodeBase {

namespace {

/// The race runs from checkpoint 1 to checkpoint 2.
constexpr int StartNumber = 1;
constexpr int FinishNumber = 2;
constexpr float DeadPopScale = 1.2f;
constexpr float DeadPopSeconds = 0.2f;

}  // namespace

// Without a levels configuration the answer is false, so callers treat the level as an ordinary
// one.
bool IsCompetitionLevel(IConfigsService& configs, IPersistentProgressService& progress) {
    const auto levels = configs.GetConfig<LevelsConfig>();
    const int level = progress.PlayerProgress().CurrentLevelNumber.Value();
    return levels && levels->GetLevelCyclic(level).LevelType == eLevelTypes::Competition;
}

void CompetitionBarVisibilityUpdater::Construct(IConfigsService& configsService,
                                                IPersistentProgressService& persistentProgressService) {
    _configsService = &configsService;
    _persistentProgressService = &persistentProgressService;
}

void CompetitionBarVisibilityUpdater::WhenStarted() {
    if (IsCompetitionLevel(*_configsService, *_persistentProgressService)) Get<UIShowHide>().Show(false);
}

void CharacterMarkerPositioner::WhenCreated() { _rect = &Get<Engine::CanvasRect>(); }

Ref<Character> CharacterMarkerPositioner::Runner() const {
    return _bot ? _gameRegistry->Bot() : _gameRegistry->MainCharacter();
}

void CharacterMarkerPositioner::WhenEnabled() {
    // The character is remembered so that WhenDisabled unsubscribes from the same one, even if the
    // registry names a different runner by then.
    _subscribed = Runner();
    if (_subscribed) _subscribed->OnDead.Add(this, &CharacterMarkerPositioner::OnDead);
}

void CharacterMarkerPositioner::WhenDisabled() {
    if (_subscribed) _subscribed->OnDead.Remove(this, &CharacterMarkerPositioner::OnDead);
    _subscribed = {};
}

void CharacterMarkerPositioner::EveryFrame() {
    float progress = 0;
    // Asked afresh every frame, as are the checkpoints. While one of the three is missing,
    // progress stays 0 and the marker rests at the start of the bar.
    const Ref<Character> runner = Runner();
    const Ref<CheckpointsRegistry> checkpoints = _gameRegistry->CheckpointsRegistry();
    const Checkpoint* start = checkpoints ? checkpoints->Get(StartNumber) : nullptr;
    const Checkpoint* finish = checkpoints ? checkpoints->Get(FinishNumber) : nullptr;
    // For example, with the start at 10 and the finish at 60, a furthest target at x = 35 gives
    // (35 - 10) / (60 - 10) = 0.5, the middle of the bar.
    if (runner && start && finish) {
        // Not clamped: behind the start line the marker stands left of the bar, past the finish beyond its end.
        progress = MathExtensions::Remap(runner->GetFurthestTarget().Position().x, start->Position(),
                                         finish->Position(), 0.0f, 1.0f);
    }
    // With no offset left, the anchors alone place the marker. Both are set to the same point, so
    // the marker is pinned there and not stretched along the bar.
    _rect->SetAnchoredPosition(Vec2(0));
    _rect->SetAnchors({progress, 0.5f}, {progress, 0.5f});
}

void CharacterMarkerPositioner::OnDead() {
    if (_normalIcon) _normalIcon->SetActive(false);
    if (!_deadIcon) return;
    _deadIcon->SetActive(true);
    // A popup still running under this id is ended first, so that two tweens do not scale the icon
    // at once. The new one gets the same id so that the next call can find it.
    Engine::Tweener::Kill(Self());
    TweenExtensions::DOPopup(*_deadIcon, DeadPopScale, DeadPopSeconds).SetId(Self());
}

void CompetitionCountdownPlayer::Construct(IConfigsService& configsService,
                                           IPersistentProgressService& persistentProgressService,
                                           ISoundsService& sounds) {
    _configsService = &configsService;
    _persistentProgressService = &persistentProgressService;
    _sounds = &sounds;
}

void CompetitionCountdownPlayer::WhenCreated() {
    _text = &Get<Engine::Label>();
    _group = &Get<Engine::CanvasGroup>();
}

void CompetitionCountdownPlayer::WhenStarted() {
    if (!IsCompetitionLevel(*_configsService, *_persistentProgressService)) return;
    const float p = _popupDuration;
    const float s = _popupScale;
    Object& text = Self();
    // The starting alpha is read through the getter, so the same helper serves the fade in and the
    // fade out. The tweens capture this component, which is why WhenDestroyed kills them.
    const auto fade = [this](float alpha, float duration) {
        return Tweens().To([this] { return _group->Alpha; }, [this](float value) { _group->Alpha = value; }, alpha,
                           duration);
    };
    // Returns a callback instead of acting at once: text and sound must change when the sequence
    // reaches the step, not while it is being built. The digit is kept as a bare pointer, so it
    // has to be a string literal or something that lives as long.
    const auto show = [this](const char* digit, eSounds sound) {
        return [this, digit, sound] {
            _text->SetText(digit);
            _sounds->PlaySound(sound, 1);
        };
    };
    fade(1, p / 3).SetId(*this);
    Tween sequence = Tweens().Sequence().SetId(*this);
    // Each digit lasts one popup duration, a third growing and two thirds settling back to 1. With
    // a duration of 0.2 that is about 0.067 s and 0.133 s, so the three digits take 0.6 s.
    for (const char* digit : {"3", "2", "1"}) {
        sequence.AppendCallback(show(digit, eSounds::BeepShort))
            .Append(Tweens().Scale(text, s, p / 3))
            .Append(Tweens().Scale(text, 1, 2 * p / 3));
    }
    // The last word swells a quarter further, and both its phases are 0.25 s longer. With the
    // defaults it reaches 1.3 * 1.25 = 1.625 in about 0.317 s and shrinks to 0 in about 0.383 s.
    // The joined fade starts with the shrinking but takes only about 0.133 s, so the text has
    // faded out before it reaches zero size.
    sequence.AppendCallback(show("GO!", eSounds::BeepLong))
        .Append(Tweens().Scale(text, 1.25f * s, p / 3 + 0.25f))
        .Append(Tweens().Scale(text, 0, 2 * p / 3 + 0.25f))
        .Join(fade(0, 2 * p / 3));
}

}  // namespace CodeBase
