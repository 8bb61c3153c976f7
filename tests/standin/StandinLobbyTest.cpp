// The stand-in's lobby over real loopback sockets: the pages of the lobby,
// sign-up and tournaments, the room lists and room entry, Sit&Go tables and
// the tournament packets, in the forms the client's screens read.
#include "GameSocket.h"
#include "StandinProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace cardroom::standin {
namespace {

using nlohmann::ordered_json;

// Every byte but the unreserved ones as %XX, as the client encodes a query value.
std::string Encode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // The byte is unsigned because isalnum is undefined for negative values other than EOF, and
    // UTF-8 bytes above 127 would be negative in a signed char. The shift below needs this too.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: "+" is 0x2B, so
            // 2 and 11 become "%2B".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Every piece, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator) {
    // Starts with one piece, so n separators always give n + 1 pieces: "a^b^" becomes "a", "b" and
    // an empty one, and empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

class StandinLobbyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin.Started()) << standin.Error(); }

    // A socket signed in as `id`.
    std::unique_ptr<GameSocket> SignIn(const std::string& id, const std::string& pass = "test1234") {
        auto socket = std::make_unique<GameSocket>(standin.WsUrl());
        socket->Send(LoginText(id, pass));
        // Reads the login answer off the socket, so that the caller's first read gets the answer
        // to its own request. An ASSERT cannot be used in a function that returns a value, so a
        // failed login is reported and the test goes on.
        EXPECT_EQ(socket->NextPacket().value("result", 0), 1) << id;
        return socket;
    }
    std::string Body(const std::string& path) {
        const auto reply = standin.Get(path);
        // Differs from an empty body, which several pages give as their proper answer.
        return reply ? reply->body : "(no reply)";
    }
    // Waits until the stand-in has seen the socket of `id` close.
    void WaitSignedOut(const std::string& id) {
        // When the time runs out this returns without a failure of its own; the checks after it
        // then show the problem.
        const QDeadlineTimer deadline(5000);
        while (Body("/control/clients").find("\"user\":\"" + id + "\"") != std::string::npos && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The params of the last page request the stand-in recorded.
    ordered_json LastParams() {
        // Searched from the end, because the record also holds opened and closed sockets and their
        // messages, and the newest entry need not be a page.
        const ordered_json received = standin.Received();
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if ((*it)["kind"] == "page") return (*it)["params"];
        }
        return {};
    }

    StandinProcess standin;
};

// For Registeruser, action 1 checks id and nick: -1 for a taken id, -2 for a taken nick, and
// "-1-2" for both. TESTER counts as taken, so case does not matter in ids. Action 2 answers for
// the nick alone: the taken id tester with a free nick still gets 1. The last path must be refused
// although the same file is served under its plain name.
TEST_F(StandinLobbyTest, LobbyAndSignUpPagesAnswerInPlainText) {
    const std::string tester3 = Encode("테스터3");
    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    for (const Case& c : {
             // With page=-1 the answer is a number, 0 for an unknown account as well. With page=0
             // it is the messages, the later one first, their fields parted by "#$" and each
             // message closed by "$%". Both fit on page 0, so page 1 is empty.
             Case{"/NoteList.aspx?userid=tester2&page=-1", 200, "2"},
             Case{"/NoteList.aspx?userid=tester&page=-1", 200, "0"},
             Case{"/NoteList.aspx?userid=nobody&page=-1", 200, "0"},
             // The unread messages are in the list, too.
             Case{"/NoteList.aspx?userid=tester2&page=0", 200,
                  "환전 신청 처리 안내#$tester2.2#$#$2026-12-23 10:15#$0$%"
                  "출석 보상 지급 안내#$tester2.1#$#$2026-12-21 08:30#$0$%"},
             Case{"/NoteList.aspx?userid=tester2&page=1", 200, ""},
             Case{"/UserLobbyInfo.aspx?userid=" + Encode("테스터") + "&type=hand_pan", 200, "20판"},
             Case{"/UserTestify.aspx?device_id=abc-123", 200, "1"},
             Case{"/Registeruser.aspx?id=tester&nick=" + Encode("새이름") + "&action=1", 200, "-1"},
             Case{"/Registeruser.aspx?id=fresh&nick=" + Encode("테스터") + "&action=1", 200, "-2"},
             Case{"/Registeruser.aspx?id=TESTER&nick=" + Encode("테스터") + "&action=1", 200, "-1-2"},
             Case{"/Registeruser.aspx?id=fresh&nick=" + Encode("새이름") + "&action=1", 200, "1"},
             Case{"/Registeruser.aspx?id=tester&nick=" + Encode("새이름") + "&action=2", 200, "1"},
             Case{"/Registeruser.aspx?id=fresh&nick=" + Encode("테스터2") + "&action=2", 200, "-2"},
             Case{"/Registeruser.aspx?id=tester&nick=tester&pass=test1234&action=checklogin", 200, "1"},
             Case{"/Registeruser.aspx?id=tester&nick=tester&pass=wrong&action=checklogin", 200, "0"},
             Case{"/Registeruser.aspx?id=tester&action=7", 400, "unknown action"},
             Case{"/TournaApplyInfo.aspx?user_name=" + tester3 + "&seq=1207", 200, "1"},
             Case{"/TournaApplyInfo.aspx?user_name=" + Encode("테스터") + "&seq=1207", 200, "0"},
             Case{"/TournaTabInfo.aspx?seq=1206", 200,
                  "1,108000,테스터3#2,72000,포커왕#3,36000,테스터2#4,24000,에이스#"},
             Case{"/TournaTabInfo.aspx?seq=1207", 200, ""},
             Case{"/banner/banner.txt", 200, "3\nbanner1.png\nbanner2.png\nbanner3.png\n"},
             Case{"/popup/popup.txt", 200, "event"},
             Case{"/banner/../popup/popup.txt", 404, "not found"},
         }) {
        const auto reply = standin.Get(c.path);
        // Fatal, because the next lines dereference the reply.
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.path;
        EXPECT_EQ(reply->body, c.body) << c.path;
    }
}

