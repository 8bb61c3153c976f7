// The scanner's rules: what makes a text readable and what each value reads as.
#include "protocol/JsonObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cardroom {
namespace {

// The list covers blank text, values that are not objects, objects cut off at each stage, a bare
// key, a missing colon and text after the closing brace. In the unclosed string the brace belongs
// to the string, so it does not end the object.
TEST(JsonObject, RefusesWhatIsNotOneWholeObject) {
    for (const char* text : {"", "   ", "[]", "1", "\"x\"", "{", "{\"a\"", "{\"a\":", "{\"a\":1", "{\"a\":\"x}",
                             "{\"a\":[1,2}", "{a:1}", "{\"a\" 1}", "{\"a\":1}x", "{\"a\":1}{}", "{,}"}) {
        EXPECT_FALSE(JsonObject::Parse(text)) << text;
    }
}

TEST(JsonObject, TrimsSpaceAndTakesTheFirstOfTwoKeys) {
    // The comma before the closing brace is accepted here, unlike in strict JSON, yet a comma with
    // no pair before it, as in "{,}", is refused above.
    auto o = JsonObject::Parse(" \r\n\t{ \"a\" : 1 ,\n\"b\":\t\"x\" , \"a\":2, \"c\":3,}\n");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Number("a"), 1.0f);
    EXPECT_EQ(o->Text("b"), "x");
    EXPECT_EQ(o->Number("c"), 3.0f);
    EXPECT_FALSE(o->Has("A"));  // keys are case-sensitive
    EXPECT_TRUE(JsonObject::Parse("{}"));
}

TEST(JsonObject, ValueKinds) {
    // A value that is none of the known kinds does not spoil the object. 1.2.3 and the empty value
    // after "e" keep their keys but read as neither number nor text, and "after" shows that
    // scanning picks up again at the next comma.
    auto o = JsonObject::Parse(
        "{\"n\":-2.5,\"s\":\"x,}]y\",\"t\":true,\"z\":NULL,\"bad\":1.2.3,\"o\":{\"k\":[1,2]},\"inf\":\"INFINITY\","
        "\"e\":,\"after\":7}");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Number("n"), -2.5f);
    EXPECT_EQ(o->Text("s"), "x,}]y");  // commas and braces inside a string belong to it
    EXPECT_FALSE(o->Number("s"));
    EXPECT_FALSE(o->Text("n"));
    for (const char* key : {"t", "z", "bad", "o", "e"}) {
        EXPECT_TRUE(o->Has(key)) << key;
        EXPECT_FALSE(o->Number(key)) << key;
        EXPECT_FALSE(o->Text(key)) << key;
    }
    // This one text also counts as a number, whereas "s" above does not.
    EXPECT_TRUE(std::isinf(*o->Number("inf")));
    EXPECT_EQ(o->Text("inf"), "INFINITY");  // as a text it stays a text
    EXPECT_EQ(o->Number("after"), 7.0f);
}

TEST(JsonObject, DecodesStringsToValidUtf8) {
    // Each byte that cannot be part of valid UTF-8 becomes one U+FFFD, so the cut-off E2 82 gives
    // two and the letter behind it survives. The valid pair D83D DE00 joins as 0x10000 + 0x3D *
    // 0x400 + 0x200 = 0x1F600. Literals such as "\xFF" "a" are split because a hex escape would
    // otherwise take the a as another digit.
    const struct {
        const char* raw;  // between the quotes
        const char* text;
    } cases[] = {
        {R"(a\"b\\c\/d)", "a\"b\\c/d"},
        {R"(\b\f\n\r\t)", "\b\f\n\r\t"},
        {R"(\u00e9\uAC00)", "é가"},
        {R"(\uD83D\uDE00)", "😀"},
        {R"(\uD800x)", "\xEF\xBF\xBDx"},  // lone high surrogate
        {R"(\uDC00)", "\xEF\xBF\xBD"},    // lone low surrogate
        {R"(\uD800\u0041)",
         "\xEF\xBF\xBD"
         "A"},
        {R"(\u12G4)",
         "\xEF\xBF\xBD"
         "12G4"},  // a bad escape, nothing lost after it
        {"원페어", "원페어"},
        {"\xFF"
         "a",
         "\xEF\xBF\xBD"
         "a"},  // not a lead byte
        {"\xE2\x82"
         "a",
         "\xEF\xBF\xBD\xEF\xBF\xBD"
         "a"},                                                     // cut-off sequence
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
    };
    for (const auto& c : cases) {
        auto o = JsonObject::Parse(std::string("{\"s\":\"") + c.raw + "\"}");
        ASSERT_TRUE(o) << c.raw;
        EXPECT_EQ(o->Text("s"), c.text) << c.raw;
    }
    auto escapedKey = JsonObject::Parse(R"({"\u0073lot":5})");
    ASSERT_TRUE(escapedKey);
    EXPECT_EQ(escapedKey->Number("slot"), 5.0f);
}

