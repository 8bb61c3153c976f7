// The reader's rules: what each field type takes, and what fails a message.
#include "protocol/clientv2/Reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cardroom::ClientV2 {
namespace {

const Reader reader;

template <class T>
struct ValueCase {
    std::string token;          // the value as it stands in the text
    std::optional<T> expected;  // nothing: the message fails
};

template <class T>
void PrintTo(const ValueCase<T>& c, std::ostream* os) {
    *os << c.token;
}

// Short fields, through the slot of S2CJoinRoom.
class ShortField : public ::testing::TestWithParam<ValueCase<Short>> {};

TEST_P(ShortField, Converts) {
    const auto read = reader.S2CJoinRoom(R"({"protocol": 104, "slot": )" + GetParam().token +
                                         R"(, "roomindex": 1, "roomdiv": 2, "result": 3})");
    ASSERT_EQ(read.has_value(), GetParam().expected.has_value());
    if (read) {
        EXPECT_EQ(read->slot, *GetParam().expected);
        EXPECT_EQ(read->result, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, ShortField,
    ::testing::Values(ValueCase<Short>{"7", 7}, ValueCase<Short>{"-32768", -32768}, ValueCase<Short>{"32767", 32767},
                      ValueCase<Short>{"40000", {}}, ValueCase<Short>{"-32769", {}}, ValueCase<Short>{"2.5", 2},
                      ValueCase<Short>{"3.5", 4}, ValueCase<Short>{"-2.5", -2}, ValueCase<Short>{"0.5", 0},
                      ValueCase<Short>{"2.6", 3}, ValueCase<Short>{"25e-1", 2}, ValueCase<Short>{"32767.4", 32767},
                      ValueCase<Short>{"32767.5", {}}, ValueCase<Short>{"1e300", {}},
                      ValueCase<Short>{"18446744073709551615", {}}, ValueCase<Short>{"true", 1},
                      ValueCase<Short>{"false", 0}, ValueCase<Short>{"null", 0}, ValueCase<Short>{R"("12")", 12},
                      ValueCase<Short>{R"("+12")", 12}, ValueCase<Short>{R"("-12")", -12},
                      ValueCase<Short>{R"("40000")", {}}, ValueCase<Short>{R"("1.5")", {}},
                      ValueCase<Short>{R"(" 12")", {}}, ValueCase<Short>{R"("+-1")", {}}, ValueCase<Short>{R"("")", {}},
                      ValueCase<Short>{"[1]", {}}, ValueCase<Short>{R"({"a": 1})", {}}));

// Int fields, through the point of C2SSecrentDiaToGold.
class IntField : public ::testing::TestWithParam<ValueCase<Int>> {};

TEST_P(IntField, Converts) {
    const auto read = reader.C2SSecrentDiaToGold(R"({"point": )" + GetParam().token + R"(, "flag": 0})");
    ASSERT_EQ(read.has_value(), GetParam().expected.has_value());
    if (read) {
        EXPECT_EQ(read->point, *GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Tokens, IntField,
                         ::testing::Values(ValueCase<Int>{"100000", 100000}, ValueCase<Int>{"2147483647", 2147483647},
                                           ValueCase<Int>{"-2147483648", -2147483647 - 1},
                                           ValueCase<Int>{"2147483648", {}},
                                           ValueCase<Int>{"-2147483648.5", -2147483647 - 1},
                                           ValueCase<Int>{"2147483647.5", {}}, ValueCase<Int>{"16777217.5", 16777218},
                                           ValueCase<Int>{R"("9223372036854775808")", {}}));

// Double fields, through the money of S2CChangeMoney.
class DoubleField : public ::testing::TestWithParam<ValueCase<Double>> {};

TEST_P(DoubleField, Converts) {
    const auto read = reader.S2CChangeMoney(R"({"money": )" + GetParam().token + R"(, "save": 1})");
    ASSERT_EQ(read.has_value(), GetParam().expected.has_value());
    if (!read) return;
    if (std::isnan(*GetParam().expected))
        EXPECT_TRUE(std::isnan(read->money));
    else
        EXPECT_EQ(read->money, *GetParam().expected);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
INSTANTIATE_TEST_SUITE_P(Tokens, DoubleField,
                         ::testing::Values(ValueCase<Double>{"12", 12.0}, ValueCase<Double>{"-0.25", -0.25},
                                           ValueCase<Double>{"18446744073709551615", 18446744073709551615.0},
                                           ValueCase<Double>{R"("12")", 12.0}, ValueCase<Double>{R"("1.5e3")", 1500.0},
                                           ValueCase<Double>{R"("-.5")", -0.5},
                                           ValueCase<Double>{R"("NaN")", std::nan("")},
                                           ValueCase<Double>{R"("Infinity")", kInf},
                                           ValueCase<Double>{R"("-Infinity")", -kInf},
                                           ValueCase<Double>{R"("inf")", {}}, ValueCase<Double>{R"("1,5")", {}},
                                           ValueCase<Double>{R"("0x10")", {}}, ValueCase<Double>{R"("1e400")", {}},
                                           ValueCase<Double>{"1e400", {}}, ValueCase<Double>{"true", 1.0},
                                           ValueCase<Double>{"null", 0.0}, ValueCase<Double>{"[]", {}}));

// String fields, through the msg of S2CNoticeMsg.
class StringField : public ::testing::TestWithParam<ValueCase<String>> {};

TEST_P(StringField, Converts) {
    const auto read = reader.S2CNoticeMsg(R"({"flag": 1, "msg": )" + GetParam().token + "}");
    ASSERT_EQ(read.has_value(), GetParam().expected.has_value());
    if (read) {
        EXPECT_EQ(read->msg, *GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Tokens, StringField,
                         ::testing::Values(ValueCase<String>{R"("공지")", String{"공지"}},
                                           ValueCase<String>{R"("a\"b\\c\r\n\u0041\/")", String{"a\"b\\c\r\nA/"}},
                                           ValueCase<String>{R"("\ud83c\udccf")", String{"\xf0\x9f\x83\x8f"}},
                                           ValueCase<String>{"12", String{"12"}}, ValueCase<String>{"-3", String{"-3"}},
                                           ValueCase<String>{"2.50", String{"2.50"}},
                                           ValueCase<String>{"true", String{"true"}},
                                           ValueCase<String>{"null", String{}}, ValueCase<String>{R"("")", String{""}},
                                           ValueCase<String>{R"(["x"])", {}}, ValueCase<String>{"{}", {}},
                                           ValueCase<String>{R"("\ud800")", {}}, ValueCase<String>{R"("\udc00x")", {}},
                                           ValueCase<String>{"\"\xc3\x28\"", {}},
                                           ValueCase<String>{"\"\xed\xa0\x80\"", {}}));

// Whole texts given to S2CNoticeMsg: which are one readable message.
struct TextCase {
    const char* what;
    std::string text;
    std::optional<V2_S2CNoticeMsg> expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.what;
}

class NoticeText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NoticeText, Reads) {
    EXPECT_EQ(reader.S2CNoticeMsg(GetParam().text), GetParam().expected);
}

const V2_S2CNoticeMsg kNotice{1, "hi"};
INSTANTIATE_TEST_SUITE_P(
    Texts, NoticeText,
    ::testing::Values(TextCase{"compact", R"({"protocol":110,"flag":1,"msg":"hi"})", kNotice},
                      TextCase{"free order and whitespace", " \r\n\t{ \"msg\" :\"hi\" ,\n\"flag\":1 } \n", kNotice},
                      TextCase{"no protocol needed", R"({"flag":1,"msg":"hi"})", kNotice},
                      TextCase{"unknown keys and nested content ignored",
                               R"({"flag":1,"x":{"y":[1,{"z":null}]},"msg":"hi","Msg":5})", kNotice},
                      TextCase{"the later of a key given twice counts", R"({"flag":1,"msg":"old","msg":"hi"})",
                               kNotice},
                      TextCase{"missing msg fails", R"({"protocol":110,"flag":1})", {}},
                      TextCase{"keys are case-sensitive", R"({"flag":1,"MSG":"hi"})", {}},
                      TextCase{"trailing content fails", R"({"flag":1,"msg":"hi"} {})", {}},
                      TextCase{"trailing comma fails", R"({"flag":1,"msg":"hi",})", {}},
                      TextCase{"cut-off text fails", R"({"flag":1,"msg":"h)", {}},
                      TextCase{"an array is no object", R"([{"flag":1,"msg":"hi"}])", {}},
                      TextCase{"a scalar is no object", "110", {}}, TextCase{"empty text", "", {}},
                      TextCase{"invalid UTF-8 outside strings", "{\"flag\":1,\"msg\":\"hi\"\xff}", {}}));

TEST(ReaderLimits, DeepNestingNeitherCrashesNorRecurses) {
    const std::size_t depth = 1'000'000;
    const std::string open(depth, '['), close(depth, ']');
    // Deep content under an ignored key is skipped; as the field's own value it fails.
    EXPECT_EQ(reader.S2CNoticeMsg(R"({"flag":1,"msg":"hi","deep":)" + open + close + "}"), kNotice);
    EXPECT_FALSE(reader.S2CNoticeMsg(R"({"flag":1,"msg":)" + open + close + "}"));
    EXPECT_FALSE(reader.S2CNoticeMsg(R"({"flag":1,"msg":"hi","deep":)" + open));
    EXPECT_FALSE(reader.S2CNoticeMsg(open + close));
}

TEST(ReaderKeys, RoomAddPlayerNeedsAvatarNotAvata) {
    const std::string base = R"({"protocol":112,"slot":1,"name":"p","money":5,"flag":0,)";
    EXPECT_FALSE(reader.S2CRoomAddPlayer(base + R"("avata":3})"));
    EXPECT_EQ(reader.S2CRoomAddPlayer(base + R"("avatar":3})"), (V2_S2CRoomAddPlayer{1, "p", 5.0, 3, 0}));
}

}  // namespace
}  // namespace cardroom::ClientV2
