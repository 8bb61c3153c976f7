// The stand-in server itself, over real loopback sockets: its pages, the
// login and lobby packets in the wire's own form, and the test hook.
#include "GameSocket.h"
#include "StandinProcess.h"
#include "Wire.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>

namespace cardroom::standin {
namespace {

using nlohmann::ordered_json;

// Compared as text, so field order and the lack of spaces count as much as the values. The 1000000
// and the 250000 inside "data" turn up again as "money" and "save" in the protocol 50 answer of
// the lobby test.
const std::string kTesterAnswer =
    R"({"protocol":12,"result":1,"user_id":"tester","user_nick":"테스터","money":1000000,"coin":0,"gift":0,)"
    R"("avata":1,"data":"0,250000,0,0,0,0,0,0,1","key":""})";

// Written with line breaks and spaces on purpose: it must be accepted as a packet and show up in
// the record with its layout untouched.
const std::string kHeartBeat = "{\n  \"protocol\": 3,\n  \"flag\": 0\n}";

// GoogleTest builds a new fixture for each test, so each one has its own server, with an empty
// record, no leftover scripts and nobody logged in. The member is constructed before SetUp runs,
// and a failed assertion there skips the test body.
class StandinTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin.Started()) << standin.Error(); }
    StandinProcess standin;
};

TEST_F(StandinTest, ServesTheStartPagesAndRecordsThemInOrder) {
    const auto ip = standin.Get("/GetUserIP.aspx");
    ASSERT_TRUE(ip);
    EXPECT_EQ(ip->status, 200);
    EXPECT_EQ(ip->body, "127.0.0.1");

    const auto version = standin.Get("/Version.aspx");
    ASSERT_TRUE(version);
    // Only the part before the first comma is checked here; the full text "1,0" is compared in the
    // scripted pages test.
    EXPECT_EQ(version->body.substr(0, version->body.find(',')), "1");

    const auto tcp = standin.Get("/TcpInfo.aspx");
    ASSERT_TRUE(tcp);
    // WebRoot() already ends with "/", so the download paths are joined on without one.
    EXPECT_EQ(tcp->body, "127.0.0.1," + std::to_string(standin.WsPort()) + "," + standin.WebRoot().toStdString() +
                             "download/cardroom," + standin.WebRoot().toStdString() + "download/cardroom-mobile");

    const auto missing = standin.Get("/NoSuchPage.aspx");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);

    // The names have no leading slash because the site strips it, and a page answered with 404 is
    // recorded like the others.
    EXPECT_EQ(standin.Pages(),
              (std::vector<std::string>{"GetUserIP.aspx", "Version.aspx", "TcpInfo.aspx", "NoSuchPage.aspx"}));
}

TEST_F(StandinTest, LoginAndLobbyRequestsAreAnsweredInTheWireForm) {
    GameSocket socket(standin.WsUrl());
    ASSERT_TRUE(socket.Open());
    socket.Send(LoginText("tester", "test1234"));
    EXPECT_EQ(socket.Next(), kTesterAnswer);

    socket.Send(kHeartBeat);
    socket.Send(R"({"protocol":62,"flag":0})");
    // The heartbeat gets no answer. If it did, that text would be read here in place of the
    // notice, protocol 61.
    const ordered_json notice = socket.NextPacket();
    EXPECT_EQ(notice.value("protocol", 0), 61);
    EXPECT_EQ(notice.value("flag", -1), 0);
    EXPECT_FALSE(notice.value("msg", "").empty());

    socket.Send(R"({"protocol":54,"money":0,"save":0})");
    EXPECT_EQ(socket.Next(), R"({"protocol":50,"userid":"tester","money":1000000,"save":250000,"free":0})");
    socket.Send(R"({"protocol":31,"flag":2})");
    // The last number in "str" is the sum of the first two: 12 + 8 = 20.
    EXPECT_EQ(socket.Next(), R"({"protocol":32,"win":12,"lose":8,"flag":2,"str":"12,8,20"})");
    socket.Send(R"({"protocol":30006,"present_count":0})");
    EXPECT_EQ(socket.Next(), R"({"protocol":30006,"count":3})");

    // The record holds every text exactly as it came, heartbeat included.
    EXPECT_EQ(standin.Texts(),
              (std::vector<std::string>{LoginText("tester", "test1234"), kHeartBeat, R"({"protocol":62,"flag":0})",
                                        R"({"protocol":54,"money":0,"save":0})", R"({"protocol":31,"flag":2})",
                                        R"({"protocol":30006,"present_count":0})"}));
}

