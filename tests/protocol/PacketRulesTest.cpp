// The codec's rules and each row's departures, shown on literal wire texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/protocol.h"

namespace cardroom {
namespace {

const ReadJSONPackets kRead;
const WriteJSONPackets kWrite;

// Falls back to an empty object after recording the failure, so the readers below still get
// something to read.
JsonObject Parsed(const std::string& text) {
    auto object = JsonObject::Parse(text);
    EXPECT_TRUE(object) << text;
    return object ? std::move(*object) : *JsonObject::Parse("{}");
}

// Builds an array from its first values and leaves the rest 0. The copy is not bounded, so head
// must hold no more than N values.
template <std::size_t N>
std::array<std::int16_t, N> Shorts(std::initializer_list<std::int16_t> head) {
    std::array<std::int16_t, N> a{};
    std::copy(head.begin(), head.end(), a.begin());
    return a;
}

TEST(PacketRules, CompactEnvelope) {
    const std::string notice = kWrite.WRITE_PT_NOTICE_MSG_REQ(0);
    EXPECT_EQ(notice, R"({"protocol":62,"flag":0})");
    // Counts the bytes to show that no space or line end is added: 15 up to and including the
    // first comma, then 9 for the flag and the closing brace.
    EXPECT_EQ(notice.size(), 24u);
    EXPECT_EQ(kWrite.WRITE_PT_USER_LOGIN_REQ("id", "0^False", "pw", 1, "10.0.0.1"),
              R"({"protocol":11,"user_id":"id","user_nick":"0^False","user_pass":"pw","flag":1,"user_ip":"10.0.0.1"})");
    EXPECT_EQ(kWrite.WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0), R"({"protocol":705,"roomindex":0,"slot":0,"holdemtype":0})");
    // An array argument is written in place as one list, with the key after it following directly.
    EXPECT_EQ(kWrite.WRITE_PT_JGB_RESTART_GAME({1, 2, 3}, 500), R"({"protocol":983,"again":[1,2,3],"enti":500})");
}

TEST(PacketRules, NumbersOnTheWire) {
    // A number is written with up to seven digits. 15000000 has eight and switches to the exponent
    // form, while 9500000 has seven and stays plain.
    EXPECT_EQ(kWrite.WRITE_PT_USER_ADD_ROOM_MONEY(15000000), R"({"protocol":19,"money":1.5E+07})");
    EXPECT_EQ(kWrite.WRITE_PT_USER_ADD_ROOM_MONEY(9500000), R"({"protocol":19,"money":9500000})");
    EXPECT_EQ(kWrite.WRITE_PT_USER_AUTO_LOGIN_ROOM("id", "nick", "ip", 0.5f, 1, 2),
              R"({"protocol":16,"user_id":"id","user_nick":"nick","user_ip":"ip","money":0.5,"avata":1,"nation":2})");

    // Tournament numbers of eight digits come back rounded, seven exactly.
    const std::string apply = kWrite.WRITE_PT_HM_TOUR_REQ_APPLY(12345678, "n", 0);
    EXPECT_EQ(apply, R"({"protocol":700,"seq":1.234568E+07,"userName":"n","holdemtype":0})");
    // 12345678 was rounded to 1.234568E+07 when written, so the reader can only return 12345680.
    EXPECT_EQ(kRead.READ_PT_HM_TOUR_REQ_APPLY(Parsed(apply)).seq, 12345680);
    EXPECT_EQ(kRead.READ_PT_HM_TOUR_REQ_APPLY(Parsed(kWrite.WRITE_PT_HM_TOUR_REQ_APPLY(9999999, "n", 0))).seq, 9999999);

    // Numbers are read through a float. Above 2^24 = 16777216 floats are 2 apart, so 20000001 lies
    // midway and goes to the even neighbour 20000000. The coin is too large for 32 bits and stops
    // at the largest value.
    const auto login = kRead.READ_PT_USER_LOGIN_ANS(Parsed(R"({"protocol":12,"money":20000001,"coin":3000000000})"));
    EXPECT_EQ(login.money, 20000000);
    EXPECT_EQ(login.coin, 2147483647);
    EXPECT_EQ(kRead.READ_PT_SECRET_DIA_TO_GOLD(Parsed(R"({"point":100000})")).point, 100000);
    // A short wraps where an int stops at its limit: 100000 - 2 * 65536 = -31072. The point field
    // above is wider and keeps the same number whole.
    EXPECT_EQ(kRead.READ_PT_SECRET_ROULLET_TIME_ANS(Parsed(R"({"count":100000})")).count, -31072);
}

TEST(PacketRules, TextsAreEscapedAndDecoded) {
    const std::string chat = kWrite.WRITE_PT_GAME_CHAT_ROOM(1, "a\"b\\c 안녕\x01");
    // Only the quote, the backslash and the control character are escaped, and the Korean letters
    // travel as plain UTF-8.
    EXPECT_EQ(chat, R"({"protocol":65,"slot":1,"str":"a\"b\\c 안녕\u0001"})");
    EXPECT_EQ(kRead.READ_PT_GAME_CHAT_ROOM(Parsed(chat)).str, "a\"b\\c 안녕\x01");
    EXPECT_EQ(kRead.READ_PT_NOTICE_MSG(Parsed(R"({"flag":0,"msg":"점검\r\n안내"})")).msg, "점검\r\n안내");
    EXPECT_EQ(kWrite.WRITE_PT_COMMAND(0, {}), R"({"protocol":55,"flag":0,"command":""})");
}

