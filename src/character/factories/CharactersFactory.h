#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "character/ICharacterFactory.h"
#include "character/factories/ICharacterLevel.h"
#include "common/ShopTab.h"
#include "core/ShopItem.h"
#include "engine/assets/Assets.h"
#include "engine/base/Event.h"
#include "engine/scene/Template.h"

namespace CodeBase {

class IAssetsProvider;
class IConfigsService;
class IPersistentProgressService;
struct ShopIDAssetsRefPair;

/// Keeps the template of the last player and of the last opponent loaded, and lets each go when the next of its
/// role replaces it; the level scene owns the characters themselves.
class CharactersFactory final : public ICharacterFactory, public Engine::Tracked {
public:
    CharactersFactory(IAssetsProvider& assetsProvider, IConfigsService& configsService, ICharacterLevel& level,
                      IPersistentProgressService& persistentProgressService);

    void SetContainer(Engine::Container& container) override { _diContainer = &container; }
    void SubscribeOnPlayerSkinChangedEvent() override;
    /// Null, changing nothing, while the level cannot hold a player.
    Engine::Task<Engine::Ref<Character>> CreatePlayer(int atCheckpoint) override;
    std::shared_ptr<BotRuntimeData> CreateBotRandomModel() override;
    /// `atCheckpoint` is a checkpoint's own number, not its place in the list.
    Engine::Task<Engine::Ref<Character>> CreateBot(eShopItem id, eShopItem stiltsId, int atCheckpoint) override;

    bool IsPlayerCreationInProgress() const { return _playerCreationInProgress; }

    /// Raised once a player is fully made.
    Engine::Event<Character&> OnCharacterCreated;

private:
    using TemplateHandle = Engine::AssetHandle<Engine::Template>;

    struct CreateCharacterResult {
        TemplateHandle Handle;
        Engine::Ref<Character> Character;
    };

    struct CurrentCharacter {
        TemplateHandle Handle;
        eShopItem Item = eShopItem::None;
    };

    Engine::Task<CreateCharacterResult> CreateCharacter(Engine::TemplateRef asset, Engine::Vec3 left,
                                                        Engine::Vec3 right);
    /// The chosen stilts skin through the character's replacer, whose pair sets the first length.
    Engine::Task<> PutStiltsOn(Character& character, eShopItem stilts);
    void DestroyAndReleasePlayer();
    void DestroyAndReleaseBot();
    void DestroyAndRelease(Engine::Ref<Character> character, std::optional<CurrentCharacter>& current);
    void ChosenItems_OnChanged(eShopTab tab, eShopItem item);
    Engine::Task<> RecreatePlayer();
    /// The chosen character skin's template, or the tab's default one when the chosen skin has none.
    const ShopIDAssetsRefPair& PlayerEntry(eShopItem chosen);

    Engine::Container* _diContainer = nullptr;
    IAssetsProvider& _assetsProvider;
    IConfigsService& _configsService;
    ICharacterLevel& _level;
    IPersistentProgressService& _persistentProgressService;
    std::optional<CurrentCharacter> _currentPlayerHandle;
    std::optional<CurrentCharacter> _currentBotHandle;
    /// Keeps a skin change from starting a second creation; cleared however the creation ends.
    bool _playerCreationInProgress = false;
};

}  // namespace CodeBase
