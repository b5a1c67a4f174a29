/*
 * Turns a level into a value in three steps. Rules finds the first rule whose ToLevel reaches the
 * level, Rule converts the level into a 0..1 position between its own first and last level, and
 * RuleValue maps that position onto _min.._max by a line, a curve or an ease. The lookup takes the
 * rising order of ToLevel as given and does not check it. The clamps adjust one rule against its
 * direct neighbours and leave those neighbours alone.
 */
#include "common/values/Rules.h"

#include <algorithm>
#include <stdexcept>

namespace CodeBase {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

float RuleValue::Evaluate(float level01) const {
    switch (_type) {
        case CalculationType::Curve: return EvaluateCurve(level01);
        case CalculationType::Easings: return EvaluateEasing(level01);
        case CalculationType::Linear: break;
    }
    // Linear breaks out of the switch to here, as does a number that matches no case.
    return EvaluateLerp(level01);
}

float RuleValue::EvaluateLerp(float level01) const { return _min + Clamp01(level01) * (_max - _min); }

float RuleValue::EvaluateCurve(float level01) const {
    return _min + (_max - _min) * Clamp01(_curve01.Evaluate(level01));
}

float RuleValue::EvaluateEasing(float level01) const { return EasingFunction::Evaluate(_easing, _min, _max, level01); }

float Rule::Evaluate(int valueNumber, const Rule* previousRule, int level) const {
    // A rule starts one level after the previous one ends. With a previous ToLevel of 10 and this
    // one at 20, level 11 gives position 0, level 15 gives 4/9 and level 20 gives 1.
    const int first = previousRule ? CalculateFromLevel(previousRule->ToLevel) : 1;
    const float level01 =
        first == ToLevel ? 0 : Clamp01(static_cast<float>(level - first) / static_cast<float>(ToLevel - first));
    return Evaluate(valueNumber, level01);
}

float Rule::Evaluate(int valueNumber, float level01) const {
    if (valueNumber < 1 || valueNumber > static_cast<int>(Values.size()))
        throw std::out_of_range("There is no rule value " + std::to_string(valueNumber));
    return Values[static_cast<std::size_t>(valueNumber - 1)].Evaluate(level01);
}

void Rule::ClampLevelMinMax(const Rule& previousRule, const Rule& nextRule) {
    const int lo = previousRule.ToLevel + 1;
    const int hi = nextRule.ToLevel - 1;
    // When the neighbours leave no room the lower bound wins: with neighbours at 5 and 6, lo is 6
    // and hi is 5, and the rule takes 6.
    ToLevel = hi < lo || ToLevel < lo ? lo : std::min(ToLevel, hi);
}

void Rule::ClampLevelMin(const Rule& previousRule) { ToLevel = std::max(ToLevel, previousRule.ToLevel + 1); }

void Rule::ClampLevelMax(const Rule& nextRule) { ToLevel = ToLevel <= 0 ? 1 : std::min(ToLevel, nextRule.ToLevel - 1); }

float Rules::Evaluate(int valueNumber, int level) const {
    const int index = GetRuleIndex(level);
    const Rule* previous = nullptr;
    // The result can be ignored because previous is null on failure, which Rule::Evaluate reads as
    // a range starting at level 1.
    TryGetPreviousRule(index, previous);
    return _rules[static_cast<std::size_t>(index)].Evaluate(valueNumber, previous, level);
}

const Rule& Rules::GetRule(int level) const { return _rules[static_cast<std::size_t>(GetRuleIndex(level))]; }

int Rules::GetRuleIndex(int level) const {
    if (_rules.empty()) throw std::out_of_range("There are no rules");
    for (std::size_t i = 0; i < _rules.size(); ++i) {
        if (_rules[i].ToLevel >= level) return static_cast<int>(i);
    }
    // A level past the end falls to the last rule. With rules ending at 5 and 10, level 5 gives
    // index 0, level 6 gives index 1, and so does level 11.
    return static_cast<int>(_rules.size()) - 1;
}

int Rules::IndexOf(const Rule& rule) const {
    for (std::size_t i = 0; i < _rules.size(); ++i) {
        // Identity is the address, so a copy with equal fields is not found; callers must pass an
        // element of _rules itself.
        if (&_rules[i] == &rule) return static_cast<int>(i);
    }
    throw std::invalid_argument("The rule is not one of these rules");
}

bool Rules::TryGetPreviousRule(const Rule& rule, const Rule*& previousRule) const {
    return TryGetPreviousRule(IndexOf(rule), previousRule);
}

bool Rules::TryGetPreviousRule(int ruleIndex, const Rule*& previousRule) const {
    previousRule = nullptr;
    // An index equal to the size is accepted and yields the last rule.
    if (ruleIndex <= 0 || ruleIndex > static_cast<int>(_rules.size())) return false;
    previousRule = &_rules[static_cast<std::size_t>(ruleIndex - 1)];
    return true;
}

bool Rules::TryGetNextRule(const Rule& rule, const Rule*& nextRule) const {
    return TryGetNextRule(IndexOf(rule), nextRule);
}

bool Rules::TryGetNextRule(int ruleIndex, const Rule*& nextRule) const {
    nextRule = nullptr;
    if (ruleIndex < 0 || ruleIndex + 1 >= static_cast<int>(_rules.size())) return false;
    nextRule = &_rules[static_cast<std::size_t>(ruleIndex + 1)];
    return true;
}

void Rules::ClampRuleMinMax(Rule& rule) const {
    const Rule* previous = nullptr;
    const Rule* next = nullptr;
    const bool hasPrevious = TryGetPreviousRule(rule, previous);
    const bool hasNext = TryGetNextRule(rule, next);
    if (hasPrevious && hasNext) {
        rule.ClampLevelMinMax(*previous, *next);
    } else if (hasPrevious) {
        rule.ClampLevelMin(*previous);
    } else if (hasNext) {
        rule.ClampLevelMax(*next);
    } else {
        // With no neighbour to be held against, a lone rule is set to 1 whatever it held before.
        rule.ToLevel = 1;
    }
}

void Rules::ClampRuleMin(Rule& rule) const {
    const Rule* previous = nullptr;
    // Only raises ToLevel: the next rule is not consulted, and the first rule stays as it is.
    if (TryGetPreviousRule(rule, previous)) rule.ClampLevelMin(*previous);
}

std::string Rules::GetRuleInfoText(const Rule& rule) const {
    const Rule* previous = nullptr;
    if (!TryGetPreviousRule(rule, previous)) {
        if (rule.ToLevel == 1) return "Range [1] - 1 level";
        return fmt::format("Range [1, {0}] - {1} levels", rule.ToLevel, rule.ToLevel);
    }
    // A rule ending at 8 after one ending at 5 covers 8 - 5 = 3 levels and reads "Range [6, 8] - 3
    // levels".
    const int range = rule.CalculateRange(*previous);
    if (range == 1) return fmt::format("Range [{0}] - {1} level", rule.ToLevel, range);
    return fmt::format("Range [{0}, {1}] - {2} levels", previous->ToLevel + 1, rule.ToLevel, range);
}

bool Rules::IsToLevelCorrect(const Rule& rule) const {
    const Rule* previous = nullptr;
    return !TryGetPreviousRule(rule, previous) || previous->ToLevel < rule.ToLevel;
}

std::string Rules::GetValueName(int number) const {
    if (number < 1 || number > static_cast<int>(_ruleValuesNames.size())) return DefaultRuleValueName;
    return _ruleValuesNames[static_cast<std::size_t>(number - 1)];
}

bool Rules::EditorIsRuleValuesNamesListIncorrect() const {
    return _ruleValuesNames.empty() ||
           std::ranges::any_of(_ruleValuesNames, [](const std::string& name) { return name.empty(); });
}

std::optional<Rule> Rules::EditorCustomAddRule() const {
    if (EditorIsRuleValuesNamesListIncorrect()) return std::nullopt;
    Rule rule;
    // One above the last rule keeps ToLevel rising and makes the new rule span a single level.
    rule.ToLevel = _rules.empty() ? 1 : _rules.back().ToLevel + 1;
    for (const std::string& name : _ruleValuesNames) rule.Values.emplace_back(name);
    return rule;
}

void Rules::EditorOnRuleValuesNamesListChanged() {
    if (EditorIsRuleValuesNamesListIncorrect()) return;
    for (Rule& rule : _rules) {
        // The two lists may differ in length; values beyond the names keep the name they had.
        const std::size_t shared = std::min(rule.Values.size(), _ruleValuesNames.size());
        for (std::size_t i = 0; i < shared; ++i) rule.Values[i].SetName(_ruleValuesNames[i]);
    }
}

}  // namespace CodeBase
