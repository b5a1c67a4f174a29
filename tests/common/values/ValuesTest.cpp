/*
 * Checks three small value types: a counter that reports its maximum, level-based rules that turn
 * a level into a number, and a value held as either time or speed. The counter tests follow its
 * state after each change and count its OnMax calls in the fixture. The rules tests read one JSON
 * table and either evaluate it or edit it step by step, where each expectation depends on the
 * edits before it.
 */
#include <gmock/gmock.h>

#include "common/values/GameCounter.h"
#include "common/values/Rules.h"
#include "common/values/TimeOrSpeed.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using State = GameCounter::State;

class GameCounterTest : public Testing::WorldTest {
protected:
    // The listener is tied to a new object of the world. All watched counters of a test share
    // maxCount, so it adds up across them.
    GameCounter& Watch(GameCounter& counter) {
        counter.OnMax.Add(&NewObject(), [this] { ++maxCount; });
        return counter;
    }

    int maxCount = 0;
};

TEST_F(GameCounterTest, ACounterThatStopsAtItsMaximum) {
    GameCounter counter(3, false);
    Watch(counter);
    counter.Increment();
    EXPECT_EQ(counter.CurrentState(), State::FirstCountReached);
    counter.Increment();
    EXPECT_EQ(counter.CurrentState(), State::WaitingForMaxCount);
    counter.Increment();
    EXPECT_EQ(counter.CurrentState(), State::MaxCountReached);
    EXPECT_EQ(maxCount, 1);
    EXPECT_EQ(counter.Current(), 3);
    // The stored count is already back at 0 when the maximum is reached, while Current() answers 3
    // in that state. That is why the next increment gives 1.
    EXPECT_EQ(counter.ToString(), "current = 0, max = 3, state = MaxCountReached, resetOnMax = False");
    counter.Increment();
    EXPECT_EQ(counter.Current(), 1);
    EXPECT_EQ(counter.CurrentState(), State::FirstCountReached);
}

TEST_F(GameCounterTest, ACounterThatStartsOver) {
    GameCounter counter(3, true);
    Watch(counter);
    for (int i = 0; i < 3; ++i) counter.Increment();
    EXPECT_EQ(counter.CurrentState(), State::WaitingForFirstCount);
    EXPECT_EQ(counter.Current(), 0);
    EXPECT_EQ(maxCount, 1);
    for (int i = 0; i < 6; ++i) counter.Increment();
    // Six more increments from 0 make two full rounds of three, so 1 + 2 calls.
    EXPECT_EQ(maxCount, 3);
    counter.Reset();
    EXPECT_EQ(maxCount, 3);
}

TEST_F(GameCounterTest, SettingValuesAndMaximum) {
    GameCounter counter(1, false);
    Watch(counter);
    counter.Set(0);
    EXPECT_EQ(counter.CurrentState(), State::WaitingForMaxCount);  // tested before the count of 0
    counter.Increment();
    EXPECT_EQ(maxCount, 1);
    GameCounter other(3, false);
    Watch(other);
    other.Set(2);
    // Lowering the maximum onto the current count of 2 reaches it at once and raises OnMax without
    // an increment.
    other.SetMax(2);
    EXPECT_EQ(other.CurrentState(), State::MaxCountReached);
    EXPECT_EQ(maxCount, 2);
    GameCounter beyond(3, false);
    beyond.Set(5);
    EXPECT_EQ(beyond.CurrentState(), State::FirstCountReached);
    for (int i = 0; i < 5; ++i) beyond.Increment();
    // A count set past the maximum of 3 is not folded back: five increments from 5 give 10.
    EXPECT_EQ(beyond.Current(), 10);
}

// Each rule starts one level after the ToLevel before it, so these three cover levels 1 to 5, 6 to
// 10 and 11. The last rule has no Gap.
Rules TwoRules() {
    return Engine::JsonReader::Parse(R"({
        "_ruleValuesNames": ["Speed", "Gap"],
        "_rules": [
            {"ToLevel": 5, "Values": [{"_name": "Speed", "_min": 0, "_max": 10},
                                      {"_name": "Gap", "_type": "Curve", "_min": 0, "_max": 10,
                                       "_curve01": [[0, -1], [1, 2]]}]},
            {"ToLevel": 10, "Values": [{"_name": "Speed", "_min": 0, "_max": 10},
                                       {"_name": "Gap", "_type": "Easings", "_easing": "EaseOutBack",
                                        "_min": 0, "_max": 10}]},
            {"ToLevel": 11, "Values": [{"_name": "Speed", "_min": 3, "_max": 9}]}
        ]})",
                                     "rules")
        .As<Rules>();
}