TEST_F(StandinTest, RefusedLoginsCarryTheirResults) {
    // This socket stays open to the end of the test. It keeps tester2 logged in, which is what
    // makes the last case below answer -1 although its password is right.
    GameSocket first(standin.WsUrl());
    first.Send(LoginText("tester2", "test1234"));
    ASSERT_EQ(first.NextPacket().value("result", 0), 1);

    struct Case {
        std::string id, pass;
        int result;
    };
    // The two "blocked" cases fix the order of the checks: a wrong password gives -2 even for a
    // blocked user, and only the right one reveals -3. An unknown user gets the same -2 as a wrong
    // password.
    for (const Case& c : {Case{"tester", "wrong", -2}, Case{"nobody", "test1234", -2}, Case{"blocked", "wrong", -2},
                          Case{"blocked", "test1234", -3}, Case{"tester2", "test1234", -1}}) {
        GameSocket socket(standin.WsUrl());
        socket.Send(LoginText(c.id, c.pass));
        const ordered_json answer = socket.NextPacket();
        EXPECT_EQ(answer.value("result", 0), c.result) << c.id << " / " << c.pass;
        // The default "?" makes a missing field fail, so the nickname must be present and empty.
        EXPECT_EQ(answer.value("user_nick", "?"), "") << c.id;
        // Requests before a login get no answer: the next text is the login answer.
        socket.Send(R"({"protocol":54,"money":0,"save":0})");
        // The wrong password keeps this login from succeeding, but it still draws a protocol 12
        // answer. Had the request before it been answered, that answer would be read first and the
        // check would fail.
        socket.Send(LoginText(c.id, "wrong"));
        EXPECT_EQ(socket.NextPacket().value("protocol", 0), 12) << c.id;
    }
}

TEST(StandinTournaTest, AutomaticLoginNeedsAMainChannelLogin) {
    StandinProcess standin({.tourna = true});
    ASSERT_TRUE(standin.Started()) << standin.Error();
    ASSERT_NE(standin.TournaPort(), 0);
    const std::string autoLogin =
        R"({"protocol":16,"user_id":"tester","user_nick":"테스터","user_ip":"127.0.0.1","money":0,"avata":0,"nation":0})";

    // The same text is sent twice in this test, first with nobody on the main channel and then
    // with tester logged in there, so the different results can only come from the main login.
    GameSocket early(standin.TournaUrl());
    early.Send(autoLogin);
    EXPECT_EQ(early.NextPacket().value("result", 0), -2);

    GameSocket main(standin.WsUrl());
    main.Send(LoginText("tester", "test1234"));
    // Waiting for the answer makes sure the main login is complete before the second channel
    // relies on it. The main socket must also stay open, since closing it signs the user out.
    ASSERT_EQ(main.Next(), kTesterAnswer);
    GameSocket tourna(standin.TournaUrl());
    tourna.Send(autoLogin);
    EXPECT_EQ(tourna.Next(), kTesterAnswer);
    // The refused attempt is recorded as well, and the main channel's login is kept out by the
    // channel filter.
    EXPECT_EQ(standin.Texts("tourna"), (std::vector<std::string>{autoLogin, autoLogin}));
}

TEST_F(StandinTest, ScriptedRepliesSendsAndClosesReachTheClient) {
    const std::string refusal = R"({"protocol":12,"result":-10,"user_nick":"테스터","avata":1,"gift":3})";
    // Replies scripted for one protocol queue up and are used in order, one per packet: the first
    // login gets the refusal, the second silence, the third the real answer.
    ASSERT_TRUE(standin.ScriptReply(11, refusal));
    ASSERT_TRUE(standin.ScriptReply(11, ""));  // the one after: no answer at all

    GameSocket socket(standin.WsUrl());
    socket.Send(LoginText("tester", "test1234"));
    EXPECT_EQ(socket.Next(), refusal);
    socket.Send(LoginText("tester", "test1234"));
    socket.Send(LoginText("tester", "test1234"));  // the script is used up: the real answer
    EXPECT_EQ(socket.Next(), kTesterAnswer);

    ASSERT_TRUE(standin.Send("not even JSON"));
    EXPECT_EQ(socket.Next(), "not even JSON");
    // The code is one the test chose, so reading 4001 on the client's side shows that it travels
    // through the close unchanged.
    ASSERT_TRUE(standin.Close(std::nullopt, 4001));
    ASSERT_TRUE(socket.WaitClosed());
    EXPECT_EQ(socket.CloseCode(), 4001);
    // With no client left to pick, the site answers 404 and Send returns false.
    EXPECT_FALSE(standin.Send("nobody listens"));

    // A closed socket signs its user out: logging in again is not "already connected".
    GameSocket again(standin.WsUrl());
    again.Send(LoginText("tester", "test1234"));
    EXPECT_EQ(again.Next(), kTesterAnswer);
}

