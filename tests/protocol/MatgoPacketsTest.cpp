// The Go-Stop table's packet set: one round trip over its rows, the orders
// in which it writes, and the packets it drops.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "protocol/protocol.h"

namespace cardroom {
namespace {

const KMatgoReadProtocols kRead;
const KMatgoWriteProtocols kWrite;

// An ASSERT needs a void function, so a parse failure is recorded with EXPECT and an empty object
// goes back, which lets the caller carry on.
JsonObject Parsed(const std::string& text) {
    auto object = JsonObject::Parse(text);
    EXPECT_TRUE(object) << text;
    return object ? std::move(*object) : *JsonObject::Parse("{}");
}

// A macro cannot expand itself again, so A and B take turns along the row's (kind, field, key)
// groups. For (mint, x, x)(mtext, y, y) the result is the mint fill for x, the mtext fill for y,
// and a leftover M_FILL_A. CARDROOM_SEQ_END turns that leftover into the empty M_FILL_A_END. The
// argument and check walkers below work the same way.
#define M_FILL_A(k, f, key) M_FILL_##k(f) M_FILL_B
#define M_FILL_B(k, f, key) M_FILL_##k(f) M_FILL_A
#define M_FILL_A_END
#define M_FILL_B_END
// Seven digits at most, because a longer number is rounded on the wire, as the eight-digit money
// in the order test shows.
#define M_FILL_mint(f) in.f = std::uniform_int_distribution<std::int32_t>(-9999999, 9999999)(rng);
// The quote in the middle makes each text depend on escaping when written and decoding when read.
#define M_FILL_mtext(f) in.f = std::to_string(rng() % 48) + ",\"" + std::to_string(rng() % 48) + ",";

// Each argument brings its comma in front, so the list begins with an empty argument that
// CARDROOM_TAIL takes off.
#define M_ARG_A(k, f, key) , in.f M_ARG_B
#define M_ARG_B(k, f, key) , in.f M_ARG_A
#define M_ARG_A_END
#define M_ARG_B_END

// The body ends with the name of the other macro and no semicolon, since the next group in the row
// has to follow it directly.
#define M_CHECK_A(k, f, key)         \
    EXPECT_EQ(out->f, in.f) << #key; \
    M_CHECK_B
#define M_CHECK_B(k, f, key)         \
    EXPECT_EQ(out->f, in.f) << #key; \
    M_CHECK_A
#define M_CHECK_A_END
#define M_CHECK_B_END

// One packet's test: the name labels failures, and run draws its values from the generator passed
// in.
struct Row {
    const char* name;
    std::function<void(std::mt19937&)> run;
};

// Fields are filled and checked in the order of fields, while the writer is called in the order of
// params. The two differ only for MATGO_ORDERED rows, so a params list in the wrong order passes
// values to the wrong keys and the checks catch it. The ASSERT leaves only this lambda, so the
// remaining rows still run.
#define M_ROUND_TRIP(name, fields, params)                                                              \
    {#name, [](std::mt19937& rng) {                                                                     \
         Matgo::S_##name in;                                                                            \
         CARDROOM_SEQ_END(M_FILL_A fields)                                                              \
         const std::string text = kWrite.WRITE_##name(CARDROOM_TAIL(CARDROOM_SEQ_END(M_ARG_A params))); \
         const auto out = kRead.READ_##name(Parsed(text));                                              \
         ASSERT_TRUE(out) << text;                                                                      \
         CARDROOM_SEQ_END(M_CHECK_A fields)                                                             \
     }},

const std::vector<Row>& Rows() {
    // The table is built by including the packet list inside the initializer, with each row macro
    // defined to give one element or none. Rows that only write or only read, and room rows, add
    // nothing because they have no round trip. A bare row compares the reader's result with the
    // plain value, and a row without keys checks the written text alone.
    static const std::vector<Row> rows = {
#define MATGO(id, name, dir, fields) M_ROUND_TRIP(name, fields, fields)
#define MATGO_ORDERED(id, name, dir, fields, params) M_ROUND_TRIP(name, fields, params)
#define MATGO_BARE(id, name, dir, field)                                          \
    {#name, [](std::mt19937& rng) {                                               \
         const std::int32_t value = static_cast<std::int32_t>(rng() % 100);       \
         EXPECT_EQ(kRead.READ_##name(Parsed(kWrite.WRITE_##name(value))), value); \
     }},
#define MATGO_WRITE_ONLY(id, name, dir, fields)
#define MATGO_READ_ONLY(id, name, dir, fields)
#define MATGO_NO_KEYS(id, name, dir) \
    {#name, [](std::mt19937&) { EXPECT_EQ(kWrite.WRITE_##name(), "{\"protocol\":" #id "}"); }},
#define MATGO_ROOM(id, name)
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"
    };
    return rows;
}

TEST(MatgoPackets, EveryRowWithWriterAndReaderComesBackAsWritten) {
    std::mt19937 rng(5);
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // The generator carries on from round to round, so the three rounds get different values,
        // while the fixed seed repeats them on the next run.
        for (int round = 0; round < 3; ++round) row.run(rng);
    }
}

TEST(MatgoPackets, WireOrderAndParameterOrder) {
    // The last argument, "5,2", is the mission, which comes before the cards on the wire.
    EXPECT_EQ(kWrite.WRITE_PT_MATGO_GIVECARDS(0, "1,2,", "3,4,", "5,2"),
              R"({"protocol":20000,"first":0,"mission":"5,2","cards":"1,2,","floor":"3,4,"})");
    // Two pairs change places: the call gives type before slot and cardnum before eatpos. Distinct
    // values such as -1 and 2 make a swap visible.
    EXPECT_EQ(kWrite.WRITE_PT_MATGO_EAT_PAE(0, 1, 3, -1, 2, 1),
              R"({"protocol":20010,"slot":1,"type":0,"floorindex":3,"eatpos":2,"cardnum":-1,"last":1})");
    // The last two arguments are special and mission. Special travels right after slot, far from
    // its place in the call, while mission stays at the end.
    EXPECT_EQ(kWrite.WRITE_PT_MATGO_FINAL_SCORE(1, 2, 3, 4, 5, 6, "7점", "1,000", 1, 0, 1, 0, 2, 3, "x2", "x4", 0, 1),
              R"({"protocol":20016,"slot":1,"special":0,"score1":2,"score2":3,"score3":4,"score4":5,"score":6,)"
              R"("totalScore":"7점","totalMoney":"1,000","mb":1,"pb":0,"kb":1,"gb":0,"shakeCount":2,"goCount":3,)"
              R"("shake":"x2","go":"x4","mission":1})");
    EXPECT_EQ(kWrite.WRITE_PT_MATGO_BOMB_ADDCARD(0, 3, 4, 5, 50),
              R"({"protocol":20009,"slot":0,"card1":3,"card2":4,"card3":5,"bomb":50})");
    EXPECT_EQ(kRead.READ_PT_MATGO_BOMB_ADDCARD(Parsed(kWrite.WRITE_PT_MATGO_BOMB_ADDCARD(0, 3, 4, 5, 50)))->bomb, 50);
    EXPECT_EQ(kWrite.WRITE_PT_MATGO_CPU_GAME(0), R"({"protocol":20026,"flag":0})");
    EXPECT_EQ(kWrite.WRITE_PT_MATGO_GIVE_CARD_DONE(1), R"({"protocol":20027,"slot":1})");
    EXPECT_EQ(kWrite.WRITE_PT_STILL_ALIVE(), R"({"protocol":20028})");
    // Eight digits do not fit the seven that are written, so 98765432 loses its last one and goes
    // out with an exponent.
    EXPECT_EQ(kWrite.WRITE_PT_MATGO_USER_MONEY(1, 1, 98765432),
              R"({"protocol":20020,"slot":1,"type":1,"money":9.876543E+07})");
    static_assert(static_cast<int>(Matgo::Protocol::PT_MATGO_USER_MONEY) == 20020);
    static_assert(static_cast<int>(Matgo::Protocol::PT_DELETE_PLAYER) == 213);
}

TEST(MatgoPackets, RenamedKeysAndReadOnlyRows) {
    // None of these texts has a protocol key, so a reader does not check which packet it is given.
    // The struct fields differ from the wire keys: mt, pb, starttype and floor land in the members
    // checked below.
    const auto score = kRead.READ_PT_MATGO_SCORE_INFO(
        Parsed(R"({"slot":1,"score":7,"mt":1,"mb":0,"pb":1,"kb":0,"buckCount":2,"shakeCount":1,"goCount":3})"));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->멍따, 1);
    EXPECT_EQ(score->피박, 1);
    const auto hit = kRead.READ_PT_MATGO_HIT_FLOOR(Parsed(R"({"slot":0,"starttype":2,"cardnum":17,"floorindex":11})"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->startType, 2);
    const auto debug =
        kRead.READ_PT_MATGO_DEBUG_DATA(Parsed(R"({"mypae1":"1,","mypae2":"2,","floor":"3,","eat1":"","eat2":"4,"})"));
    ASSERT_TRUE(debug);
    EXPECT_EQ(debug->floors, "3,");
}

TEST(MatgoPackets, APacketWithoutOneOfItsKeysIsDropped) {
    std::vector<std::string> lines;
    SetProtocolLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {R"({"protocol":20006,"slot":0,"starttype":0,"cardnum":17})", "floorindex"},
        {R"({"protocol":20006,"slot":"0","starttype":0,"cardnum":17,"floorindex":1})", "slot"},  // wrong kind
        {R"({"protocol":20006,"slot":null,"starttype":0,"cardnum":17,"floorindex":1})", "slot"},
    };
    for (const auto& c : cases) {
        // Emptied per case, so the count of one line belongs to this packet alone and the line
        // must name the key at fault.
        lines.clear();
        EXPECT_FALSE(kRead.READ_PT_MATGO_HIT_FLOOR(Parsed(c.text))) << c.text;
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
    }
    // A number where a text belongs drops the packet too, although the other keys are present and
    // of the right kind.
    EXPECT_FALSE(kRead.READ_PT_MATGO_GIVECARDS(Parsed(R"({"first":0,"mission":5,"cards":"1,","floor":"2,"})")));
    EXPECT_FALSE(kRead.READ_PT_MATGO_ACTION_DONE(Parsed(R"({"protocol":20015})")));
    SetProtocolLogSink({});
}

}  // namespace
}  // namespace cardroom
