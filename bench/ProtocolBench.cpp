// Packet 600 (the betting menu's turn, 13 keys) read and written by the
// codec, side by side with a general JSON library's DOM and streaming writer.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "protocol/protocol.h"

namespace {

using cardroom::JsonObject;

// The write benchmarks below use these same 13 values, so all four cases work on one message. It
// must stay a valid JSON object, since the readers use the parse result without checking it.
const std::string kPacket =
    R"({"protocol":600,"slot":3,"card_round":1,"check_enable":0,"call_enable":1,"blind_money":1000,)"
    R"("call_money":2000,"bet_money":4000,"pot_money":15000,"user_money":9876543,"raise_money":6000,)"
    R"("rcall_money":2000,"raise_info":1,"all_bet_money":23000})";

// The text is parsed again on each pass, so the time covers both the scan of the JSON and the
// filling of the record. The reader is built once, outside the loop.
void BM_Read600_Codec(benchmark::State& state) {
    const cardroom::ReadJSONPackets read;
    for (auto _ : state) {
        const auto packet = JsonObject::Parse(kPacket);
        auto record = read.READ_PT_HM_RACEMENU_ACTIVE_RESULT(*packet);
        // Keeps the compiler from dropping the work whose result is otherwise unused.
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_Read600_Codec);

void BM_Read600_RapidJsonDom(benchmark::State& state) {
    for (auto _ : state) {
        // A new Document for each pass, so its allocations are part of the measured cost.
        rapidjson::Document d;
        d.Parse(kPacket.data(), kPacket.size());
        cardroom::S_PT_HM_RACEMENU_ACTIVE_RESULT r;
        // A missing or non-numeric key gives 0. IsNumber has to come before GetDouble, which
        // asserts on other types. FindMember searches the members one after another, so later keys
        // cost more to find.
        auto number = [&](const char* key) {
            const auto it = d.FindMember(key);
            return it != d.MemberEnd() && it->value.IsNumber() ? it->value.GetDouble() : 0.0;
        };
        // Every number comes back as a double, so the small fields are narrowed here: 3 is read as
        // 3.0 and stored as 3.
        r.slot = static_cast<std::int16_t>(number("slot"));
        r.card_round = static_cast<std::int16_t>(number("card_round"));
        r.check_enable = static_cast<std::int16_t>(number("check_enable"));
        r.call_enable = static_cast<std::int16_t>(number("call_enable"));
        r.blind_money = number("blind_money");
        r.call_money = number("call_money");
        r.bet_money = number("bet_money");
        r.pot_money = number("pot_money");
        r.user_money = number("user_money");
        r.raise_money = number("raise_money");
        r.rcall_money = number("rcall_money");
        r.raise_info = static_cast<std::int16_t>(number("raise_info"));
        r.all_bet_money = number("all_bet_money");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Read600_RapidJsonDom);

void BM_Write600_Codec(benchmark::State& state) {
    const cardroom::WriteJSONPackets write;
    for (auto _ : state) {
        // The arguments are positional and follow the key order of kPacket, from slot = 3 to
        // all_bet_money = 23000.
        auto text = write.WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(3, 1, 0, 1, 1000, 2000, 4000, 15000, 9876543, 6000, 2000,
                                                             1, 23000);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Write600_Codec);

void BM_Write600_RapidJsonWriter(benchmark::State& state) {
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        // The writer holds a reference to the buffer, so the buffer is declared first and outlives
        // it.
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        w.StartObject();
        w.Key("protocol"), w.Int(600);
        w.Key("slot"), w.Int(3);
        w.Key("card_round"), w.Int(1);
        w.Key("check_enable"), w.Int(0);
        w.Key("call_enable"), w.Int(1);
        // Double writes a whole number with a decimal part, 1000 as 1000.0, so this text is a
        // little longer than kPacket.
        w.Key("blind_money"), w.Double(1000);
        w.Key("call_money"), w.Double(2000);
        w.Key("bet_money"), w.Double(4000);
        w.Key("pot_money"), w.Double(15000);
        w.Key("user_money"), w.Double(9876543);
        w.Key("raise_money"), w.Double(6000);
        w.Key("rcall_money"), w.Double(2000);
        w.Key("raise_info"), w.Int(1);
        w.Key("all_bet_money"), w.Double(23000);
        w.EndObject();
        // Copies the text out of the buffer, so the cost of ending with an owned string is counted
        // too.
        std::string text(buffer.GetString(), buffer.GetSize());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Write600_RapidJsonWriter);

}  // namespace
