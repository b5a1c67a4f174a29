/*
 * Gives level contacts one interface to a placed collectable: its currency, its object and a way
 * to remove it.
 */
#pragma once

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"

namespace CodeBase {

/// A gem or a diamond lying in the level.
class CollectableFacade final : public Component, public ICollectable {
public:
    static void Describe(Fields<CollectableFacade>& fields) {
        fields("_currencyType", &CollectableFacade::_currencyType);
    }

    eCurrency CurrencyType() const override { return _currencyType; }
    Object& CollectableObject() const override { return Self(); }
    void Destroy() override { Self().Destroy(); }

private:
    // Raised from the destruction itself, not from `Destroy`, so listeners also hear of an object
    // that goes for another reason.
    void WhenDestroyed() override { OnDestroyed(*this); }

    eCurrency _currencyType = eCurrency::Gems;
};

}  // namespace CodeBase
