/*
 * Drives the operator's dialogs through a loaded scene: keys and clicks go in, and the tests read
 * back panel visibility, the alert text and the packets sent per channel. The operator level sits
 * in the MyInfo singleton and is set before a scene loads; the platform name comes through a
 * ShellHooks hook. The seat dialog must be given its seats by Bind first, because its buttons take
 * their names from them, while the two nick dialogs work from typed text. A command leaves as
 * protocol 55, with verb and nick joined by a comma.
 */
#include "SideScene.h"
#include "poker/manager/ForceOutUserDlg.h"
#include "poker/manager/ManagerMain.h"
#include "poker/manager/OutUserDlg.h"
#include "poker/seat/BasePlayer.h"
#include "shell/scene/ShellHooks.h"

namespace cardroom {
namespace {

class ManagerTest : public test::SideSceneTest {
protected:
    void SetUp() override {
        SideSceneTest::SetUp();
        // The lambda captures the fixture, not the string, so a test can assign platform later and
        // the next query sees the new value.
        ShellHooks::Instance().platform = [this] { return platform; };
    }
    // The dealer's call: the seats in screen order and the channel.
    static void Bind(test::SceneDriver& d, int channel) {
        QList<BasePlayer*> seats;
        for (int i = 0; i < 6; ++i) seats.append(qobject_cast<BasePlayer*>(d.Find(QStringLiteral("Seat%1").arg(i))));
        Component::FindFirst<OutUserDlg>()->Create(seats, channel);
    }
    QString platform = QStringLiteral("desktop");
};

TEST_F(ManagerTest, AnOperatorRemovesASeatedPlayerByTheSeatsButton) {
    MyInfo::Instance().manager = 1;
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    // Channel 1 rather than 0, so that the checks at the end can tell a command sent on the bound
    // channel from one sent on a fixed channel 0.
    Bind(d, 1);
    EXPECT_TRUE(d.Visible("ManagerPanel"));
    d.Key(Qt::Key_F2);
    ASSERT_TRUE(d.Visible("OutUserPanel"));
    EXPECT_EQ(d.Text("OutSeat1"), "가나다라마바사아자차카타");
    EXPECT_FALSE(d.Find("OutSeat3")->isEnabled()) << "an empty seat";
    EXPECT_FALSE(d.Find("OutSeat7")->isEnabled()) << "no such seat at a 6-seat table";
    d.Screenshot("manager_outuser");
    d.Resize({720, 1280});
    d.Step(2);
    d.Screenshot("manager_outuser_portrait");

    // A seat emptied meanwhile: the renew button reads the seats again.
    d.Find("Seat1")->setProperty("userName", QString());
    // Dialog buttons count from 1 and scene seats from 0: emptying Seat1 disables OutSeat2, and
    // naming Seat4 makes OutSeat5 send that name.
    ASSERT_TRUE(d.Click("OutUserRenew"));
    EXPECT_FALSE(d.Find("OutSeat2")->isEnabled());
    d.Find("Seat4")->setProperty("userName", QStringLiteral("다섯째"));
    ASSERT_TRUE(d.Click("OutUserRenew"));
    ASSERT_TRUE(d.Click("OutSeat5"));
    EXPECT_FALSE(d.Visible("OutUserPanel"));
    EXPECT_EQ(TakeAlert(d), "명령을 전송했습니다.");
    EXPECT_EQ(Sent(1), QStringList{R"({"protocol":55,"flag":0,"command":"outside,다섯째"})"});
    EXPECT_TRUE(Sent(0).isEmpty());
}

TEST_F(ManagerTest, TheNickDialogSendsWhatWasTypedOnTheMainChannel) {
    MyInfo::Instance().manager = 2;
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    d.Key(Qt::Key_F10);
    ASSERT_TRUE(d.Visible("ForceOutPanel"));
    // Nothing is clicked before typing, so the packet below also proves that opening the dialog
    // puts the focus in the nick field.
    d.Type("나쁜손님");
    d.Screenshot("manager_forceout");
    ASSERT_TRUE(d.Click("ForceOutSend"));
    EXPECT_EQ(TakeAlert(d), "명령을 전송했습니다.");
    EXPECT_FALSE(d.Visible("ForceOutPanel"));
    // An empty nick goes out as typed: the server decides.
    ASSERT_TRUE(d.Click("ManagerForceOut"));
    d.Find("ForceOutNick")->setProperty("text", QString());
    ASSERT_TRUE(d.Click("ForceOutSend"));
    EXPECT_EQ(Sent(), (QStringList{R"({"protocol":55,"flag":0,"command":"force_out,나쁜손님"})",
                                   R"({"protocol":55,"flag":0,"command":"force_out,"})"}))
        << Sent().join(' ').toStdString();
}

TEST_F(ManagerTest, TheLobbysDialogRefusesAnEmptyNick) {
    MyInfo::Instance().manager = 1;
    platform = QStringLiteral("android");
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        import Cardroom.Poker
        Item {
            LobbyOutUserDlgPanel {}
            GAlertBoxPanel { anchors.fill: parent; z: 200 }
        })"));
    d.Step(2);
    d.Key(Qt::Key_F2);
    ASSERT_TRUE(d.Visible("LobbyOutPanel")) << "the lobby's key works on any build";
    // Blanks count as empty. The panel has to stay open after a refusal, since the second round
    // clicks Send without pressing F2 again.
    for (const char* typed : {"", "   "}) {
        d.Find("LobbyOutNick")->setProperty("text", QString::fromLatin1(typed));
        ASSERT_TRUE(d.Click("LobbyOutSend"));
        EXPECT_EQ(TakeAlert(d), "이름을 입력하세요");
    }
    EXPECT_TRUE(Sent().isEmpty());
    d.Find("LobbyOutNick")->setProperty("text", QString());
    ASSERT_TRUE(d.Click("LobbyOutNick"));
    d.Type("도배꾼");
    ASSERT_TRUE(d.Click("LobbyOutSend"));
    EXPECT_FALSE(d.Visible("LobbyOutPanel"));
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":55,"flag":0,"command":"lobby_out,도배꾼"})"})
        << Sent().join(' ').toStdString();
}

