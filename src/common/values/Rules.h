#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Basics.h"
#include "common/math/EasingFunction.h"

namespace CodeBase {

ENGINE_ENUM(RuleValueCalculationType, Linear = 0, Curve = 1, Easings = 2);

/// One named value of a rule, ramping from `_min` at the rule's first level to `_max` at its last.
class RuleValue {
public:
    using CalculationType = RuleValueCalculationType;

    static void Describe(Engine::Fields<RuleValue>& fields) {
        fields("_name", &RuleValue::_name)("_type", &RuleValue::_type)("_min", &RuleValue::_min)(
            "_max", &RuleValue::_max)("_curve01", &RuleValue::_curve01)("_easing", &RuleValue::_easing);
    }

    RuleValue() = default;
    explicit RuleValue(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    float Evaluate(float level01) const;
    /// Clamped to the range.
    float EvaluateLerp(float level01) const;
    /// The curve is read on 0..1 and its output clamped to 0..1.
    float EvaluateCurve(float level01) const;
    /// Not clamped, so an overshooting ease leaves the range.
    float EvaluateEasing(float level01) const;

private:
    std::string _name;
    CalculationType _type = CalculationType::Linear;
    float _min = 0;
    float _max = 0;
    Engine::Curve _curve01;
    EasingFunction::Ease _easing = EasingFunction::Ease::EaseInQuad;
};

/// The values of a range of levels, which ends at `ToLevel` and begins after the previous rule's.
class Rule {
public:
    static void Describe(Engine::Fields<Rule>& fields) { fields("ToLevel", &Rule::ToLevel)("Values", &Rule::Values); }

    /// `previousRule` is null for the first rule.
    float Evaluate(int valueNumber, const Rule* previousRule, int level) const;
    /// `valueNumber` counts from 1; throws `std::out_of_range` beyond the values.
    float Evaluate(int valueNumber, float level01) const;
    static int CalculateFromLevel(int previousLevel) { return previousLevel + 1; }
    int CalculateRange(const Rule& previousRule) const { return ToLevel - previousRule.ToLevel; }
    void ClampLevelMinMax(const Rule& previousRule, const Rule& nextRule);
    void ClampLevelMin(const Rule& previousRule);
    void ClampLevelMax(const Rule& nextRule);

    int ToLevel = 0;
    std::vector<RuleValue> Values;
};

/// Values that ramp over ranges of levels. The clamps, the range text and the `Editor` operations serve
/// authoring; the game only evaluates.
class Rules {
public:
    static constexpr const char* DefaultRuleValueName = "Unnamed";

    static void Describe(Engine::Fields<Rules>& fields) {
        fields("_ruleValuesNames", &Rules::_ruleValuesNames)("_rules", &Rules::_rules);
    }

    /// The first value.
    float Evaluate(int level) const { return Evaluate(1, level); }
    float Evaluate(int valueNumber, int level) const;
    /// The first rule that reaches the level, else the last; throws `std::out_of_range` when there are none.
    const Rule& GetRule(int level) const;
    int GetRuleIndex(int level) const;
    bool TryGetPreviousRule(const Rule& rule, const Rule*& previousRule) const;
    bool TryGetPreviousRule(int ruleIndex, const Rule*& previousRule) const;
    bool TryGetNextRule(const Rule& rule, const Rule*& nextRule) const;
    bool TryGetNextRule(int ruleIndex, const Rule*& nextRule) const;

    void ClampRuleMinMax(Rule& rule) const;
    void ClampRuleMin(Rule& rule) const;
    std::string GetRuleInfoText(const Rule& rule) const;
    bool IsToLevelCorrect(const Rule& rule) const;
    /// Counts from 1.
    std::string GetValueName(int number) const;

    bool EditorIsRuleValuesNamesListIncorrect() const;
    /// A rule to add after the last, or none while the names are incorrect.
    std::optional<Rule> EditorCustomAddRule() const;
    /// Renames the values after the names by position; adds and removes none.
    void EditorOnRuleValuesNamesListChanged();
    void EditorDrawUpdateRuleValuesNamesButton() {}

    // Public for the authoring tools, which edit them in place.
    std::vector<std::string> _ruleValuesNames;
    std::vector<Rule> _rules;  ///< In rising `ToLevel`.

private:
    int IndexOf(const Rule& rule) const;
};

}  // namespace CodeBase
