/*
 * Drives the lobby with server packets and clicks, then checks what it sends, shows and stores. A
 * test builds the scene with Load or writes its own with LoadScene; state put into MyInfo,
 * ProjectInfo or the slots before that is what the lobby finds on arrival. Receive then plays the
 * server's part, and ClearSent separates the packets of one step from those of the next. The
 * layout tests repeat their checks over five window sizes and measure in scene coordinates, so
 * scaling above an item is included.
 */
#include "LobbyFixture.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/LobbyMain.h"
#include "lobby/lobby/WindowSetup.h"
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "lobby/rooms/WindowMatgo.h"
#include "lobby/tourna/WindowTournament.h"
#include "platform/Settings.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

#include <QJSValue>
#include <QMap>
#include <initializer_list>

namespace cardroom {
namespace {

// A room list's answer of 80 records, the given ones in their places and
// the rest empty.
QString RoomsAnswer(const QMap<int, QString>& records) {
    // The position between the '^' signs is the row number. Records for 0 and 79 give the first,
    // then 78 times "0", then the last. The text goes into the JSON unescaped, so a record must
    // not hold a quote or a backslash.
    QStringList pieces;
    for (int r = 0; r < 80; ++r) pieces << records.value(r, QStringLiteral("0"));
    return QStringLiteral(R"({"protocol":35,"page":0,"data":"%1"})").arg(pieces.join('^'));
}

QRectF SceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The pixel size a text is drawn at on the screen, after its own fitting
// and every scale above it.
double DrawnPixelSize(const QQuickItem* text) {
    // The scene height divided by the item's own height is the total scale. A font of 26 pixels in
    // a text 40 high that covers 20 on the screen is drawn at 13. The text must have a height
    // other than zero.
    return text->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber() * SceneRect(text).height() /
           text->height();
}

// The cells of a room row, by their names under "Cells/", overlap by no
// more than a pixel.
QList<QQuickItem*> CellsApart(QQuickItem* row, std::initializer_list<const char*> names) {
    // The result keeps the order of the names, so callers may index it; a cell that was not found
    // stays in it as null and fails the test.
    QList<QQuickItem*> cells;
    for (const char* cell : names) cells << qobject_cast<QQuickItem*>(FindByPath(row, QStringLiteral("Cells/") + cell));
    for (qsizetype a = 0; a < cells.size(); ++a) {
        EXPECT_TRUE(cells[a]) << names.begin()[a];
        // Each pair is compared once, and a null first cell ends the inner loop before it is used.
        for (qsizetype b = a + 1; b < cells.size() && cells[a]; ++b) {
            if (!cells[b]) continue;
            // Boxes that do not meet, side by side or stacked, intersect in an empty rectangle of
            // width 0, so a row laid out on two lines passes as well.
            EXPECT_FALSE(SceneRect(cells[a]).intersected(SceneRect(cells[b])).width() > 1)
                << cells[a]->objectName().toStdString() << " / " << cells[b]->objectName().toStdString();
        }
    }
    return cells;
}

class LobbyMainTest : public test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The opener is static and belongs to no scene; null is the state in which the menu
        // reports that a dialog is not ready.
        LobbyMain::dialogOpener = nullptr;
        // A popup setting stored by an earlier run would otherwise change how the lobby starts.
        Settings::Instance().Remove(ProjectInfo::Instance().GetPrefKey("popup"));
    }
    void TearDown() override {
        // Tests install lambdas that refer to their local variables, so the opener must be gone
        // once the test body has ended.
        LobbyMain::dialogOpener = nullptr;
        LobbyTest::TearDown();
    }
    void Load(QSize size = {1280, 720}) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the pointers
        // below may still be null afterwards.
        ASSERT_TRUE(LoadLobby(size));
        lobby = Component::FindFirst<LobbyMain>();
        holdem = Component::FindFirst<WindowHoldem>();
        matgo = Component::FindFirst<WindowMatgo>();
        ASSERT_TRUE(lobby && holdem && matgo);
        // The web root of these tests answers nothing; the failures are silent.
        d.RunFor(0.5);
    }
    // These point into the loaded scene. They are null before Load, and each further Load looks
    // them up again because the former scene's objects are replaced.
    LobbyMain* lobby = nullptr;
    WindowHoldem* holdem = nullptr;
    WindowMatgo* matgo = nullptr;
};