TEST_F(StandinLobbyTest, BannerAndPopupPicturesArePngs) {
    for (const char* path : {"/banner/banner1.png", "/banner/banner2.png", "/banner/banner3.png", "/popup/event.jpg"}) {
        const std::string body = Body(path);
        // Rules out a short error text such as "not found" or "(no reply)".
        EXPECT_GT(body.size(), 1000u) << path;
        // These eight bytes are the PNG signature. The popup picture must carry it too, in spite
        // of its .jpg name.
        EXPECT_EQ(body.substr(0, 8), "\x89PNG\r\n\x1a\n") << path;
    }
    EXPECT_NE(Body("/personalinfo/infox.html").find("개인정보"), std::string::npos);
}

TEST_F(StandinLobbyTest, QueryValuesArriveAsTheCallerEncodedThem) {
    struct Case {
        std::string raw, decoded;
    };
    // An escaped plus stays a plus while a bare one becomes a space, as in form encoding. A
    // percent sign without two hex digits after it is kept as it is, and only the first "=" parts
    // name and value.
    for (const Case& c : {Case{"a%2Bb", "a+b"}, Case{"a+b", "a b"}, Case{"%26%3D%25", "&=%"}, Case{"x=y", "x=y"},
                          Case{"100%", "100%"}, Case{"%zz", "%zz"}, Case{Encode("한글"), "한글"}}) {
        // The extra next=1 shows that the query is cut at "&" before the values are decoded: the
        // "%26" case must not start a new parameter, and a lone "%" must not swallow the one that
        // follows.
        ASSERT_TRUE(standin.Get("/UserTestify.aspx?device_id=" + c.raw + "&next=1")) << c.raw;
        const ordered_json params = LastParams();
        // The default "?" makes a missing parameter fail, where an empty default could not be told
        // from an empty value.
        EXPECT_EQ(params.value("device_id", "?"), c.decoded) << c.raw;
        EXPECT_EQ(params.value("next", "?"), "1") << c.raw;
    }
}

