// The tournament load-test screen: the bots' rules, and the screen against
// the stand-in over loopback, its accounts and pages real, the packets that
// steer a bot at its table sent through the stand-in's test hook.
#include "devtools/Commands.h"
#include "devtools/loadtest/TournaCtrl.h"
#include "devtools/loadtest/TournaCtrlMain.h"
#include "engine/ItemPath.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "standin/StandinProcess.h"
#include "support/RealTime.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <limits>

namespace cardroom {
namespace {

using standin::StandinProcess;
using Json = nlohmann::ordered_json;

const QUrl kScreen(QStringLiteral("qrc:/Cardroom/Devtools/loadtest/LoadTest.qml"));

// Waits while bots connect, one a second, each socket given a time limit in
// frames before its login goes out: frames of wall time make that limit the
// real seconds the stand-in takes to answer, however fast the loop turns.
bool WhileBotsConnect(test::SceneDriver& d, const std::function<bool()>& done) {
    return test::Pump(d, done, 30000, test::Pace::WallClock);
}

TEST(LoadTestRules, TurnAnswers) {
    struct Case {
        const char* name;
        int check, call;
        double callMoney;
        bool allin;
        std::vector<BotAnswer> answers;
    };
    const std::vector<Case> cases = {
        {"check wins over call", 1, 1, 200, false, {{0, 0, 0, 200}}},
        {"check alone", 1, 0, 0, true, {{0, 0, 0, 0}}},
        {"call", 0, 1, 300, false, {{6, 0, 0, 300}}},
        {"all-in below 400: half of the money, then call", 0, 1, 300, true, {{4, 0, 5000, 300}, {6, 0, 0, 300}}},
        {"all-in at 400: call only", 0, 1, 400, true, {{6, 0, 0, 400}}},
        {"nothing open: fold", 0, 0, 300, true, {{7, 0, 0, 0}}},
        {"a flag other than 1 opens nothing", 2, 2, 300, false, {{7, 0, 0, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswerTurn(c.check, c.call, c.callMoney, 5000, c.allin), c.answers) << c.name;
}

TEST(LoadTestRules, BotIdsAndMoney) {
    EXPECT_EQ(BotUserId(QStringLiteral("bot"), 1), QStringLiteral("bot01"));
    EXPECT_EQ(BotUserId(QStringLiteral("bot"), 9), QStringLiteral("bot09"));
    EXPECT_EQ(BotUserId(QStringLiteral("bot"), 10), QStringLiteral("bot10"));
    EXPECT_EQ(BotUserId(QStringLiteral("t_"), 200), QStringLiteral("t_200"));

    EXPECT_EQ(BotMoney(5000.7), 5000);
    EXPECT_EQ(BotMoney(-12.9), -12);
    EXPECT_EQ(BotMoney(std::nan("")), 0);
    EXPECT_EQ(BotMoney(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(BotMoney(1e30), std::numeric_limits<std::int64_t>::max());
}

// What arrived at the stand-in from entry `from` on.
std::vector<Json> Since(const StandinProcess& server, std::size_t from) {
    const Json all = server.Received();
    std::vector<Json> out;
    for (std::size_t i = from; i < all.size(); ++i) out.push_back(all[i]);
    return out;
}

// One stand-in serves the screen tests: a stand-in that a client's web
// requests have reached takes seconds to stop. Each test reads only what
// arrived after it began.
class LoadTestScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new StandinProcess(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(server->Started()) << server->Error();
        base = server->Received().size();
        TournaCtrlMain::settings = {server->WsUrl(), server->WebRoot(), QStringLiteral("bot"),
                                    QStringLiteral("bot1234")};
        TournaCtrlMain::seq = 0;
        TournaCtrlMain::allin = 0;
        ASSERT_TRUE(d.Load(kScreen, {1280, 720}));
        screen = Component::FindFirst<TournaCtrlMain>();
        ASSERT_NE(screen, nullptr);
        // The screen reads the tournament number at once.
        ASSERT_TRUE(d.WaitReal([&] { return TournaCtrlMain::seq == 1207; }));
        EXPECT_EQ(d.Text(QStringLiteral("Message")), QStringLiteral("SEQ:1207"));
        EXPECT_EQ(d.Text(QStringLiteral("UserCount")), QStringLiteral("8"));
        CloseAlert();
    }

    // Everything bot n's socket sent of one packet, in order. Bots open in
    // order, so bot n's socket is the n-th one opened in this test.
    std::vector<Json> Sent(int n, int protocol) const {
        const std::vector<Json> got = Since(*server, base);
        int client = -1, opened = 0;
        for (const Json& e : got)
            if (e.value("kind", std::string()) == "open" && opened++ == n) client = e.value("client", 0);
        std::vector<Json> out;
        for (const Json& e : got) {
            if (client < 0 || e.value("kind", std::string()) != "text" || e.value("client", 0) != client) continue;
            const Json packet = Json::parse(e.value("text", std::string()), nullptr, false);
            if (packet.is_object() && packet.value("protocol", 0) == protocol) out.push_back(packet);
        }
        return out;
    }
    int ClientOf(int n) const {
        int opened = 0;
        for (const Json& e : Since(*server, base))
            if (e.value("kind", std::string()) == "open" && opened++ == n) return e.value("client", 0);
        return -1;
    }
    std::vector<Json> PagesAsked(const std::string& page) const {
        std::vector<Json> out;
        for (const Json& e : Since(*server, base))
            if (e.value("kind", std::string()) == "page" && e.value("page", std::string()) == page)
                out.push_back(e["params"]);
        return out;
    }

    void CloseAlert() {
        if (GAlertBox* box = GAlertBox::Instance()) box->WindowClose();
    }
    QString Alert() { return GAlertBox::Instance()->IsOpened() ? d.Text(QStringLiteral("Message")) : QString(); }

    // Makes `count` bots and waits until each has its answer to the login.
    void SignIn(int count) {
        d.Find(QStringLiteral("UserCount"))->setProperty("text", QString::number(count));
        ASSERT_TRUE(d.Click(QStringLiteral("AllConnect")));
        ASSERT_TRUE(WhileBotsConnect(d, [&] { return Alert() == QStringLiteral("커넥션완료"); }));
        ASSERT_TRUE(d.WaitReal(
            [&] {
                for (TournaCtrl* b : Bots())
                    if (b->Caption() != TournaCtrl::kApply) return false;
                return true;
            },
            10000));
        CloseAlert();
    }
    QList<TournaCtrl*> Bots() const {
        QList<TournaCtrl*> out;
        for (const auto& b : screen->tournaCtrl) out.append(b.data());
        return out;
    }
    // A part of bot n's row (from 0): "Button", "Text1".
    QQuickItem* RowPart(int n, const QString& part) const {
        QQuickItem* row = d.Find(QStringLiteral("Bot%1").arg(n + 1));
        return row ? qobject_cast<QQuickItem*>(FindByPath(row, QStringLiteral("TournaCtrl/") + part)) : nullptr;
    }
    bool PressRow(int n) {
        QQuickItem* button = RowPart(n, QStringLiteral("Button"));
        if (!button) return false;
        return d.ClickItem(button);
    }
    // Waits until every routine has run out: a web reply has been handled.
    bool Settle() {
        return d.WaitReal([] { return FrameClock::Instance().RoutineCount() == 0; });
    }
    void SendTo(int n, const std::string& text) { ASSERT_TRUE(server->Send(text, ClientOf(n))); }
    bool WaitSent(int n, int protocol, std::size_t count) {
        return d.WaitReal([&] { return Sent(n, protocol).size() >= count; });
    }
    // A turn reaches the bot in wall time; its answer waits 2 s of frame time,
    // stepped here whatever the machine's speed, and is then sent in wall time.
    bool AnsweredAfterItsPause(std::size_t count) {
        if (!d.WaitReal([] { return FrameClock::Instance().RoutineCount() == 1; })) return false;
        d.RunFor(2.1);
        return WaitSent(0, 601, count);
    }
    // Wall time for texts already sent to arrive, without stepping frames.
    static void Drain() {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
    }

    static inline StandinProcess* server = nullptr;
    std::size_t base = 0;
    test::SceneDriver d;
    TournaCtrlMain* screen = nullptr;
};

TEST_F(LoadTestScreenTest, ACountThatIsNoPositiveNumberMakesNoBotsAndSaysSo) {
    for (const char* text : {"0", "-3", "열둘", "", "2.5"}) {
        d.Find(QStringLiteral("UserCount"))->setProperty("text", QString::fromUtf8(text));
        ASSERT_TRUE(d.Click(QStringLiteral("AllConnect")));
        EXPECT_EQ(Alert(), QStringLiteral("봇 수는 1 이상의 숫자로 적어 주세요.")) << text;
        EXPECT_EQ(screen->BotCount(), 0) << text;
        CloseAlert();
    }
    d.RunFor(2);
    EXPECT_EQ(ClientOf(0), -1) << "no socket was opened";
}

TEST_F(LoadTestScreenTest, TwelveBotsConnectInOrderAndSignIn) {
    SignIn(12);
    const QList<TournaCtrl*> bots = Bots();
    ASSERT_EQ(bots.size(), 12);
    const QStringList ids = {"bot01", "bot02", "bot03", "bot04", "bot05", "bot06",
                             "bot07", "bot08", "bot09", "bot10", "bot11", "bot12"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(bots[i]->userID, ids[i]);
        EXPECT_EQ(RowPart(i, QStringLiteral("Text1"))->property("text").toString(), ids[i]);
        EXPECT_EQ(bots[i]->userNick, QStringLiteral("봇") + ids[i].mid(3));
        // Each bot's login went out on its own socket, in order.
        const auto logins = Sent(i, 11);
        ASSERT_EQ(logins.size(), 1u) << i;
        EXPECT_EQ(logins[0]["user_id"], ids[i].toStdString());
        EXPECT_EQ(logins[0]["user_pass"], "bot1234");
        EXPECT_EQ(logins[0]["user_nick"], "0^False");
        EXPECT_EQ(logins[0]["flag"], 0);
    }
    EXPECT_EQ(d.Text(QStringLiteral("Summary")), QStringLiteral("1207회차 · 봇 12"));
    d.Screenshot(QStringLiteral("loadtest_signed_in"));

    // A second press adds bots after the first ones instead of signing the same ids in again.
    d.Find(QStringLiteral("UserCount"))->setProperty("text", QStringLiteral("2"));
    ASSERT_TRUE(d.Click(QStringLiteral("AllConnect")));
    ASSERT_EQ(screen->BotCount(), 14);
    EXPECT_EQ(Bots()[12]->userID, QStringLiteral("bot13"));
    ASSERT_TRUE(WhileBotsConnect(d, [&] { return Bots()[13]->Caption() == TournaCtrl::kApply; }));
    EXPECT_EQ(Sent(0, 11).size(), 1u);
}

TEST_F(LoadTestScreenTest, RefusedLoginShowsTheBotAndLeavesItToPressAgain) {
    TournaCtrlMain::settings.password = QStringLiteral("wrong");
    d.Find(QStringLiteral("UserCount"))->setProperty("text", QStringLiteral("1"));
    ASSERT_TRUE(d.Click(QStringLiteral("AllConnect")));
    ASSERT_TRUE(WhileBotsConnect(d, [&] { return Alert() == QStringLiteral("로그인실패:bot01"); }));
    EXPECT_EQ(Bots()[0]->Caption(), TournaCtrl::kLogin);
    EXPECT_EQ(RowPart(0, QStringLiteral("Text1"))->property("text").toString(), QString());
    CloseAlert();

    TournaCtrlMain::settings.password = QStringLiteral("bot1234");
    ASSERT_TRUE(PressRow(0));
    // Busy while the login is out; on loopback its answer may already be in
    // by the end of the press.
    EXPECT_TRUE(Bots()[0]->Caption() == TournaCtrl::kBusy || Bots()[0]->Caption() == TournaCtrl::kApply)
        << Bots()[0]->Caption().toStdString();
    ASSERT_TRUE(d.WaitReal([&] { return Bots()[0]->Caption() == TournaCtrl::kApply; }));
}

TEST_F(LoadTestScreenTest, RegistrationRepliesSetTheCaptionAndTheAlert) {
    struct Case {
        const char* body;
        int status;
        QString alert;
        QString caption;
        bool applies;
    };
    const std::vector<Case> cases = {
        {"0", 200, "이미 신청했거나 마감된 경기입니다.", TournaCtrl::kEnter, false},
        {"-11", 200, "신청시간이 아닙니다.", TournaCtrl::kBusy, false},
        {"-1", 200, "신청금액이 부족합니다.", TournaCtrl::kBusy, false},
        {"-2", 200, "최대인원을 초과했습니다.", TournaCtrl::kBusy, false},
        {"-3", 200, "이미 종료된 게임입니다", TournaCtrl::kBusy, false},
        {"-4", 200, "신청불가능한 회원입니다.", TournaCtrl::kBusy, false},
        {"1,989000", 200, "", TournaCtrl::kEnter, true},
        {"2,1", 200, "", TournaCtrl::kBusy, false},
        {"", 500, "", TournaCtrl::kBusy, false},
    };
    SignIn(int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(server->ScriptPage("TournaRegister.aspx", c.body, c.status));
        ASSERT_TRUE(PressRow(int(i)));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Alert(), c.alert) << c.body;
        EXPECT_EQ(Bots()[int(i)]->Caption(), c.caption) << c.body;
        Drain();
        const auto applied = Sent(int(i), 700);
        ASSERT_EQ(applied.size(), c.applies ? 1u : 0u) << c.body;
        if (c.applies) {
            EXPECT_EQ(applied[0]["seq"], 1207);
            EXPECT_EQ(applied[0]["userName"], "봇07");
            EXPECT_EQ(applied[0]["holdemtype"], 0);
        }
        CloseAlert();
    }
    // The page was asked with the tournament, the id and the nick.
    const auto asked = PagesAsked("TournaRegister.aspx");
    ASSERT_EQ(asked.size(), cases.size());
    EXPECT_EQ(asked[6]["seq"], "1207");
    EXPECT_EQ(asked[6]["user_id"], "bot07");
    EXPECT_EQ(asked[6]["user_name"], "봇07");

    // A bot whose registration failed stays at "--": its button does nothing more.
    ASSERT_TRUE(PressRow(1));
    d.Step(5);
    Drain();
    EXPECT_EQ(Bots()[1]->Caption(), TournaCtrl::kBusy);
    EXPECT_EQ(PagesAsked("TournaRegister.aspx").size(), cases.size());
}

// A bot pressed to enter before the server lets it in gets its button back,
// so the operator can press it again; it asks no room.
TEST_F(LoadTestScreenTest, ARefusedEntryCheckOffersTheEntryAgain) {
    SignIn(1);
    TournaCtrl* bot = Bots()[0];
    ASSERT_TRUE(bot->text2);
    SetText(bot->text2, TournaCtrl::kEnter);  // as after an accepted application
    // The server may refuse before the click has returned: follow the captions.
    QStringList captions;
    QObject context;
    QObject::connect(bot, &TournaCtrl::captionChanged, &context, [&] { captions << bot->Caption(); });
    ASSERT_TRUE(d.ClickItem(bot->text2));
    ASSERT_TRUE(WaitSent(0, 702, 1));
    SendTo(0, R"({"protocol":702,"result":-4,"flag":1,"holdemtype":0})");
    ASSERT_TRUE(d.WaitReal([&] { return captions.size() >= 2 && captions.back() == TournaCtrl::kEnter; }));
    EXPECT_EQ(captions.first(), TournaCtrl::kBusy);
    Drain();
    EXPECT_TRUE(Sent(0, 705).empty());
}

TEST_F(LoadTestScreenTest, SeatedBotPlaysItsOwnTurnsOnly) {
    SignIn(1);
    TournaCtrl* bot = Bots()[0];

    // The enter check and the room-in.
    SendTo(0, R"({"protocol":701,"flag":2,"room_index":0,"slot":0,"holdemtype":0})");
    ASSERT_TRUE(d.WaitReal([&] { return Alert() == QStringLiteral("토너먼트에 입장해 주세요!"); }));
    CloseAlert();
    SendTo(0, R"({"protocol":702,"result":2,"flag":1,"holdemtype":0})");
    ASSERT_TRUE(WaitSent(0, 705, 1));
    EXPECT_EQ(Sent(0, 705)[0], Json::parse(R"({"protocol":705,"roomindex":0,"slot":0,"holdemtype":0})"));
    SendTo(0, R"({"protocol":702,"result":-4,"flag":1,"holdemtype":0})");

    // A seat beyond the table is dropped; a real one seats the bot.
    SendTo(0, R"({"protocol":701,"flag":10,"room_index":1,"slot":9,"holdemtype":0})");
    SendTo(0, R"({"protocol":701,"flag":10,"room_index":1,"slot":4,"holdemtype":0})");
    ASSERT_TRUE(d.WaitReal([&] { return bot->Caption() == TournaCtrl::kEntered; }));
    EXPECT_EQ(bot->slot, 4);
    EXPECT_EQ(d.TakeWarnings(), QStringList{QStringLiteral("PT_HM_TOUR_USER_READY: seat out of range: 9")});
    ASSERT_TRUE(WaitSent(0, 703, 1));
    EXPECT_EQ(Sent(0, 703).size(), 1u);
    EXPECT_EQ(Sent(0, 705).size(), 1u) << "a refused check asks no room";

    // Money only from its own seat: another seat's amount, sent after, is not
    // the bot's (the all-in raise below bets what the bot holds).
    SendTo(0, R"({"protocol":608,"slot":4,"money":5000.7})");
    ASSERT_TRUE(d.WaitReal([&] { return bot->money != 0; }));
    EXPECT_EQ(bot->money, 5000);
    SendTo(0, R"({"protocol":608,"slot":3,"money":999})");

    // Another seat's turn is not answered; its own is, 2 s of frame time later.
    SendTo(0, R"({"protocol":600,"slot":3,"check_enable":1,"call_enable":1,"call_money":0})");
    SendTo(0, R"({"protocol":600,"slot":4,"check_enable":1,"call_enable":1,"call_money":200})");
    ASSERT_TRUE(d.WaitReal([&] { return FrameClock::Instance().RoutineCount() == 1; }));
    d.RunFor(1.9);
    Drain();
    EXPECT_TRUE(Sent(0, 601).empty());
    d.RunFor(0.2);
    ASSERT_TRUE(WaitSent(0, 601, 1));
    EXPECT_EQ(Sent(0, 601)[0],
              Json::parse(R"({"protocol":601,"slot":4,"race_attrib":0,"allin":0,"bet_money":0,"call_money":200})"));

    // With the all-in switch on, a cheap call is raised first with the bot's money.
    ASSERT_TRUE(d.Click(QStringLiteral("Allin")));
    EXPECT_EQ(TournaCtrlMain::allin, 1);
    SendTo(0, R"({"protocol":600,"slot":4,"check_enable":0,"call_enable":1,"call_money":300})");
    ASSERT_TRUE(AnsweredAfterItsPause(3));
    auto answers = Sent(0, 601);
    EXPECT_EQ(answers[1]["race_attrib"], 4);
    EXPECT_EQ(answers[1]["bet_money"], 5000);
    EXPECT_EQ(answers[1]["call_money"], 300);
    EXPECT_EQ(answers[2]["race_attrib"], 6);
    EXPECT_EQ(answers[2]["bet_money"], 0);

    // Moved to another table, it plays at its new seat.
    SendTo(0, R"({"protocol":704,"roomindex":7,"slot":2,"holdemtype":0})");
    ASSERT_TRUE(WaitSent(0, 706, 1));
    EXPECT_EQ(Sent(0, 706)[0], Json::parse(R"({"protocol":706,"roomindex":7,"slot":2,"holdemtype":0})"));
    EXPECT_EQ(bot->slot, 2);
    EXPECT_EQ(bot->Caption(), TournaCtrl::kEntered);
    SendTo(0, R"({"protocol":600,"slot":2,"check_enable":0,"call_enable":0,"call_money":0})");
    ASSERT_TRUE(AnsweredAfterItsPause(4));
    answers = Sent(0, 601);
    EXPECT_EQ(answers[3],
              Json::parse(R"({"protocol":601,"slot":2,"race_attrib":7,"allin":0,"bet_money":0,"call_money":0})"));
    EXPECT_EQ(bot->answered, 3);
    EXPECT_EQ(answers.size(), 4u);
}

// The command against the stand-in: a profile names where the bots go, the
// run is bounded and ends with its figures.
TEST(LoadTestCommand, RunsBoundedAndReportsTheBotsFrameWorkAndMemory) {
    StandinProcess server;
    ASSERT_TRUE(server.Started()) << server.Error();
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("profile.json"));
    QFile f(profile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"({"loadTestServer": "%1", "loadTestWWWRoot": "%2", "loadTestPassword": "bot1234"})")
                .arg(server.WsUrl(), server.WebRoot())
                .toUtf8());
    f.close();
    const QString shot = dir.filePath(QStringLiteral("shot.png"));

    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    EXPECT_EQ(devtools::Run({QStringLiteral("load-test"), QStringLiteral("--profile"), profile,
                             QStringLiteral("--count"), QStringLiteral("3"), QStringLiteral("--seconds"),
                             QStringLiteral("4"), QStringLiteral("--shot"), shot},
                            out, err),
              0)
        << errText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("\nbots 3, connected 3, signed in 3, entered 0, turns answered 0\n")))
        << outText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("per-frame work: frames "))) << outText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("memory: resident "))) << outText.toStdString();
    EXPECT_FALSE(QImage(shot).isNull());
    EXPECT_TRUE(errText.isEmpty()) << errText.toStdString();
    std::vector<std::string> logins;
    for (const auto& e : server.Received()) {
        if (e.value("kind", std::string()) != "text") continue;
        const Json packet = Json::parse(e.value("text", std::string()), nullptr, false);
        if (packet.is_object() && packet.value("protocol", 0) == 11) logins.push_back(packet.value("user_id", ""));
    }
    EXPECT_EQ(logins, (std::vector<std::string>{"bot01", "bot02", "bot03"}));
}