TEST_F(LobbyMainTest, ArrivingAsksForMoneyRecordsAndAttendanceAndShowsZeroUntilTheMoneyComes) {
    // Two rules in one name: the part from the underscore on is not shown, and the tags appear as
    // plain characters instead of making the text bold.
    MyInfo::Instance().userNick = "<b>굵은</b>_7";
    // An amount already in the table state must not be shown; the text stays "0" until the
    // server's packet comes.
    slot0->money = 12345;
    Load();
    // The lists are compared in order, so the sequence of the requests counts as well as their
    // numbers.
    EXPECT_EQ(SentIds(), (QList<int>{54, 73, 31, 30006}));
    EXPECT_EQ(Sent(73)[0]["style"].toInt(), 1);
    EXPECT_EQ(Sent(31)[0]["flag"].toInt(), 2);
    EXPECT_EQ(Sent(30006)[0]["present_count"].toInt(), 0);
    EXPECT_EQ(MyInfo::Instance().whereIam, WhereIAm::Lobby);
    EXPECT_EQ(d.Text("Nick"), "<b>굵은</b>");  // shown as written
    EXPECT_EQ(d.Text("Money"), "0");
    EXPECT_EQ(d.Text("SaveMoney"), "0");

    Receive(R"({"protocol":50,"userid":"tester","money":1000000,"save":250000,"free":0})");
    EXPECT_EQ(d.Text("Money"), "1,000,000");
    EXPECT_EQ(d.Text("SaveMoney"), "250,000");
    EXPECT_EQ(slot0->saveMoney, 250000);
    Receive(R"({"protocol":52,"money":999000,"save":0})");
    EXPECT_EQ(d.Text("Money"), "999,000");
    ClearSent();
    // This packet makes the lobby repeat request 54 and nothing else.
    Receive(R"({"protocol":80,"flag":0})");
    EXPECT_EQ(SentIds(), QList<int>{54});
    Receive(R"({"protocol":50,"money":5,"save":5,"free":0})", 1);  // another channel
    EXPECT_EQ(d.Text("Money"), "999,000");
    d.Screenshot("lobby_main");
}

TEST_F(LobbyMainTest, RecordsAndAttendanceTexts) {
    Load();
    // The cases run in this order on one scene, and the fourth depends on the third: its malformed
    // text changes nothing, so the 0.00% already shown remains. In the well-formed ones 12 of 20
    // gives 60.00% and 1 of 3 gives 33.33%, while a total of 0 is shown as 0.00% instead of being
    // divided by.
    const struct {
        const char* packet;
        const char* item;
        const char* shown;
    } cases[] = {
        {R"({"protocol":32,"win":0,"lose":0,"flag":2,"str":"12,8,20"})", "WinRate", "60.00%"},
        {R"({"protocol":32,"win":0,"lose":0,"flag":2,"str":"1,2,3"})", "WinRate", "33.33%"},
        {R"({"protocol":32,"win":0,"lose":0,"flag":2,"str":"0,0,0"})", "WinRate", "0.00%"},
        {R"({"protocol":32,"win":0,"lose":0,"flag":2,"str":"7,x"})", "WinRate", "0.00%"},  // left as it was
        {R"({"protocol":30006,"count":0})", "Present", "연속출석없음"},
        {R"({"protocol":30006,"count":3})", "Present", "3일연속출석"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packet);
        Receive(c.packet);
        EXPECT_EQ(d.Text(c.item), c.shown);
    }
    // With GPoint the third number alone makes the text, so "3,1,40" becomes 40판; PanCounter
    // yields no text from the same record.
    EXPECT_EQ(LobbyMain::WinText("3,1,40", "GPoint"), "40판");
    EXPECT_FALSE(LobbyMain::WinText("3,1,40", "PanCounter"));
}