TEST_F(StandinLobbyTest, ASignedUpAccountLogsInWithItsPasswordAsTyped) {
    // Holds the characters that suffer from wrong decoding: a second pass would turn "a+b" into "a
    // b", and decoding before the cut at "&" would end the password after "a+b".
    const std::string pass = "a+b&c한글";
    const std::string query = "id=newbie7&nick=" + Encode("새내기") + "&pass=" + Encode(pass) +
                              "&pass2=" + Encode("x+1") +
                              "&phone=11&bank=11&account=11&deposit=11&codestr=Default&hpass=" + Encode("x+1") +
                              "&email=111&action=10&freecharge=1";
    EXPECT_EQ(Body("/Registeruser.aspx?" + query), "1");
    EXPECT_EQ(LastParams().value("pass", "?"), pass);
    EXPECT_EQ(Body("/Registeruser.aspx?" + query), "4");  // the id is taken now

    // A form POST goes through the same decoding.
    httplib::Client site("127.0.0.1", standin.HttpPort());
    // The form signs up with action 3 and a player's id as codestr, where the query above used
    // action 10 and Default.
    const std::string form = "id=formuser&nick=" + Encode("폼가입") + "&pass=" + Encode(pass) +
                             "&pass2=" + Encode(pass) + "&hpass=1234&codestr=tester&platform=1&action=3";
    const auto posted = site.Post("/Registeruser.aspx", form, "application/x-www-form-urlencoded");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->body, "1");

    struct Refused {
        std::string query, body;
    };
    // An unknown codestr gives 3. A taken nick gives 4 even with a new id, the same answer as the
    // repeated sign-up above. An empty password is refused with a text instead of a number.
    for (const Refused& r : {Refused{"id=other&nick=other&pass=1234&codestr=nobody&action=10", "3"},
                             Refused{"id=other&nick=" + Encode("새내기") + "&pass=1234&codestr=Default&action=3", "4"},
                             Refused{"id=other&nick=other&pass=&codestr=Default&action=10", "id, nick and pass"}}) {
        EXPECT_EQ(Body("/Registeruser.aspx?" + r.query), r.body) << r.query;
    }

    // The login takes the id in any case, and the new account's play money.
    auto socket = std::make_unique<GameSocket>(standin.WsUrl());
    // The packet carries the password in JSON, not percent-encoded, so a login that works shows
    // that the sign-up stored it exactly as typed.
    socket->Send(LoginText("NewBie7", "a+b&c한글"));
    const ordered_json answer = socket->NextPacket();
    EXPECT_EQ(answer.value("result", 0), 1);
    EXPECT_EQ(answer.value("user_nick", ""), "새내기");
    EXPECT_EQ(answer.value("money", 0), 100000);
    EXPECT_EQ(Body("/Registeruser.aspx?id=newbie7&nick=newbie7&pass=" + Encode(pass) + "&action=checklogin"), "1");

    // The settings window's avatar and flag hold for the next login.
    socket->Send(R"({"protocol":60,"data":"avata:3,nation:12"})");
    socket.reset();
    // The next login has to wait for this, because an account still signed in on another socket
    // counts as already connected.
    WaitSignedOut("newbie7");
    auto third = std::make_unique<GameSocket>(standin.WsUrl());
    third->Send(LoginText("newbie7", pass));
    const ordered_json changed = third->NextPacket();
    EXPECT_EQ(changed.value("avata", 0), 3);
    // The nation sent above comes back in the login answer under the name "gift".
    EXPECT_EQ(changed.value("gift", 0), 12);
}

TEST_F(StandinLobbyTest, RoomListsHoldEightyRowsOfTheirGame) {
    auto socket = SignIn("tester");
    socket->Send(R"({"protocol":27,"gametype":0})");
    const ordered_json poker = socket->NextPacket();
    EXPECT_EQ(poker.value("protocol", 0), 35);
    std::vector<std::string> pieces = Split(poker.value("data", ""), '^');
    ASSERT_EQ(pieces.size(), 81u);  // 80 rows, each closed by "^"
    // The place in the list stands for the room: row 10 here is room 210 in the room entry test,
    // and row 11 is room 211. Rows must therefore not be left out or moved.
    EXPECT_EQ(pieces[10], "0,9,50,5000,50000,0,0,5,0,1,1,0,초보 홀덤,#FFFFFF,10");
    // Sets, so the checks below ask that each listed value turns up at least once and that no
    // other does, however many rooms share it.
    std::set<std::string> kinds, seats, speeds;
    int rooms = 0;
    for (const std::string& piece : pieces) {
        // Rows without a comma hold no room of this game, and the piece after the last "^" is
        // empty.
        if (piece.find(',') == std::string::npos) continue;
        const std::vector<std::string> f = Split(piece, ',');
        ASSERT_EQ(f.size(), 15u) << piece;
        kinds.insert(f[0]);
        seats.insert(f[1]);
        speeds.insert(f[10]);
        ++rooms;
    }
    EXPECT_GE(rooms, 9);
    EXPECT_EQ(kinds, (std::set<std::string>{"0", "1", "8"}));
    EXPECT_EQ(seats, (std::set<std::string>{"3", "6", "9"}));
    EXPECT_EQ(speeds, (std::set<std::string>{"0", "1", "2"}));

    socket->Send(R"({"protocol":27,"gametype":4})");
    pieces = Split(socket->NextPacket().value("data", ""), '^');
    ASSERT_EQ(pieces.size(), 81u);
    EXPECT_EQ(pieces[1], "4,2,500,50000,500000,0,,2,120000_310500,1");
    EXPECT_EQ(pieces[2], "4,2,1000,100000,1000000,0,,0,,1");
    // The rows of the other game are cut down to a single field instead of being dropped, which
    // keeps every room at its own place in both lists.
    EXPECT_EQ(pieces[10], "0");  // a poker row
}

