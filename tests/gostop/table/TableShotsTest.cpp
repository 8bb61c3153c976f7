// The table at each size the client offers, through a whole direct game:
// at the deal, late in the game and at the score sheet nothing the player
// must read lies under something else. Each stage, and the zoom view late in
// the game, leaves a screenshot.
#include "TableFixture.h"

#include "engine/Random.h"
#include "gostop/effects/KMatgoScore.h"
#include "gostop/effects/ZoomEatPanel.h"
#include "gostop/table/KMatgoHost.h"

#include <QQuickWindow>

namespace cardroom::test {
namespace {

class TableShotsTest : public TableTest, public ::testing::WithParamInterface<QSize> {
protected:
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
    QList<QQuickItem*> Piles(int seat) const {
        QList<QQuickItem*> out;
        for (int pae = 광; pae <= 피; ++pae) out += Shown(Seat(seat)->GetEatList(pae));
        return out;
    }
    static QString Name(const QQuickItem* item) {
        const auto* card = qobject_cast<const KCardCtrl*>(item);
        return card ? QStringLiteral("card %1").arg(card->cardNum) : item->objectName();
    }
    void ExpectApart(const QList<QQuickItem*>& a, const QList<QQuickItem*>& b, const char* what) {
        for (const QQuickItem* x : a)
            for (const QQuickItem* y : b)
                EXPECT_FALSE(Overlap(x, y))
                    << what << ": " << Name(x).toStdString() << " and " << Name(y).toStdString();
    }

    // What the player must read at any stage of the game.
    void ExpectNothingCovered(const char* stage) {
        SCOPED_TRACE(stage);
        for (int seat = 0; seat < 2; ++seat) ExpectApart(Shown(Seat(seat)->HandSlots()), Piles(seat), "hand and piles");
        QQuickItem* mission = d->Find("GostopTable/Mission/Panel");
        if (mission && mission->isVisible()) {
            ExpectApart({mission}, Shown(Seat(1)->HandSlots()), "mission and the upper hand");
            ExpectApart({mission}, Piles(1) + Piles(0), "mission and the piles");
        }
        // Each pile's count sits on its last card, clear of the cards beside it.
        for (int seat = 0; seat < 2; ++seat)
            for (int pae = 광; pae <= 피; ++pae) {
                const QList<KCardCtrl*> pile = Seat(seat)->GetEatList(pae);
                for (KCardCtrl* c : pile) {
                    QQuickItem* label = c->Child(u"Panel");
                    if (!label || !label->isVisible()) continue;
                    QList<QQuickItem*> others;
                    for (KCardCtrl* o : pile)
                        if (o != c && o->parentItem() == c->parentItem() &&
                            o->parentItem()->childItems().indexOf(o) > o->parentItem()->childItems().indexOf(c))
                            others.append(o);
                    ExpectApart({label}, others, "a pile's count under a later card");
                }
            }
        QQuickItem* zoom = d->Find("ZoomOpen");
        QQuickItem* upload = d->Find("ButtonUpload");
        ASSERT_TRUE(zoom && upload);
        EXPECT_TRUE(upload->isVisible()) << "a named game can be stored";
        const QRectF window(QPointF(), d->Window()->size());
        for (QQuickItem* button : {zoom, upload})
            EXPECT_TRUE(window.contains(SceneRect(button))) << Name(button).toStdString() << " inside the window";
        ExpectApart({zoom}, {upload}, "buttons");
    }
};

TEST_P(TableShotsTest, DealLateGameAndScoreSheetLeaveNothingCovered) {
    const QSize size = GetParam();
    const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    Random::Instance().Seed(7);
    LoadTable(true, size);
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
    QQuickItem* mission = d->Find("GostopTable/Mission/Panel");
    ASSERT_TRUE(mission);
    for (const char* name : {"WinMark", "TextScore", "TextBak", "TextTotScore", "TextResultMoney", "ScoreClose"}) {
        QQuickItem* item = d->Find(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        if (item->isVisible() && mission->isVisible()) {
            EXPECT_FALSE(Overlap(mission, item)) << "mission over " << name;
        }
    }
    EXPECT_TRUE(dealShot && lateShot);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TableShotsTest, ::testing::Values(QSize(1920, 1080), QSize(1280, 720), QSize(720, 1280), QSize(450, 800)),
    [](const auto& info) {
        return QStringLiteral("w%1h%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

}  // namespace
}  // namespace cardroom::test