TEST(JsonObject, ArrayElements) {
    auto o = JsonObject::Parse(
        R"({"a":[ 1, 2 ,3 ],"mixed":[1,"x",true,{"k":[9]},[2,3],"INFINITY",-1],"empty":[],"blank":[ ],"n":5})");
    ASSERT_TRUE(o);
    EXPECT_EQ(std::vector<float>(o->Array("a").begin(), o->Array("a").end()), (std::vector<float>{1, 2, 3}));
    // A nested object or array counts as one element whatever commas it holds, and elements that
    // are not numbers keep their place as 0, so later indices do not shift.
    const auto mixed = o->Array("mixed");
    ASSERT_EQ(mixed.size(), 7u);
    EXPECT_EQ(mixed[0], 1);
    EXPECT_EQ(mixed[1], 0);  // not numbers: 0
    EXPECT_EQ(mixed[2], 0);
    EXPECT_EQ(mixed[3], 0);
    EXPECT_EQ(mixed[4], 0);
    EXPECT_TRUE(std::isinf(mixed[5]));
    EXPECT_EQ(mixed[6], -1);
    EXPECT_TRUE(o->Array("empty").empty());
    EXPECT_TRUE(o->Array("blank").empty());
    EXPECT_TRUE(o->Array("n").empty());
    EXPECT_EQ(o->Number("n"), 5.0f);
}

// Deep nesting costs time linear in the text, never stack.
TEST(JsonObject, DeepNestingNeitherCrashesNorRecurses) {
    const std::size_t depth = 200000;
    const std::string balanced = "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"b\":1}";
    auto o = JsonObject::Parse(balanced);
    ASSERT_TRUE(o);
    // The outermost bracket holds a single nested value, so the size is 1 and not the depth.
    EXPECT_EQ(o->Array("a").size(), 1u);
    EXPECT_EQ(o->Number("b"), 1.0f);
    EXPECT_FALSE(JsonObject::Parse("{\"a\":" + std::string(depth, '[')));
    EXPECT_FALSE(JsonObject::Parse("{\"a\":" + std::string(depth, '{')));
    // Braces directly inside braces are not valid JSON, yet this passes: a nested value only has
    // to balance here.
    EXPECT_TRUE(JsonObject::Parse("{\"a\":" + std::string(depth, '{') + std::string(depth, '}') + "}"));
}

TEST(JsonObject, FailureNamesReasonAndPlaceOnly) {
    JsonObject::Failure failure;
    EXPECT_FALSE(JsonObject::Parse(R"({"user_pass":"secret","money":1e99})", &failure));
    // 1e99 is above the largest float, about 3.4e38, and refuses the whole text, unlike the
    // malformed 1.2.3 above. The offset 30 is where the number starts: the brace, the first pair
    // and its comma fill 0 to 21, and "money" with its colon 22 to 29.
    EXPECT_STREQ(failure.reason, "number beyond the float range");
    EXPECT_EQ(failure.offset, 30u);
}

}  // namespace
}  // namespace cardroom