TEST_F(StandinLobbyTest, ARoomIsEnteredThroughTheCheckTheMatchAndTheJoin) {
    auto socket = SignIn("tester");
    socket->Send(R"({"protocol":58,"roomindex":210,"userid":"tester","result":0,"roomdiv":0})");
    // Next gives the raw text, so the order of the keys and the absence of spaces are checked
    // along with the values.
    EXPECT_EQ(socket->Next(), R"({"protocol":59,"roomindex":210,"result":1,"roomdiv":0})");
    // The match finds the fullest Hold'em room with a free seat: row 11, seven of nine.
    socket->Send(R"({"protocol":23,"gametype":0,"roomdiv":0,"flag":0,"oldroom":-1})");
    EXPECT_EQ(socket->Next(), R"({"protocol":24,"gametype":0,"slot":-1,"roomindex":211,"result":1})");
    socket->Send(R"({"protocol":25,"gametype":0,"roomindex":211,"roomdiv":0,"pass":"","enter_money":50000})");
    // Seven players hold slots 0 to 6, so the newcomer gets slot 7.
    EXPECT_EQ(socket->Next(), R"({"protocol":26,"slot":7,"roomindex":211,"roomdiv":0,"result":1})");
    socket->Send(R"({"protocol":27,"gametype":0})");
    // The first 30 characters end with the tenth field. The eighth is the number of players, now 8
    // instead of 7.
    EXPECT_EQ(Split(socket->NextPacket().value("data", ""), '^')[11].substr(0, 30), "0,9,100,10000,100000,0,0,8,2,1");

    struct Case {
        std::string request, answer;
    };
    // The check (58) answers -1 for a room that does not exist and 0 for a full one. Room 210 asks
    // for at least 5000, the fourth field of its row in the list test, so a join with 4999 is one
    // short and gets slot -1. In the match (23) the flag chooses the game: 4 finds room 200, and 5
    // finds nothing, so the room is -1 and the result 0.
    for (const Case& c : {
             Case{R"({"protocol":58,"roomindex":999,"userid":"tester","result":0,"roomdiv":0})",
                  R"({"protocol":59,"roomindex":999,"result":-1,"roomdiv":0})"},
             Case{R"({"protocol":58,"roomindex":213,"userid":"tester","result":0,"roomdiv":0})",  // full
                  R"({"protocol":59,"roomindex":213,"result":0,"roomdiv":0})"},
             Case{R"({"protocol":25,"gametype":0,"roomindex":210,"roomdiv":0,"pass":"","enter_money":4999})",
                  R"({"protocol":26,"slot":-1,"roomindex":210,"roomdiv":0,"result":0})"},
             Case{R"({"protocol":25,"gametype":0,"roomindex":215,"roomdiv":0,"pass":"","enter_money":2000000})",
                  R"({"protocol":26,"slot":-1,"roomindex":215,"roomdiv":0,"result":0})"},  // more than the money
             Case{R"({"protocol":23,"gametype":0,"roomdiv":0,"flag":4,"oldroom":-1})",
                  R"({"protocol":24,"gametype":0,"slot":-1,"roomindex":200,"result":1})"},  // Go-Stop
             Case{R"({"protocol":23,"gametype":0,"roomdiv":0,"flag":5,"oldroom":-1})",
                  R"({"protocol":24,"gametype":0,"slot":-1,"roomindex":-1,"result":0})"},
         }) {
        socket->Send(c.request);
        EXPECT_EQ(socket->Next(), c.answer) << c.request;
    }

    // A closed socket gives its seat back.
    socket.reset();
    WaitSignedOut("tester");
    auto other = SignIn("tester2");
    other->Send(R"({"protocol":27,"gametype":0})");
    EXPECT_EQ(Split(other->NextPacket().value("data", ""), '^')[11].substr(0, 30), "0,9,100,10000,100000,0,0,7,2,1");
}

