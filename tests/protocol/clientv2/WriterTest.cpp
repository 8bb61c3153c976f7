// Literal wire texts of the writer: the indented form, the number forms and
// string escaping.
#include "protocol/clientv2/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace cardroom::ClientV2 {
namespace {

struct WireCase {
    const char* what;
    std::string written;
    std::string expected;
};

const Writer writer;
constexpr double kInf = std::numeric_limits<double>::infinity();

class WriterWire : public ::testing::TestWithParam<WireCase> {};

TEST_P(WriterWire, WritesTheExactText) {
    EXPECT_EQ(GetParam().written, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WriterWire,
    ::testing::Values(
        WireCase{"heartbeat", writer.HeartBeat(0), "{\n  \"protocol\": 2,\n  \"flag\": 0\n}"},
        WireCase{"integral double gains .0", writer.C2SEnterMoney(100), "{\n  \"protocol\": 5,\n  \"money\": 100.0\n}"},
        WireCase{"fraction", writer.C2SEnterMoney(0.25), "{\n  \"protocol\": 5,\n  \"money\": 0.25\n}"},
        WireCase{"negative zero", writer.C2SEnterMoney(-0.0), "{\n  \"protocol\": 5,\n  \"money\": -0.0\n}"},
        WireCase{"NaN", writer.C2SEnterMoney(std::numeric_limits<double>::quiet_NaN()),
                 "{\n  \"protocol\": 5,\n  \"money\": \"NaN\"\n}"},
        WireCase{"infinities", writer.C2SUserReadMoneyImediatly(kInf, -kInf),
                 "{\n  \"protocol\": 14,\n  \"money\": \"Infinity\",\n  \"save\": \"-Infinity\"\n}"},
        WireCase{
            "login in row order, shorts negative", writer.C2SLogin("id", "닉네임", "pw", -3, "127.0.0.1"),
            "{\n  \"protocol\": 3,\n  \"user_id\": \"id\",\n  \"user_nick\": \"닉네임\",\n  \"user_pass\": \"pw\",\n"
            "  \"flag\": -3,\n  \"user_ip\": \"127.0.0.1\"\n}"},
        WireCase{"absent text is null", writer.C2SCommand(1, std::nullopt),
                 "{\n  \"protocol\": 15,\n  \"flag\": 1,\n  \"command\": null\n}"},
        WireCase{"escapes", writer.C2SCommand(0, std::string("a\"b\\c\r\n\t\x01/")),
                 "{\n  \"protocol\": 15,\n  \"flag\": 0,\n  \"command\": \"a\\\"b\\\\c\\r\\n\\t\\u0001/\"\n}"},
        WireCase{"bytes that are not UTF-8 become U+FFFD", writer.C2SChangeUserAvatar(std::string("a\xff")),
                 "{\n  \"protocol\": 17,\n  \"data\": \"a\xef\xbf\xbd\"\n}"},
        WireCase{"login answer's money, coin and gift are integers",
                 writer.S2CUserLogin(0, "u", "n", 2147483647, -2147483647 - 1, 7, 2, "1,2", std::nullopt),
                 "{\n  \"protocol\": 101,\n  \"result\": 0,\n  \"user_id\": \"u\",\n  \"user_nick\": \"n\",\n"
                 "  \"money\": 2147483647,\n  \"coin\": -2147483648,\n  \"gift\": 7,\n  \"avata\": 2,\n"
                 "  \"data\": \"1,2\",\n  \"key\": null\n}"},
        WireCase{"keys of the room-add row", writer.S2CRoomAddPlayer(8, "p", 1.5, 3, -1),
                 "{\n  \"protocol\": 112,\n  \"slot\": 8,\n  \"name\": \"p\",\n  \"money\": 1.5,\n  \"avatar\": 3,\n"
                 "  \"flag\": -1\n}"}));

TEST(WriterWire, HeartbeatIsFourLinesOf32Characters) {
    const std::string text = writer.HeartBeat(0);
    EXPECT_EQ(text.size(), 32u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

struct DoubleCase {
    double value;
    const char* text;
};

class DoubleForm : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleForm, ShortestRoundTripText) {
    EXPECT_EQ(FormatDouble(GetParam().value), GetParam().text);
    const std::string_view text = GetParam().text;
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, DoubleForm,
                         ::testing::Values(DoubleCase{0, "0.0"}, DoubleCase{1, "1.0"}, DoubleCase{-12, "-12.0"},
                                           DoubleCase{0.1, "0.1"}, DoubleCase{1.0 / 3, "0.3333333333333333"},
                                           DoubleCase{0.0001, "0.0001"}, DoubleCase{0.00001, "1E-05"},
                                           DoubleCase{-1.5e-7, "-1.5E-07"}, DoubleCase{98765432, "98765432.0"},
                                           DoubleCase{123456789012345, "123456789012345.0"},
                                           DoubleCase{999999999999999.9, "999999999999999.9"},
                                           DoubleCase{1e15, "1E+15"}, DoubleCase{1e20, "1E+20"},
                                           DoubleCase{0.30000000000000004, "0.30000000000000004"},
                                           DoubleCase{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                                           DoubleCase{std::numeric_limits<double>::denorm_min(), "5E-324"}));

}  // namespace
}  // namespace cardroom::ClientV2