TEST(LoadTestCommand, RefusesBadArgumentsAndACountThatMakesNoBots) {
    const QList<QStringList> cases = {
        {QStringLiteral("--seconds"), QStringLiteral("soon")},
        {QStringLiteral("--seconds"), QStringLiteral("-1")},
        {QStringLiteral("--bots"), QStringLiteral("3")},
        {QStringLiteral("extra")},
        {QStringLiteral("--count"), QStringLiteral("0"), QStringLiteral("--seconds"), QStringLiteral("1")},
        {QStringLiteral("--count"), QStringLiteral("many"), QStringLiteral("--seconds"), QStringLiteral("1")},
    };
    for (const QStringList& c : cases) {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        EXPECT_EQ(devtools::Run(QStringList{QStringLiteral("load-test")} + c, out, err), 2)
            << c.join(u' ').toStdString();
        EXPECT_FALSE(errText.isEmpty()) << c.join(u' ').toStdString();
        if (c.first() == QLatin1String("--count")) {
            EXPECT_TRUE(errText.contains(QStringLiteral("the count must be a positive number")))
                << errText.toStdString();
        }
    }
}

// Eight bots against the stand-in's own tournament, on its tournament
// channel with short pauses: they sign in, apply before the start, enter at
// the start and play their turns until the tournament has its ranking. The
// tournament starts once all have applied, however long that took.
TEST(LoadTestTournament, EightBotsPlayTheTournamentToItsEnd) {
    StandinProcess server({.tourna = true, .extraArgs = {"--seed", "5", "--quick"}});
    ASSERT_TRUE(server.Started()) << server.Error();
    TournaCtrlMain::settings = {server.TournaUrl(), server.WebRoot(), QStringLiteral("bot"), QStringLiteral("bot1234")};
    TournaCtrlMain::seq = 0;
    TournaCtrlMain::allin = 0;
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(kScreen, {1280, 720}));
    auto* screen = Component::FindFirst<TournaCtrlMain>();
    ASSERT_NE(screen, nullptr);
    auto alert = [&] { return GAlertBox::Instance()->IsOpened() ? d.Text(QStringLiteral("Message")) : QString(); };
    auto closeAlert = [] { GAlertBox::Instance()->WindowClose(); };
    auto bots = [&] {
        QList<TournaCtrl*> out;
        for (const auto& b : screen->tournaCtrl) out.append(b.data());
        return out;
    };
    auto all = [&](const QString& caption) {
        for (TournaCtrl* b : bots())
            if (b->Caption() != caption) return false;
        return true;
    };
    // A bot's button takes the press when its caption moves on. Each bot's own
    // call opens the same alert, and one that opens under the pointer between
    // press and release takes the click, as it would a player's: close it and
    // press again.
    auto press = [&](int n) {
        QQuickItem* row = d.Find(QStringLiteral("Bot%1").arg(n + 1));
        auto* button = row ? qobject_cast<QQuickItem*>(FindByPath(row, QStringLiteral("TournaCtrl/Button"))) : nullptr;
        ASSERT_NE(button, nullptr);
        TournaCtrl* bot = bots()[n];
        const QString before = bot->Caption();
        const bool taken = d.WaitReal(
            [&] {
                if (GAlertBox::Instance()->IsOpened()) {
                    closeAlert();
                    return false;
                }
                d.ClickAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
                return bot->Caption() != before;
            },
            10000);
        EXPECT_TRUE(taken) << bot->userID.toStdString() << " kept " << before.toStdString();
    };
    ASSERT_TRUE(d.WaitReal([&] { return TournaCtrlMain::seq == 1207; }));
    closeAlert();

    // The default count: eight bots sign in and apply while applications are open.
    ASSERT_TRUE(d.Click(QStringLiteral("AllConnect")));
    ASSERT_EQ(screen->BotCount(), 8);
    ASSERT_TRUE(WhileBotsConnect(d, [&] { return all(TournaCtrl::kApply); }));
    closeAlert();
    for (int n = 0; n < 8; ++n) press(n);
    ASSERT_TRUE(d.WaitReal([&] { return all(TournaCtrl::kEnter); }, 10000));
    ASSERT_TRUE(server.MoveTournamentStart(1));

    // At the start each is asked in; each enters and is seated.
    ASSERT_TRUE(d.WaitReal([&] { return alert() == QStringLiteral("토너먼트에 입장해 주세요!"); }, 10000));
    closeAlert();
    for (int n = 0; n < 8; ++n) press(n);
    // Eight sockets seated one after another by the stand-in: on a busy
    // machine that takes more than a few seconds.
    ASSERT_TRUE(d.WaitReal([&] { return all(TournaCtrl::kEntered); }, 60000));
    for (TournaCtrl* b : bots()) EXPECT_GE(b->slot, 0) << b->userID.toStdString();
    d.Screenshot(QStringLiteral("loadtest_tournament"));

    // Play on until the site has the tournament's final ranking.
    std::string ranking;
    int polls = 0;
    ASSERT_TRUE(d.WaitReal(
        [&] {
            if (++polls % 100) return false;
            const auto reply = server.Get("/TournaTabInfo.aspx?seq=1207");
            if (reply && reply->status == 200) ranking = reply->body;
            return !ranking.empty();
        },
        240000))
        << "the tournament did not end";
    for (TournaCtrl* b : bots()) {
        EXPECT_GT(b->answered, 0) << b->userID.toStdString() << " played no turn";
        EXPECT_NE(ranking.find(b->userNick.toStdString()), std::string::npos)
            << b->userID.toStdString() << ": " << ranking;
    }
    // Every turn a bot answered went out at its own seat, with the amounts of its rules.
    for (const auto& e : server.Received()) {
        if (e.value("kind", std::string()) != "text") continue;
        const Json packet = Json::parse(e.value("text", std::string()), nullptr, false);
        if (!packet.is_object() || packet.value("protocol", 0) != 601) continue;
        EXPECT_TRUE(packet["race_attrib"] == 0 || packet["race_attrib"] == 6 || packet["race_attrib"] == 7) << packet;
    }
}

}  // namespace
}  // namespace cardroom
