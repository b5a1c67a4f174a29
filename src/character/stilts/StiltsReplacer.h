#pragma once

#include "common/Basics.h"
#include "core/ShopItem.h"
#include "engine/scene/Template.h"

namespace CodeBase {

class CharacterSkinInfo;
class IConfigsService;
class IGameFactory;
class IPersistentProgressService;
class Stilt;

/// Puts a stilts skin on the character: a new pair from the game factory hangs from the leg bones where the old one
/// was, the legs' tip constraints follow the new tips, and `OnReplaced` announces the pair. Of overlapping requests
/// the latest one wins, whichever pair arrives last.
class StiltsReplacer final : public Component {
public:
    static void Describe(Fields<StiltsReplacer>& fields) {
        fields("_stiltTemplateDebug", &StiltsReplacer::_stiltTemplateDebug);
    }

    void Construct(IPersistentProgressService&, IConfigsService&, IGameFactory& gameFactory) {
        _gameFactory = &gameFactory;
    }

    /// The latest skin asked for, `None` before the first request.
    eShopItem CurrentStiltsID() const { return _currentStiltsID; }
    /// Ends once the pair is in place, or at once without effect when a later request overtook it.
    Task<> ReplaceAsync(eShopItem id);
    void ReplaceStiltL(Stilt& newStiltInstance);
    void ReplaceStiltR(Stilt& newStiltInstance);
    /// Hangs two stilts of the debug template, without a rig rebuild or an event.
    void SwitchStiltLDebug();

    /// Left, right.
    Event<Stilt&, Stilt&> OnReplaced;

private:
    void WhenCreated() override;

    void Replace(Stilt& newStilt, bool isLeft);

    Engine::TemplateRef _stiltTemplateDebug;
    IGameFactory* _gameFactory = nullptr;
    CharacterSkinInfo* _skinInfo = nullptr;
    eShopItem _currentStiltsID = eShopItem::None;
    int _requests = 0;  ///< Counts requests, so that an overtaken one knows it.
};

}  // namespace CodeBase