TEST_F(LobbyMainTest, AJackpotTextSwitchesThePollOnEightSecondsInAndEveryTenAfter) {
    // A bare LobbyMain with two texts is enough here. Filling jackpotText is what adds request
    // 30002 to the four usual ones on arrival.
    ASSERT_TRUE(LoadScene(R"(
        LobbyMain {
            presentText: present
            jackpotText: [jackpot]
            Text { id: present }
            Text { id: jackpot }
        })"));
    d.Step();
    EXPECT_EQ(SentIds(), (QList<int>{54, 73, 31, 30006, 30002}));
    ClearSent();
    // The checks stand on either side of each due time: nothing at about 7.8 seconds, one request
    // by 8.2, and the second by 18.2, just after the 18 seconds at which it falls due.
    d.RunFor(7.8);
    EXPECT_TRUE(Sent(30002).isEmpty());
    d.RunFor(0.4);
    EXPECT_EQ(Sent(30002).size(), 1);
    d.RunFor(10);
    EXPECT_EQ(Sent(30002).size(), 2);
}

TEST_F(LobbyMainTest, QuitCommandsEndTheClientWhereverTheWordStands) {
    Load();
    Receive(R"({"protocol":55,"flag":0,"command":"notice"})");
    EXPECT_EQ(quits, 0);
    // The word sits between two others here, so the command is searched and not compared as a
    // whole.
    Receive(R"({"protocol":55,"flag":0,"command":"server:lobby_exit:now"})");
    EXPECT_EQ(quits, 1);
    ASSERT_TRUE(d.Click("ExitButton"));
    EXPECT_EQ(AlertText(), "게임을 종료하시겠습니까?");
    ASSERT_TRUE(d.Click("ConfirmOk"));
    // The count goes on from the packet's 1, so 2 means that the confirmed button quit exactly
    // once.
    EXPECT_EQ(quits, 2);
}

TEST_F(LobbyMainTest, TabsOpenOneListAtATimeAndMarkTheirButton) {
    Load();
    // Drops the requests of the arrival, so that the counts below belong to the tabs.
    ClearSent();
    ASSERT_TRUE(d.Click("PokerTab"));
    EXPECT_TRUE(holdem->open);
    EXPECT_FALSE(d.Visible("WindowBanner"));
    EXPECT_TRUE(VisibleUnder("PokerTab", "Check"));
    EXPECT_EQ(Sent(27).size(), 1);
    ASSERT_TRUE(d.Click("MatgoTab"));
    EXPECT_FALSE(holdem->open);
    EXPECT_TRUE(matgo->open);
    EXPECT_FALSE(VisibleUnder("PokerTab", "Check"));
    EXPECT_TRUE(VisibleUnder("MatgoTab", "Check"));
    // The poker tab's request with the same number is still in the list, so the last one is the
    // Matgo tab's.
    EXPECT_EQ(Sent(27).last()["gametype"].toInt(), 4);
    // Closed by its own button: no tab stays marked and the banner comes back.
    d.RunFor(0.5);
    ASSERT_TRUE(ClickUnder("MatgoPanel", "CloseList"));
    EXPECT_FALSE(matgo->open);
    EXPECT_FALSE(VisibleUnder("MatgoTab", "Check"));
    EXPECT_TRUE(d.Visible("WindowBanner"));

    // The buy-in window's cancel goes back to the first tab.
    slot0->minValue = 100;
    // Together with the minimum this gives a range of 100 to 1000, which the player's 1000 covers.
    slot0->maxValue = 1000;
    slot0->money = 1000;
    Component::FindFirst<WindowBuyin>()->WindowOpen(0);
    d.Step(2);
    ASSERT_TRUE(d.Click("BuyinCancel"));
    // Matgo was the tab used last, so an open poker list shows that cancel goes to the first tab
    // and not back to the latest.
    EXPECT_TRUE(holdem->open);
    EXPECT_FALSE(matgo->open);
}

TEST_F(LobbyMainTest, TheTournamentTabOpensOnItsChannelAndOffersToReconnectWhenItIsDown) {
    // Channel 1 is the one SetUp names as the tournament channel. It is marked as down before
    // loading, so the tab finds it that way.
    connected[1] = false;
    Load();
    auto* tourna = Component::FindFirst<WindowTournament>();
    ASSERT_TRUE(tourna);
    ASSERT_TRUE(d.Click("TournaTab"));
    EXPECT_TRUE(tourna->IsOpen());
    EXPECT_EQ(tourna->index, 1);
    EXPECT_EQ(AlertText(), "토너먼트 접속이 해제됬습니다.다시 접속하겠습니까?");
    EXPECT_EQ(d.Text("ConfirmOk"), "확인");
    // Declining leaves the tab open and starts no reconnection.
    ASSERT_TRUE(d.Click("ConfirmCancel"));
    EXPECT_TRUE(tourna->IsOpen());
    EXPECT_EQ(reconnects, 0);

    ASSERT_TRUE(d.Click("TournaTab"));  // the open tab again: closed and opened anew
    EXPECT_TRUE(tourna->IsOpen());
    ASSERT_TRUE(d.Click("ConfirmOk"));
    // Gives the reconnect routine and the closing question their frames before the count is read.
    d.Step(2);
    EXPECT_EQ(reconnects, 1);
    EXPECT_FALSE(d.Visible("ReconnectTourna"));

    connected[1] = true;
    ASSERT_TRUE(d.Click("SitGoTab"));
    EXPECT_FALSE(tourna->IsOpen());
    // With the channel up again, changing to the other tournament tab asks nothing.
    EXPECT_EQ(AlertText(), "");
    d.RunFor(0.5);
    d.Screenshot("lobby_sitgo_tab");
}

// Back from a table the lobby shows the list of the game last played, not
// the banner with no tab chosen.
TEST_F(LobbyMainTest, ComingBackFromATableOpensTheTabLastPlayed) {
    Load();
    EXPECT_TRUE(d.Visible("WindowBanner")) << "the first arrival shows the banner";
    ASSERT_TRUE(d.Click("MatgoTab"));
    ASSERT_TRUE(matgo->open);
    matgo->WindowClose();  // the list closes as the room is entered
    // SetUp does not run again between the two loads, so the tab remembered outside the scene
    // survives while the scene itself is built anew. From here on, matgo and holdem mean the new
    // scene's lists.
    Load();
    EXPECT_TRUE(matgo->open);
    EXPECT_FALSE(holdem->open);
    EXPECT_TRUE(VisibleUnder("MatgoTab", "Check"));
    EXPECT_FALSE(d.Visible("WindowBanner"));
    d.Screenshot("lobby_back_from_table");
}

TEST_F(LobbyMainTest, AnUnreadMessageOrAUsedUpDayKeepsTheTabsClosed) {
    Load();
    QList<int> opened;
    // Returning true tells the lobby that the dialog was opened, so it shows no notice of its own.
    LobbyMain::dialogOpener = [&](LobbyMain::DialogSelect dlg, GameSlot*) {
        opened << int(dlg);
        return true;
    };
    // The mark's visibility itself is what holds the tabs back, so no packet is needed to set up
    // the case.
    lobby->messageMark->setVisible(true);
    ASSERT_TRUE(d.Click("PokerTab"));
    EXPECT_EQ(AlertText(), "답변 미완료된 메세지가 있습니다.메세지로 이동 합니다.");
    EXPECT_FALSE(holdem->open);
    ASSERT_TRUE(d.Click("AlertOk"));
    EXPECT_EQ(opened, QList<int>{int(LobbyMain::DialogSelect::MyMessage)});

    // The mark has to go first, or its question would appear again instead of the notice about the
    // day's time.
    lobby->messageMark->setVisible(false);
    // SetUp starts every test with the opposite of both values, so the edition and the used-up
    // service are set together here.
    ProjectInfo::Instance().isPublic = true;
    MyInfo::Instance().selfCare.useService = false;
    ASSERT_TRUE(d.Click("PokerTab"));
    EXPECT_EQ(AlertText(), "하루 서비스 이용 시간을 초과했습니다.");
    EXPECT_FALSE(holdem->open);
}

TEST_F(LobbyMainTest, TheMenuOpensTheAccountDialogsThroughTheOpenerOrSaysTheyAreNotReady) {
    Load();
    ASSERT_TRUE(d.Click("MenuButton"));
    d.Screenshot("lobby_menu");
    ASSERT_TRUE(d.Click("MenuCharge"));
    EXPECT_FALSE(d.Visible("Admin"));
    EXPECT_EQ(AlertText(), "준비 중인 메뉴입니다.");
    ASSERT_TRUE(d.Click("AlertOk"));

    QList<QPair<int, GameSlot*>> opened;
    LobbyMain::dialogOpener = [&](LobbyMain::DialogSelect dlg, GameSlot* slot) {
        opened.append({int(dlg), slot});
        return true;
    };
    ASSERT_TRUE(d.Click("MenuButton"));
    ASSERT_TRUE(d.Click("MenuGiftTo"));
    // The opener receives the dialog's number and the table state of channel 0, the same object
    // and not a copy.
    EXPECT_EQ(opened, (QList<QPair<int, GameSlot*>>{{7, slot0.get()}}));
    EXPECT_EQ(AlertText(), "");

    // An open list hides the banner, so the menu entry has something to bring back.
    ASSERT_TRUE(d.Click("PokerTab"));
    ASSERT_TRUE(d.Click("MenuButton"));
    ASSERT_TRUE(d.Click("MenuBanner"));
    EXPECT_TRUE(d.Visible("WindowBanner"));
}

TEST_F(LobbyMainTest, SettingsKeepNothingUntilOkAndThenTellTheServerAndShowTheAvatar) {
    // Stores the default look first, so that the "0^0^0^" expected after the cancel does not
    // depend on earlier runs.
    MyInfo::envInfo() = EnvInfo{};
    MyInfo::envInfo().Save();
    Load();
    ResourcePack* avatars = ResourcePackManager::Instance().GetByName("Avata");
    ResourcePack* flags = ResourcePackManager::Instance().GetByName("Flag");
    ASSERT_TRUE(avatars && flags);
    // The test later picks avatar 3 and flag 12, so the packs must hold more than 3 and more than
    // 12 pictures.
    ASSERT_GT(avatars->GetCountSprite(), 3);
    ASSERT_GT(flags->GetCountSprite(), 12);

    ASSERT_TRUE(d.Click("MenuButton"));
    ASSERT_TRUE(d.Click("MenuSetup"));
    d.Step(3);
    ASSERT_TRUE(d.Visible("SetupPanel"));
    EXPECT_TRUE(VisibleUnder("TableColors", "Option0/Mark"));
    d.Screenshot("lobby_setup");
    // The marks follow a choice at once, though nothing is stored before OK.
    ASSERT_TRUE(ClickUnder("TableColors", "Option2"));
    ASSERT_TRUE(ClickUnder("CardBacks", "Option1"));
    EXPECT_TRUE(VisibleUnder("TableColors", "Option2/Mark"));
    EXPECT_FALSE(VisibleUnder("TableColors", "Option0/Mark"));
    ASSERT_TRUE(d.Click("SetupCancel"));
    d.RunFor(1);
    // Both choices are discarded: the stored text is still the default and no packet 60 has gone
    // out.
    EXPECT_EQ(Settings::Instance().GetString("env"), "0^0^0^");
    EXPECT_TRUE(Sent(60).isEmpty());

    // Opened again: the stored look, and one set of avatar buttons.
    ASSERT_TRUE(d.Click("MenuButton"));
    ASSERT_TRUE(d.Click("MenuSetup"));
    d.Step(3);
    EXPECT_TRUE(VisibleUnder("TableColors", "Option0/Mark"));
    auto* setup = Component::FindFirst<WindowSetup>();
    int made = 0;
    // A QML Repeater is itself a child of the item it fills, so it is left out of the count. The
    // rest must equal the number of pictures; a second set made on reopening would double it.
    for (QQuickItem* c : setup->avataRoot->childItems()) made += !c->inherits("QQuickRepeater");
    EXPECT_EQ(made, avatars->GetCountSprite());

    ASSERT_TRUE(ClickUnder("TableColors", "Option3"));
    ASSERT_TRUE(d.Click("SetupTabProfile"));
    EXPECT_TRUE(d.Visible("ProfilePage"));
    EXPECT_FALSE(d.Visible("TablePage"));
    ASSERT_TRUE(d.Click("Avata3"));
    setup->PressFlags(12);  // far down the flag list
    d.Screenshot("lobby_setup_profile");
    ASSERT_TRUE(d.Click("SetupOk"));
    ASSERT_EQ(Sent(60).size(), 1);
    // One packet carries both choices, and only after OK.
    EXPECT_EQ(Sent(60)[0]["data"].toString(), "avata:3,nation:12");
    EXPECT_EQ(MyInfo::Instance().avatar, 3);
    EXPECT_EQ(MyInfo::Instance().nation, 12);
    // The first field is the table colour, 3 from Option3. The card back chosen before the cancel
    // has left no trace in the others.
    EXPECT_EQ(Settings::Instance().GetString("env"), "3^0^0^");
    EXPECT_EQ(Picture(d.Find("Avatar")), avatars->GetByHandleSprite(3)->url);
    EXPECT_EQ(Picture(d.Find("Flag")), flags->GetByHandleSprite(12)->url);
}

// The player's bar at every size the client offers, with the resolution
// button and a button of the screen's own: nothing in it overlaps or leaves
// the window, however large the money.
TEST_F(LobbyMainTest, TheBarKeepsItsAmountsAndButtonsApartAtEverySize) {
    // The scene is written out because the bar needs a resolution chooser and an extra button.
    // Load is not called, so lobby, holdem and matgo stay null in this test.
    ASSERT_TRUE(LoadScene(R"(
        LobbyMainPanel { id: lobbyPanel; anchors.fill: parent; resolutionChooser: chooser }
        WindowResolutionPanel { id: chooser; visible: true; z: -1 }
        Button { objectName: "OwnButton"; parent: lobbyPanel.barButtons; text: "고스톱 기록" })"));
    d.Step(2);
    // Ten digits plus separators make the amount long enough to press on its neighbours.
    Receive(R"({"protocol":50,"userid":"tester","money":2000000000,"save":250000,"free":0})");
    const char* const parts[] = {"Money",      "SaveMoney", "Nick", "OwnButton", "ResolutionButton",
                                 "MenuButton", "ExitButton"};
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(900, 504), QSize(720, 1280), QSize(450, 800)}) {
        d.Resize(size);
        d.Step(3);
        QList<QRectF> boxes;
        for (const char* name : parts) {
            QQuickItem* item = d.Find(QString::fromLatin1(name));
            ASSERT_TRUE(item && item->isVisible()) << name;
            boxes.append(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
            // The whole box must lie in the window; a part sticking out at any edge fails.
            EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(boxes.last())) << name << " " << size.width();
        }
        // Seven parts make 21 pairs at each size. Boxes that merely share an edge do not intersect
        // and pass.
        for (int a = 0; a < boxes.size(); ++a)
            for (int b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].intersects(boxes[b])) << parts[a] << " / " << parts[b] << " at " << size.width();
        // The banner art keeps only its bottom twelfth free of text: the dots stay in it or under the picture.
        auto sceneRect = [&](const char* name) {
            // A missing item becomes an empty rectangle, which the ASSERT below turns into a
            // failure before the positions are compared.
            QQuickItem* item = d.Find(QString::fromLatin1(name));
            return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        };
        const QRectF picture = sceneRect("BannerBack"), dots = sceneRect("Dot");
        ASSERT_FALSE(picture.isEmpty() || dots.isEmpty());
        // For a picture 240 high that ends at y 300 the limit is 280: dots starting there or lower
        // pass, including those below the picture.
        EXPECT_GE(dots.top(), picture.bottom() - picture.height() / 12)
            << "banner dots on its text at " << size.width();
        d.Screenshot(QStringLiteral("lobby_bar_%1x%2").arg(size.width()).arg(size.height()));
    }
}

