/*
 * Drives the Sit&Go list window inside a real QML scene, handing it JSON packets and checking the
 * rows shown, the packets sent and the move to the table screen. WindowSitAndGoTest keeps its
 * screens as inline items and opens the window on channel 0 before each test, while the last test
 * loads its screens from files. A join has a fixed order: list packet 1103, a click and its
 * confirmation, request 1104, then answer 1105, which either refuses or gives a seat and sends
 * SceneMgr to the table.
 */
#include "TournaFixture.h"
#include "lobby/tourna/WindowSitAndGo.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"

#include <QTemporaryDir>

namespace cardroom {
namespace {

// The screens' manager, filled by `screens`, under the alert box and the cover.
QByteArray Scene(const QByteArray& screens) {
    // The text is cut inside the SceneMgr block, so `screens` can hold manager properties as well
    // as child items. With z 20 over the alert box's 10, a visible cover hides an open message
    // too.
    return R"(
    import QtQuick
    import Cardroom.Shell
    import Cardroom.Lobby
    Item {
        SceneMgr {
            objectName: "Scenes"
            anchors.fill: parent
            fadePanel: fade
)" + screens +
           R"(
        }
        GAlertBoxPanel { anchors.fill: parent; z: 10 }
        FadePanel {
            id: fade
            anchors.fill: parent
            z: 20
            Rectangle { objectName: "Cover"; anchors.fill: parent; visible: false }
        }
    })";
}

// The order in `scenes` gives the scene numbers: SetScene(1) picks the lobby, and the table's
// place has to agree with SceneMgr::kTable.
const QByteArray kScene = Scene(R"(
            scenes: [start, lobby, table]
            Item { id: start }
            Item {
                id: lobby
                anchors.fill: parent
                SitAndGoLobby { anchors.fill: parent; anchors.margins: 16 }
            }
            Item { id: table })");

// Row 0 with 3 players, row 1 inactive, row 2 empty, row 3 with 5, row 4 garbled.
const char* kList =
    R"({"protocol":1103,"data":"3,6,10000,60000,1500,0,65#35,0,1^2,9,1,1,1,0,50#30#20,0,0^0,9,50000,450000,3000,0,)"
    R"(50#30#20,0,1^5,6,20000,120000,1500,0,100#0#0,0,1^x,6^"})";

class WindowSitAndGoTest : public test::TournaTest {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests use `window`
    // without a null check.
    void SetUp() override {
        TournaTest::SetUp();
        Load(kScene);
        qobject_cast<SceneMgr*>(d->Find("Scenes"))->SetScene(1);
        d->Step();
        window = qobject_cast<WindowSitAndGo*>(d->Find("WindowSitAndGo"));
        ASSERT_TRUE(window);
        window->WindowOpen(0);
        d->RunFor(0.5);
    }
    // Row names are positions in the packet, not places on the screen. Reading the children in
    // their own order therefore checks the sorting together with the visibility.
    QStringList ShownOrder() {
        QStringList out;
        for (QQuickItem* row : d->Find("Rows")->childItems())
            if (row->isVisible()) out.append(row->objectName());
        return out;
    }
    WindowSitAndGo* window = nullptr;
};

TEST_F(WindowSitAndGoTest, TheListShowsActiveTablesFullestFirst) {
    EXPECT_EQ(Sent(0), QStringList{R"({"protocol":1102})"});
    // The foreign channel comes first, while the list is still empty, so a row appearing here
    // could only come from this packet.
    window->ReadPacketUpdate(kList, 1);
    EXPECT_TRUE(ShownOrder().isEmpty()) << "another channel's list is ignored";
    window->ReadPacketUpdate(kList, 0);
    d->Step();
    // Records end at ^, begin with the player count and close with the active flag. Rows 0, 2 and
    // 3 have 3, 0 and 5 players, which sorts them to 3, 0, 2.
    EXPECT_EQ(ShownOrder(), (QStringList{"3", "0", "2"})) << "inactive and garbled rows stay hidden";
    // Titles count from 1, so packet row 3 is number 4. Its shares 100#0#0 show one place, as zero
    // shares are left out.
    EXPECT_EQ(CellText("3/Title"), "SIT&GO 4");
    EXPECT_EQ(CellText("3/Seats"), "6인");
    EXPECT_EQ(CellText("3/BuyIn"), "20,000");
    EXPECT_EQ(CellText("3/Shares"), "1등 100%");
    EXPECT_EQ(CellText("0/Shares"), "1등 65%2등 35%");
    int lit = 0;
    // The width test matters because a helper item such as a Repeater counts as a visible child
    // but has no width.
    for (QQuickItem* marker : Cell("0/Players")->childItems()) lit += marker->isVisible() && marker->width() > 0;
    EXPECT_EQ(lit, 3);
    d->Screenshot("sitandgo_lobby");

    window->ReadPacketUpdate(R"({"protocol":1103,"data":"1,6,1,1,1,0,100,0,1^"})", 0);
    EXPECT_EQ(ShownOrder(), QStringList{"0"}) << "a table that left the list is no longer shown";
}