TEST(PacketRules, AbsentKeysAndValuesOfAnotherKind) {
    // Keys in another order, unknown keys, a key twice, keys missing.
    const auto a = kRead.READ_PT_GAME_ADDPLAYER(
        Parsed(R"({"nation":4,"extra":[1],"name":"kim","slot":2,"name":"lee","protocol":40})"));
    EXPECT_EQ(a.slot, 2);
    // The first of the two names wins, so the later "lee" is passed over.
    EXPECT_EQ(a.name, "kim");
    // In this set a missing key gives 0 or an empty text and the packet is still read. The caller
    // cannot tell a missing number from a 0 that was sent.
    EXPECT_EQ(a.money, 0);
    EXPECT_EQ(a.avata, 0);
    EXPECT_EQ(a.nation, 4);

    // A text where a number belongs reads 0, a number where a text belongs is
    // absent, and a non-array where an array belongs leaves the array as made.
    const auto d = kRead.READ_PT_HM_CARD_GIVE(Parsed(R"({"first":"1","dealer":3,"slot":5,"card1":null})"));
    // The text "1" is not converted, so the result is 0 and not 1.
    EXPECT_EQ(d.first, 0);
    EXPECT_EQ(d.dealer, "");
    EXPECT_EQ(d.slot, (std::array<std::int16_t, 9>{}));

    // Players of groups 4 to 9 may be left out.
    const auto p = kRead.READ_PT_GAME_READ_ANS_PLAYERS(Parsed(
        R"({"tot":3,"slot1":0,"name1":"a","slot2":1,"name2":"b","slot3":2,"name3":"c","money3":1500,"ready3":82})"));
    EXPECT_EQ(p.tot, 3);
    EXPECT_EQ(p.name3, "c");
    EXPECT_EQ(p.money3, 1500);
    EXPECT_EQ(p.ready3, 82);
    EXPECT_EQ(p.name9, "");
    // This is the same value that slot1 has when sent as 0, so the slot alone does not show that a
    // group was left out.
    EXPECT_EQ(p.slot9, 0);
}