TEST_F(StandinTest, ScriptedPagesReplaceOneReplyEach) {
    ASSERT_TRUE(standin.ScriptPage("Version.aspx", "0,down", 503));
    ASSERT_TRUE(standin.ScriptPage("TcpInfo.aspx", "a,b,c", 200, 300));

    const auto down = standin.Get("/Version.aspx");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 503);
    EXPECT_EQ(down->body, "0,down");
    // Started before the request, so the measured time includes the whole scripted delay and can
    // only be longer than it.
    QElapsedTimer timer;
    timer.start();
    const auto slow = standin.Get("/TcpInfo.aspx");
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->body, "a,b,c");
    EXPECT_GE(timer.elapsed(), 300);
    // The second request for this page gets the real content, because the scripted 503 was spent
    // on the first.
    EXPECT_EQ(standin.Get("/Version.aspx")->body, "1,0");
}

TEST(StandinScriptTest, AScriptFileLoadsRepliesAtStart) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("script.json")).toStdString();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the server is started to read it.
    std::ofstream(path) << R"({
        "replies": [{"protocol": 11, "packet": {"protocol": 12, "result": -3}}],
        "pages": [{"page": "GetUserIP.aspx", "status": 500, "body": "boom"}]
    })";
    StandinProcess standin({.scriptFile = path});
    ASSERT_TRUE(standin.Started()) << standin.Error();

    // Replies from the file are used up like those scripted at run time: one 500, then the real
    // page.
    EXPECT_EQ(standin.Get("/GetUserIP.aspx")->status, 500);
    EXPECT_EQ(standin.Get("/GetUserIP.aspx")->body, "127.0.0.1");
    GameSocket socket(standin.WsUrl());
    socket.Send(LoginText("tester", "test1234"));
    // The packet is an object in the file and goes out compact, without the spaces it was written
    // with.
    EXPECT_EQ(socket.Next(), R"({"protocol":12,"result":-3})");
}

TEST(StandinOptionsTest, BadArgumentsAndBusyPortsStopIt) {
    // Runs for the whole test to keep its game port taken, so that the case with the busy port
    // fails for that reason.
    StandinProcess running;
    ASSERT_TRUE(running.Started()) << running.Error();
    const QString busy = QString::number(running.WsPort());
    struct Case {
        QStringList args;
        int exitCode;
    };
    // Exit code 2 stands for arguments that cannot be understood, such as 65536, one above the
    // highest port. Code 1 stands for well-formed arguments that cannot be carried out: a port in
    // use or a script file that does not exist.
    for (const Case& c : {Case{{"--ws-port", "65536"}, 2}, Case{{"--ws-port"}, 2}, Case{{"--no-such"}, 2},
                          Case{{"--tourna-start", "soon"}, 2}, Case{{"--tourna-start", "-5"}, 2},
                          Case{{"--ws-port", busy, "--http-port", "0"}, 1},
                          Case{{"--ws-port", "0", "--http-port", "0", "--script", "/nonexistent"}, 1}}) {
        QProcess process;
        // Started directly, because StandinProcess would add port options of its own to the list
        // under test.
        process.start(QStringLiteral(CARDROOM_STANDIN_PATH), c.args);
        // A server that accepted one of these lists would keep running, and the test would stop
        // here when the wait runs out.
        ASSERT_TRUE(process.waitForFinished(10000)) << c.args.join(' ').toStdString();
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.args.join(' ').toStdString();
    }
}

TEST(StandinWireTest, NumbersPassThroughA32BitFloatWithSevenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // 9999999 has seven digits and comes through whole. Above 16777216 a 32-bit float cannot hold
    // odd numbers, so 20000001 becomes 20000000. 98765432 does fit a float exactly, but rounding
    // to seven digits turns it into 98765430. Whole numbers are written without a decimal point.
    for (const Case& c : {Case{9'999'999, "9999999"}, Case{20'000'001, "20000000"}, Case{98'765'432, "98765430"},
                          Case{0.5, "0.5"}, Case{3.14159265, "3.141593"}, Case{-2.5, "-2.5"}, Case{0, "0"}}) {
        EXPECT_EQ(Number(c.value).dump(), c.text) << c.value;
    }
}

TEST(StandinWireTest, OnlyObjectsWithANumericProtocolArePackets) {
    EXPECT_EQ(ParsePacket(R"({"protocol":11,"user_id":"a"})")->protocol, 11);
    // One text for each way to fail: empty, an array, a protocol given as a string, no protocol, a
    // negative one, and broken JSON.
    for (const char* text : {"", "[]", "{\"protocol\":\"11\"}", "{\"flag\":0}", "{\"protocol\":-1}", "{bad"}) {
        EXPECT_FALSE(ParsePacket(text)) << text;
    }
    // The password must not appear anywhere in the masked form of a login text.
    EXPECT_EQ(Masked(LoginText("tester", "secret")).find("secret"), std::string::npos);
}

}  // namespace
}  // namespace cardroom::standin
