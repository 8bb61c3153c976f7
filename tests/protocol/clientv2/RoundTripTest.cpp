// Every message of the set, written from its fields and read back: one test
// over all rows, each filled with values at the edges of their types.
#include "protocol/clientv2/ClientReadParser.h"
#include "protocol/clientv2/Reader.h"
#include "protocol/clientv2/Writer.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <sstream>

namespace cardroom::ClientV2 {
namespace {

class ListQueue : public Ostrel::TextQueue {
public:
    void Push(std::string text) override { texts_.push_back(std::move(text)); }
    bool Pop(std::string& text) override {
        if (texts_.empty()) return false;
        text = std::move(texts_.front());
        texts_.pop_front();
        return true;
    }

private:
    std::deque<std::string> texts_;
};

// The n-th sample of each type; n runs over the keys of every row, so each
// field sees another value.
void Sample(int n, Short& v) {
    constexpr Short values[] = {-32768, 32767, 0, -1, 12345};
    v = values[n % 5];
}
void Sample(int n, Int& v) {
    constexpr Int values[] = {std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), 16777217, -7};
    v = values[n % 4];
}
void Sample(int n, Double& v) {
    const Double values[] = {0.1,
                             -0.0,
                             1e20,
                             std::numeric_limits<double>::denorm_min(),
                             98765432.0,
                             1.0 / 3,
                             -std::numeric_limits<double>::max(),
                             100};
    v = values[n % 8];
}
void Sample(int n, String& v) {
    const String values[] = {std::nullopt, "", "홍길동 \"q\" \\ \r\n\t\x01 /", "\xf0\x9f\x83\x8f", "12"};
    v = values[n % 5];
}

template <class Record>
Record Filled(int seed) {
    Record record{};
    int n = seed;
    std::apply([&](const auto&... key) { (Sample(n++, record.*key.member), ...); }, Row<Record>::keys);
    return record;
}

// The text is in the indented form: "{", one line per key in row order, "}".
template <class Record>
void ExpectIndentedForm(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
    constexpr std::size_t keys = std::tuple_size_v<decltype(Row<Record>::keys)>;
    ASSERT_EQ(lines.size(), keys + 3) << text;
    EXPECT_EQ(lines.front(), "{");
    EXPECT_EQ(lines.back(), "}");
    EXPECT_EQ(lines[1], "  \"protocol\": " + std::to_string(static_cast<int>(Row<Record>::id)) + ",");
    std::size_t i = 2;
    std::apply(
        [&](const auto&... key) {
            (
                [&](std::string_view name) {
                    const std::string& line = lines[i];
                    EXPECT_EQ(line.rfind("  \"" + std::string(name) + "\": ", 0), 0u) << line;
                    EXPECT_EQ(line.back() == ',', i + 2 < lines.size()) << line;
                    ++i;
                }(key.name),
                ...);
        },
        Row<Record>::keys);
}

struct Checks {
    Writer writer;
    Reader reader;
    ClientReadParser parser{"round trip", std::make_unique<ListQueue>()};
    int rows = 0;
    int seed = 0;

    template <class Record, class Write, class Read>
    void Message(Write write, Read read) {
        SCOPED_TRACE(std::string(Row<Record>::message));
        ++rows;
        const Record record = Filled<Record>(seed);
        seed += 3;
        const std::string text = write(writer, record);
        ExpectIndentedForm<Record>(text);
        EXPECT_EQ(read(reader, text), record) << text;
    }

    // A server message also reaches its callback with the same values.
    template <class Record, class Callback>
    void Delivered(Callback& field) {
        SCOPED_TRACE(std::string(Row<Record>::message));
        const Record record = Filled<Record>(seed++);
        std::optional<Record> got;
        field = [&](auto... values) { got = Record{values...}; };
        parser.Push(Writer::Write(record));
        EXPECT_EQ(parser.FrameMove(), Ostrel::FrameStep::Handled);
        EXPECT_EQ(got, record);
        field = nullptr;
    }
};

#define CARDROOM_V2_ARG(Type, key) r.key
#define CARDROOM_V2_CHECK(number, name, ...)                                                  \
    checks.Message<V2_##name>(                                                                \
        [](const Writer& w, const V2_##name& r) {                                             \
            return w.name(CARDROOM_V2_EACH(CARDROOM_V2_ARG, CARDROOM_V2_COMMA, __VA_ARGS__)); \
        },                                                                                    \
        [](const Reader& reader, const std::string& text) { return reader.name(text); });
#define CARDROOM_V2_DELIVER(number, name, ...) checks.Delivered<V2_##name>(checks.parser.name);

TEST(RoundTrip, EveryMessageReadsBackAsWritten) {
    Checks checks;
    CARDROOM_V2_CLIENT_MESSAGES(CARDROOM_V2_CHECK)
    CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_CHECK)
    EXPECT_EQ(checks.rows, 43);
}

TEST(RoundTrip, EveryServerMessageReachesItsCallback) {
    Checks checks;
    CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_DELIVER)
}

}  // namespace
}  // namespace cardroom::ClientV2
