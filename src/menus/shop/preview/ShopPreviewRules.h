#pragma once

#include "core/ShopItem.h"
#include "core/configs/ShopConfig.h"

namespace CodeBase {

class StiltsConfig;

/// What the shop's preview may show of an item.
namespace ShopPreviewRules {

/// Whether the scene takes the look of the item's way of unlocking: always once it is owned; for a locked item
/// only a video or a mission prize, since a random one may be drawn and one given by level simply comes.
bool IsLookShown(const ItemConfig& item, bool isUnlocked, int currentLevel);
/// Whether the item's own model shows: once owned, or while videos can unlock it; otherwise the dummy stands in.
bool IsModelShown(const ItemConfig& item, bool isUnlocked);
/// The look for a way of unlocking, else the `Random` one; null when there is neither.
const PreviewSceneVisualsConfig* VisualsFor(const ShopConfig& config, eShopUnlockType type);
/// Parts put on each preview stilt: half-length parts need three to look like a stilt.
int PartsToShow(bool isHalfLength);
/// Whether the stilts configuration can make that skin; the black stilts need a model of their own.
bool CanMakeStilts(const StiltsConfig& config, eShopItem stilts);

}  // namespace ShopPreviewRules

}  // namespace CodeBase
