#pragma once

#include <functional>

namespace CodeBase {

class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class IUIMediator;
class ItemConfig;
class NextSkinProgressUpdaterConfig;
class ShopConfig;

/// Where the player stands between the shop items given by level, for the level `level`, which during the
/// Completed window is the level just won.
struct NextSkinProgress {
    const ItemConfig* Next = nullptr;      ///< The first item given at `level` or later.
    const ItemConfig* Previous = nullptr;  ///< The one before it.
    float From01 = 0;                      ///< Of the way from the previous item to the next, before the level.
    float To01 = 0;                        ///< And after it.

    static NextSkinProgress Of(const ShopConfig& shop, int level);
    bool IsReached() const;
    /// The first item given by level may be free of a video.
    bool IsFree(const NextSkinProgressUpdaterConfig& config) const;
};

/// Opens the skin-unlocked window for the next item when the level reached it, and tells the window which item;
/// otherwise enters the reset. The first such item arms the shop button's tutorial.
void TryOpenSkinUnlocked(const ShopConfig& shop, IPersistentProgressService& progress, IRuntimeProgressService& runtime,
                         IUIMediator& ui, IGameStateMachine& states);

}  // namespace CodeBase
