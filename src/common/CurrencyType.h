#pragma once

#include "common/Currency.h"
#include "engine/scene/Component.h"

namespace CodeBase {

/// Names the currency that a scene object stands for.
class CurrencyType final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CurrencyType>& fields) { fields("_type", &CurrencyType::_type); }

    eCurrency Type() const { return _type; }

private:
    eCurrency _type = eCurrency::Gold;
};

}  // namespace CodeBase
