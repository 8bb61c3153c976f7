// The table at each size the client offers: at the deal, late in the game,
// at its end and at the score sheet nothing the player must read lies under
// something else or outside the window. One game is played against the local
// engine; another is a server's scripted game that crowds the floor and both
// seats' piles, with go and shake marks, a mission and both sheets. Each
// stage leaves a screenshot.
#include "TableFixture.h"

#include "engine/Random.h"
#include "gostop/dialogs/KMessageBox.h"
#include "gostop/effects/KMatgoScore.h"
#include "gostop/effects/ZoomEatPanel.h"
#include "gostop/engine/KMatgoServer.h"
#include "gostop/table/KMatgoHost.h"
#include "protocol/KMatgoWriteProtocols.h"

#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <deque>

namespace cardroom::test {
namespace {

QString SizeName(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

class TableShotsTest : public TableTest, public ::testing::WithParamInterface<QSize> {
protected:
    // The least drawn height of a seat's mark that reads on a phone.
    static constexpr double kMinMarkPixels = 20;
    static QRectF SceneRect(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // Whether two shown items share more than a sliver of the screen.
    static bool Overlap(const QQuickItem* a, const QQuickItem* b) {
        const QRectF r = SceneRect(a).intersected(SceneRect(b));
        return r.width() > 2 && r.height() > 2;
    }
    static QList<QQuickItem*> Shown(const QList<KCardCtrl*>& cards) {
        QList<QQuickItem*> out;
        for (KCardCtrl* c : cards)
            if (c->isVisible()) out.append(c);
        return out;
    }
    static QList<QQuickItem*> ShownChildren(const QQuickItem* root) {
        QList<QQuickItem*> out;
        for (QQuickItem* c : root->childItems())
            if (qobject_cast<KCardCtrl*>(c) && c->isVisible()) out.append(c);
        return out;
    }
    // The cards of a seat's piles by group: 광, 열끗, 띠 and each 피 row apart,
    // for the cards of one group lie on each other by design.
    QList<QList<QQuickItem*>> PileGroups(int seat) const {
        QList<QList<QQuickItem*>> out;
        for (int pae = 광; pae < 피; ++pae) out.append(ShownChildren(Seat(seat)->EatRoot(pae)));
        for (int row = 1; row <= 3; ++row)
            out.append(
                ShownChildren(d->Find(QStringLiteral("GostopTable/Layout/Seat%1/PiRoot/%2_%1").arg(seat).arg(row))));
        return out;
    }
    QList<QQuickItem*> Piles(int seat) const {
        QList<QQuickItem*> out;
        for (const auto& g : PileGroups(seat)) out += g;
        return out;
    }
    QList<QQuickItem*> Hand(int seat) const { return Shown(Seat(seat)->HandSlots()); }
    QList<QQuickItem*> FloorCards() const {
        QList<QQuickItem*> out;
        for (int f = 0; f < KTablePostions::kFloorSlots; ++f)
            for (KCardCtrl* c : Layout()->GetFloorCards(f)) out.append(c);
        return out;
    }
    // The count labels shown on the piles' last cards.
    QList<QQuickItem*> Labels() const {
        QList<QQuickItem*> out;
        for (int seat = 0; seat < 2; ++seat)
            for (QQuickItem* c : Piles(seat))
                if (QQuickItem* label = static_cast<KCardCtrl*>(c)->Child(u"Panel"); label && label->isVisible())
                    out.append(label);
        return out;
    }
    QQuickItem* Shown(const char* path) const {
        QQuickItem* item = d->Find(QString::fromLatin1(path));
        return item && item->isVisible() ? item : nullptr;
    }
    static QString Name(const QQuickItem* item) {
        if (const auto* card = qobject_cast<const KCardCtrl*>(item))
            return QStringLiteral("card %1").arg(card->cardNum);
        if (item->objectName() == u"Panel" && qobject_cast<const KCardCtrl*>(item->parentItem()))
            return QStringLiteral("count on ") + Name(item->parentItem());
        return item->objectName();
    }
    void ExpectApart(const QList<QQuickItem*>& a, const QList<QQuickItem*>& b, const char* what) {
        for (const QQuickItem* x : a)
            for (const QQuickItem* y : b) {
                if (x == y) continue;
                EXPECT_FALSE(Overlap(x, y))
                    << what << ": " << Name(x).toStdString() << " and " << Name(y).toStdString();
            }
    }
    void ExpectInWindow(const QList<QQuickItem*>& items, const char* what) {
        const QRectF window = QRectF(QPointF(), d->Window()->size()).adjusted(-1, -1, 1, 1);
        for (const QQuickItem* item : items)
            EXPECT_TRUE(window.contains(SceneRect(item))) << what << ": " << Name(item).toStdString() << " at "
                                                          << SceneRect(item).x() << "," << SceneRect(item).y();
    }

    // What the player must read at any stage of the game.
    void ExpectNothingCovered(const char* stage) {
        SCOPED_TRACE(stage);
        const QList<QQuickItem*> floor = FloorCards();
        const QList<QQuickItem*> labels = Labels();
        QList<QQuickItem*> piles, hands, infos, seatTexts;
        QList<QList<QQuickItem*>> groups;
        for (int seat = 0; seat < 2; ++seat) {
            piles += Piles(seat);
            hands += Hand(seat);
            groups += PileGroups(seat);
            infos.append(d->Find(QStringLiteral("GostopTable/Layout/Seat%1/Info").arg(seat)));
            for (QQuickItem* t : {Seat(seat)->avatar.data(), Seat(seat)->nickName.data(), Seat(seat)->money.data(),
                                  Seat(seat)->firstMark->parentItem()})
                seatTexts.append(t);
        }
        // The marks that stand on a seat are drawn large enough to read, in
        // the seat's box, clear of its avatar, name and money.
        for (int seat = 0; seat < 2; ++seat) {
            QQuickItem* info = infos[seat];
            if (!info->isVisible()) continue;
            QList<QQuickItem*> marks;
            for (QQuickItem* mark : Seat(seat)->firstMark->parentItem()->childItems())
                if (mark->isVisible() && mark->width() > 0) marks.append(mark);
            for (QQuickItem* mark : marks) {
                EXPECT_GE(SceneRect(mark).height(), kMinMarkPixels - 0.5)
                    << "seat " << seat << " mark " << Name(mark).toStdString() << " drawn too small";
                EXPECT_TRUE(SceneRect(info).adjusted(-1, -1, 1, 1).contains(SceneRect(mark)))
                    << "seat " << seat << " mark " << Name(mark).toStdString() << " outside its box";
            }
            ExpectApart(marks, {Seat(seat)->avatar.data(), Seat(seat)->nickName.data(), Seat(seat)->money.data()},
                        "a mark on the seat's texts");
            const QQuickItem* score = Seat(seat)->scoreText;
            if (!score->property("text").toString().isEmpty()) {
                const double drawn =
                    score->property("font").value<QFont>().pixelSize() * SceneRect(score).height() / score->height();
                EXPECT_GE(drawn, kMinMarkPixels * 0.75) << "seat " << seat << " score drawn too small";
            }
        }
        for (QQuickItem* text : seatTexts)
            EXPECT_FALSE(text->property("truncated").toBool())
                << Name(text).toStdString() << " cut: " << text->property("text").toString().toStdString();
        ExpectApart(hands, piles, "hand and piles");
        ExpectApart(floor, piles + hands, "floor and the seats' cards");
        ExpectApart(infos, piles + hands + floor, "seat box and cards");
        for (qsizetype i = 0; i < groups.size(); ++i)
            for (qsizetype j = i + 1; j < groups.size(); ++j) ExpectApart(groups[i], groups[j], "two piles");
        // Each count sits on its pile's last card, under no card after it and
        // clear of every other pile, hand and count.
        for (QQuickItem* label : labels) {
            QQuickItem* card = label->parentItem();
            QList<QQuickItem*> others = hands + floor;
            for (const auto& g : groups)
                if (!g.contains(card)) others += g;
            const QList<QQuickItem*> row = card->parentItem()->childItems();
            for (qsizetype k = row.indexOf(card) + 1; k < row.size(); ++k)
                if (row[k]->isVisible()) others.append(row[k]);
            ExpectApart({label}, others + labels, "a pile's count");
        }
        QList<QQuickItem*> menu;
        for (const char* name : {"RoomInfo", "ButtonAddMoney", "ButtonSound", "ButtonExit"})
            if (QQuickItem* item = Shown(name)) menu.append(item);
        EXPECT_EQ(menu.size(), 4) << "the menu strip";
        ExpectApart(menu, hands + piles + labels + infos, "the menu strip");
        if (QQuickItem* mission = Shown("GostopTable/Mission/Panel")) {
            ExpectApart({mission}, hands + piles + labels + infos + menu, "the mission box");
            ExpectApart({d->Find("GostopTable/Mission/Panel/Content")}, {d->Find("GostopTable/Mission/Panel/TextMul")},
                        "the mission's picture and its multiplier");
            ExpectInWindow({mission}, "the mission box");
        }
        QQuickItem* zoom = d->Find("ZoomOpen");
        QQuickItem* upload = d->Find("ButtonUpload");
        ASSERT_TRUE(zoom && upload);
        QList<QQuickItem*> buttons;
        for (QQuickItem* b : {zoom, upload, Seat(0)->gukjinMoveButton.data(), Seat(1)->gukjinMoveButton.data()})
            if (b && b->isVisible()) buttons.append(b);
        ExpectInWindow(buttons, "buttons");
        ExpectApart(buttons, buttons, "buttons");
        // Upright the captured-cards button stands inside the own seat box, clear of its texts.
        ExpectApart(buttons, hands + piles + labels + floor + seatTexts, "a button over cards or a seat");
        ExpectInWindow(hands + piles + floor + labels + infos, "inside the window");
    }

    // A question open over the table: its panel and its clock lie whole in
    // the window, on the floor between the seats, clear of every pile and
    // count, hand and seat box, which the player weighs the answer by.
    void ExpectQuestionClear(const char* panelPath, const char* stage) {
        SCOPED_TRACE(stage);
        QQuickItem* panel = Shown(panelPath);
        QQuickItem* ring = KMessageBox::Instance()->timer;
        ASSERT_TRUE(panel) << "the question is shown";
        ASSERT_TRUE(ring) << "its clock runs";
        QList<QQuickItem*> seats = Labels();
        for (int seat = 0; seat < 2; ++seat) {
            seats += Piles(seat) + Hand(seat);
            seats.append(d->Find(QStringLiteral("GostopTable/Layout/Seat%1/Info").arg(seat)));
        }
        if (QQuickItem* mission = Shown("GostopTable/Mission/Panel")) seats.append(mission);
        // Drawn over the dim, it would open the captured cards over the question.
        EXPECT_FALSE(d->Visible("ZoomOpen")) << "the captured-cards button gives way to the question";
        ExpectApart({panel, ring}, seats, "the question over the table");
        ExpectInWindow({panel, ring}, "the question");
        EXPECT_TRUE(SceneRect(panel).contains(SceneRect(ring))) << "the clock on its question";
        // Its title, text, cards and buttons lie whole on it, apart, clear of the clock.
        QList<QQuickItem*> parts;
        for (QQuickItem* part : panel->childItems())
            if (part->isVisible() && part->width() > 0) parts.append(part);
        for (QQuickItem* part : parts) {
            EXPECT_TRUE(SceneRect(panel).adjusted(-1, -1, 1, 1).contains(SceneRect(part)))
                << Name(part).toStdString() << " of " << stage << " runs off its panel";
            EXPECT_FALSE(Overlap(part, ring)) << Name(part).toStdString() << " under the clock";
        }
        ExpectApart(parts, parts, "two parts of the question");
    }

    // The sheet of a finished hand: whole in the window, its lines whole on
    // it, the mission's result and the buttons drawn over the table off it.
    void ExpectSheetReadable(const char* stage) {
        SCOPED_TRACE(stage);
        QQuickItem* card = d->Find("GostopTable/ScoreSheet/Panel/Card");
        ASSERT_TRUE(card && card->isVisible());
        ExpectInWindow({card}, "the score sheet");
        const QRectF onCard = SceneRect(card);
        for (const char* name : {"WinMark", "TextScore", "TextBak", "TextTotScore", "TextResultMoney", "ScoreClose"}) {
            QQuickItem* item = d->Find(QString::fromLatin1(name));
            ASSERT_TRUE(item) << name;
            if (!item->isVisible()) continue;
            EXPECT_TRUE(onCard.contains(SceneRect(item))) << name << " on the sheet";
            const double used = item->property("contentWidth").toDouble();
            EXPECT_LE(used, item->width() + 1) << name << " runs past its line";
        }
        if (QQuickItem* mission = Shown("GostopTable/Mission/Panel")) {
            ExpectApart({mission}, {card}, "the mission's result and the sheet");
            ExpectInWindow({mission}, "the mission's result");
        }
        for (const char* name : {"ZoomOpen", "ButtonUpload"})
            if (QQuickItem* button = Shown(name)) ExpectApart({button}, {card}, "a button over the sheet");
    }
};

TEST_P(TableShotsTest, DealLateGameAndScoreSheetLeaveNothingCovered) {
    const QString tag = SizeName(GetParam());
    Random::Instance().Seed(7);
    LoadTable(true, GetParam());
    auto* host = qobject_cast<KMatgoHost*>(d->Find("GostopTable/Engine"));
    ASSERT_TRUE(host);
    ASSERT_TRUE(d->RunUntil([&] { return d->Visible("ButtonStart"); }, 5));
    ASSERT_TRUE(d->Click("ButtonStart"));
    bool dealShot = false, lateShot = false;
    KMatgoScore* sheet = KMatgoScore::Instance();
    ASSERT_TRUE(sheet && sheet->sheet);
    for (int frame = 0; frame < 60 * 900 && !sheet->sheet->isVisible(); ++frame) {
        d->Step();
        if (LooseCards() > 0) continue;
        for (int p = 0; p < 2; ++p) {
            const QString path = PlayableSlot(Seat(p));
            if (path.isEmpty()) continue;
            if (!dealShot) {
                dealShot = true;
                // The upload button shows once a server named the game.
                Debug()->SetGameID(QStringLiteral("g-shots"));
                d->Step();
                EXPECT_TRUE(d->Visible("ButtonUpload")) << "a named game can be stored";
                d->Screenshot(QStringLiteral("gostop_shot_deal_") + tag);
                ExpectNothingCovered("deal");
            } else if (!lateShot && host->engine.dec.size() <= 12) {
                lateShot = true;
                d->Screenshot(QStringLiteral("gostop_shot_late_") + tag);
                ExpectNothingCovered("late");
                // The zoom view over the piles captured so far.
                ZoomEatPanel::Instance()->WindowOpen();
                d->Step(2);
                d->Screenshot(QStringLiteral("gostop_shot_zoom_") + tag);
                ZoomEatPanel::Instance()->WindowClose();
            }
            ASSERT_TRUE(d->Click(path));
        }
    }
    ASSERT_TRUE(sheet->sheet->isVisible()) << "the game ends";
    d->RunFor(1);
    d->Screenshot(QStringLiteral("gostop_shot_sheet_") + tag);
    ExpectSheetReadable("sheet");
    EXPECT_TRUE(dealShot && lateShot);
}

// A server's game, scripted: the deal, then per turn the card played, the
// deck's flip and the captures of the slots they touched, as a server sends
// them. The deck order and the cards played were chosen for a crowded late
// table: eight floor slots taken, both seats' pi past a row, and at the end a
// named set in each seat's piles. My server seat is 1 and moves first.
class ScriptedGameTest : public TableShotsTest {
protected:
    static constexpr std::array kDeck{14, 22, 10, 44, 39, 47, 31, 26, 34, 19, 38, 1,  24, 0, 25, 46, 6,
                                      16, 32, 20, 3,  27, 29, 37, 33, 18, 42, 21, 35, 49, 9, 4,  30, 48,
                                      8,  43, 11, 13, 36, 5,  23, 12, 45, 15, 28, 41, 17, 7, 40, 2};
    // The cards each seat plays, in turn order: mine, then the other's.
    static constexpr std::array<std::array<int, 10>, 2> kPlays{
        {{10, 19, 14, 31, 22, 34, 26, 39, 44, 47}, {6, 16, 0, 1, 20, 24, 38, 25, 46, 32}}};
    static constexpr int kMine = 1;

    static int ServerSeat(int turnSeat) { return turnSeat == 0 ? kMine : 1 - kMine; }
    // The slot a card goes to: the one of its month, else the first empty one.
    int Place(int c) const {
        for (int s = 0; s < KTablePostions::kFloorSlots; ++s)
            if (!Matgo::IsBonusCard(c) && std::any_of(floor[s].begin(), floor[s].end(),
                                                      [&](int x) { return Matgo::MonthOf(x) == Matgo::MonthOf(c); }))
                return s;
        for (int s = 0; s < KTablePostions::kFloorSlots; ++s)
            if (floor[s].empty()) return s;
        return -1;
    }
    // Steps until the table shows the floor and the piles the server holds.
    void Settle() {
        const bool done = d->RunUntil(
            [&] {
                if (LooseCards() > 0) return false;
                for (int s = 0; s < KTablePostions::kFloorSlots; ++s)
                    if (Layout()->GetFloorCardsCount(s) != int(floor[s].size())) return false;
                for (int p = 0; p < 2; ++p)
                    for (int pae = 광; pae <= 피; ++pae)
                        if (Seat(p)->GetEatList(pae).size() != qsizetype(piles[p][pae].size())) return false;
                return true;
            },
            10);
        ASSERT_TRUE(done) << "the table shows the server's floor and piles";
    }
    void Hit(int seat, int from, int card, int slot) {
        floor[slot].push_back(card);
        Receive(w.WRITE_PT_MATGO_HIT_FLOOR(ServerSeat(seat), from, card, slot));
        Settle();
    }
    void Turn(int seat, int card) {
        Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(ServerSeat(seat)));
        if (seat == 0) {
            ASSERT_TRUE(d->RunUntil([&] { return Seat(0)->IsSelecting(); }, 20)) << "my turn";
            if (onMyPrompt) onMyPrompt();
            QString path;
            for (KCardCtrl* s : Seat(0)->HandSlots())
                if (s->isVisible() && s->cardNum == card)
                    path = QStringLiteral("GostopTable/Layout/Seat0/MyRoot/") + s->objectName();
            ASSERT_FALSE(path.isEmpty()) << "card " << card << " in my hand";
            ASSERT_TRUE(d->Click(path));
        }
        const int played = Place(card);
        Hit(seat, Matgo::kHitFromHand, card, played);
        int flip = deck.front();
        deck.pop_front();
        // A bonus card turned over joins the played card; the deck turns again.
        while (Matgo::IsBonusCard(flip)) {
            Hit(seat, Matgo::kHitFromDeck, flip, played);
            flip = deck.front();
            deck.pop_front();
        }
        const int flipped = Place(flip);
        Hit(seat, Matgo::kHitFromDeck, flip, flipped);
        const std::vector<int> touched = played == flipped
                                             ? std::vector<int>{played}
                                             : std::vector<int>{std::min(played, flipped), std::max(played, flipped)};
        for (int s : touched) {
            std::vector<int> take;
            const auto real =
                std::count_if(floor[s].begin(), floor[s].end(), [](int x) { return !Matgo::IsBonusCard(x); });
            if (real == 2 || real == 4) {
                take = floor[s];
            } else if (real == 3 && played != flipped) {
                // Three of a month: the card that came takes the first of the
                // two, with any bonus card on the slot.
                const int came = s == played ? card : flip;
                for (int x : floor[s])
                    if (x != came && !Matgo::IsBonusCard(x)) {
                        take = {x, came};
                        break;
                    }
                for (int x : floor[s])
                    if (Matgo::IsBonusCard(x)) take.push_back(x);
            }  // three where the flip joined the played card: it stays (뻑)
            for (int x : take) {
                std::erase(floor[s], x);
                const int pae = int(Matgo::MatgoCard(x).WhereType());
                piles[seat][pae].push_back(x);
                Receive(w.WRITE_PT_MATGO_EAT_PAE(Matgo::kEatFromFloor, ServerSeat(seat), s, x, pae, 0));
            }
            Settle();
        }
    }
    // Steps until every pile shows its count on its last card.
    void CountsShown() {
        ASSERT_TRUE(d->RunUntil(
            [&] {
                for (int p = 0; p < 2; ++p)
                    for (int pae = 광; pae <= 피; ++pae) {
                        const QList<KCardCtrl*> pile = Seat(p)->GetEatList(pae);
                        if (pile.isEmpty()) continue;
                        QQuickItem* label = pile.last()->Child(u"Panel");
                        if (!label || !label->isVisible()) return false;
                    }
                return true;
            },
            3));
    }

    const KMatgoWriteProtocols w{};
    std::function<void()> onMyPrompt;
    std::array<std::vector<int>, 12> floor;
    std::deque<int> deck;
    std::array<std::array<std::vector<int>, 4>, 2> piles;  // by turn seat: mine, the other's
};

TEST_P(ScriptedGameTest, ACrowdedLateTableAndBothSheetsLeaveNothingCovered) {
    const QString tag = SizeName(GetParam());
    LoadTable(false, GetParam());
    ASSERT_TRUE(d->RunUntil([&] { return !sent.isEmpty(); }, 3)) << "joined";
    QString mine, floorText;
    for (int k = 0; k < 10; ++k) mine += QString::number(kDeck[std::size_t(k)]) + u',';
    for (int s = 0; s < 8; ++s) {
        floor[std::size_t(s)] = {kDeck[std::size_t(20 + s)]};
        floorText += QString::number(kDeck[std::size_t(20 + s)]) + u',';
    }
    deck.assign(kDeck.begin() + 28, kDeck.end());
    Receive(w.WRITE_PT_MATGO_GIVECARDS(kMine, mine.toStdString(), floorText.toStdString(), "5,2"));
    ASSERT_TRUE(
        d->RunUntil([&] { return sent.contains(QString::fromStdString(w.WRITE_PT_MATGO_GIVE_CARD_DONE(kMine))); }, 15));
    Settle();
    d->Screenshot(QStringLiteral("gostop_script_deal_") + tag);
    ExpectNothingCovered("deal");

    for (int t = 0; t < 20; ++t) {
        Turn(t % 2, kPlays[std::size_t(t % 2)][std::size_t(t / 2)]);
        if (HasFatalFailure()) return;
        if (t == 9) Receive(w.WRITE_PT_MATGO_SCORE_INFO(ServerSeat(0), 3, 0, 0, 0, 0, 0, 1, 1));
        if (t == 9) {
            // My gukjin question, left to its clock: my next turn offers the move.
            Receive(w.WRITE_PT_MATGO_SELECT_MSG(kMine, int(KMessageBox::DlgBox::SelectGukjin), ""));
            ASSERT_TRUE(d->RunUntil([&] { return KMessageBox::Instance()->timer->IsRunning(); }, 5))
                << "the clock starts";
            d->Screenshot(QStringLiteral("gostop_script_gukjin_question_") + tag);
            ExpectQuestionClear("GostopTable/MessageBox/SelectGukjin/Panel", "the gukjin question");
            // The other questions stand in the same place.
            struct Question {
                KMessageBox::DlgBox type;
                const char* data;
                const char* panel;
            };
            for (const Question& q : {Question{KMessageBox::DlgBox::Chongtong, "2", "ChongTong"},
                                      Question{KMessageBox::DlgBox::SelectPae, "4,5,6", "SelectPae"},
                                      Question{KMessageBox::DlgBox::SelectGoStop, "7", "SelectGoStop"},
                                      Question{KMessageBox::DlgBox::SelectShake, "8,9,10", "SelectShake"},
                                      Question{KMessageBox::DlgBox::Rematch, "", "SelectRematch"}}) {
                KMessageBox::Instance()->WindowOpenSelect(int(q.type), QString::fromLatin1(q.data));
                d->Step(2);
                d->Screenshot(QStringLiteral("gostop_script_question_%1_").arg(QLatin1String(q.panel)) + tag);
                ExpectQuestionClear(("GostopTable/MessageBox/" + std::string(q.panel) + "/Panel").c_str(), q.panel);
            }
            Receive(w.WRITE_PT_MATGO_SELECT_MSG(kMine, int(KMessageBox::DlgBox::SelectGukjin), ""));
            d->Step(2);
            ASSERT_TRUE(d->RunUntil([&] { return KMessageBox::Instance()->Active() == 0; }, 10));
            onMyPrompt = [&] {
                onMyPrompt = nullptr;
                ASSERT_TRUE(Seat(0)->gukjinMoveButton && Seat(0)->gukjinMoveButton->isVisible());
                EXPECT_FALSE(d->Visible("ZoomOpen")) << "the gukjin move stands in its place";
                d->Screenshot(QStringLiteral("gostop_script_gukjin_") + tag);
                ExpectNothingCovered("the gukjin move offered");
            };
        }
        if (t == 12) Receive(w.WRITE_PT_MATGO_SCORE_INFO(ServerSeat(1), 7, 0, 0, 1, 0, 1, 0, 2));
        if (t == 13) {
            // Three cards left in each hand: the crowded moment, the other
            // player's money at nine figures.
            Seat(1)->SetMoney(123456789, false);
            CountsShown();
            EXPECT_EQ(Seat(0)->GetMyPaeCount(), 3);
            EXPECT_EQ(Seat(1)->GetMyPaeCount(), 3);
            EXPECT_GE(ShownChildren(d->Find("GostopTable/Layout/Seat1/PiRoot/2_1")).size(), 1) << "a second pi row";
            d->Screenshot(QStringLiteral("gostop_script_late_") + tag);
            ExpectNothingCovered("late");
        }
    }
    CountsShown();
    d->Screenshot(QStringLiteral("gostop_script_end_") + tag);
    ExpectNothingCovered("end");

    // I win with 청단 among my ribbons; then the sheet of a loss to 홍단.
    Receive(w.WRITE_PT_MATGO_FINAL_SCORE(kMine, 4, 1, 4, 4, 13, "26", "점100 x 26 = 2,600코인", 0, 1, 0, 0, 1, 1,
                                         "흔들기", "고횟수", 0, 1));
    d->RunFor(0.5);
    EXPECT_EQ(d->Text("TextScore"), "광4점 + 열끗1점 + 띠4점(청단) + 피4점");
    d->Screenshot(QStringLiteral("gostop_script_win_") + tag);
    ExpectSheetReadable("win");
    ASSERT_TRUE(d->Click("ScoreClose"));
    Receive(w.WRITE_PT_MATGO_FINAL_SCORE(1 - kMine, 0, 0, 4, 4, 8, "32", "점100 x 32 = 3,200코인", 1, 0, 1, 0, 0, 2,
                                         "흔들기", "고횟수", 0, 0));
    d->RunFor(0.5);
    EXPECT_EQ(d->Text("TextScore"), "광0점 + 열끗0점 + 띠4점(홍단) + 피4점");
    d->Screenshot(QStringLiteral("gostop_script_loss_") + tag);
    ExpectSheetReadable("loss");
}

const auto kSizes =
    ::testing::Values(QSize(1920, 1080), QSize(1280, 720), QSize(900, 504), QSize(720, 1280), QSize(450, 800));
std::string SizeTestName(const ::testing::TestParamInfo<QSize>& info) {
    return QStringLiteral("w%1h%2").arg(info.param.width()).arg(info.param.height()).toStdString();
}
INSTANTIATE_TEST_SUITE_P(Sizes, TableShotsTest, kSizes, SizeTestName);
INSTANTIATE_TEST_SUITE_P(Sizes, ScriptedGameTest, kSizes, SizeTestName);

}  // namespace
}  // namespace cardroom::test
