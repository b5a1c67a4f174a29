#pragma once

#include "common/Currency.h"
#include "common/UIFlyingItems.h"

namespace CodeBase::CurrencyExtensions {

/// The icon that flies to a currency's counter; `None` for any other value.
eUIFlyingItems ToUIRewardFlyingItem(eCurrency currency);
/// The currency that a reward icon pays into; `None` for pickups and any other value.
eCurrency ToCurrency(eUIFlyingItems item);

}  // namespace CodeBase::CurrencyExtensions
