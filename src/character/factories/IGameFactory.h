#pragma once

#include "common/Basics.h"
#include "core/ShopItem.h"

namespace CodeBase {

class Stilt;

/// A new pair of stilts of one skin: the left one tagged 1, the right one 2, both without a parent.
struct StiltsPair {
    Ref<Stilt> Left;
    Ref<Stilt> Right;
};

/// Builds the stilts and the level's props from their templates.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;
    /// Fails for a skin that `StiltsConfig` does not know.
    virtual Task<StiltsPair> CreateStiltsPair(eShopItem id) = 0;
};

}  // namespace CodeBase