TEST_F(StandinLobbyTest, SitAndGoTablesSeatPlayersUntilFull) {
    auto tester = SignIn("tester");
    tester->Send(R"({"protocol":1102})");
    // Each table is closed by "^" and begins with the players seated and the seats: 4 of 6 at
    // table 0 and 2 of 9 at table 1.
    EXPECT_EQ(tester->Next(),
              R"({"protocol":1103,"data":"4,6,10000,60000,1500,0,65#35#0,0,1^2,9,50000,450000,3000,0,50#30#20,0,1^"})");
    auto tester2 = SignIn("tester2");
    auto tester3 = SignIn("tester3");
    struct Case {
        GameSocket* socket;
        std::string request;
        int result;
    };
    // The order of the cases matters, as each builds on the seats taken before it. Table 0 starts
    // with four players, so tester gets seat 4 and tester2 seat 5, and tester3 finds it full.
    // There is no table 2, hence -1, and at table 1 the first free seat is 2.
    for (const Case& c : {Case{tester.get(), R"({"protocol":1104,"room_num":0})", 4},
                          Case{tester.get(), R"({"protocol":1104,"room_num":0})", -1},  // already seated
                          Case{tester2.get(), R"({"protocol":1104,"room_num":0})", 5},
                          Case{tester3.get(), R"({"protocol":1104,"room_num":0})", -3},  // full
                          Case{tester3.get(), R"({"protocol":1104,"room_num":2})", -1},
                          Case{tester3.get(), R"({"protocol":1104,"room_num":1})", 2}}) {
        c.socket->Send(c.request);
        const ordered_json answer = c.socket->NextPacket();
        EXPECT_EQ(answer.value("protocol", 0), 1105);
        // The default 99 is none of the expected results, so an answer without a result fails.
        EXPECT_EQ(answer.value("result", 99), c.result) << c.request;
    }
    tester->Send(R"({"protocol":1102})");
    // Four players plus the two seated here; the refused requests added nobody.
    EXPECT_EQ(tester->NextPacket().value("data", "").substr(0, 2), "6,");
}

TEST_F(StandinLobbyTest, ApplyingToTheTournamentTakesTheBuyInAndCountsTheEntrant) {
    const std::string tester = Encode("테스터");
    std::vector<std::string> records =
        Split(Body("/TournaReadList.aspx?user_name=" + Encode("테스터3") + "&lang=ko"), '#');
    // Three closing "#" give four pieces, the last one empty.
    ASSERT_EQ(records.size(), 4u);  // three tournaments, each closed by "#"
    std::vector<std::string> next = Split(records[0], ',');
    ASSERT_EQ(next.size(), 18u) << records[0];
    EXPECT_EQ(next[0], "1207");
    EXPECT_EQ(next[6], "6");                              // entrants
    EXPECT_EQ(next[7], "100000");                         // the guarantee while the buy-ins are below it
    EXPECT_EQ(next[17], "1");                             // 테스터3 applied
    // find gives npos for a text that is missing, so the two results are equal when neither mark
    // is there and differ when one of them is.
    EXPECT_NE(next[3].find(" PM"), next[3].find(" AM"));  // "M/d/yyyy h:mm:ss AM" or PM
    EXPECT_EQ(Split(records[1], '_').size(), 2u);         // the freeroll's own prize list
    EXPECT_EQ(Split(records[1], '_')[1], "100000,50000,30000,");
    EXPECT_EQ(Split(records[2], ',')[11], "1");  // finished

    struct Case {
        std::string query, body;
    };
    // A successful application answers 1 and the money left, the same 989000 that the socket
    // reports further down. Applying again gives 0 and takes nothing more. The finished tournament
    // 1206 gives -3, and 1208, which takes no applications now, gives -11. A blocked account and
    // an unknown one get the same -4.
    for (const Case& c :
         {Case{"seq=1207&user_id=tester&user_name=" + tester, "1,989000"},
          Case{"seq=1207&user_id=tester&user_name=" + tester, "0"},
          Case{"seq=1206&user_id=tester&user_name=" + tester, "-3"},
          Case{"seq=1208&user_id=tester&user_name=" + tester, "-11"},
          Case{"seq=1207&user_id=blocked&user_name=x", "-4"}, Case{"seq=1207&user_id=nobody&user_name=x", "-4"}}) {
        EXPECT_EQ(Body("/TournaRegister.aspx?" + c.query), c.body) << c.query;
    }
    // Asked for again under the new entrant's nick: the last field tells whether that player has
    // applied, and the count has gone from 6 to 7.
    next = Split(Split(Body("/TournaReadList.aspx?user_name=" + tester + "&lang=ko"), '#')[0], ',');
    EXPECT_EQ(next[6], "7");
    EXPECT_EQ(next[17], "1");
    EXPECT_EQ(Body("/TournaApplyInfo.aspx?user_name=" + tester + "&seq=1207"), "1");

    auto socket = SignIn("tester");
    // The same struct with another use: query is the packet sent and body the whole answer
    // expected. The last case asks for a seat before the start and gets flag 11; the test of a
    // running tournament gets flag 10 for the same request.
    for (const Case& c : {
             Case{R"({"protocol":727,"seq":0})", R"({"protocol":729,"apply_count":7,"reward":100000,"data":""})"},
             Case{R"({"protocol":54,"money":0,"save":0})",
                  R"({"protocol":50,"userid":"tester","money":989000,"save":250000,"free":0})"},
             Case{R"({"protocol":702,"result":1207,"flag":1,"holdemtype":0})",
                  R"({"protocol":702,"result":-4,"flag":1,"holdemtype":0})"},  // not begun
             Case{R"({"protocol":702,"result":1208,"flag":0,"holdemtype":2})",
                  R"({"protocol":702,"result":-1,"flag":0,"holdemtype":2})"},  // not applied
             Case{R"({"protocol":705,"roomindex":0,"slot":0,"holdemtype":0})",
                  R"({"protocol":701,"flag":11,"room_index":0,"slot":0,"holdemtype":0})"},
         }) {
        socket->Send(c.query);
        EXPECT_EQ(socket->Next(), c.body) << c.query;
    }
}

TEST(StandinTournaStartTest, ARunningTournamentIsEnteredAndItsStartAnnounced) {
    StandinProcess standin({.tourna = true, .tournaStart = 2});
    ASSERT_TRUE(standin.Started()) << standin.Error();
    GameSocket main(standin.WsUrl());
    main.Send(LoginText("tester3", "test1234"));
    ASSERT_EQ(main.NextPacket().value("result", 0), 1);
    GameSocket tourna(standin.TournaUrl());
    // The sign-in on the tournament channel is a packet of its own, with the id and nick but no
    // password. Its answer is read here, so the next packet on this socket is the start notice.
    tourna.Send(R"({"protocol":16,"user_id":"tester3","user_nick":"테스터3","user_ip":"127.0.0.1","money":0,)"
                R"("avata":0,"nation":0})");
    ASSERT_EQ(tourna.NextPacket().value("result", 0), 1);

    // The notices of five and one minutes before had passed at start-up; the start itself is announced.
    EXPECT_EQ(tourna.Next(), R"({"protocol":701,"flag":2,"room_index":0,"slot":0,"holdemtype":0})");
    tourna.Send(R"({"protocol":702,"result":1207,"flag":1,"holdemtype":0})");
    // Result 1 now that the tournament runs; before the start the same request gives -4.
    EXPECT_EQ(tourna.Next(), R"({"protocol":702,"result":1,"flag":1,"holdemtype":0})");
    tourna.Send(R"({"protocol":705,"roomindex":0,"slot":0,"holdemtype":0})");
    EXPECT_EQ(tourna.Next(), R"({"protocol":701,"flag":10,"room_index":1,"slot":5,"holdemtype":0})");
    // Applications close at the start, and the start is no longer moved.
    EXPECT_EQ(standin.Get("/TournaRegister.aspx?seq=1207&user_id=tester&user_name=x")->body, "-11");
    // Refused because the start has passed, whatever new time is asked for.
    EXPECT_FALSE(standin.MoveTournamentStart(5));
}

}  // namespace
}  // namespace cardroom::standin
