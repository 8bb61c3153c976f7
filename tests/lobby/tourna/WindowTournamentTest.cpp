/*
 * Runs the tournament lobby against two scripted partners: `site`, which answers web pages with
 * prepared text, and channel 1, whose outgoing packets are collected and whose replies come in
 * through Receive. Opening fetches the list and asks the site whether row 0 is applied for; if it
 * is, check 702 goes out on the channel. Selecting and entering both use 702, with flag 0 or 1,
 * and wait for its answer. Applying goes to the site first and is announced on the channel
 * afterwards. A site answer has to be set before the action that fetches it.
 */
#include "TournaFixture.h"
#include "lobby/tourna/WindowTournaRight.h"
#include "lobby/tourna/WindowTournament.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

namespace cardroom {
namespace {

const QByteArray kScene = R"(
    import QtQuick
    import Cardroom.Shell
    import Cardroom.Lobby
    Item {
        TournamentLobby { anchors.fill: parent; anchors.margins: 16 }
        GAlertBoxPanel { anchors.fill: parent; z: 10 }
    })";

// 1207 open for applications, 1208 a free 6 Plus with its own prize list, 1206 finished.
const QByteArray kList =
    "1207,12/29/2026 9:00:00 AM,12/29/2026 7:50:00 PM,12/29/2026 8:00:00 PM,100000,10000,6,100000,3,0,10,0,0,60,2,0,"
    "저녁 정기 토너먼트,0#"
    "1208,12/30/2026 2:00:00 PM,12/30/2026 7:50:00 PM,12/30/2026 8:00:00 PM,0,0,0,180000,1,1,0,0,0,0,0,2,"
    "숏덱 프리롤,0_100000,50000,30000,#"
    "1206,12/28/2026 9:00:00 AM,12/28/2026 7:50:00 PM,12/28/2026 8:00:00 PM,50000,5000,12,60000,14,0,10,1,0,60,0,1,"
    "오마하 챔피언십,1#";

class WindowTournamentTest : public test::TournaTest {
protected:
    // These answers are defaults: a test that needs another list or an applied row 0 replaces them
    // before it calls Open. The reply "0" means that row 0 is not applied for.
    void SetUp() override {
        TournaTest::SetUp();
        site.Answer("TournaReadList.aspx", kList);
        site.Answer("TournaApplyInfo.aspx", "0");
        Load(kScene);
        window = qobject_cast<WindowTournament*>(d->Find("WindowTournament"));
        ASSERT_TRUE(window);
    }
    // Suits the first opening in a test, since it waits until exactly one apply request has been
    // counted. The second Wait has a condition that stays false, so it just lets time pass for the
    // reply to be handled.
    void Open() {
        window->WindowOpen(1);
        ASSERT_TRUE(Wait([&] { return site.Count("TournaApplyInfo.aspx") == 1; }));
        Wait([] { return false; }, 150);  // its reply
        d->RunFor(0.5);                   // the panel's slide
    }
    // Channel 1 is the one Open uses; a test passes another number to show that foreign packets
    // are ignored.
    void Receive(const QString& text, int channel = 1) { window->ReadPacketUpdate(text, channel); }
    // Gives an empty string when no box is open, so comparing with a text also proves that the box
    // is up.
    QString AlertText() {
        GAlertBox* box = GAlertBox::Instance();
        return box && box->IsOpened() ? d->Text("Message") : QString();
    }
    void CloseAlert() {
        if (GAlertBox::Instance()->IsOpened()) GAlertBox::Instance()->WindowClose();
        d->Step();
    }
    WindowTournament* window = nullptr;
};

TEST_F(WindowTournamentTest, OpeningListsTheTournamentsAndAsksWhetherRowZeroIsApplied) {
    Open();
    ASSERT_EQ(site.requests.first().page, "TournaReadList.aspx");
    // A plus sign in a query is commonly read as a space, so this nick shows whether it was
    // escaped on the way.
    EXPECT_EQ(site.requests.first().query.value("user_name"), "테스터+1") << "the nick reaches the site as typed";
    EXPECT_EQ(site.requests.first().query.value("lang"), "ko");
    EXPECT_EQ(site.requests[1].query.value("seq"), "1207");

    EXPECT_TRUE(d->Visible("1207"));
    EXPECT_TRUE(d->Visible("1208"));
    EXPECT_TRUE(d->Visible("1206"));
    // The list describes three tournaments, rows 0 to 2, so 3 is the first position past its end.
    EXPECT_FALSE(d->Visible("3")) << "rows the list does not describe stay hidden";
    EXPECT_EQ(CellText("1207/Seq"), "1207회차");
    // The start shown is the record's fourth field, 8:00 PM, and not the 7:50 PM before it.
    EXPECT_EQ(CellText("1207/Start"), "12/29(화) 오후 08:00");
    EXPECT_EQ(CellText("1207/BuyIn"), "10,000");
    EXPECT_EQ(CellText("1207/Rate"), "10%");
    // The ninth field is the blind level: 3 gives 60 / 120, and the 14 of tournament 1206 gives
    // 1,000 / 2,000 with 200 in brackets. The 6 Plus row has a single figure before the brackets,
    // 20 at level 1.
    EXPECT_EQ(CellText("1207/Blind"), "3Lv 60 / 120 (0)");
    EXPECT_EQ(CellText("1207/Break"), "60분 후 5분 휴식");
    EXPECT_EQ(CellText("1207/Status"), "신청중");
    EXPECT_EQ(CellText("1207/GameType/1"), "Holdem");
    EXPECT_EQ(CellText("1208/Paid"), "무료");
    EXPECT_EQ(CellText("1208/Blind"), "1Lv 20 (0)");
    EXPECT_EQ(CellText("1208/Rate"), "0%");
    EXPECT_EQ(CellText("1208/Break"), "없음");
    EXPECT_EQ(CellText("1206/Blind"), "14Lv 1,000 / 2,000 (200)");
    ASSERT_TRUE(Cell("1206/Blind"));
    EXPECT_FALSE(Cell("1206/Blind")->property("truncated").toBool()) << "the blinds are read whole";
    EXPECT_EQ(CellText("1206/Status"), "게임종료");
    EXPECT_FALSE(CellVisible("1206/Apply"));
    EXPECT_TRUE(CellVisible("1207/Apply"));
    EXPECT_FALSE(CellVisible("1207/Open"));
    EXPECT_TRUE(Sent(1, 702).isEmpty()) << "not applied: no game check";
    d->Screenshot("tournament_lobby");
}

// The last blind level, the largest figures the list can show, is read whole
// in its two-line cell at every size the client offers.
TEST_F(WindowTournamentTest, TheLargestBlindsAreReadWholeAtEverySize) {
    // Both records stand at level 48 and differ in game type, 0 and 1, because these two types
    // show a pair of blinds and need the most room.
    const QByteArray last =
        "1209,12/31/2026 9:00:00 AM,12/31/2026 7:50:00 PM,12/31/2026 8:00:00 PM,100000,10000,6,100000,48,0,10,0,0,60,"
        "2,0,마지막 레벨,0#"
        "1210,12/31/2026 9:00:00 AM,12/31/2026 7:50:00 PM,12/31/2026 8:00:00 PM,100000,10000,6,100000,48,0,10,0,0,60,"
        "2,1,오마하 마지막 레벨,0#";
    site.Answer("TournaReadList.aspx", last);
    Open();
    // The sizes cover wide and upright windows. Each resize is given time to lay out before the
    // text is measured, as `truncated` describes the current layout.
    for (QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(900, 504), QSize(720, 1280), QSize(450, 800)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        d->Resize(size);
        d->RunFor(0.2);
        for (const char* row : {"1209", "1210"}) {
            const QString cell = QString::fromLatin1(row) + "/Blind";
            EXPECT_EQ(CellText(cell), "48Lv 400,000 / 800,000 (80,000)");
            ASSERT_TRUE(Cell(cell));
            EXPECT_FALSE(Cell(cell)->property("truncated").toBool()) << row;
        }
        d->Screenshot(QStringLiteral("tournament_lobby_last_level_%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST_F(WindowTournamentTest, SelectingARowFillsTheSidePanel) {
    site.Answer("TournaTabInfo.aspx", "1,500000,<b>kim</b>#2,300000,lee#");
    Open();
    auto* side = qobject_cast<WindowTournaRight*>(d->Find("WindowTournaRight"));
    ASSERT_TRUE(ClickCell("1208/Select"));
    // The packet's `result` carries the tournament number on the way out, while in the answer it
    // is a status. Flag 0 marks a selection.
    EXPECT_EQ(Sent(1, 702).value(0), R"({"protocol":702,"result":1208,"flag":0,"holdemtype":2})");
    EXPECT_EQ(side->RowCount(), 48) << "blind levels from level 1";
    EXPECT_TRUE(d->Visible("BlindHeader"));
    ASSERT_TRUE(d->Click("RewardTab"));
    // The record's last field is 0_100000,50000,30000, and its closing comma adds no fourth row.
    ASSERT_EQ(side->RowCount(), 3) << "the tournament's own prize list";
    EXPECT_EQ(side->delList[2]->findChild<QObject*>("Reward")->property("text").toString(), "30,000");

    // The click lands but sends nothing, because the check for 1208 is still open; the one packet
    // counted is that earlier one.
    ASSERT_TRUE(ClickCell("1207/Select")) << "";
    EXPECT_EQ(Sent(1, 702).size(), 1) << "a selection waits for its check's answer";
    Receive(R"({"protocol":702,"result":0})");
    ASSERT_TRUE(ClickCell("1207/Select"));
    ASSERT_TRUE(d->Click("BlindTab"));
    // Levels 3 to 48 make 48 - 3 + 1 = 46 rows, and the first of them has the big blind 120.
    EXPECT_EQ(side->RowCount(), 46) << "the blind tab starts at the current level, 3";
    EXPECT_EQ(side->delList[0]->findChild<QObject*>("BB")->property("text").toString(), "120");

    Receive(R"({"protocol":702,"result":0})");
    ASSERT_TRUE(ClickCell("1206/Select"));
    // The ranking of a finished tournament comes from the site, so the rows appear only after a
    // reply; blind levels and prizes above were there at once.
    ASSERT_TRUE(Wait([&] { return side->RowCount() == 2; }));
    EXPECT_EQ(site.requests.last().query.value("seq"), "1206");
    EXPECT_EQ(side->delList[0]->findChild<QObject*>("Reward")->property("text").toString(), "<b>kim</b> 500000")
        << "a nick with markup is shown as text";
    d->Screenshot("tournament_ranking");
}

TEST_F(WindowTournamentTest, ApplyingByClicksPaysOnTheSiteThenAnnouncesOnTheChannel) {
    // The reply is 1 for success and then the new balance: 1,000,000 less the 10,000 buy-in and
    // its 10% fee of 1,000 leaves 989,000.
    site.Answer("TournaRegister.aspx", "1,989000");
    Open();
    ASSERT_TRUE(ClickCell("1207/Apply"));
    EXPECT_EQ(AlertText(), "신청하시면 취소가 불가능합니다.\n그래도 신청하시겠습니까?");
    ASSERT_TRUE(d->Click("ConfirmOk"));
    // The announcement follows the site's reply, so once it is seen the reply has been handled and
    // the checks below can run.
    ASSERT_TRUE(Wait([&] { return !Sent(1, 700).isEmpty(); }));
    const auto& reg = site.requests.last();
    EXPECT_EQ(reg.page, "TournaRegister.aspx");
    EXPECT_EQ(reg.query.value("seq"), "1207");
    EXPECT_EQ(reg.query.value("user_id"), "tester");
    EXPECT_EQ(reg.query.value("user_name"), "테스터+1");
    EXPECT_EQ(AlertText(), "게임 신청을 성공적으로 마쳤습니다.");
    // The whole channel traffic is compared, which fixes the order as well: the announcement, the
    // check for the row now applied for, then a request for fresh information.
    EXPECT_EQ(Sent(1), (QStringList{R"({"protocol":700,"seq":1207,"userName":"테스터+1","holdemtype":0})",
                                    R"({"protocol":702,"result":1207,"flag":0,"holdemtype":0})",
                                    R"({"protocol":727,"seq":0})"}));
    EXPECT_EQ(mainSlot->money, 989000);
    EXPECT_FALSE(CellVisible("1207/Apply"));
    EXPECT_EQ(CellText("1207/Status"), "신청완료");
    EXPECT_FALSE(window->press);
}

TEST_F(WindowTournamentTest, RefusedApplicationsSayWhyAndLeaveApplyingPossible) {
    Open();
    const std::pair<const char*, const char*> cases[] = {
        {"0", "이미 신청했거나 마감된 경기입니다."},
        {"-11", "신청시간이 아닙니다."},
        {"-1", "신청금액이 부족합니다."},
        {"-2", "최대인원을 초과했습니다."},
        {"-3", "이미 종료된 게임입니다"},
        {"-4", "신청불가능한 회원입니다."},
    };
    for (const auto& [reply, text] : cases) {
        SCOPED_TRACE(reply);
        site.Answer("TournaRegister.aspx", reply);
        // Requests of earlier rounds stay counted, so the wait has to look for one more than
        // before. Waiting for `press` to drop as well makes sure that the reply was handled, not
        // just the request sent.
        const int before = site.Count("TournaRegister.aspx");
        ASSERT_TRUE(ClickCell("1207/Apply"));
        ASSERT_TRUE(d->Click("ConfirmOk"));
        ASSERT_TRUE(Wait([&] { return site.Count("TournaRegister.aspx") == before + 1 && !window->press; }));
        d->Step(2);
        EXPECT_EQ(AlertText(), text);
        CloseAlert();
    }
    // A refusal is announced to nobody and leaves the balance as it was.
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(mainSlot->money, 1000000);

    // Applying to 1207 costs 10,000 plus 1,000, so 10,500 is too little. The window refuses by
    // itself here, before the question is asked.
    mainSlot->money = 10500;  // the buy-in but not the fee
    ASSERT_TRUE(ClickCell("1207/Apply"));
    EXPECT_EQ(AlertText(), "보유금이 적어 참가할 수 없습니다.");
    CloseAlert();
    mainSlot->money = 0;
    ASSERT_TRUE(ClickCell("1208/Apply")) << "a free tournament needs no money";
    EXPECT_EQ(AlertText(), "신청하시면 취소가 불가능합니다.\n그래도 신청하시겠습니까?");
}

TEST_F(WindowTournamentTest, EnteringChecksFirstAndARefusalEndsTheRequest) {
    // With row 0 applied for, opening sends the check unasked and the apply button gives way to
    // the open button once the answer allows it.
    site.Answer("TournaApplyInfo.aspx", "1");
    Open();
    EXPECT_FALSE(CellVisible("1207/Apply"));
    EXPECT_EQ(Sent(1, 702), QStringList{R"({"protocol":702,"result":1207,"flag":0,"holdemtype":0})"});
    Receive(R"({"protocol":702,"result":2})", 0);
    EXPECT_FALSE(CellVisible("1207/Open")) << "another channel's packet is ignored";
    Receive(R"({"protocol":702,"result":3})");
    ASSERT_TRUE(CellVisible("1207/Open"));
    sent.clear();

    ASSERT_TRUE(ClickCell("1207/Open"));
    // Flag 1 asks to enter, where the check sent on opening had flag 0.
    EXPECT_EQ(Sent(1), QStringList{R"({"protocol":702,"result":1207,"flag":1,"holdemtype":0})"});
    Receive(R"({"protocol":702,"result":-2})");
    d->Step();
    EXPECT_EQ(AlertText(), "브레이크타임 이거나 게임중입니다.\n나중에 다시 시도해주세요.");
    CloseAlert();
    EXPECT_FALSE(window->press);
    // Result 1 lets a player in only while an entry is waiting. The refusal ended that request, so
    // the same packet has no effect now and enters after the next click.
    Receive(R"({"protocol":702,"result":1})");
    EXPECT_TRUE(Sent(1, 705).isEmpty()) << "a refused entry does not enter later unasked";

    ASSERT_TRUE(ClickCell("1207/Open"));
    Receive(R"({"protocol":702,"result":1})");
    EXPECT_EQ(Sent(1, 705), QStringList{R"({"protocol":705,"roomindex":0,"slot":0,"holdemtype":0})"});
    EXPECT_TRUE(MyInfo::Instance().tournaMent);
    EXPECT_FALSE(AlertText().size());
}

// A selection or an entry whose check gets no answer (the channel down, or
// the window closed before it came) must not lock the window.
TEST_F(WindowTournamentTest, ASelectionOrEntryWithoutAnAnswerLeavesTheWindowUsable) {
    site.Answer("TournaApplyInfo.aspx", "1");
    Open();
    Receive(R"({"protocol":702,"result":3})");
    sent.clear();

    // While the channel is down a send is not recorded, and no answer will come. Neither action
    // may leave a waiting mark behind, or the selection after it would send nothing.
    downChannels.insert(1);
    ASSERT_TRUE(ClickCell("1208/Select"));
    ASSERT_TRUE(ClickCell("1207/Open"));
    EXPECT_TRUE(sent.isEmpty());
    downChannels.clear();
    ASSERT_TRUE(ClickCell("1207/Select"));
    EXPECT_EQ(Sent(1, 702).size(), 1) << "a later selection goes out";
    // The entry is asked for while the selection's check is still unanswered, so the single answer
    // -1 has to settle it as a refusal.
    window->PressOpen();
    Receive(R"({"protocol":702,"result":-1})");
    EXPECT_TRUE(Sent(1, 705).isEmpty()) << "the entry refused";
    CloseAlert();

    // Unanswered when the window closes: opening it again starts afresh.
    ASSERT_TRUE(ClickCell("1208/Select"));
    window->PressOpen();
    window->WindowClose();
    sent.clear();
    // Calls WindowOpen directly, since Open waits for exactly one apply request and this opening
    // makes the second.
    window->WindowOpen(1);
    ASSERT_TRUE(Wait([&] { return Sent(1, 702).size() == 1; })) << "row 0's applied check";
    d->RunFor(0.5);
    // This answers the check that the reopening sent for row 0. If the old entry were still marked
    // as waiting, result 1 would send 705.
    Receive(R"({"protocol":702,"result":1})");
    EXPECT_TRUE(Sent(1, 705).isEmpty()) << "an entry asked before the reopen does not enter now";
    sent.clear();
    ASSERT_TRUE(ClickCell("1208/Select"));
    EXPECT_EQ(Sent(1, 702).size(), 1);
}

// Without row 0 there is no open button to update, yet each answer still
// ends the selection or entry that asked for it.
TEST_F(WindowTournamentTest, AListWithoutRowZeroStillAnswersSelectionsAndEntries) {
    // The first record cannot be read as a tournament, so row 0 stays without one and 1207 comes
    // after it.
    site.Answer("TournaReadList.aspx", "없음#" + kList.split('#').value(0) + "#");
    Open();
    ASSERT_TRUE(CellVisible("1207/Select"));
    sent.clear();
    ASSERT_TRUE(ClickCell("1207/Select"));
    // Even a refusing answer ends the selection, which is why the next click can send the second
    // check.
    Receive(R"({"protocol":702,"result":-2})");
    ASSERT_TRUE(ClickCell("1207/Select"));
    EXPECT_EQ(Sent(1, 702).size(), 2);
    Receive(R"({"protocol":702,"result":3})");
    window->PressOpen();
    Receive(R"({"protocol":702,"result":1})");
    EXPECT_EQ(Sent(1, 705).size(), 1);
}

TEST_F(WindowTournamentTest, InformationIsPolledAndUpdatesRowZero) {
    Open();
    sent.clear();
    // Long enough for one poll and too short for two, so the comparison also catches polling that
    // is too frequent.
    d->RunFor(4.2);
    EXPECT_EQ(Sent(1), QStringList{R"({"protocol":727,"seq":0})"});
    Receive(R"({"protocol":729,"apply_count":9,"reward":150000,"data":""})");
    EXPECT_EQ(CellText("1207/Applicants"), "9");
    EXPECT_EQ(CellText("1207/Prize"), "150,000");
    Receive(R"({"protocol":701,"flag":2,"room_index":0,"slot":0,"holdemtype":0})");
    EXPECT_TRUE(CellVisible("1207/Open"));
    EXPECT_TRUE(Cell("1207/Open")->isEnabled());

    window->WindowClose();
    sent.clear();
    d->RunFor(5);
    EXPECT_TRUE(sent.isEmpty()) << "no poll while closed";
    // A late answer is dropped once the window is closed, so the count stays at the 9 received
    // before.
    Receive(R"({"protocol":729,"apply_count":1,"reward":0,"data":""})");
    EXPECT_EQ(CellText("1207/Applicants"), "9");
}

TEST_F(WindowTournamentTest, APortraitScreenStacksTheListOverTheSidePanel) {
    // The size is set before opening, so the panel slides in with the upright layout already in
    // place.
    d->Resize({540, 960});
    Open();
    ASSERT_TRUE(ClickCell("1207/Select"));
    d->RunFor(0.5);
    // Scene coordinates are needed because the row and the side panel have different parents.
    const QRectF row = d->Find("1207")->mapRectToScene(d->Find("1207")->boundingRect());
    const QRectF side = d->Find("WindowTournaRight")->mapRectToScene(d->Find("WindowTournaRight")->boundingRect());
    EXPECT_LE(row.right(), 540);
    EXPECT_GE(side.top(), d->Find("TournaList")->mapRectToScene(d->Find("TournaList")->boundingRect()).bottom());
    d->Screenshot("tournament_lobby_portrait");
}

}  // namespace
}  // namespace cardroom
