/*
 * Works out an upgrade's value and price for a level, checks the settings behind them and reads
 * and writes the level range as a two-element list. Levels count from 1, and level 0 or below
 * gives 0 for the value and for the added price. `GetPrice` picks one of two methods: table plus
 * fixed step, or a curve over a range that ignores the table. Prices are computed in double and
 * brought back to int through `Truncate`.
 */
#include "core/configs/UpgradeConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CodeBase {
namespace {

/// Toward zero, held inside the range of int.
int Truncate(double value) {
    // NaN would pass through the clamp unchanged, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), Low, High));
}

// Working in double keeps the product and the sum from overflowing int; a result out of range
// stops at the nearest int limit.
int SaturatedStep(int last, int step, int levelsBeyond) {
    return Truncate(static_cast<double>(last) + static_cast<double>(step) * levelsBeyond);
}

}  // namespace

void UpgradeConfig::Describe(Engine::Fields<UpgradeConfig>& fields) {
    using Self = UpgradeConfig;
    fields("_type", &Self::_type)("_currency", &Self::_currency)("_upgradeCustomLevels", &Self::_upgradeCustomLevels)(
        "_priceCalculationMethod", &Self::_priceCalculationMethod)("_afterValue", &Self::_afterValue)(
        "_afterPrice", &Self::_afterPrice)("_levelFromTo", &Self::_levelFromTo)("_valueFromTo", &Self::_valueFromTo)(
        "_curve", &Self::_curve);
}

void UpgradeConfig::Validate(const Engine::JsonReader& source) const {
    // The curve and the range matter only to `GetPrice2`, so an additive price may leave both
    // unset.
    if (_priceCalculationMethod != Toggles::Interpolation) return;
    source.Require(_curve.has_value(), "_curve", "must be given for an interpolated price");
    source.Require(_levelFromTo.From <= _levelFromTo.To, "_levelFromTo", "must not run backwards");
}

float UpgradeConfig::GetValue(int level) const {
    const int count = static_cast<int>(_upgradeCustomLevels.size());
    if (level <= 0) return 0;
    if (level <= count) return _upgradeCustomLevels[static_cast<std::size_t>(level - 1)].Value();
    const float last = count == 0 ? 0 : _upgradeCustomLevels.back().Value();
    // With a table of 3 levels ending at 5 and a step of 2, level 5 gives 5 + 2 * 2 = 9. An empty
    // table starts from 0, so each level then adds one step.
    return last + _afterValue * static_cast<float>(level - count);
}

float UpgradeConfig::GetPrice(int level) const {
    switch (_priceCalculationMethod) {
        case Toggles::Add: return static_cast<float>(GetPrice1(level));
        case Toggles::Interpolation: return static_cast<float>(GetPrice2(level));
    }
    return 0;
}

int UpgradeConfig::GetPrice1(int level) const {
    const int count = static_cast<int>(_upgradeCustomLevels.size());
    if (level <= 0) return 0;
    if (level <= count) return _upgradeCustomLevels[static_cast<std::size_t>(level - 1)].Price();
    const int last = count == 0 ? 0 : _upgradeCustomLevels.back().Price();
    return SaturatedStep(last, _afterPrice, level - count);
}

int UpgradeConfig::GetPrice2(int level) const {
    const auto [from, to] = _levelFromTo;
    const double low = _valueFromTo.x;
    const double high = _valueFromTo.y;
    // Beyond the range the price follows the straight line through its ends; a range of one level has no line, so
    // it keeps the price at its start.
    if (level > to && from != to) {
        // For levels 1 to 11 and prices 100 to 200, level 16 gives 100 + 15 / 10 * 100 = 250. The
        // curve plays no part here.
        return Truncate(low + static_cast<double>(level - from) / (to - from) * (high - low));
    }
    // A level below the range is held at 0, so it costs the same as the first level of the range.
    const float t =
        from == to ? 0 : std::clamp(static_cast<float>(level - from) / static_cast<float>(to - from), 0.0f, 1.0f);
    // The curve's output is held to 0..1, so inside the range the price stays between the two ends
    // even if the curve overshoots. Without a curve the price is the low end.
    const float shape = _curve ? std::clamp(_curve->Evaluate(t), 0.0f, 1.0f) : 0;
    return Truncate(low + (high - low) * shape);
}

}  // namespace CodeBase

namespace Engine {

void Codec<CodeBase::IntRange>::Read(const JsonReader& source, CodeBase::IntRange& range) {
    const std::vector<JsonReader> items = source.Items();
    // The length is checked first because the reads below index both entries.
    if (items.size() != 2) source.Fail("must be [from, to]");
    range.From = items[0].As<int>();
    range.To = items[1].As<int>();
}

void Codec<CodeBase::IntRange>::Write(JsonWriter& writer, const CodeBase::IntRange& range) {
    writer.Write(std::vector<int>{range.From, range.To});
}

}  // namespace Engine