TEST(Rules, ValuesRampOverTheirRanges) {
    const Rules rules = TwoRules();
    // The ramp is the level's place in its range: level 8 in 6 to 10 is (8 - 6) / 4 = 0.5, so 5
    // out of 0 to 10. Level 0 is treated like the first level.
    for (const auto& [level, expected] :
         {std::pair{1, 0.0f}, {3, 5.0f}, {5, 10.0f}, {6, 0.0f}, {8, 5.0f}, {10, 10.0f}, {0, 0.0f}}) {
        EXPECT_FLOAT_EQ(rules.Evaluate(level), expected) << level;
    }
    EXPECT_FLOAT_EQ(rules.Evaluate(11), 3);    // a one-level range gives its minimum
    EXPECT_FLOAT_EQ(rules.Evaluate(12), 3);    // beyond the last rule
    // With two arguments the first is the value's number, counted from 1, and the second is the
    // level.
    EXPECT_FLOAT_EQ(rules.Evaluate(2, 1), 0);  // the curve's -1 is clamped
    // The curve ends at 2, which is held at 1, so the maximum comes out. The easing below is not
    // held in this way.
    EXPECT_FLOAT_EQ(rules.Evaluate(2, 5), 10);
    EXPECT_GT(rules.Evaluate(2, 8), 10);  // the ease overshoots
    // Level 11 belongs to the rule that has only Speed, so there is no second value to evaluate.
    EXPECT_THROW(rules.Evaluate(2, 11), std::out_of_range);
    EXPECT_THROW(Rules().Evaluate(1), std::out_of_range);
}

TEST(Rules, AuthoringTools) {
    Rules rules = TwoRules();
    EXPECT_EQ(rules.GetRuleInfoText(rules._rules[0]), "Range [1, 5] - 5 levels");
    EXPECT_EQ(rules.GetRuleInfoText(rules._rules[1]), "Range [6, 10] - 5 levels");
    EXPECT_EQ(rules.GetRuleInfoText(rules._rules[2]), "Range [11] - 1 level");
    EXPECT_EQ(rules.GetValueName(0), "Unnamed");
    EXPECT_EQ(rules.GetValueName(2), "Gap");

    rules._rules[1].ToLevel = 20;
    rules.ClampRuleMinMax(rules._rules[1]);
    // The next rule ends at 11 and needs at least one level, so 10 is the highest end allowed
    // here.
    EXPECT_EQ(rules._rules[1].ToLevel, 10);
    rules._rules[1].ToLevel = 2;
    EXPECT_FALSE(rules.IsToLevelCorrect(rules._rules[1]));
    rules.ClampRuleMinMax(rules._rules[1]);
    // The rule before ends at 5, so this one must end at 6 or later.
    EXPECT_EQ(rules._rules[1].ToLevel, 6);
    rules._rules[0].ToLevel = -3;
    rules.ClampRuleMinMax(rules._rules[0]);
    EXPECT_EQ(rules._rules[0].ToLevel, 1);
    rules._rules[2].ToLevel = 1;
    rules.ClampRuleMin(rules._rules[2]);
    // The rule before now ends at 6 after the edits above, which makes 7 the lowest end.
    EXPECT_EQ(rules._rules[2].ToLevel, 7);

    const std::optional<Rule> added = rules.EditorCustomAddRule();
    ASSERT_TRUE(added);
    // A new rule ends one level after the last one, 7 + 1, and gets one value for each name in the
    // list.
    EXPECT_EQ(added->ToLevel, 8);
    ASSERT_EQ(added->Values.size(), 2u);
    EXPECT_EQ(added->Values[1].Name(), "Gap");
    rules._ruleValuesNames = {"Pace"};
    rules.EditorOnRuleValuesNamesListChanged();
    EXPECT_EQ(rules._rules[0].Values[0].Name(), "Pace");
    // Shortening the list of names renames the first value but does not drop the second.
    EXPECT_EQ(rules._rules[0].Values.size(), 2u);
    rules._ruleValuesNames = {"Pace", ""};
    EXPECT_TRUE(rules.EditorIsRuleValuesNamesListIncorrect());
    // An empty name makes the list incorrect, and no rule is handed out until that is mended.
    EXPECT_FALSE(rules.EditorCustomAddRule());
}

TEST(TimeOrSpeed, ConversionsAndEquality) {
    EXPECT_EQ(TimeOrSpeed::Speed(2).GetTime(10), 5);
    EXPECT_EQ(TimeOrSpeed::Time(4).GetSpeed(10), 2.5f);
    TimeOrSpeed time = TimeOrSpeed::Time(4);
    time.MultiplySpeed(2, 10);
    // A time of 4 over a distance of 10 is a speed of 2.5; doubled to 5, it takes 10 / 5 = 2.
    EXPECT_EQ(time.GetTime(), 2);
    // Without a distance a speed cannot be turned into a time, and the answer is 0 instead of a
    // division.
    EXPECT_EQ(TimeOrSpeed::Speed(2).GetTime(), 0);
    EXPECT_EQ(TimeOrSpeed::Time(4).GetSpeed(), 0);
    TimeOrSpeed speed = TimeOrSpeed::Speed(1);
    speed.SetSpeed(3);
    EXPECT_EQ(speed.GetSpeed(), 3);
    EXPECT_FALSE(TimeOrSpeed::Time(3) == TimeOrSpeed::Speed(3));
    const float a = 3;
    const float b = std::nextafter(a, 4.0f);
    // The operator forgives a difference of one float step, while Equals compares exactly.
    EXPECT_TRUE(TimeOrSpeed::Speed(a) == TimeOrSpeed::Speed(b));
    EXPECT_FALSE(TimeOrSpeed::Speed(a).Equals(TimeOrSpeed::Speed(b)));
    EXPECT_EQ(TimeOrSpeed::Speed(a).GetHashCode(), TimeOrSpeed::Speed(a).GetHashCode());
    EXPECT_EQ(Engine::JsonReader::Parse(R"({"_type": "Speed", "_value": 2})", "t").As<TimeOrSpeed>().GetTime(4), 2);
}

}  // namespace
