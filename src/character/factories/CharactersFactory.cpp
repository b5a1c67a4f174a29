/*
 * Builds the player and the opponent: finds a checkpoint and a template, loads and instantiates
 * it, registers the character with the level, then puts its stilts on. Both roles share
 * CreateCharacter and DestroyAndRelease, and differ in how they choose a template and a
 * checkpoint. The level knows the living character, while this factory remembers the template
 * handle and the item it was made for. A change of the chosen character skin leads back into
 * CreatePlayer once SubscribeOnPlayerSkinChangedEvent has been called. SetContainer must come
 * before a character is built.
 */
#include "character/factories/CharactersFactory.h"

#include "character/Character.h"
#include "character/stilts/StiltsReplacer.h"
#include "character/stilts/StiltsSkinsAutoSwitcher.h"
#include "common/random/RandomExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "core/configs/ShopConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/render/Texture.h"

namespace CodeBase {

namespace {

/// Holds a flag of its owner for the life of a scope, so that an error or a stopped routine clears it too. A routine
/// may end after its owner is gone, when the game ends during a creation: the flag then went with the owner.
class FlagScope {
public:
    FlagScope(const Engine::Tracked& owner, bool& flag) : _owner(owner), _flag(flag) { _flag = true; }
    // A copy would clear the flag at its own end, while the first scope still runs.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    ~FlagScope() {
        if (_owner) _flag = false;
    }

private:
    Engine::Ref<const Engine::Tracked> _owner;
    bool& _flag;
};

// Turns a missing record into an error that names it, so callers use the result without a null
// test. The shared pointer keeps the record alive for as long as they hold it.
template <class T>
std::shared_ptr<T> Required(IConfigsService& configs, const char* name) {
    std::shared_ptr<T> config = configs.GetConfig<T>();
    if (!config) throw Engine::Error("there is no {} record", name);
    return config;
}

/// Null when the list has no entry for the item, or only one without a template.
const ShopIDAssetsRefPair* FindWithTemplate(const std::vector<ShopIDAssetsRefPair>& list, eShopItem item) {
    for (const ShopIDAssetsRefPair& entry : list) {
        // The first entry with the id decides: if it has no template, a later one with the same id
        // is not tried.
        if (entry.ItemID == item) return entry.Asset ? &entry : nullptr;
    }
    return nullptr;
}

}  // namespace

CharactersFactory::CharactersFactory(IAssetsProvider& assetsProvider, IConfigsService& configsService,
                                     ICharacterLevel& level, IPersistentProgressService& persistentProgressService)
    : _assetsProvider(assetsProvider),
      _configsService(configsService),
      _level(level),
      _persistentProgressService(persistentProgressService) {}

void CharactersFactory::SubscribeOnPlayerSkinChangedEvent() {
    _persistentProgressService.PlayerProgress().ShopItemsData.ChosenItems().OnChanged.Add(
        this, &CharactersFactory::ChosenItems_OnChanged);
}

Engine::Task<Engine::Ref<Character>> CharactersFactory::CreatePlayer(int atCheckpoint) {
    if (!_level.CanHoldPlayer()) co_return Engine::Ref<Character>();
    // Set before the first await and held to the end of the routine, so it still stands while the
    // stilts go on and while the listeners of OnCharacterCreated run. A character skin change made
    // by such a listener starts no further creation.
    const FlagScope creating(*this, _playerCreationInProgress);
    // The old player and its template go before the new one is loaded, so that the two do not
    // stand in the level together.
    DestroyAndReleasePlayer();
    const std::optional<SpawnPoints> spawn = _level.CheckpointAt(atCheckpoint);
    if (!spawn) throw Engine::Error("the level has no checkpoint to stand the player on");
    const eShopItem chosen =
        _persistentProgressService.PlayerProgress().ShopItemsData.ChosenItems().Get(eShopTab::Characters);
    // Copied, so the routine carries its own reference across the awaits and not one into the
    // configuration's list.
    const Engine::TemplateRef asset = PlayerEntry(chosen).Asset;

    CreateCharacterResult result = co_await CreateCharacter(asset, spawn->Left, spawn->Right);
    Character& character = *result.Character;
    _level.RegisterMainCharacter(character);
    // Stores the chosen item even when PlayerEntry fell back to the default template. Choosing
    // that same item again then counts as no change.
    _currentPlayerHandle = CurrentCharacter{result.Handle, chosen};
    _level.FollowPlayer(character);
    // A character with a switcher names its own stilts skin, and the shop's choice is not asked.
    // Without one, the chosen item of the stilts tab is used.
    const StiltsSkinsAutoSwitcher* switcher = character.Self().Find<StiltsSkinsAutoSwitcher>();
    const eShopItem stilts =
        switcher ? switcher->GetCurrentStiltSkinID()
                 : _persistentProgressService.PlayerProgress().ShopItemsData.ChosenItems().Get(eShopTab::Stilts);
    co_await PutStiltsOn(character, stilts);
    OnCharacterCreated(character);
    co_return result.Character;
}

Engine::Task<Engine::Ref<Character>> CharactersFactory::CreateBot(eShopItem id, eShopItem stiltsId, int atCheckpoint) {
    // Unlike the player's creation, this one sets no flag and raises no event.
    DestroyAndReleaseBot();
    const std::optional<SpawnPoints> spawn = _level.CheckpointByNumber(atCheckpoint);
    if (!spawn) throw Engine::Error("no checkpoint of the level bears the number {}", atCheckpoint);
    const auto config = Required<CharacterConfig>(_configsService, "character configuration");
    const ShopIDAssetsRefPair* entry = FindWithTemplate(config->Bots, id);
    // No default stands in for an opponent: an id without a template is an error.
    if (!entry) throw Engine::Error("the character configuration has no opponent {}", Engine::NameOf(id));
    const Engine::TemplateRef asset = entry->Asset;

    CreateCharacterResult result = co_await CreateCharacter(asset, spawn->Left, spawn->Right);
    _level.RegisterBot(*result.Character);
    _currentBotHandle = CurrentCharacter{result.Handle, id};
    co_await PutStiltsOn(*result.Character, stiltsId);
    co_return result.Character;
}

