/*
 * Feeds packet texts to the handler that is live on every screen and checks how it answers sign-in
 * results, notices, the quit command and tournament calls. The fixture loads the handler, and its
 * callback writes channel and result into `done`, while the base fixture collects outgoing packets
 * in `sent` and screen changes in `scenes`. Receive passes a text in together with the channel it
 * came on. That channel decides much of the outcome: 0 is the main channel and 1 the tournament
 * channel, unless a test changes the latter.
 */
#include "LoginFixture.h"
#include "lobby/login/LobbyGlobalWindow.h"
#include "lobby/login/WindowTopGongji.h"
#include "protocol/protocol.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

namespace cardroom {
namespace {

// Each test starts with a freshly loaded handler and a recording callback. A test may replace the
// callback or set it to null.
class GlobalWindowTest : public test::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        Load("LobbyGlobalWindow { objectName: \"Global\" }");
        handler = LobbyGlobalWindow::Live();
        ASSERT_TRUE(handler);
        handler->loginDone = [this](int chanel, int result) { done.append({chanel, result}); };
    }
    // The step after the packet lets the screen catch up, so alerts and texts can be read straight
    // after the call.
    void Receive(const std::string& text, int chanel = 0) {
        handler->ReadPacketUpdate(QString::fromStdString(text), chanel);
        d.Step();
    }
    void Receive(const QString& text, int chanel = 0) { Receive(text.toStdString(), chanel); }

    LobbyGlobalWindow* handler = nullptr;
    QList<std::pair<int, int>> done;
    WriteJSONPackets w;
};