TEST_F(WindowSitAndGoTest, JoiningTheTopRowSendsItsListPositionAndASeatOpensTheTable) {
    window->ReadPacketUpdate(kList, 0);
    d->Step();
    ASSERT_TRUE(ClickCell("3/Join"));
    EXPECT_EQ(d->Text("Message"), "싯앤고에 참여 하겠습니까?\n게임 시작 후에 입장금이 차감됩니다.\n");
    ASSERT_TRUE(d->Click("ConfirmOk"));
    // The row stands first on the screen, yet the request carries its packet position, 3. The seat
    // count 6 is the record's second field.
    EXPECT_EQ(Sent(0, 1104), QStringList{R"({"protocol":1104,"room_num":3})"});
    EXPECT_EQ(mainSlot->roomNum, 3);
    EXPECT_EQ(mainSlot->sitCount, 6);

    window->ReadPacketUpdate(R"({"protocol":1105,"result":-2})", 0);
    d->Step();
    EXPECT_EQ(d->Text("Message"), "머니가 부족합니다.");
    GAlertBox::Instance()->WindowClose();
    EXPECT_TRUE(window->IsOpen()) << "a refused join leaves the list open";

    // A result that is not negative is the seat itself, here 4.
    window->ReadPacketUpdate(R"({"protocol":1105,"result":4})", 0);
    EXPECT_EQ(mainSlot->slot, 4);
    EXPECT_EQ(mainSlot->preSlot, -1);
    EXPECT_EQ(mainSlot->sitAndGo, 1);
    auto* scenes = qobject_cast<SceneMgr*>(d->Find("Scenes"));
    EXPECT_TRUE(d->RunUntil([&] { return scenes->CurrentScene() == SceneMgr::kTable; }, 3));
}

TEST_F(WindowSitAndGoTest, TheWheelMovesTheBarInSteps) {
    window->ReadPacketUpdate(kList, 0);
    // The small window makes the list taller than its view; without overflow the bar could not
    // move.
    d->Resize({540, 500});
    d->Step(3);
    QObject* bar = d->FindObject("SitGoBar");
    ASSERT_LT(bar->property("size").toDouble(), 1.0) << "the list must overflow for this test";
    d->Wheel("SitGoList", -1);  // up, at the top already
    EXPECT_NEAR(bar->property("position").toDouble(), 0.0, 1e-6);
    d->Wheel("SitGoList", 1);
    EXPECT_NEAR(bar->property("position").toDouble(), 0.05, 1e-6) << "one notch down moves the bar one step";
    d->Wheel("SitGoList", 1);
    EXPECT_NEAR(bar->property("position").toDouble(), 0.1, 1e-6);
    d->Screenshot("sitandgo_lobby_portrait");
}

// The client loads each screen from its file and unloads the leaving one, the
// Sit&Go window with it: the change to the table must outlive the window that asked for it.
using SitAndGoScreenTest = test::TournaTest;

TEST_F(SitAndGoScreenTest, AJoinFromALoadedLobbyScreenReachesTheTable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString start = test::WriteQmlFile(dir.path(), "Start.qml", "import QtQuick\nItem {}\n");
    const QString lobby = test::WriteQmlFile(dir.path(), "Lobby.qml", R"(
        import QtQuick
        import Cardroom.Lobby
        Item {
            objectName: "LobbyScreen"
            anchors.fill: parent
            SitAndGoLobby { anchors.fill: parent; anchors.margins: 16 }
        })");
    const QString table =
        test::WriteQmlFile(dir.path(), "Table.qml", "import QtQuick\nItem { objectName: \"TableScreen\" }\n");
    Load(Scene(QStringLiteral(R"(
            useLoadedScenes: true
            firstScene: 1
            sceneUrls: ["%1", "%2", "%3"])")
                   .arg(start, lobby, table)
                   .toUtf8()));
    // The screen is loaded from its file, so the window may not exist right after Load.
    ASSERT_TRUE(d->RunUntil([&] { return d->Find("WindowSitAndGo") != nullptr; }, 2));
    auto* window = qobject_cast<WindowSitAndGo*>(d->Find("WindowSitAndGo"));
    window->WindowOpen(0);
    window->ReadPacketUpdate(kList, 0);
    d->RunFor(0.5);
    ASSERT_TRUE(ClickCell("3/Join"));
    ASSERT_TRUE(d->Click("ConfirmOk"));
    window->ReadPacketUpdate(R"({"protocol":1105,"result":4})", 0);
    EXPECT_TRUE(d->RunUntil([&] { return d->Find("TableScreen") != nullptr; }, 3)) << "the table screen was loaded";
    // The window went away with its screen, so `window` must not be used from here on.
    EXPECT_FALSE(d->Find("LobbyScreen"));
    EXPECT_EQ(SceneMgr::Instance->CurrentScene(), SceneMgr::kTable);
}

}  // namespace
}  // namespace cardroom