// The poker rooms at every size: the blinds and the buy-in of a high-stakes
// room read whole, at no less than 13 pixels, each in its own cell.
TEST_F(LobbyMainTest, ThePokerListShowsTheBlindsAndBuyInReadablyAtEverySize) {
    Load();
    ASSERT_TRUE(d.Click("PokerTab"));
    d.RunFor(0.5);
    // The first room carries long numbers in every amount and the second short ones, so the cells
    // are tried with both.
    const QString rooms =
        RoomsAnswer({{0, test::HoldemRecord(0, 9, 10000, 1000000, 10000000, 1000, 7, 1, 0, "고수 홀덤")},
                     {1, test::HoldemRecord(0, 6, 100, 10000, 100000, 0, 2, 1, 2, "입문")}});
    Receive(rooms);
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(900, 504), QSize(720, 1280), QSize(450, 800)}) {
        SCOPED_TRACE(size.width());
        // Set before the rooms are handed in again, so the rows are filled under the orientation
        // that belongs to the new size.
        ProjectInfo::Instance().orientation =
            size.height() > size.width() ? Orientation::Potrait : Orientation::Landscape;
        Receive(rooms);
        d.Resize(size);
        d.Step(3);
        d.Screenshot(QStringLiteral("lobby_holdem_rooms_%1x%2").arg(size.width()).arg(size.height()));
        for (int r : {0, 1}) {
            QQuickItem* row = holdem->rows.value(r);
            ASSERT_TRUE(row && row->isVisible());
            CellsApart(row, {"Title", "Slot", "Blind", "BuyinCell", "PlayerCell"});
            // The buy-in text lies inside its cell, so it has a path of its own, while the blind
            // is cell and text in one.
            for (const char* shown : {"Blind", "BuyinCell/Shown"}) {
                auto* text = qobject_cast<QQuickItem*>(FindByPath(row, QStringLiteral("Cells/") + shown));
                ASSERT_TRUE(text) << shown;
                EXPECT_GE(DrawnPixelSize(text), 13) << shown << " drawn too small";
                // The content size is what the text needs and the width is what it has; the one
                // pixel allows for rounding.
                EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 1) << shown << " cut";
                EXPECT_LE(text->property("contentHeight").toDouble(), row->height() + 1) << shown << " cut";
            }
        }
    }
}