TEST_F(GlobalWindowTest, LoginAnswersOnTheMainChannel) {
    struct Case {
        int result;
        const char* alert;  // nullptr: signed in
    };
    // Of these results only -3, -2 and -1 refuse the login. Other negative values such as -5 and
    // -11 sign in just as 0 and 1 do, so a plain test for "below zero" would be wrong. The value
    // -10 has a meaning of its own, tested further down.
    const Case cases[] = {
        {-3, "미승인이거나 사용중지된 아이디입니다. \n관리자에게 문의하세요."},
        {-2, "아이디나 패스워드가 일치하지 않습니다."},
        {-1, "이미 접속한 아이디입니다.\n1분 후 접속해 주세요."},
        {0, nullptr},
        {1, nullptr},
        {-5, nullptr},
        {-11, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        done.clear();
        sent.clear();
        MyInfo::Instance().userNick.clear();
        MyInfo::Instance().lobbyTab = 2;  // a list opened before a cut connection
        Receive(LoginAns(c.result));
        if (c.alert) {
            EXPECT_EQ(AlertText(), QString::fromUtf8(c.alert));
            // On the main channel the callback gets 0 or 1 and not the server's number: -2 arrives
            // as {0, 0} and -5 as {0, 1}. A refusal also leaves the nick and the open list alone
            // and sends nothing.
            EXPECT_EQ(done, (QList<std::pair<int, int>>{{0, 0}}));
            EXPECT_TRUE(MyInfo::Instance().userNick.isEmpty());
            EXPECT_TRUE(sent.isEmpty());
            EXPECT_EQ(MyInfo::Instance().lobbyTab, 2);
            AlertOk();
        } else {
            EXPECT_FALSE(AlertOpen());
            EXPECT_EQ(done, (QList<std::pair<int, int>>{{0, 1}}));
            EXPECT_EQ(MyInfo::Instance().userNick, QString::fromUtf8("테스터"));
            // Packet 62 is the notice request, which goes out once for each accepted sign-in.
            EXPECT_EQ(SentPackets(62).size(), 1);
            EXPECT_EQ(MyInfo::Instance().lobbyTab, -1);  // a new sign-in opens no list by itself
        }
    }
}

TEST_F(GlobalWindowTest, SigningInFillsTheUserAndEveryChannelsMoneyBeforeTheCallback) {
    // Replaces the recording callback with one that looks at the slots while it runs. Filling them
    // after the callback would pass a check made at the end but fail here.
    handler->loginDone = [this](int, int) {
        // The callback may switch screens at once: everything is filled by now.
        EXPECT_EQ(channelSlots[1]->money, 1000000);
        EXPECT_EQ(channelSlots[1]->saveMoney, 250000);
        done.append({0, 1});
    };
    // The list is read by position, counting from 0: entry 1 is the saved money (250000), entry 2
    // the nation (82), entry 3 the charge amount (120000) and entry 8 the degree (5). The coin
    // field ends up in `manager`.
    Receive(LoginAns(1, "닉네임", 1000000, /*coin*/ 2, /*gift*/ 0, /*avata*/ 7, "0,250000,82,120000,0,0,0,0,5"));
    const MyInfo& me = MyInfo::Instance();
    EXPECT_EQ(me.userNick, QString::fromUtf8("닉네임"));
    EXPECT_EQ(me.avatar, 7);
    EXPECT_EQ(me.manager, 2);
    EXPECT_EQ(me.nation, 82);
    EXPECT_EQ(me.chargeAmount, 120000);
    EXPECT_EQ(me.degree, 5);
    // The money comes once in the answer but is copied to every channel's slot, not just to the
    // one it arrived on.
    for (auto& slot : channelSlots) {
        EXPECT_EQ(slot->money, 1000000);
        EXPECT_EQ(slot->saveMoney, 250000);
    }
    ASSERT_EQ(SentPackets(62).size(), 1);
    EXPECT_EQ(SentPackets(62)[0].text.toStdString(), w.WRITE_PT_NOTICE_MSG_REQ(0));
    EXPECT_EQ(done.size(), 1);
}

TEST_F(GlobalWindowTest, AShortOrGarbledLoginListStillSignsInAndKeepsWhatItCannotRead) {
    MyInfo::Instance().degree = 3;
    channelSlots[0]->saveMoney = 77;
    // In "0,lots,9" the second entry is no number, so the saved money stays 77. The third still
    // gives nation 9, and with no ninth entry the degree stays 3. One bad entry neither stops the
    // ones after it nor the sign-in.
    Receive(LoginAns(1, "닉", 5000, 0, 0, 1, "0,lots,9"));
    EXPECT_EQ(done, (QList<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(MyInfo::Instance().nation, 9);
    EXPECT_EQ(MyInfo::Instance().degree, 3);
    EXPECT_EQ(channelSlots[0]->money, 5000);
    EXPECT_EQ(channelSlots[0]->saveMoney, 77);
}

TEST_F(GlobalWindowTest, ASecondWindowAnswerSignsInByNickAndKeepsWaiting) {
    MyInfo::Instance().userID = "tester";
    // Result -10 is neither a success nor a refusal: the callback stays silent and a second
    // request goes out, built from the stored user id and the nick in the answer. The avatar 4 and
    // the gift value 82 are passed on as its last two fields.
    Receive(LoginAns(-10, "테스터_2", 0, 0, /*gift*/ 82, /*avata*/ 4));
    EXPECT_TRUE(done.isEmpty());
    EXPECT_FALSE(AlertOpen());
    EXPECT_TRUE(MyInfo::Instance().subWindow);
    EXPECT_TRUE(scenes.isEmpty());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].chanel, 0);
    EXPECT_EQ(sent[0].text.toStdString(), w.WRITE_PT_USER_AUTO_LOGIN_ROOM("tester", "테스터_2", "127.0.0.1", 0, 4, 82));
}

TEST_F(GlobalWindowTest, AnAnswerOnTheTournamentChannelOnlyReportsItsRawResult) {
    // Here -2 and 5 reach the callback unchanged, without the alert or the 0-or-1 reduction of the
    // main channel. Nothing is written to the user's state either.
    Receive(LoginAns(-2), 1);
    Receive(LoginAns(5), 1);
    EXPECT_EQ(done, (QList<std::pair<int, int>>{{1, -2}, {1, 5}}));
    EXPECT_FALSE(AlertOpen());
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(MyInfo::Instance().userNick.isEmpty());
    handler->loginDone = nullptr;  // with no callback the answer is still handled
    Receive(LoginAns(1));
    EXPECT_EQ(MyInfo::Instance().userNick, QString::fromUtf8("테스터"));
}

TEST_F(GlobalWindowTest, OnlyTheExactQuitCommandQuits) {
    // The text must match as a whole. "outside2x" begins with the command but must not close the
    // client.
    Receive(w.WRITE_PT_COMMAND(0, "outside2x"), 1);
    EXPECT_EQ(quits, 0);
    Receive(w.WRITE_PT_COMMAND(0, "outside2"), 1);
    EXPECT_EQ(quits, 1);
}

TEST_F(GlobalWindowTest, NoticePacketsByFlag) {
    // The notice is stored with its markup untouched, so "<b>" is still in the text.
    Receive(w.WRITE_PT_NOTICE_MSG(0, "<b>오늘의</b> 공지"));
    EXPECT_EQ(WindowTopGongji::noticeMsg, QString::fromUtf8("<b>오늘의</b> 공지"));
    Receive(w.WRITE_PT_NOTICE_MSG(0, "다른 채널"), 1);  // the notice line comes on the main channel only
    EXPECT_EQ(WindowTopGongji::noticeMsg, QString::fromUtf8("<b>오늘의</b> 공지"));

    // Flag 1 shows a fixed maintenance text and ignores the one in the packet.
    Receive(w.WRITE_PT_NOTICE_MSG(1, "무시되는 내용"));
    EXPECT_TRUE(d.Visible("TopMsg/Panel"));
    EXPECT_EQ(
        d.Text("TopMsgText"),
        QString::fromUtf8("긴급 서버 점검으로 5분후 부터 10분간\n서버가 내려갑니다.\n점검시간 동안 기다려 주십시요."));

    // Flags 2 and 20 both raise an alert with the packet's text. That text carries
    // backslash-r-backslash-n as four visible characters, which have to become one real line
    // break.
    for (int flag : {2, 20}) {
        SCOPED_TRACE(flag);
        Receive(w.WRITE_PT_NOTICE_MSG(std::int16_t(flag), "첫줄\\r\\n둘째줄"));
        EXPECT_EQ(AlertText(), QString::fromUtf8("첫줄\n둘째줄"));
        AlertOk();
    }
    // A flag with no meaning here, such as 3, is dropped without an alert.
    Receive(w.WRITE_PT_NOTICE_MSG(3, "없음"));
    EXPECT_FALSE(AlertOpen());
}

TEST_F(GlobalWindowTest, TournamentStartNotices) {
    // The first value picks the notice: 0 writes the line at the top, 2 writes the line and raises
    // an alert as well, 5 raises the alert for a cancelled tournament.
    Receive(w.WRITE_PT_HM_TOUR_USER_READY(0, 0, 0, 0), 1);
    EXPECT_EQ(d.Text("TopMsgText"), QString::fromUtf8("토너먼트 시작 5분전 입니다.\n입장 준비해 주세요."));
    Receive(w.WRITE_PT_HM_TOUR_USER_READY(2, 0, 0, 0), 1);
    EXPECT_EQ(AlertText(), QString::fromUtf8("토너먼트에 입장해 주세요!"));
    EXPECT_EQ(d.Text("TopMsgText"), QString::fromUtf8("토너먼트 시작했습니다.\n입장해 주세요."));
    AlertOk();
    Receive(w.WRITE_PT_HM_TOUR_USER_READY(5, 0, 0, 0), 1);
    EXPECT_EQ(AlertText(), QString::fromUtf8("신청인원 미달로 토너먼트가 취소됬습니다.\n다음 게임을 신청해 주세요."));
    AlertOk();
    Receive(w.WRITE_PT_HM_TOUR_USER_READY(2, 0, 0, 0), 0);  // not the tournament channel
    EXPECT_FALSE(AlertOpen());
}

TEST_F(GlobalWindowTest, TableEntryFillsTheTournamentChannelsStateAndOpensTheTable) {
    // Set to another game first, so that the reset to Normal by the table entry can be seen.
    channelSlots[1]->holdemType = HoldemType::Omaha;
    Receive(w.WRITE_PT_HM_TOUR_USER_READY(10, 12, 3, 1), 0);  // another channel: ignored
    EXPECT_TRUE(scenes.isEmpty());
    // Value 10 is the entry to a table: 12 becomes the room number and 3 the seat slot of the
    // tournament channel's state. The main channel's slot must stay untouched, since both are kept
    // side by side.
    Receive(w.WRITE_PT_HM_TOUR_USER_READY(10, 12, 3, 1), 1);
    EXPECT_EQ(channelSlots[1]->roomNum, 12);
    EXPECT_TRUE(channelSlots[1]->tournaMent);
    EXPECT_EQ(channelSlots[1]->holdemType, HoldemType::Normal);
    EXPECT_EQ(channelSlots[1]->slot, 3);
    EXPECT_FALSE(channelSlots[0]->tournaMent);
    EXPECT_EQ(scenes, (QList<std::pair<int, bool>>{{2, true}}));

    // One channel serving both roles: the main channel's state.
    MyInfo::Instance().tournaChanel = 0;
    scenes.clear();
    // The same kind of packet was ignored on channel 0 above. It is accepted now because the
    // handler compares with `tournaChanel` and not with a fixed 1.
    Receive(w.WRITE_PT_HM_TOUR_USER_READY(10, 4, 6, 0), 0);
    EXPECT_EQ(channelSlots[0]->roomNum, 4);
    EXPECT_TRUE(channelSlots[0]->tournaMent);
    EXPECT_EQ(scenes, (QList<std::pair<int, bool>>{{2, true}}));
}

TEST_F(GlobalWindowTest, WithTwoScreensAliveOneAnswerIsHandledOnce) {
    // The second driver keeps its own screen alive next to the fixture's, as happens while one
    // scene replaces another.
    test::SceneDriver lobby;
    ASSERT_TRUE(lobby.LoadSource("import QtQuick\nimport Cardroom.Lobby\nItem { LobbyGlobalWindow {} }"));
    const auto all = Component::FindAll<LobbyGlobalWindow>();
    ASSERT_EQ(all.size(), 2);
    // Every live handler is given the same packet. If each acted on it, `done` would hold two
    // entries and the user would see the outcome twice.
    for (LobbyGlobalWindow* h : all) h->ReadPacketUpdate(LoginAns(-2), 0);
    d.Step();
    EXPECT_EQ(done.size(), 1);
}

TEST_F(GlobalWindowTest, TextsThatAreNotPacketsAreDropped) {
    Receive(std::string("not json"));
    // This one is valid JSON but names no packet, so parsing alone is not enough to accept a text.
    Receive(std::string("{\"user_nick\":\"x\"}"));
    EXPECT_TRUE(done.isEmpty());
    EXPECT_TRUE(sent.isEmpty());
}

}  // namespace
}  // namespace cardroom
