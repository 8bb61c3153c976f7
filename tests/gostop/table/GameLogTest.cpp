// The game log: the text of its frames, the recorder on a real table, and
// the viewer stepping through a log, a malformed one too.
#include "TableFixture.h"

#include "engine/ItemPath.h"
#include "engine/Random.h"
#include "gostop/log/KMatgoDebug.h"
#include "gostop/log/KMatgoDebugList.h"
#include "gostop/log/KMatgoTransformCards.h"
#include "gostop/table/KMatgoHost.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"

#include <QSet>

namespace cardroom::test {
namespace {

using Frame = KMatgoDebug::FrameData;
using GameLogTest = TableTest;

std::vector<int> ListNumbers(const QString& list) {
    std::vector<int> out;
    for (const QString& piece : list.split(u',', Qt::SkipEmptyParts)) out.push_back(piece.toInt());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(GameLogText, FramesWriteAndReadBack) {
    Frame deal;
    deal.action = int(FrameAction::카드나눠주기);
    deal.floor = "0,1,&1,&";
    deal.framePlayer[0] = {"3,4,", "0,", "", "", "6,7,"};
    deal.framePlayer[1] = {"-1,-1,", "", "", "", ""};
    const QString one = KMatgoDebug::SaveFrames({deal});
    EXPECT_EQ(one, "1@0,1,&1,&@@3,4,#0,###6,7,@-1,-1,####");
    EXPECT_FALSE(one.contains(u'^')) << "a log of one frame";

    Frame eat = deal;
    eat.action = int(FrameAction::상대피뺏기);
    eat.pae = "41";
    const QString two = KMatgoDebug::SaveFrames({deal, eat});
    EXPECT_EQ(two.count(u'^'), 1);
    const QList<Frame> back = KMatgoDebug::ParseFrames(two);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].action, 7);
    EXPECT_EQ(back[1].pae, "41");
    EXPECT_EQ(back[1].framePlayer[0].pEat, "6,7,");
    EXPECT_EQ(back[1].framePlayer[0].tEat, "") << "an empty pile is an empty field";
    EXPECT_EQ(KMatgoDebug::SaveFrames(back), two);
}

TEST(GameLogText, AMalformedLogKeepsWhatItHolds) {
    struct Case {
        const char* text;
        int frames;
        int action;          // of the first frame
        const char* mypae0;  // of the first frame
        const char* pEat1;   // of the first frame
    };
    const Case cases[] = {
        {"", 0, 0, "", ""},
        {"6", 1, 6, "", ""},
        {"x@0,1,&@@5,#", 1, 0, "5,", ""},
        {"3@@12@1,#2,#3,#4,#5,@6,#7,#8,#9,#10,#11,#extra", 1, 3, "1,", "10,"},
        {"^^", 3, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QList<Frame> frames = KMatgoDebug::ParseFrames(QString::fromUtf8(c.text));
        ASSERT_EQ(frames.size(), c.frames);
        if (frames.isEmpty()) continue;
        EXPECT_EQ(frames[0].action, c.action);
        EXPECT_EQ(frames[0].framePlayer[0].mypae, c.mypae0);
        EXPECT_EQ(frames[0].framePlayer[1].pEat, c.pEat1);
    }
}

// A direct game recorded as it plays: the deal is the first frame, and the
// last snapshot holds what the table shows at the end.
TEST_F(GameLogTest, TheRecorderSnapshotsTheTableAfterEachAnimation) {
    Random::Instance().Seed(3);
    LoadTable(true);
    auto* host = qobject_cast<KMatgoHost*>(d->Find("GostopTable/Engine"));
    ASSERT_TRUE(host && Debug());
    ASSERT_TRUE(d->Click("ButtonStart"));
    // A few turns by clicks on whichever seat is to play.
    int played = 0;
    for (int frame = 0; frame < 60 * 120 && played < 6; ++frame) {
        d->Step();
        for (int p = 0; p < 2; ++p) {
            KPlayerCtrl* seat = Seat(p);
            if (!seat->IsSelecting() || LooseCards() > 0) continue;
            for (KCardCtrl* s : seat->HandSlots()) {
                QQuickItem* b = s->Child(u"Button");
                if (!s->isVisible() || !b || !b->isEnabled()) continue;
                ASSERT_TRUE(
                    d->Click(QStringLiteral("GostopTable/Layout/Seat%1/MyRoot/%2").arg(p).arg(s->objectName())));
                ++played;
                break;
            }
        }
    }
    ASSERT_EQ(played, 6);
    d->RunUntil([&] { return LooseCards() == 0 && (Seat(0)->IsSelecting() || Seat(1)->IsSelecting()); }, 10);

    const QList<Frame>& frames = Debug()->frameDatas;
    ASSERT_GT(frames.size(), 6);
    EXPECT_EQ(frames[0].action, int(FrameAction::카드나눠주기));
    EXPECT_TRUE(frames[0].pae.isEmpty());
    EXPECT_TRUE(Debug()->SaveFrames().startsWith("1@0,")) << "the deal frame starts with its action and the floor";
    // Six turns: a card from the hand lands on the floor in nearly each, a deck card in each.
    EXPECT_GE(Frames(FrameAction::선택패바닥치기), 4);
    EXPECT_GE(Frames(FrameAction::덱바닥치기), 6);
    for (const Frame& f : frames) {
        if (f.action == int(FrameAction::선택패바닥치기) || f.action == int(FrameAction::덱바닥치기)) {
            EXPECT_FALSE(f.pae.isEmpty());
        }
    }

    // The last snapshot is the table at rest: floor slots, hands and piles.
    const Frame& last = frames.back();
    const QStringList places = last.floor.split(u'&', Qt::SkipEmptyParts);
    ASSERT_EQ(places.size(), KTablePostions::kFloorSlots);
    for (int f = 0; f < KTablePostions::kFloorSlots; ++f) {
        EXPECT_TRUE(places[f].startsWith(QString::number(f) + u','));
        EXPECT_EQ(ListNumbers(places[f].mid(places[f].indexOf(u',') + 1)), Numbers(Layout()->GetFloorCards(f)))
            << "slot " << f;
    }
    for (int s = 0; s < 2; ++s) {
        const KMatgoDebug::FramePlayer& p = last.framePlayer[std::size_t(s)];
        EXPECT_EQ(ListNumbers(p.mypae), Numbers(Seat(s)->GetEatList(-1))) << s;
        EXPECT_EQ(ListNumbers(p.kEat), Numbers(Seat(s)->GetEatList(광))) << s;
        EXPECT_EQ(ListNumbers(p.tEat), Numbers(Seat(s)->GetEatList(열끗))) << s;
        EXPECT_EQ(ListNumbers(p.fEat), Numbers(Seat(s)->GetEatList(띠))) << s;
        EXPECT_EQ(ListNumbers(p.pEat), Numbers(Seat(s)->GetEatList(피))) << s;
    }
    // The direct game has no game id to store a log under: no upload offered.
    EXPECT_FALSE(d->Visible("ButtonUpload"));
}

// The viewer steps round a log and draws what a malformed frame holds.
TEST_F(GameLogTest, TheViewerStepsRoundAndDrawsWhatItCanRead) {
    LoadTable(true);
    KMatgoDebug* log = Debug();
    ASSERT_TRUE(log);
    // Frame 1: a floor piece that is no number, a slot out of range, a card
    // that is no number, and a piece without a comma that ends the floor.
    log->ShowLog(
        "1@0,1,2,&x,5,&40,7,&5,x,9,&junk&3,4,&@@3,4,#0,###6,7,@10,11,#####^"
        "6@0,1,2,3,&@@@");
    d->Step(2);
    QQuickItem* board = qobject_cast<QQuickItem*>(FindByName(d->Find("GostopTable/GameLog/Panel"), u"Window"));
    ASSERT_TRUE(board && board->isVisible());
    const auto shown = [&](const QString& path) {
        int n = 0;
        QObject* at = board;
        for (const QString& step : path.split(u'/')) at = at ? FindByName(at, step) : nullptr;
        if (QQuickItem* item = qobject_cast<QQuickItem*>(at))
            for (QQuickItem* k : item->childItems()) n += k->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(d->Text("TextStatus"), "카드나눠주기");
    EXPECT_EQ(shown("Floor/0"), 2);
    EXPECT_EQ(shown("Floor/5"), 1) << "the card that is no number is skipped";
    EXPECT_EQ(shown("Floor/3"), 0) << "nothing after the piece without a comma";
    EXPECT_EQ(shown("1/My"), 2);
    EXPECT_EQ(shown("1/K"), 1);
    EXPECT_EQ(shown("1/P"), 2);
    EXPECT_EQ(shown("2/My"), 2);
    // The other seat's hand shows backs; the own hand and every pile show faces.
    QObject* seat2 = FindByName(board, u"2");
    QQuickItem* other = seat2 ? qobject_cast<QQuickItem*>(FindByName(seat2, u"My")) : nullptr;
    ASSERT_TRUE(other && !other->childItems().isEmpty());
    const QUrl back = ResourcePackManager::Instance().GetByName("GoStop")->GetByHandleSprite(0)->url;
    EXPECT_EQ(other->childItems().first()->property("face").toUrl(), back);
    d->Screenshot("gostop_log_viewer_malformed");

    log->PressFrame(-1);
    EXPECT_EQ(log->offset, 1) << "back from the first shows the last";
    EXPECT_EQ(d->Text("TextStatus"), "패먹기");
    EXPECT_EQ(shown("Floor/0"), 3);
    EXPECT_EQ(shown("1/My"), 0);
    ASSERT_TRUE(d->Click("ButtonNext"));
    EXPECT_EQ(log->offset, 0) << "on from the last shows the first";
    EXPECT_EQ(d->Text("TextFrame"), "1 / 2");
}

// The list reply closes each game's record with "#" and gives its id and
// time at "^": a record without both, or an id that is blank, shows no row,
// nor does the piece after the last "#".
TEST_F(GameLogTest, TheListShowsEachClosedRecordWithAnIdAndATime) {
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->LoadSource("import QtQuick\nimport Cardroom.Gostop\nItem { KMatgoDebugListPanel {} }\n"));
    d->Step(2);
    auto* list = Component::FindFirst<KMatgoDebugList>();
    ASSERT_TRUE(list && list->objList.size() >= 3 && !list->childItems().isEmpty());
    list->childItems().first()->setVisible(true);  // the window, open without asking the server
    list->ShowList(" A1 ^ 2027-01-04 10:00 #B2#  ^2027-01-04 11:00#C3^2027-01-04 12:00^x#D4^2027-01-04 13:00");
    const auto row = [&](int i) { return list->objList[i].data(); };
    const auto date = [&](int i) { return FindByName(row(i), u"DateText")->property("text").toString(); };
    EXPECT_TRUE(row(0)->isVisible());
    EXPECT_EQ(row(0)->objectName(), "A1");
    EXPECT_EQ(date(0), "2027-01-04 10:00");
    EXPECT_TRUE(row(1)->isVisible());
    EXPECT_EQ(row(1)->objectName(), "C3") << "a field past the time is passed over";
    EXPECT_EQ(date(1), "2027-01-04 12:00");
    EXPECT_FALSE(row(2)->isVisible()) << "the unclosed D4 shows no row";
}

// Each deal opens the log of a new game: what the games before it recorded
// is neither stored under the new game's id nor kept in memory.
TEST_F(GameLogTest, EachDealStartsTheLogAfresh) {
    LoadTable(true);
    KMatgoDebug* log = Debug();
    ASSERT_TRUE(log);
    log->GiveCards();
    log->DecFloorHit(5);
    log->EatMyPae();
    log->PressFrame(2);
    log->SetGameID(QStringLiteral("MG2"));
    log->GiveCards();
    ASSERT_EQ(log->FrameCount(), 1);
    EXPECT_EQ(log->frameDatas[0].action, int(FrameAction::카드나눠주기));
    EXPECT_EQ(log->Offset(), 0);
    EXPECT_EQ(log->GameID(), "MG2");
    EXPECT_TRUE(log->SaveFrames().startsWith("1@")) << "one frame, the deal";
    EXPECT_FALSE(log->SaveFrames().contains(u'^'));
}

// The viewer's table was opened by the list for a stored game; leaving it
// clears both, so the next table plays the server again.
TEST_F(GameLogTest, LeavingTheViewersTableEndsTheDirectGame) {
    MyInfo::Instance().debugMode = "MG7";
    LoadTable(true);
    ASSERT_TRUE(Debug());
    Table()->RoomOut();
    EXPECT_TRUE(MyInfo::Instance().debugMode.isEmpty());
    EXPECT_FALSE(ProjectInfo::Instance().directGame);

    // The direct game of the profile is no viewer's: it stays.
    LoadTable(true);
    Table()->RoomOut();
    EXPECT_TRUE(ProjectInfo::Instance().directGame);
}

}  // namespace
}  // namespace cardroom::test