// The Go-Stop rooms at every size: a seated player's money is drawn large
// enough to read, whole, in its own cell of the row.
TEST_F(LobbyMainTest, TheGoStopListShowsThePlayersMoneyReadablyAtEverySize) {
    Load();
    ASSERT_TRUE(d.Click("MatgoTab"));
    d.RunFor(0.5);
    // The first room has two players, their amounts joined by an underscore, and the last has one.
    // Using rows 0 and 79 tries both ends of the list.
    Receive(RoomsAnswer(
        {{0, "0,x,500,5000,1000000,x,,2,2400000_123456789,1"}, {79, "0,x,5000,50000,1000000,x,,1,12000,1"}}));
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(900, 504), QSize(720, 1280), QSize(450, 800)}) {
        SCOPED_TRACE(size.width());
        d.Resize(size);
        d.Step(3);
        d.Screenshot(QStringLiteral("lobby_matgo_rooms_%1x%2").arg(size.width()).arg(size.height()));
        int shown = 0;
        for (int r : {0, 79}) {
            QQuickItem* row = matgo->rows.value(r);
            ASSERT_TRUE(row && row->isVisible());
            const QList<QQuickItem*> cells = CellsApart(row, {"Title", "Limits", "Stake", "SeatedCell", "Enter"});
            QQuickItem* enter = cells[4];
            // The word's own width plus the padding on both sides is what the button needs to show
            // it whole.
            EXPECT_LE(enter->property("implicitContentWidth").toDouble() + enter->property("leftPadding").toDouble() +
                          enter->property("rightPadding").toDouble(),
                      enter->width() + 1)
                << "the enter button's word cut";
            for (const char* cell : {"Title", "Stake"}) {
                auto* label = qobject_cast<QQuickItem*>(FindByPath(row, QStringLiteral("Cells/") + cell));
                EXPECT_LE(label->property("contentWidth").toDouble(), label->width() + 1) << cell << " cut";
            }
            for (const char* seat : {"1", "2"}) {
                auto* money = qobject_cast<QQuickItem*>(
                    FindByPath(row, QStringLiteral("Cells/SeatedCell/Seated/%1/Textm").arg(QLatin1String(seat))));
                ASSERT_TRUE(money);
                // Both seats exist in every row, and an empty one is hidden, so the second seat of
                // row 79 is passed over.
                if (!money->parentItem()->isVisible()) continue;
                ++shown;
                const QString text = money->property("text").toString();
                EXPECT_GE(DrawnPixelSize(money), 13) << text.toStdString() << " drawn too small";
                EXPECT_LE(money->property("contentWidth").toDouble(), money->width() + 1)
                    << text.toStdString() << " cut";
                // The box is widened by a pixel on each side, so rounding in the scaling does not
                // count as leaving the cell.
                EXPECT_TRUE(SceneRect(cells[3]).adjusted(-1, -1, 1, 1).contains(SceneRect(money)))
                    << text.toStdString() << " outside its cell";
                EXPECT_TRUE(SceneRect(row).adjusted(-1, -1, 1, 1).contains(SceneRect(money)))
                    << text.toStdString() << " outside its row";
            }
        }
        // Two amounts in the first room and one in the last. Without this count the test would
        // pass even if every seat were hidden and skipped.
        EXPECT_EQ(shown, 3);
    }
}

TEST_F(LobbyMainTest, ThePortraitLobbyFitsAPhone) {
    Load({390, 844});
    Receive(R"({"protocol":50,"userid":"tester","money":1000000,"save":250000,"free":0})");
    Receive(R"({"protocol":32,"win":0,"lose":0,"flag":2,"str":"12,8,20"})");
    Receive(R"({"protocol":30006,"count":3})");
    d.Screenshot("lobby_main_portrait");
    ASSERT_TRUE(d.Click("PokerTab"));
    d.RunFor(0.5);
    d.Screenshot("lobby_main_portrait_rooms");
    ASSERT_TRUE(d.Click("MenuButton"));
    d.Screenshot("lobby_menu_portrait");
    // No opener is set, so this entry ends in the notice, which has to be closed before the menu
    // is opened again.
    EXPECT_TRUE(d.Click("MenuReceipt"));
    ASSERT_TRUE(d.Click("AlertOk"));
    ASSERT_TRUE(d.Click("MenuButton"));
    ASSERT_TRUE(d.Click("MenuSetup"));
    d.Step(3);
    d.Screenshot("lobby_setup_portrait");
    EXPECT_TRUE(d.Click("SetupOk"));
}

}  // namespace
}  // namespace cardroom
