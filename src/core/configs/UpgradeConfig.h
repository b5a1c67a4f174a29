#pragma once

#include <optional>
#include <vector>

#include "common/Currency.h"
#include "core/Upgrades.h"
#include "core/configs/Config.h"

namespace CodeBase {

/// Two whole numbers, written [from, to].
struct IntRange {
    bool operator==(const IntRange&) const = default;

    int From = 0;
    int To = 0;
};

struct UpgradePerLevelData {
    static void Describe(Engine::Fields<UpgradePerLevelData>& fields) {
        fields("_value", &UpgradePerLevelData::_value)("_price", &UpgradePerLevelData::_price);
    }

    float Value() const { return _value; }
    int Price() const { return _price; }

    float _value = 0;
    int _price = 0;
};

/// How an upgrade's price goes on beyond its table.
ENGINE_ENUM(UpgradePriceMethod, Add = 0, Interpolation = 1);

/// The value and price of one upgrade kind by level, from 1: a table, then a step per level beyond it. The price
/// beyond the table either adds a step too or follows a curve over a level range.
class UpgradeConfig final : public Config, public IConfigWithID<eUpgrades> {
public:
    using Toggles = UpgradePriceMethod;

    static void Describe(Engine::Fields<UpgradeConfig>& fields);
    /// An interpolated price needs its curve.
    void Validate(const Engine::JsonReader& source) const;

    eUpgrades ID() const override { return _type; }
    eCurrency Currency() const { return _currency; }

    float GetValue(int level) const;
    float GetPrice(int level) const;
    int GetPrice1(int level) const;
    int GetPrice2(int level) const;

private:
    eUpgrades _type = eUpgrades::Length;
    eCurrency _currency = eCurrency::Gold;
    std::vector<UpgradePerLevelData> _upgradeCustomLevels;
    Toggles _priceCalculationMethod = Toggles::Add;
    float _afterValue = 0;
    int _afterPrice = 0;
    IntRange _levelFromTo;
    Engine::Vec2 _valueFromTo{0, 0};  ///< The lowest and the highest price of the range.
    std::optional<Engine::Curve> _curve;
};

}  // namespace CodeBase

namespace Engine {

template <>
struct Codec<CodeBase::IntRange> {
    static void Read(const JsonReader& source, CodeBase::IntRange& range);
    static void Write(JsonWriter& writer, const CodeBase::IntRange& range);
};

}  // namespace Engine
