/*
 * Checks JSON in both directions: values are written to text and read back, and bad input must
 * fail with a message that names the file and the place. A record with a field of many kinds
 * serves most tests, its Describe function driving both writing and reading. Reading comes in a
 * strict and a lenient mode, and the table of bad input shows where they part. The last test
 * covers small value types that can be written in several forms.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>

#include "engine/assets/Codecs.h"
#include "engine/base/Error.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

// The values are separate bits, so names can be combined: Apple and Plum together make 1 | 4 = 5.
ENGINE_ENUM(eFruit, Apple = 1, Pear = 2, Plum = 4);

struct Part {
    static void Describe(Fields<Part>& fields) { fields("Count", &Part::Count); }
    int Count = 0;
    bool operator==(const Part&) const = default;
};

// Describe lists the fields in the same order as the members below, and the round trip expects the
// written text to follow it.
struct Record {
    static void Describe(Fields<Record>& fields) {
        fields("Name", &Record::Name)("Level", &Record::Level)("Speed", &Record::Speed)("IsOn", &Record::IsOn);
        fields("Fruit", &Record::Fruit)("Items", &Record::Items)("Inner", &Record::Inner)("Extra", &Record::Extra);
        fields("ByFruit", &Record::ByFruit);
    }
    // The reader is passed in so that a failed rule is reported with its file and field, as in
    // "record.json: Level: must not be negative".
    void Validate(const JsonReader& source) const { source.Require(Level >= 0, "Level", "must not be negative"); }

    std::string Name = "new";
    int Level = 1;
    float Speed = 0.1f;
    bool IsOn = true;
    eFruit Fruit = eFruit::Apple;
    std::vector<Part> Items;
    Part Inner;
    std::optional<int> Extra;
    // As a key the enum is written by name ("Pear"), while the Fruit field is written as its
    // number.
    std::map<eFruit, int> ByFruit;
    bool operator==(const Record&) const = default;
};

TEST(Json, RecordRoundTripsInDeclarationOrder) {
    Record record{.Name = "Bob \"the\" Builder", .Level = -0, .Speed = 2.5f, .IsOn = false, .Fruit = eFruit::Plum};
    record.Items = {{1}, {2}};
    record.Inner.Count = 7;
    record.Extra = 3;
    record.ByFruit = {{eFruit::Pear, 5}};

    const std::string text = WriteJson(record);

    EXPECT_EQ(text,
              R"({"Name":"Bob \"the\" Builder","Level":0,"Speed":2.5,"IsOn":false,"Fruit":4,"Items":[{"Count":1},)"
              R"({"Count":2}],"Inner":{"Count":7},"Extra":3,"ByFruit":{"Pear":5}})");
    // The same text must give an equal record in lenient mode and in the default one. The
    // defaulted comparison covers every member, so a lost field would show.
    EXPECT_EQ(JsonReader::Parse(text, "saved", Strictness::Lenient).As<Record>(), record);
    EXPECT_EQ(JsonReader::Parse(text, "content").As<Record>(), record);
}

TEST(Json, IndentedLayoutReadsBack) {
    Record record;
    record.Items = {{4}};
    const std::string text = WriteJson(record, JsonLayout::Indented);
    EXPECT_THAT(text, HasSubstr("{\n  \"Name\": \"new\",\n  \"Level\": 1,"));
    EXPECT_THAT(text, HasSubstr("\"Items\": [\n    {\n      \"Count\": 4\n    }\n  ],"));
    EXPECT_EQ(JsonReader::Parse(text, "saved").As<Record>(), record);
}

TEST(Json, ReadingSetsOnlyTheMembersPresentInAnyOrder) {
    Record record;
    // The name differs from the default, so the test would notice if reading reset members that
    // the text leaves out.
    record.Name = "kept";
    JsonReader::Parse(R"({"Speed": 3, "Level": 4})", "test").ReadInto(record);
    EXPECT_EQ(record.Name, "kept");
    EXPECT_EQ(record.Level, 4);
    EXPECT_EQ(record.Speed, 3.0f);
}

TEST(Json, FloatsAreWrittenAsTheShortestTextThatReadsBack) {
    // 0.1f must come out as "0.1", without the extra digits its value has as a double, and whole
    // values keep ".0". JSON has no way to write NaN or infinity, so these become 0.0.
    const struct {
        float Value;
        const char* Text;
    } cases[] = {
        {0.1f, "0.1"}, {1.0f, "1.0"},     {-0.5f, "-0.5"},    {1e20f, "1.0e+20"},          {1.5e-7f, "1.5e-07"},
        {NAN, "0.0"},  {INFINITY, "0.0"}, {-INFINITY, "0.0"}, {16777216.0f, "16777216.0"},
    };
    for (const auto& [value, text] : cases) {
        JsonWriter writer;
        writer.Number(value);
        EXPECT_EQ(writer.Result(), text) << value;
        // Values that are not finite were written as 0.0 and cannot read back as themselves, so
        // they are left out.
        if (std::isfinite(value)) EXPECT_EQ(JsonReader::Parse(text, "back").As<float>(), value);
    }
    JsonWriter writer;
    // A double takes the same call and must also get its shortest text.
    writer.Number(0.1);
    EXPECT_EQ(writer.Result(), "0.1");
}

TEST(Json, TextIsEscapedAndBrokenUtf8IsReplaced) {
    JsonWriter writer;
    // The byte 0xFF never occurs in UTF-8, so it is replaced by U+FFFD, the bytes EF BF BD. The
    // space after \xff is needed: a hex escape takes in all hex digits that follow, and the "e" of
    // "end" is one.
    writer.Text("tab\there \x01 é \xff end");
    EXPECT_EQ(writer.Result(), "\"tab\\there \\u0001 é \xEF\xBF\xBD end\"");
    // The control character comes back from its escape, but the replaced byte stays replaced.
    EXPECT_EQ(JsonReader::Parse(writer.Result(), "back").Text(), "tab\there \x01 é \xEF\xBF\xBD end");
}

TEST(Json, BadInputNamesTheFileAndThePlace) {
    // Lenient reading lets unknown fields, fractions, null, numbers out of range and unknown enum
    // numbers pass, yet still refuses a text where a number belongs and broken UTF-8. Comments go
    // the other way: strict accepts them and lenient does not. In the unclosed object the text has
    // 11 characters, so the error is at column 12.
    const struct {
        const char* Json;
        Strictness Strictness;
        const char* Error;  ///< Empty when it reads.
    } cases[] = {
        {R"({"Nope": 1})", Strictness::Strict, "record.json: Nope: is not a field here"},
        {R"({"Nope": 1})", Strictness::Lenient, ""},
        {R"({"Level": 2.5})", Strictness::Strict, "record.json: Level: 2.5 is not a whole number"},
        {R"({"Level": 2.5})", Strictness::Lenient, ""},
        {R"({"Level": 1e30})", Strictness::Strict, "record.json: Level: 1e+30 is not in"},
        {R"({"Level": 99999999999})", Strictness::Strict, "record.json: Level: 99999999999 is not in"},
        {R"({"Level": 99999999999})", Strictness::Lenient, ""},
        {R"({"Level": "2"})", Strictness::Lenient, "record.json: Level: expected a whole number, not a text"},
        {R"({"Level": null})", Strictness::Strict, "record.json: Level: expected a whole number, not null"},
        {R"({"Level": null})", Strictness::Lenient, ""},
        {R"({"Level": -1})", Strictness::Strict, "record.json: Level: must not be negative"},
        {R"({"Fruit": 3})", Strictness::Strict, "record.json: Fruit: 3 is none of Apple, Pear, Plum"},
        {R"({"Fruit": 3})", Strictness::Lenient, ""},
        {R"({"Fruit": "Kiwi"})", Strictness::Strict, "record.json: Fruit: \"Kiwi\" is none of Apple, Pear, Plum"},
        {R"({"Items": [{"Count": 1}, {"Count": true}]})", Strictness::Strict,
         "record.json: Items[1].Count: expected a whole number, not a truth value"},
        {R"({"Inner": {"Count": 1, "More": 2}})", Strictness::Strict, "record.json: Inner.More: is not a field here"},
        {R"({"ByFruit": {"Fig": 1}})", Strictness::Strict, "record.json: ByFruit.Fig: \"Fig\" is none of"},
        {R"({"ByFruit": {"8": 1}})", Strictness::Lenient, ""},
        {"{\"Level\": 1 // one\n}", Strictness::Strict, ""},
        {"{\"Level\": 1 // one\n}", Strictness::Lenient, "record.json: parse error at line 1"},
        {R"({"Level": 1)", Strictness::Strict, "record.json: parse error at line 1, column 12"},
        {"[1]", Strictness::Strict, "record.json: expected an object, not a list"},
        {R"({"Level": 1, "Inner": {"Count": 1}, "Level": 2})", Strictness::Strict,
         "record.json: the member \"Level\" is written twice"},
        {"{\"Name\": \"\xff\"}", Strictness::Lenient, "record.json: parse error"},
    };
    for (const auto& [json, strictness, error] : cases) {
        // All rows share the same checks, so the trace is what tells which input failed.
        SCOPED_TRACE(json);
        try {
            JsonReader::Parse(json, "record.json", strictness).As<Record>();
            // Reached only when reading succeeded, which is right only for rows without an error.
            EXPECT_STREQ(error, "");
        } catch (const DataError& thrown) {
            EXPECT_THAT(thrown.what(), testing::StartsWith(error));
            // Every text starts with the empty string, so the check above would pass for a row
            // that should have been read. This one catches it.
            EXPECT_STRNE(error, "");
        }
    }
}

// Numbers too large for their type stop at its largest value, and the float does not become
// infinity. The key "8" has no name in the enum and is kept as the number 8.
TEST(Json, LenientNumbersSaturate) {
    const Record record =
        JsonReader::Parse(R"({"Level": 1e40, "Speed": 1e300, "ByFruit": {"8": 2}})", "saved", Strictness::Lenient)
            .As<Record>();
    EXPECT_EQ(record.Level, INT32_MAX);
    EXPECT_EQ(record.Speed, std::numeric_limits<float>::max());
    EXPECT_EQ(record.ByFruit.at(static_cast<eFruit>(8)), 2);
}

TEST(Json, ValuesReadFromEachOfTheirForms) {
    const auto read = [](const char* json) { return JsonReader::Parse(json, "value"); };
    EXPECT_EQ(read("2").As<Vec3>(), Vec3(2));
    EXPECT_EQ(read("[1, 2, 3]").As<Vec3>(), Vec3(1, 2, 3));
    // The last two digits are the alpha: hex 80 is 128, so 128 / 255. With six digits alpha is 1.
    EXPECT_EQ(read(R"("#FF000080")").As<Color>(), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(read(R"("#00FF00")").As<Color>(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(read("[0.5, 0.5, 0.5, 1]").As<Color>(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(read(R"(["Apple", "Plum"])").As<eFruit>(), static_cast<eFruit>(5));
    // A single number is a curve with the same value at all times, and pairs are [time, value]:
    // halfway from (0, 0) to (2, 4) gives 2.
    EXPECT_EQ(read("3").As<Curve>().Evaluate(7), 3);
    EXPECT_EQ(read("[[0, 0], [2, 4]]").As<Curve>().Evaluate(1), 2);
    EXPECT_EQ(read("[[0, 1, 0, 0], [1, 1, 0, 0]]").As<Curve>().Keys.size(), 2u);
    // Colours without times are spread from 0 to 1, so the middle of black and white is 0.5.
    EXPECT_EQ(read(R"(["#000000", "#FFFFFF"])").As<Gradient>().Evaluate(0.5f).R, 0.5f);
    // Time 1 lies after the last key at 0.25, and the gradient keeps that key's blue.
    EXPECT_EQ(read(R"([[0, "#FF0000"], [0.25, "#0000FF"]])").As<Gradient>().Evaluate(1).B, 1);
    EXPECT_EQ(read(R"("#FF0000")").As<Gradient>().Evaluate(0.7f), (Color{1, 0, 0, 1}));

    // These lambdas capture nothing, so they convert to the plain function pointers that the table
    // holds.
    const auto vector = [](const JsonReader& value) { value.As<Vec3>(); };
    const auto color = [](const JsonReader& value) { value.As<Color>(); };
    const auto curve = [](const JsonReader& value) { value.As<Curve>(); };
    const auto gradient = [](const JsonReader& value) { value.As<Gradient>(); };
    // The index in a message is that of the key that breaks the rule: in the curve rows the first
    // key is fine by itself, and the second goes back in time or has another length.
    const struct {
        const char* Json;
        void (*Read)(const JsonReader&);
        const char* Error;
    } bad[] = {
        {"[1, 2]", vector, "value: expected 3 numbers, or one for all"},
        {R"("red")", color, "value: \"red\" is not a colour"},
        {"[[1, 0], [0, 1]]", curve, "value: [1]: times must rise"},
        {"[[0, 0], [1, 0, 0, 0]]", curve, "value: [1]: keys mix two forms"},
        {"[]", gradient, "value: expected a colour, a list of colours or of [time, colour]"},
    };
    for (const auto& [json, readAs, error] : bad) {
        try {
            readAs(read(json));
            ADD_FAILURE() << json << " was read";
        } catch (const DataError& thrown) {
            EXPECT_THAT(thrown.what(), HasSubstr(error));
        }
    }
}

}  // namespace
