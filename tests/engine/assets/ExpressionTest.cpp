/*
 * Works out texts that begin with "=" against a fixed set of names and compares the results, or
 * the error messages, with tables. Both tests go through one helper, which sets the names first
 * and then evaluates a JSON value that claims to come from a fixed file and place. That fixed
 * origin is what lets the error test compare whole messages.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Expression.h"
#include "engine/assets/Json.h"
#include "engine/base/Error.h"

namespace {

using namespace Engine;
using Json = nlohmann::ordered_json;

// The value may be a text, a list or an object; expressions inside lists and objects are worked
// out where they stand, and other values pass through unchanged.
Json Worked(const Json& value) {
    ExpressionNames names;
    const std::pair<const char*, Json> values[] = {{"width", 5}, {"half", 2.5},  {"top", "#F6DFA4"},
                                                   {"i", 1},     {"flag", true}, {"sizes", Json::array({10, 20, 30})}};
    for (const auto& [name, known] : values) names.Set(name, JsonReader::Adopt(known, "names"));
    return names.Worked(JsonReader::Adopt(value, "Cloud.json", "Cloud.let.x")).Tree();
}

TEST(Expression, WorksOutEachForm) {
    // Indexes wrap around the list: with 3 sizes, 4 becomes 1 and gives 20, while -1 becomes 2 and
    // gives 30. Angles are in degrees, so sin(90) is 1. lerp holds its last argument within range,
    // so 2 gives the end value 10. A doubled "=" stands for a plain text that begins with one.
    const struct {
        Json Written;
        Json Expected;
    } cases[] = {
        {"=width", 5},
        {"=top", "#F6DFA4"},
        {"=sizes", Json::array({10, 20, 30})},
        {"=width / 2", 2.5},
        {"=1 + 2 * 3 - 4", 3.0},
        {"=(1 + 2) * 3", 9.0},
        {"=-width + 1", -4.0},
        {"=7 % 3", 1.0},
        {"=i - half", -1.5},
        {"=width > 2", true},
        {"=width <= 4", false},
        {"=width == 5", true},
        {"=top != 'x'", true},
        {"=width > 2 ? 'wide' : 'narrow'", "wide"},
        {"=flag ? 1 : 2", 1.0},
        {"=sizes[i]", 20},
        {"=sizes[4]", 20},
        {"=sizes[-1]", 30},
        {"='plank' + i", "plank1"},
        {"='a' + 'b' + 2.5", "ab2.5"},
        {"=min(3, width, 4)", 3.0},
        {"=max(3, width)", 5.0},
        {"=abs(-2)", 2.0},
        {"=floor(half)", 2.0},
        {"=ceil(half)", 3.0},
        {"=round(2.4)", 2.0},
        {"=sqrt(16)", 4.0},
        {"=round(sin(90) * 1000)", 1000.0},
        {"=round(cos(180))", -1.0},
        {"=lerp(0, 10, 0.25)", 2.5},
        {"=lerp(0, 10, 2)", 10.0},
        {"=length(sizes)", 3},
        {"=noise(3) == noise(3)", true},
        {"==not an expression", "=not an expression"},
        {"plain", "plain"},
        {Json::array({"=i", 0, "=width"}), Json::array({1, 0, 5})},
        {Json::object({{"size", "=half * 2"}}), Json::object({{"size", 5.0}})},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(Worked(written), expected) << written;

    // The table shows that equal inputs give equal noise; here the result must lie in [0, 1) and
    // change with the input.
    const double noise = Worked("=noise(7)").get<double>();
    EXPECT_TRUE(noise >= 0 && noise < 1);
    EXPECT_NE(noise, Worked("=noise(8)").get<double>());
}

TEST(Expression, MistakesNameThePlaceAndTheProblem) {
    // The rows cover mistakes in the writing, such as a missing bracket, and mistakes met only
    // while calculating, such as a text used as a number. Division by 0 has its own message, apart
    // from the general one for results that are not finite.
    const struct {
        const char* Written;
        const char* Error;
    } cases[] = {
        {"=depth", "nothing is called \"depth\""},
        {"=width +", "a value is missing"},
        {"=width 2", "unexpected \"2\""},
        {"=(width", "expected \")\""},
        {"=width / 0", "division by 0"},
        {"=sqrt(-1)", "the result is not a finite number"},
        {"=top * 2", "\"#F6DFA4\" is not a number"},
        {"=width[0]", "only a list that is not empty has items"},
        {"=top ? 1 : 2", "\"#F6DFA4\" is neither true nor false"},
        {"=spin(1)", "there is no function \"spin\""},
        {"=lerp(1, 2)", "lerp takes 3 values"},
        {"='open", "a text is not closed"},
    };
    for (const auto& [written, error] : cases) {
        try {
            Worked(written);
            ADD_FAILURE() << written << " was worked out";
        } catch (const DataError& thrown) {
            // The message is compared whole: file, place, the expression as written, then the
            // problem.
            EXPECT_EQ(thrown.what(), fmt::format("Cloud.json: Cloud.let.x: in \"{}\": {}", written, error));
        }
    }
}

}  // namespace
