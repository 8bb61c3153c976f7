// One round trip over every row of the main set: values that fit their kinds
// are written, parsed and read back; the row's departures show up as the
// expected differences. The rows drive this test as they drive the codec.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "protocol/protocol.h"

namespace cardroom {
namespace {

// Supplies values that survive the trip, so that a difference after reading back comes from the
// codec or from a departure the row states.
class Values {
public:
    std::int16_t Short() { return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(rng_)); }
    // Whole numbers up to seven digits travel exactly.
    std::int32_t Int() { return std::uniform_int_distribution<std::int32_t>(-9999999, 9999999)(rng_); }
    // Halves up to 499999.5 need at most seven digits and are exact in binary, so they can be
    // compared for equality.
    float Float() { return static_cast<float>(std::uniform_int_distribution<int>(-999999, 999999)(rng_)) / 2; }
    // Uses the same halves, so a double has no more digits to carry than a float.
    double Double() { return Float(); }
    std::string Text() {
        // Chosen for what can break a writer or a scanner: nothing at all, quotes and backslashes,
        // line ends, control characters, multi-byte characters, and JSON punctuation inside a
        // text.
        static const char* const kTexts[] = {
            "",       "kim",           "a\"b\\c", "줄\r\n바꿈",          "\t\b\f\x01\x1f",
            "원페어", "😀 {\"x\":[1]}", "/slash/", "comma, colon: brace}"};
        return kTexts[std::uniform_int_distribution<std::size_t>(0, std::size(kTexts) - 1)(rng_)];
    }

private:
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 rng_{20260101};
};

// Walkers over a row's fields, as in the codec, for the test's own uses.
#define T_FILL_A(k, n, len) T_FILL_##k(n, len) T_FILL_B
// A and B alternate because a macro cannot expand itself again. The name left over at the end of a
// row is closed by CARDROOM_SEQ_END, which needs the empty _END macros.
#define T_FILL_B(k, n, len) T_FILL_##k(n, len) T_FILL_A
#define T_FILL_A_END
#define T_FILL_B_END
#define T_FILL_i16(n, len) in.n = v.Short();
#define T_FILL_i32(n, len) in.n = v.Int();
#define T_FILL_f32(n, len) in.n = v.Float();
#define T_FILL_f64(n, len) in.n = v.Double();
#define T_FILL_text(n, len) in.n = v.Text();
#define T_FILL_i16s(n, len) \
    for (auto& e : in.n) e = v.Short();
// Filled with full 16-bit values rather than bytes, so that the cut on reading has something to
// remove.
#define T_FILL_cut8s T_FILL_i16s
#define T_FILL_i32s(n, len) \
    for (auto& e : in.n) e = v.Int();
// This kind and the dealer stay as the struct made them, because neither is copied to the writer.
#define T_FILL_textro(n, len)
#define T_FILL_dealer(n, len)

#define T_ARG_A(k, n, len) T_ARG_##k(n, len) T_ARG_B
#define T_ARG_B(k, n, len) T_ARG_##k(n, len) T_ARG_A
#define T_ARG_A_END
#define T_ARG_B_END
#define T_ARG_i16(n, len) , in.n
#define T_ARG_i32 T_ARG_i16
#define T_ARG_f32 T_ARG_i16
#define T_ARG_f64 T_ARG_i16
#define T_ARG_text T_ARG_i16
#define T_ARG_i16s T_ARG_i16
#define T_ARG_cut8s T_ARG_i16
#define T_ARG_i32s T_ARG_i16
// The writer has no parameter for this kind, so not even a comma may be left here.
#define T_ARG_textro(n, len)
// The struct holds the dealer as a text but the writer takes a short, so a constant 3 stands in
// for the field.
#define T_ARG_dealer(n, len) \
    , std::int16_t {         \
        3                    \
    }

// Keys the writer writes, with their array lengths (0 for a scalar).
#define T_KEY_A(k, n, len) T_KEY_##k(n, len) T_KEY_B
#define T_KEY_B(k, n, len) T_KEY_##k(n, len) T_KEY_A
#define T_KEY_A_END
#define T_KEY_B_END
// The kinds that follow reuse this entry or the array one below. A new kind needs a macro in all
// four families: fill, argument, key and check.
#define T_KEY_i16(n, len) keys.push_back({#n, 0});
#define T_KEY_i32 T_KEY_i16
#define T_KEY_f32 T_KEY_i16
#define T_KEY_f64 T_KEY_i16
#define T_KEY_text T_KEY_i16
#define T_KEY_dealer T_KEY_i16
#define T_KEY_i16s(n, len) keys.push_back({#n, len});
#define T_KEY_cut8s T_KEY_i16s
#define T_KEY_i32s T_KEY_i16s
#define T_KEY_textro(n, len)

#define T_CHECK_A(k, n, len) T_CHECK_##k(n, len) T_CHECK_B
#define T_CHECK_B(k, n, len) T_CHECK_##k(n, len) T_CHECK_A
#define T_CHECK_A_END
#define T_CHECK_B_END
#define T_CHECK_i16(n, len) EXPECT_EQ(out.n, in.n) << #n;
#define T_CHECK_i32 T_CHECK_i16
#define T_CHECK_f32 T_CHECK_i16
#define T_CHECK_f64 T_CHECK_i16
#define T_CHECK_text T_CHECK_i16
#define T_CHECK_i16s T_CHECK_i16
#define T_CHECK_i32s T_CHECK_i16
// The sent value is cut in the same way before comparing: -1 must come back as 255 and 300 as 44.
#define T_CHECK_cut8s(n, len)                                         \
    for (std::size_t i = 0; i < len; ++i) {                           \
        EXPECT_EQ(out.n[i], in.n[i] & 0xFF) << #n << "[" << i << "]"; \
    }
// Not written, so absent when read back.
#define T_CHECK_textro(n, len) EXPECT_EQ(out.n, "") << #n;
// Written as the number 3, which a text field reads as absent.
#define T_CHECK_dealer(n, len) EXPECT_EQ(out.n, "") << #n;

// The name comes from the stringized field name, a literal that outlives the vector of keys.
struct Key {
    const char* name;
    std::size_t length;
};

// The text is strict JSON for any other parser, starts with "protocol", then
// holds exactly the written keys in order, each array with its length.
void CheckEnvelope(const std::string& text, std::int32_t id, const std::vector<Key>& keys, const JsonObject& parsed) {
    // The comma at the end of the head means that a packet must carry at least one key after its
    // number.
    const std::string head = "{\"protocol\":" + std::to_string(id) + ",";
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    // A second parser is asked because JsonObject is more lenient and accepts, for one, a comma
    // before the closing brace.
    EXPECT_TRUE(nlohmann::json::accept(text)) << "not strict JSON: " << text;
    // Starts on the head's final comma, since each key is looked up together with the comma before
    // it. For packet 62 the head is 15 characters long, so the search starts at 14.
    std::size_t at = head.size() - 1;
    for (const Key& key : keys) {
        const std::string quoted = ",\"" + std::string(key.name) + "\":";
        // Quotes inside a text value are written with a backslash, so this pattern cannot match
        // within one.
        const std::size_t found = text.find(quoted, at);
        ASSERT_NE(found, std::string::npos) << key.name << " missing or out of order in " << text;
        // Moving past each key found makes the next search fail if that key stands earlier in the
        // text, which is how order is checked.
        at = found + quoted.size();
        if (key.length) {
            EXPECT_EQ(parsed.Array(key.name).size(), key.length) << key.name;
        }
    }
    // The extra one is the protocol key. The search above finds missing keys, and this count finds
    // surplus ones.
    EXPECT_EQ(parsed.size(), keys.size() + 1) << text;
}

struct Row {
    const char* name;
    std::function<void(Values&)> run;
};

const std::vector<Row>& Rows() {
    // Each packet row becomes a lambda that fills a struct, writes it, parses the text, checks
    // number and envelope, then reads it back and compares. PACKET_SHARED_ID rows are treated like
    // the others, and rows without a writer add no element.
    static const std::vector<Row> rows = {
#define PACKET(id, name, fields)                                                                                    \
    {#name, [](Values& v) {                                                                                         \
         S_##name in;                                                                                               \
         CARDROOM_SEQ_END(T_FILL_A fields)                                                                          \
         const std::string text = WriteJSONPackets{}.WRITE_##name(CARDROOM_TAIL(CARDROOM_SEQ_END(T_ARG_A fields))); \
         const auto parsed = JsonObject::Parse(text);                                                               \
         ASSERT_TRUE(parsed) << text;                                                                               \
         EXPECT_EQ(PacketNumber(*parsed), static_cast<std::uint32_t>(Protocol::name));                              \
         std::vector<Key> keys;                                                                                     \
         CARDROOM_SEQ_END(T_KEY_A fields)                                                                           \
         CheckEnvelope(text, id, keys, *parsed);                                                                    \
         const S_##name out = ReadJSONPackets{}.READ_##name(*parsed);                                               \
         CARDROOM_SEQ_END(T_CHECK_A fields)                                                                         \
     }},
#define PACKET_NO_WRITER(id, name, fields)
#define PACKET_SHARED_ID PACKET
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"
    };
    return rows;
}

TEST(PacketRoundTrip, EveryRowWithAWriterComesBackAsWritten) {
    Values values;
    // Guards the table itself: a row that dropped out of the list would otherwise just go
    // untested.
    EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kPacketRowCount - 1));  // all but PT_HM_SIT_RESERVE
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // The same generator serves all rounds, so each one continues its sequence instead of
        // repeating the first.
        for (int round = 0; round < 3; ++round) row.run(values);
    }
}

}  // namespace
}  // namespace cardroom