TEST_F(ManagerTest, KeysAndToolsNeedTheirLevelAndTheTableKeysTheDesktop) {
    struct Case {
        const char* what;
        int level;
        const char* platform;
    };
    // One case fails on level, the other on platform: level 3 would be enough on a desktop.
    const Case cases[] = {{"a player", 0, "desktop"}, {"an operator on a phone", 3, "android"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyInfo::Instance().manager = c.level;
        platform = QString::fromLatin1(c.platform);
        test::SceneDriver d;
        ASSERT_TRUE(Load(d));
        Bind(d, 0);
        EXPECT_FALSE(d.Visible("ManagerPanel"));
        d.Key(Qt::Key_F10);
        EXPECT_FALSE(d.Visible("ForceOutPanel"));
        // On a phone F2 is the lobby dialog's key only.
        EXPECT_FALSE(d.Visible("OutUserPanel"));
        // Calls the tool directly, past the hidden panel. Level 0 still gets no dialog, while
        // level 3 gets it even on android, so the platform limits the panel and the key but not
        // this method.
        Component::FindFirst<ManagerMain>()->PressUserOut();
        EXPECT_EQ(d.Visible("OutUserPanel"), c.level > 0) << "the tool checks the level itself";
        EXPECT_TRUE(Sent().isEmpty());
    }
    MyInfo::Instance().manager = 0;
    // The drivers ended with the loop body, so Shown() must not keep pointing at a dialog of a
    // destroyed scene.
    EXPECT_EQ(ForceOutUserDlg::Shown(), nullptr) << "no screen left";
}

}  // namespace
}  // namespace cardroom
