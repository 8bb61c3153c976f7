// The number forms of the wire, as literal texts.
#include "protocol/WireNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "protocol/JsonObject.h"

namespace cardroom {
namespace {

std::string Written(double value) {
    std::string out;
    wire::AppendNumber(out, wire::Narrow(value));
    return out;
}

TEST(WireNumber, WritesSevenSignificantDigits) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {98765432, "9.876543E+07"},  // rounded before it is printed
        {-98765432, "-9.876543E+07"},
        {9999999, "9999999"},  // the largest integer in fixed form
        {10000000, "1E+07"},
        {15000000, "1.5E+07"},
        {9500000, "9500000"},
        {16777216, "1.677722E+07"},
        {16777215, "1.677722E+07"},  // a tie at the seventh digit goes to even (…21|5 up)
        {12345685, "1.234568E+07"},  // (…68|5 stays)
        {1234567.5, "1234568"},
        {123456789012.0, "1.234568E+11"},
        {1e15, "1E+15"},
        {0.5, "0.5"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {3.14159265358979, "3.141593"},
        {123.456, "123.456"},
        {0.001, "0.001"},
        {0.0005678, "0.0005678"},  // scale -3: still fixed
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {0.0000568, "5.68E-05"},
        {1e38, "1E+38"},
        {1.401298464e-45, "1.401298E-45"},
        {3.4028235e38, "3.402823E+38"},
        {0.0, "0"},
        {-0.0, "0"},
        {kInf, "\"INFINITY\""},
        {-kInf, "\"INFINITY\""},
        {1e300, "\"INFINITY\""},  // beyond the float range once narrowed
        {std::nan(""), "\"NaN\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.value), c.text) << c.value;
}

TEST(WireNumber, IntsGoThroughTheNearestFloat) {
    std::string out;
    wire::AppendNumber(out, static_cast<float>(20000001));
    EXPECT_EQ(out, "2E+07");
    out.clear();
    wire::AppendNumber(out, static_cast<float>(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(out, "2.147484E+09");
}

// The integer shortcut must print what the general path prints.
TEST(WireNumber, IntegerShortcutAgreesWithGeneralPath) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 15);
        double limit = 1;
        for (int d = 0; d < digits; ++d) limit *= 10;
        const float value =
            std::trunc(static_cast<float>(std::fmod(static_cast<double>(rng()), limit))) * (rng() & 1 ? 1.0f : -1.0f);
        std::string fast, general;
        wire::AppendNumber(fast, value);
        wire::AppendNumberGeneral(general, value);
        ASSERT_EQ(fast, general) << value;
    }
}

struct Read {
    std::int16_t asShort;
    std::int32_t asInt;
    std::int16_t asCut8;
};

Read ReadToken(const std::string& token) {
    auto object = JsonObject::Parse("{\"v\":" + token + ",\"a\":[" + token + "]}");
    EXPECT_TRUE(object) << token;
    Read r{};
    std::array<std::int16_t, 1> cut{};
    if (object) {
        object->ReadInto("v", r.asShort);
        object->ReadInto("v", r.asInt);
        object->ReadCut8Into("a", cut);
    }
    r.asCut8 = cut[0];
    return r;
}

TEST(WireNumber, ReadsIntoShortIntAndEightBits) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* token;
        std::int16_t asShort;
        std::int32_t asInt;
        std::int16_t asCut8;
    } cases[] = {
        {"40000", -25536, 40000, 64},
        {"70000", 4464, 70000, 112},
        {"-1", -1, -1, 255},
        {"300", 300, 300, 44},
        {"256", 256, 256, 0},
        {"2.9", 2, 2, 2},
        {"-2.9", -2, -2, 254},
        {"20000001", 11520, 20000000, 0},  // nearest float first: 20,000,000
        {"16777217", 0, 16777216, 0},
        {"3000000000", -1, kMax, 255},  // saturates, then the low bits
        {"-3000000000", 0, kMin, 0},
        {"\"INFINITY\"", 0, kMin, 255},
        {"\"NEGINFINITY\"", 0, kMin, 0},
        {"\"NaN\"", 0, 0, 0},
        {"+5", 5, 5, 5},
        {"1E2", 100, 100, 100},
        {"1.5e1", 15, 15, 15},
        {"\"12\"", 0, 0, 0},  // a string is no number
        {"null", 0, 0, 0},
        {"TRUE", 0, 0, 0},
        {"01", 0, 0, 0},  // invalid tokens read as null
        {".5", 0, 0, 0},
        {"1.", 0, 0, 0},
        {"1e", 0, 0, 0},
        {"0x10", 0, 0, 0},
        {"inf", 0, 0, 0},
        {"1 2", 0, 0, 0},
        {"--1", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Read r = ReadToken(c.token);
        EXPECT_EQ(r.asShort, c.asShort) << c.token;
        EXPECT_EQ(r.asInt, c.asInt) << c.token;
        EXPECT_EQ(r.asCut8, c.asCut8) << c.token;
    }
}

TEST(WireNumber, FloatsAndDoublesKeepTheParsedFloat) {
    const struct {
        const char* token;
        float value;
    } cases[] = {
        {"0.1", 0.1f},
        {"123456789", 123456792.0f},
        {"1e-50", 0.0f},
        {"1e-400", 0.0f},  // below the double range
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"12345678901234567890123", static_cast<float>(12345678901234567890123.0)},
    };
    for (const auto& c : cases) {
        auto object = JsonObject::Parse(std::string("{\"v\":") + c.token + "}");
        ASSERT_TRUE(object) << c.token;
        double d = -1;
        float f = -1;
        object->ReadInto("v", d);
        object->ReadInto("v", f);
        EXPECT_EQ(f, c.value) << c.token;
        EXPECT_EQ(d, static_cast<double>(c.value)) << c.token;
    }
}

TEST(WireNumber, NumbersBeyondTheFloatRangeMakeTheTextUnreadable) {
    for (const char* text : {"{\"v\":1e39}", "{\"v\":-3.5e38}", "{\"v\":3.4028236e38}", "{\"v\":1e400}",
                             "{\"a\":[1,1e39]}", "{\"a\":[[2,[1e39]]]}", "{\"k\":1,\"unknown\":1e39}"}) {
        EXPECT_FALSE(JsonObject::Parse(text)) << text;
    }
    // Nothing inside braces is a number, however large it looks.
    EXPECT_TRUE(JsonObject::Parse("{\"v\":{\"b\":1e39},\"a\":[{\"c\":1e39}]}"));
}

TEST(WireNumber, ProtocolReadsAsUnsigned) {
    const struct {
        const char* text;
        std::uint32_t number;
    } cases[] = {
        {"{\"protocol\":62}", 62},    {"{\"protocol\":3.7}", 3}, {"{\"protocol\":-1}", 4294967295u},
        {"{\"protocol\":\"62\"}", 0}, {"{\"flag\":0}", 0},       {"{\"protocol\":1e10}", 4294967295u},
    };
    for (const auto& c : cases) {
        auto object = JsonObject::Parse(c.text);
        ASSERT_TRUE(object) << c.text;
        EXPECT_EQ(PacketNumber(*object), c.number) << c.text;
    }
}

}  // namespace
}  // namespace cardroom
