/*
 * Translates between currencies and their flying reward icons with two switches that mirror each
 * other, so the four real currencies survive a round trip.
 */
#include "common/CurrencyExtensions.h"

namespace CodeBase::CurrencyExtensions {

// A new currency needs a case in both switches; because of the default branches, a forgotten one
// quietly becomes None.
eUIFlyingItems ToUIRewardFlyingItem(eCurrency currency) {
    switch (currency) {
        case eCurrency::Gold: return eUIFlyingItems::GoldRewardFly;
        case eCurrency::Gems: return eUIFlyingItems::GemsRewardFly;
        case eCurrency::Diamonds: return eUIFlyingItems::DiamondsRewardFly;
        case eCurrency::Stars: return eUIFlyingItems::StarFly;
        default: return eUIFlyingItems::None;
    }
}

eCurrency ToCurrency(eUIFlyingItems item) {
    switch (item) {
        case eUIFlyingItems::GemsRewardFly: return eCurrency::Gems;
        case eUIFlyingItems::DiamondsRewardFly: return eCurrency::Diamonds;
        case eUIFlyingItems::GoldRewardFly: return eCurrency::Gold;
        case eUIFlyingItems::StarFly: return eCurrency::Stars;
        default: return eCurrency::None;
    }
}

}  // namespace CodeBase::CurrencyExtensions
