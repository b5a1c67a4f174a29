#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Currency.h"
#include "common/ShopTab.h"
#include "core/ShopItem.h"
#include "core/configs/Config.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

namespace CodeBase {

/// 3 is not used.
ENGINE_ENUM(eShopUnlockType, None = 0, Random = 1, Ads = 2, Missions = 4);

/// One shop item, a record of its own that a tab names.
class ItemConfig final : public Config {
public:
    static constexpr int DefaultLabelWidth = 120;  ///< Of the editing tools.

    static void Describe(Engine::Fields<ItemConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    int LevelNumber() const { return AvailableFromLevel; }

    Engine::AssetRef<Engine::Texture> IconFull;
    Engine::AssetRef<Engine::Texture> IconSquare;
    eShopItem UID = eShopItem::None;
    std::string Name;
    int AvailableFromLevel = 0;  ///< 0 for an item that is not given by level.
    eShopUnlockType UnlockType = eShopUnlockType::None;
    float Probability = 0;  ///< Weight in the random unlock.
    int AdsToUnlock = 0;    ///< Rewarded videos an `Ads` item needs.
    Engine::TemplateRef PreviewObject;
};

class ShopTabConfig {
public:
    static void Describe(Engine::Fields<ShopTabConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    /// The first item of the tab with the id, or null.
    std::shared_ptr<ItemConfig> TryGetItemConfig(eShopItem id) const;
    /// `level` counts the tab's items already unlocked; never below 0.
    int GetPrice(int level) const;
    std::vector<std::shared_ptr<ItemConfig>> GetAllAvailableFromLevelItems() const;

    eShopTab UID = eShopTab::Characters;
    Engine::TemplateRef TabHeaderTemplate;
    Engine::TemplateRef ContentTemplate;
    Engine::TemplateRef ItemTemplate;
    eCurrency UnlockRandomPriceCurrency = eCurrency::Gold;
    int UnlockRandomPriceInitialValue = 0;
    int UnlockRandomPriceAddValue = 0;
    CurrencyRewardPair AddGoldByRVReward;
    /// In display order; the first is the tab's default, unlocked at every start.
    std::vector<std::shared_ptr<ItemConfig>> Items;
};

struct PreviewSceneVisualsConfig {
    static void Describe(Engine::Fields<PreviewSceneVisualsConfig>& fields) {
        fields("UnlockType", &PreviewSceneVisualsConfig::UnlockType)("BackgroundColor",
                                                                     &PreviewSceneVisualsConfig::BackgroundColor)(
            "BackgroundHighlightColor", &PreviewSceneVisualsConfig::BackgroundHighlightColor)(
            "VFX", &PreviewSceneVisualsConfig::VFX);
    }

    eShopUnlockType UnlockType = eShopUnlockType::None;
    Engine::Color BackgroundColor;
    Engine::Color BackgroundHighlightColor;
    Engine::TemplateRef VFX;
};

class ShopConfig final : public Config {
public:
    static void Describe(Engine::Fields<ShopConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    const ShopTabConfig* GetTabConfigByID(eShopTab id) const;
    /// Tab after tab, item after item; null when no tab has it.
    std::shared_ptr<ItemConfig> GetItemConfigByID(eShopItem id) const;
    bool GetItemConfigByID(eShopItem id, std::shared_ptr<ItemConfig>& itemConfig) const;
    const ShopTabConfig* GetTabConfigByItemID(eShopItem id) const;
    /// The items given by level, of all tabs, by that level; equal levels come in no fixed order.
    std::vector<std::shared_ptr<ItemConfig>> GetAllAvailableFromLevelItems() const;

    float AppearAnimationInterval = 0.05f;  ///< Seconds.
    float AppearAnimationTime = 0.4f;       ///< Seconds.
    Engine::SceneRef ShopPreviewScene;
    int UnlockRandomAnimItemsCount = 10;                 ///< Cells the random-unlock animation highlights.
    Engine::Vec2 ItemsPopupDuration{0.2f, 0.5f};         ///< Seconds, from the start of that animation to its end.
    std::optional<Engine::Curve> UnlockRandomAnimDelay;  ///< Seconds between highlights, over progress 0..1.
    eShopTab DefaultTabID = eShopTab::Characters;
    std::vector<ShopTabConfig> TabsConfigs;
    std::vector<PreviewSceneVisualsConfig> PreviewSceneVisualsConfigs;
    float BackgroundSwitchDuration = 0;  ///< Seconds.
    std::optional<Engine::Ease> BackgroundSwitchEasing;
    float PreviewObjectRotationDeltaMultiplier = 8;
    float PreviewObjectRotationDeltaDamping = 2;
    float PreviewObjectRotationMaxDelta = 8;  ///< Per frame.
};

}  // namespace CodeBase
