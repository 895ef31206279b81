/*
 * Checks the JSON node type: how values are written, how leniently they are read, and which texts
 * are refused. Several tests write or parse a text and then ask for the same node as different
 * types, because the conversion happens on reading. A value that does not fit the type asked for
 * gives 0 instead of an error, while malformed text throws a JsonError.
 */
#include "engine/core/Json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

NAMED_ENUM(Tide, Low, High);

TEST(JsonTest, WritesScalarsAsStringsInTheOrderOfSetting)
{
    Json record;
    record.Set("z", 3);
    // The float product is about 0.35000002, yet it must be written as 0.35.
    record.Set("weight", 350 * 0.001f);
    record.Set("open", true);
    record.Set("tide", Tide::High);
    record.Edit("items").Add("a \"b\"\n\x01");
    // Json::Number stays a bare number in the text, while Set turns numbers into quoted ones.
    record.Edit("items").Add(Json::Number(1.5f));
    // Setting "z" again replaces its value but keeps its place at the front; 2 to the power 40
    // also needs more than 32 bits.
    record.Set("z", std::int64_t{1} << 40);

    EXPECT_EQ(record.ToString(), R"({"z":"1099511627776","weight":"0.35","open":"true","tide":"High",)"
                                 R"("items":["a \"b\"\n\u0001",1.5]})");
    EXPECT_EQ(Json::Parse(record.ToString()), record);
    EXPECT_EQ(Json::Parse(record.ToIndentedString()), record);
}

TEST(JsonTest, ReadsLeniently)
{
    // The text starts with a UTF-8 byte order mark and holds a comment and a trailing comma, all
    // of which are accepted.
    const Json node = Json::Parse("\xEF\xBB\xBF"
                                  R"({"bare": -12, "text": " 7 ", "real": 2.50, "word": "salt", "no": "FALSE",
                                      "none": null, "tide": "1", /* a comment */ "huge": "3000000000",})");

    EXPECT_EQ(node["bare"].AsString(), "-12");
    EXPECT_EQ(node["text"].AsInt(), 7);
    EXPECT_EQ(node["real"].AsString(), "2.50");
    // A number with a fraction is not cut down to 2 but counts as no integer at all.
    EXPECT_EQ(node["real"].AsInt(), 0);
    EXPECT_EQ(node["word"].AsFloat(), 0);
    // 3000000000 is above the largest int, 2147483647, so AsInt gives 0 and only AsLong can hold
    // it.
    EXPECT_EQ(node["huge"].AsInt(), 0);
    EXPECT_EQ(node["huge"].AsLong(), 3000000000);
    EXPECT_EQ(node["tide"].AsEnum<Tide>(), Tide::High);
    EXPECT_TRUE(node["word"].AsBool());
    EXPECT_FALSE(node["no"].AsBool());
    // Looking up a missing key or index gives an empty node, so a chain of lookups needs no checks
    // in between.
    EXPECT_FALSE(node["absent"][3]["deeper"].AsBool());
    EXPECT_TRUE(node.Has("none"));
    EXPECT_FALSE(node.Has("absent"));
}

TEST(JsonTest, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue)
{
    // The rule has to hold in a small object as well as in one with many members.
    for (const int fillers : {1, 200}) {
        std::string text = R"({"key": 1)";
        for (int i = 0; i < fillers; ++i)
            text += ",\"" + std::to_string(i) + "\": {}";
        const Json table = Json::Parse(text + R"(, "key": 2})");

        EXPECT_EQ(table.Size(), fillers + 1u);
        EXPECT_EQ(table.Members().front().value.AsInt(), 2);
    }
}

TEST(JsonTest, RefusesWhatIsNotJsonAndSaysWhere)
{
    // The last text opens 100000 arrays; it must end in an error and not exhaust the stack.
    for (const std::string& text :
         {std::string(), std::string("{\"a\": "), std::string("{} x"), std::string(100000, '[')})
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 10);

    // Lines and columns count from 1: two blanks, the quoted key, the colon and a blank fill
    // columns 1 to 7, so the question mark is at 8.
    EXPECT_THAT([] { Json::Parse("{\n  \"a\": ?\n}"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("line 2, column 8:")));
}

TEST(JsonTest, ANodeCanBeGivenItsOwnChild)
{
    Json node = Json::Parse(R"({"inner": {"name": "a name too long to lie inside the string"}})");
    // The source lies inside the node being overwritten, so it must not be destroyed before its
    // content has been taken. The long name needs memory of its own, which makes a mistake here
    // easier to notice.
    node = node["inner"];
    // The argument refers to a member of the same node that Set is about to extend.
    node.Set("copy", node["name"]);

    EXPECT_EQ(node["copy"].AsString(), "a name too long to lie inside the string");
}

} // namespace
} // namespace engine