TEST(PacketRules, ArraysHaveFixedLengths) {
    // 100 of 160 room elements: the rest stay 0; an element beyond 160 is dropped.
    std::string rooms = R"({"roomdiv":[)";
    // Puts 200 to 299 at indices 0 to 99. The 256 that closes the list lands at index 100, and the
    // places after it are not sent at all.
    for (int i = 0; i < 100; ++i) rooms += std::to_string(i + 200) + ",";
    rooms += R"(256],"hl":[16777216,16777217,-1]})";
    const auto r = kRead.READ_PT_ROOM_INFO_ANS2(Parsed(rooms));
    EXPECT_EQ(r.roomdiv[0], 200);
    EXPECT_EQ(r.roomdiv[99], 43);  // 299, cut to 8 bits
    EXPECT_EQ(r.roomdiv[100], 0);  // 256, cut to 8 bits
    EXPECT_EQ(r.roomdiv[159], 0);
    EXPECT_EQ(r.hl[0], 16777216);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so it comes back one lower
    // than sent.
    EXPECT_EQ(r.hl[1], 16777216);  // through the nearest float
    EXPECT_EQ(r.hl[2], -1);

    std::string longer = R"({"slot":[)";
    // Twelve values go to an array of nine. The last three must be dropped without touching what
    // follows the array.
    for (int i = 1; i <= 12; ++i) longer += std::to_string(i) + (i < 12 ? "," : "]}");
    const auto deal = kRead.READ_PT_HM_CARD_GIVE(Parsed(longer));
    EXPECT_EQ(deal.slot, (std::array<std::int16_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // The writer always writes every element, whatever a count key says.
    EXPECT_EQ(kWrite.WRITE_PT_BK_CARD_CHANGE_ANS(1, 1, {7, 0, 0, 0}, "t"),
              R"({"protocol":526,"mynum":1,"cardtot":1,"cardnum":[7,0,0,0],"tracestr":"t"})");
    const std::string allInfo =
        kWrite.WRITE_PT_MATGO_ALL_INFO(0, {}, 0, {}, 3, {}, 0, Shorts<22>({-1}), 0, {}, 0, {}, Shorts<2>({5, 6}));
    // The empty initializer still writes all twenty zeros, although the counts passed beside the
    // arrays are small.
    EXPECT_NE(allInfo.find(R"("floor":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])"), std::string::npos);
    // The closing brace in the pattern also proves that gukjin is the last key.
    EXPECT_NE(allInfo.find(R"("gukjin":[5,6]})"), std::string::npos);
    EXPECT_EQ(kRead.READ_PT_MATGO_ALL_INFO(Parsed(allInfo)).dec[0], -1);  // no cut here
}

// Where a row cuts to 8 bits and where it keeps 16, on the same values.
TEST(PacketRules, EightBitCutOnlyWhereTheRowSaysSo) {
    // One text serves many readers, since each takes only the keys it knows. In 8 bits 300 becomes
    // 300 - 256 = 44 and -1 becomes 255, while rows that keep 16 bits return both unchanged.
    const std::string cut = R"({"card1":[300,0,0,0,0,0,0,0,-1],"flipcard":[-1],"cardnum":[300,-1]})";
    EXPECT_EQ(kRead.READ_PT_HM_CARD_GIVE(Parsed(cut)).card1[0], 44);
    EXPECT_EQ(kRead.READ_PT_HM_CARD_GIVE(Parsed(cut)).card1[8], 255);
    EXPECT_EQ(kRead.READ_PT_HM_CARD_OPEN(Parsed(cut)).card1[0], 300);
    EXPECT_EQ(kRead.READ_PT_HM_CARD_OPEN(Parsed(cut)).card1[8], -1);
    EXPECT_EQ(kRead.READ_PT_HM_READ_GAME(Parsed(cut)).flipcard[0], 255);
    EXPECT_EQ(kRead.READ_PT_START_GIVE_CARD(Parsed(cut)).cardnum[1], 255);
    EXPECT_EQ(kRead.READ_PT_BA_CARD_NATIVE(Parsed(cut)).cardnum[1], 255);
    EXPECT_EQ(kRead.READ_PT_PK_GAME_RESULT_PER_PLAYER(Parsed(cut)).cardnum[0], 300);
    EXPECT_EQ(kRead.READ_PT_BLACKJACK_READ_GAME_INFO(Parsed(cut)).card1[0], 44);
    EXPECT_EQ(kRead.READ_PT_NBLACKJACK_READ_GAME_INFO_ANS(Parsed(cut)).card1[0], 300);
    EXPECT_EQ(kRead.READ_PT_JGB_GAME_RESULT(Parsed(R"({"sel":[-1,300]})")).sel[1], 300);
    EXPECT_EQ(kRead.READ_PT_PK_START_GIVE_CARD(Parsed(R"({"money":[70000],"card":[70000]})")).money[0], 70000);
    // 70000 is 273 * 256 + 112, so 112 is left. The money in the same packet is not a short and
    // stays whole.
    EXPECT_EQ(kRead.READ_PT_PK_START_GIVE_CARD(Parsed(R"({"money":[70000],"card":[70000]})")).card[0], 112);
    // This row has no 8-bit cut, but 70000 still exceeds a short and wraps: 70000 - 65536 = 4464.
    EXPECT_EQ(kRead.READ_PT_NBLACKJACK_READ_GAME_INFO_ANS(Parsed(R"({"burst":[70000]})")).burst[0], 4464);
    // The writer still sends the full short.
    EXPECT_NE(kWrite.WRITE_PT_START_GIVE_CARD(0, Shorts<50>({300, -1})).find(R"("cardnum":[300,-1,0)"),
              std::string::npos);
}

TEST(PacketRules, KeysNotWrittenOrNotRead) {
    // The name has no parameter in the writer and no key in the text, yet the reader fills it when
    // a packet carries one.
    EXPECT_EQ(kWrite.WRITE_PT_HM_START_BLIND(2, 1, 500), R"({"protocol":603,"slot":2,"what":1,"money":500})");
    EXPECT_EQ(kRead.READ_PT_HM_START_BLIND(Parsed(R"({"slot":2,"name":"kim"})")).name, "kim");

    const std::string result = kWrite.WRITE_PT_HM_GAME_PLAYER_RESULT(3, 100, 0, 0, 50, "원페어", 1, -1, 0, {}, {});
    // The search includes the quotes, so it looks for the whole key and not for the letters inside
    // another one.
    EXPECT_EQ(result.find("\"data\""), std::string::npos);
    EXPECT_TRUE(result.ends_with(R"("real_card":[0,0,0,0,0]})")) << result;
    EXPECT_EQ(kRead.READ_PT_HM_GAME_PLAYER_RESULT(Parsed(R"({"slot":3,"data":"3"})")).data, "3");
}

TEST(PacketRules, DealerIsANumberOutAndATextIn) {
    const std::string deal = kWrite.WRITE_PT_HM_CARD_GIVE(1, 3, Shorts<9>({1, 2}), Shorts<9>({300}), Shorts<9>({-1}),
                                                          {}, 700, Shorts<5>({10, 20, 30, 60, 60}));
    EXPECT_EQ(
        deal,
        R"({"protocol":606,"first":1,"dealer":3,"slot":[1,2,0,0,0,0,0,0,0],"card1":[300,0,0,0,0,0,0,0,0],)"
        R"("card2":[-1,0,0,0,0,0,0,0,0],"addmoney":[0,0,0,0,0,0,0,0,0],"potmoney":700,"flipcard":[10,20,30,60,60]})");
    // Reading back what this writer sent leaves dealer empty, because a number where a text
    // belongs counts as absent. A dealer sent as a text is read, as the next check shows.
    EXPECT_EQ(kRead.READ_PT_HM_CARD_GIVE(Parsed(deal)).dealer, "");  // no "info" either way
    EXPECT_EQ(kRead.READ_PT_HM_CARD_GIVE(Parsed(R"({"dealer":"3","info":"x"})")).dealer, "3");
    EXPECT_EQ(kRead.READ_PT_HM_OMAHA_CARD_GIVE(Parsed(R"({"dealer":"5"})")).dealer, "5");
    // Here dealer is a short on both sides, and the card arrays have ten elements.
    const auto reconnect =
        kRead.READ_PT_HM_RECONNECT_START_CARD_ANS(Parsed(R"({"dealer":3,"card1":[1,2,3,4,5,6,7,8,9,10]})"));
    // The same key is a number in this row, so the kind depends on the packet and not on the key's
    // name.
    EXPECT_EQ(reconnect.dealer, 3);
    EXPECT_EQ(reconnect.card1[9], 10);
    EXPECT_NE(kWrite.WRITE_PT_HM_READ_GAME(0, 0, {}, {}, {}, {}, {}, {}, {1, 2, 3, 4, 5}, {}, 0)
                  .find(R"("potmoney":[1,2,3,4,5])"),
              std::string::npos);
}

// The call is tried on a template parameter, so a missing member makes the concept false instead
// of stopping the build. Written directly on the class, the same call would not compile.
template <class W>
concept WritesSitReserve = requires(W w) {
    w.WRITE_PT_HM_SIT_RESERVE(std::int16_t{});
};

TEST(PacketRules, SharedIdAndTheMemberWithoutWriter) {
    static_assert(static_cast<int>(Protocol::PT_ANS_ROOM_JOIN2) == 35);
    static_assert(static_cast<int>(Protocol::PT_ROOM_INFO_ANS4) == 35);
    // Fails the build as soon as someone gives this packet a writer, which would also upset the
    // row count in the round-trip test.
    static_assert(!WritesSitReserve<WriteJSONPackets>);
    // Both packets go out as 35 with different keys, so the number alone does not say which of the
    // two was received.
    EXPECT_EQ(kWrite.WRITE_PT_ANS_ROOM_JOIN2(1, 2, 3, 4, "f"),
              R"({"protocol":35,"slot":1,"roomindex":2,"roomdiv":3,"result":4,"flag":"f"})");
    EXPECT_EQ(kWrite.WRITE_PT_ROOM_INFO_ANS4(1, "a^b"), R"({"protocol":35,"page":1,"data":"a^b"})");
    EXPECT_EQ(kRead.READ_PT_HM_SIT_RESERVE(Parsed(R"({"protocol":635,"flag":1})")).flag, 1);
    EXPECT_EQ(static_cast<int>(Protocol::PT_END), 10005);
}

TEST(PacketRules, OddKeySpellings) {
    const std::string winners = kWrite.WRITE_PT_SUDA_WINNER_INFO({-1}, {100000}, {}, {}, {}, {}, 0, 7);
    // The comma in front and the brace behind pin the exact spelling and show that the key is the
    // last one.
    EXPECT_TRUE(winners.ends_with(R"(,"_94rematch":7})")) << winners;
    const auto read = kRead.READ_PT_SUDA_WINNER_INFO(Parsed(winners));
    EXPECT_EQ(read.active[0], -1);
    // 100000 is beyond a short, so coming back whole shows that money is an array of wider
    // numbers.
    EXPECT_EQ(read.money[0], 100000);
}

TEST(PacketRules, HandBuiltPacketsShareTheEnvelope) {
    // The packet number is given when the writer is made, each further call adds one key in call
    // order, and Finish closes the object. With no keys added, no comma follows the number.
    EXPECT_EQ(PacketWriter(HandBuilt::kTournamentTableReady).Finish(), R"({"protocol":745})");
    EXPECT_EQ(PacketWriter(HandBuilt::kErrorReport).Text("data", "kim:오류 \"x\"").Finish(),
              R"({"protocol":30003,"data":"kim:오류 \"x\""})");
    EXPECT_EQ(PacketWriter(HandBuilt::kAttendance).Int("present_count", 0).Finish(),
              R"({"protocol":30006,"present_count":0})");
    EXPECT_EQ(PacketWriter(HandBuilt::kShowCards).Short("slot", 2).Text("card", "12,40,").Finish(),
              R"({"protocol":642,"slot":2,"card":"12,40,"})");
    const JsonObject blind = Parsed(R"({"protocol":982,"sb":2500.9})");
    // The fraction is dropped, not rounded, so 2500.9 gives 2500. Number returns an optional, and
    // a missing key would count as 0 here.
    EXPECT_EQ(wire::ToInt(blind.Number("sb").value_or(0)), 2500);
}

TEST(PacketRules, AnUnreadableTextIsDroppedWithOneLineThatDoesNotQuoteIt) {
    std::vector<std::string> lines;
    SetProtocolLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // 1e40 does not fit a float, which refuses the whole packet, including the keys before it that
    // were readable.
    EXPECT_FALSE(ParsePacket(R"({"protocol":11,"user_pass":"hunter2","flag":1e40})"));
    // A readable packet must log nothing, so the single line counted below belongs to the one that
    // was refused.
    EXPECT_TRUE(ParsePacket(R"({"protocol":62,"flag":0})"));
    // The sink is shared by the program and writes into the local lines. It is taken off before
    // the ASSERT below, which may leave the test early.
    SetProtocolLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("hunter2"), std::string::npos);
    EXPECT_NE(lines[0].find("float range"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace cardroom