// Four independent draws, one from each list. The character and stilts ids are of the kind
// CreateBot takes, so the model can be drawn before the opponent is built.
std::shared_ptr<BotRuntimeData> CharactersFactory::CreateBotRandomModel() {
    const auto characters = Required<CharacterConfig>(_configsService, "character configuration");
    const auto stilts = Required<StiltsConfig>(_configsService, "stilts configuration");
    const auto names = Required<NamesConfig>(_configsService, "names configuration");
    const auto flags = Required<FlagsConfig>(_configsService, "flags configuration");
    auto model = std::make_shared<BotRuntimeData>();
    model->CharacterSkinID = RandomExtensions::Random(characters->Bots).ItemID;
    model->StiltsSkinID = RandomExtensions::Random(stilts->Stilts).ItemID;
    model->Name = RandomExtensions::Random(names->Nicknames);
    model->Flag = _assetsProvider.LoadSync(RandomExtensions::Random(flags->Flags));
    return model;
}

// The reference and both positions are taken by value because a coroutine keeps its own copies of
// such parameters. References to a caller's locals could be gone after the await.
Engine::Task<CharactersFactory::CreateCharacterResult> CharactersFactory::CreateCharacter(Engine::TemplateRef asset,
                                                                                          Engine::Vec3 left,
                                                                                          Engine::Vec3 right) {
    // The handle goes back to the caller with the character, since it is what DestroyAndRelease
    // later needs to let the template go.
    TemplateHandle handle = _assetsProvider.LoadPersistent(asset);
    const std::shared_ptr<Engine::Template> source = co_await handle;
    if (!source) throw Engine::Error("the character template {} did not load", asset.Address);
    // Tested after the await, so the container has to be set by the time the load ends.
    if (!_diContainer) throw Engine::Error("the character factory was asked to build before it had a level");
    Engine::Object& made = Engine::Instantiate(*source, {.Services = _diContainer});
    Character* character = made.Find<Character>();
    if (!character) {
        // The object already stands in the scene here, so it is removed before the error leaves
        // the method.
        made.Destroy();
        throw Engine::Error("the character template {} has no character on its root", asset.Address);
    }
    // The root goes midway between the feet: with left at x = 2 and right at x = 4 it stands at x
    // = 3. Teleport then receives the two foot positions themselves.
    made.SetPosition(left + (right - left) * 0.5f);
    character->Teleport(left, right);
    co_return CreateCharacterResult{handle, character};
}

Engine::Task<> CharactersFactory::PutStiltsOn(Character& character, eShopItem stilts) {
    // A figure without a replacer keeps the placeholder pair its skin came with.
    if (StiltsReplacer* replacer = character.StiltsReplacer()) co_await replacer->ReplaceAsync(stilts);
}

void CharactersFactory::DestroyAndReleasePlayer() { DestroyAndRelease(_level.MainCharacter(), _currentPlayerHandle); }

void CharactersFactory::DestroyAndReleaseBot() { DestroyAndRelease(_level.Bot(), _currentBotHandle); }

// The character is destroyed before its template is released, so the template is not let go first
// from under a figure made from it. Before the first creation of a role there is no pair, and
// nothing is released.
void CharactersFactory::DestroyAndRelease(Engine::Ref<Character> character, std::optional<CurrentCharacter>& current) {
    if (character) character->DestroyCharacter();
    // The pair stays stored; an emptied handle is not released again.
    if (current && !current->Handle.IsEmpty()) _assetsProvider.ReleaseHandle(current->Handle);
}

void CharactersFactory::ChosenItems_OnChanged(eShopTab tab, eShopItem item) {
    // A stilts skin is changed on the character by the stilt skin switcher.
    if (tab != eShopTab::Characters) return;
    // The player was already made for this item, so rebuilding would only replace it with the same
    // skin.
    if (_currentPlayerHandle && _currentPlayerHandle->Item == item) return;
    // Dropped and not queued: a second creation would destroy the player that the running one may
    // still be fitting with stilts.
    if (_playerCreationInProgress) return;
    RecreatePlayer();
}

// Asks for checkpoint 1, wherever the old player stood.
Engine::Task<> CharactersFactory::RecreatePlayer() { co_await CreatePlayer(1); }

// The result points into the configuration's own list and is not a copy. Take what is needed from
// it at once, as CreatePlayer does with the template reference.
const ShopIDAssetsRefPair& CharactersFactory::PlayerEntry(eShopItem chosen) {
    const auto config = Required<CharacterConfig>(_configsService, "character configuration");
    if (const ShopIDAssetsRefPair* entry = FindWithTemplate(config->Characters, chosen)) return *entry;
    // The shop record is needed just for the fallback, so its absence goes unnoticed while the
    // chosen skin has a template. The default is the first item of the characters tab.
    const auto shop = Required<ShopConfig>(_configsService, "shop configuration");
    const ShopTabConfig* tab = shop->GetTabConfigByID(eShopTab::Characters);
    if (tab && !tab->Items.empty()) {
        if (const ShopIDAssetsRefPair* entry = FindWithTemplate(config->Characters, tab->Items.front()->UID)) {
            return *entry;
        }
    }
    throw Engine::Error("neither the chosen character skin {} nor the default one has a template",
                        Engine::NameOf(chosen));
}

}  // namespace CodeBase
