/*
 * Runs the gem counter of a bonus level. Picks arrive from the main character's items picker, pass
 * a filter on visibility and currency, and then raise the count, rewrite the label and start the
 * popup and the particle effect. The level type is checked once at start, and the resulting
 * visibility decides whether picks count at all.
 */
#include "menus/hud/BonusLevelGemsUpdater.h"

#include <string>

#include "character/Character.h"
#include "character/collisions/LevelContacts.h"
#include "character/reactions/CharacterItemsPicker.h"
#include "common/rendering/TweenExtensions.h"
#include "common/transform/TransformExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/LevelsConfig.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/widgets/UIShowHide.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

namespace {

constexpr int UILayer = 5;

}  // namespace

void BonusLevelGemsUpdater::Construct(IConfigsService& configsService,
                                      IPersistentProgressService& persistentProgressService,
                                      IEffectsPlayer& effectsPlayer, IGameRegistry& gameRegistry) {
    _levelsConfig = configsService.GetConfig<LevelsConfig>();
    _persistentProgressService = &persistentProgressService;
    _effectsPlayer = &effectsPlayer;
    _gameRegistry = &gameRegistry;
}

void BonusLevelGemsUpdater::WhenCreated() {
    _text = GetInChildren<Engine::Label>();
    _uiShowHide = &Get<UIShowHide>();
}

void BonusLevelGemsUpdater::WhenStarted() {
    _text->SetText(std::to_string(_collectEventCallsCounter));
    const int level = _persistentProgressService->PlayerProgress().CurrentLevelNumber.Value();
    if (_levelsConfig->GetLevelCyclic(level).LevelType == eLevelTypes::Bonus) {
        _uiShowHide->Show(true);
    } else {
        _uiShowHide->Hide(true);
    }
}

// The player is looked up on each enabling. If there is none, nothing is subscribed, and one who
// appears later is noticed only at the next enabling.
void BonusLevelGemsUpdater::WhenEnabled() {
    const Ref<Character> player = _gameRegistry->MainCharacter();
    _picker = player ? player->ItemsPicker() : nullptr;
    if (_picker) _picker->OnCollectablePicked.Add(this, &BonusLevelGemsUpdater::Picker_OnCollectablePicked);
}

void BonusLevelGemsUpdater::WhenDisabled() {
    // Unsubscribes from the picker kept at enabling instead of asking the registry again, which
    // might name another character by now.
    if (_picker) _picker->OnCollectablePicked.Remove(this, &BonusLevelGemsUpdater::Picker_OnCollectablePicked);
    _picker = nullptr;
}

void BonusLevelGemsUpdater::Picker_OnCollectablePicked(ICollectable& collectable) {
    CollectablePicked(collectable.CurrencyType());
}

void BonusLevelGemsUpdater::CollectablePicked(eCurrency currency) {
    if (!_uiShowHide->IsShown() || currency != eCurrency::Gems) return;
    ++_collectEventCallsCounter;
    _text->SetText(std::to_string(_collectEventCallsCounter));
    // Ends a popup still running, so that quick picks don't animate the same label twice over.
    Tweens().Kill();
    TweenExtensions::DOPopupAnimation(_text->Self(), 0.2f, 1.1f, 0).SetId(*this);
    static_cast<void>(PlayPickupEffect());
}

// The layer can be set only once the effect has been delivered, hence the wait; a null effect is
// skipped.
Task<> BonusLevelGemsUpdater::PlayPickupEffect() {
    const Ref<Engine::ParticleSystem> effect =
        co_await _effectsPlayer->PlayAsync(eEffects::GemPickup, _text->Self().Position(), Vec3(0));
    if (effect) TransformExtensions::SetLayerRecursively(effect->Self(), UILayer);
}

}  // namespace CodeBase
