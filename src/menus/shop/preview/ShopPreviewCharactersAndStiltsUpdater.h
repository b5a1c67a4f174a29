#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/Basics.h"
#include "core/ShopItem.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace CodeBase {

class CharacterConfig;
class CharacterPreviewFacade;
class IAssetsProvider;
class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class ItemConfig;
class ShopConfig;
class StiltsConfig;

/// Stands the figure of the selected or worn character on the selected or worn stilts below its object, or the
/// dummy, on black stilts where the stilts may not be shown, for what the shop may not show yet.
class ShopPreviewCharactersAndStiltsUpdater final : public Component {
public:
    static constexpr int UILayer = 5;  ///< The layer of everything that the preview's camera draws.

    static void Describe(Fields<ShopPreviewCharactersAndStiltsUpdater>& fields) {
        fields("_bodyTargetHeight", &ShopPreviewCharactersAndStiltsUpdater::_bodyTargetHeight)(
            "_stiltsTargetsXAxisOffset", &ShopPreviewCharactersAndStiltsUpdater::_stiltsTargetsXAxisOffset);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                   IRuntimeProgressService& runtimeProgress, IAssetsProvider& assetsProvider);

    /// Null until the first figure stands.
    CharacterPreviewFacade* CurrentPreview() const { return _currentCharacterPreview.Get(); }
    bool IsCreating() const { return _createCharacterPreviewInProgress; }
    /// For the play driver: the figure's item, its stilts and its dance; empty while none stands.
    std::vector<std::string> Shown() const;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void SelectionChanged(eShopItem item);

    bool IsModelShown(eShopItem item) const;
    Task<> CreateCharacterPreview(Engine::TemplateRef reference);
    Task<> ReplaceStilts(eShopItem stilts);
    void ReleaseTemplate();

    float _bodyTargetHeight = 2.8f;          ///< Units above the feet.
    float _stiltsTargetsXAxisOffset = 0.2f;  ///< Units of each foot from the middle, along the local z axis.
    Engine::AssetHandle<Engine::Template> _characterHandle;
    Ref<CharacterPreviewFacade> _currentCharacterPreview;
    bool _createCharacterPreviewInProgress = false;
    std::shared_ptr<ShopConfig> _config;
    std::shared_ptr<CharacterConfig> _characterConfig;
    std::shared_ptr<StiltsConfig> _stiltsConfig;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    IAssetsProvider* _assetsProvider = nullptr;
};

/// Shows the selected item's own preview model below its object, whatever its lock; of quick selections only the
/// latest one appears.
class ShopPreviewObjectsSpawner final : public Component {
public:
    static void Describe(Fields<ShopPreviewObjectsSpawner>&) {}

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                   IRuntimeProgressService& runtimeProgress, IAssetsProvider& assetsProvider);

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void SelectionChanged(eShopItem item);
    Task<> CreatePreview(Engine::TemplateRef reference, int request);

    Engine::AssetHandle<Engine::Template> _handle;
    int _requests = 0;  ///< Counts requests, so that an overtaken load knows it.
    std::shared_ptr<ShopConfig> _config;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    IAssetsProvider* _assetsProvider = nullptr;
};

}  // namespace CodeBase
