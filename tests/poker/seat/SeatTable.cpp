/*
 * Builds a poker table for the seat tests from a QML scene: the chip roots on the 3D felt and one
 * PlayerCtrl per seat at its layout anchor. SetUp puts the shared singletons into a known state,
 * Load creates the scene and the seats, and TearDown releases them. The remaining functions read
 * the result, as item paths, texts, visibility, rectangles and sent messages. Load must come after
 * SetUp and before any access to a seat.
 */
#include "SeatTable.h"

#include "engine/Random.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/chips/BaChipPack.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/seat/LnAway.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>

namespace cardroom::test {

namespace {
// The seat tests read stacks 0 to 4 by number, so they depend on this count.
constexpr int kStacks = 5;

// Looks at direct children only and gives null if none fits. Every layout uses the same anchor
// names from I1 on, so a search through the whole scene could return another layout's anchor.
QQuickItem* ChildNamed(QQuickItem* parent, const QString& name) {
    for (QQuickItem* c : parent->childItems())
        if (c->objectName() == name) return c;
    return nullptr;
}

// The point of the felt (y = 0) that the camera shows at `screen`.
QVector3D OnFelt(const Stage3D& stage, QPointF screen) {
    // Works backwards from the projection by Newton's method: project the current guess, measure
    // how the picture moves for a small step along x and z, and correct the guess by the remaining
    // error.
    QVector3D p(0, 0, 0);
    for (int step = 0; step < 30; ++step) {
        const QPointF at = stage.project(p);
        const QPointF ex = stage.project(p + QVector3D(0.01f, 0, 0)) - at;
        const QPointF ez = stage.project(p + QVector3D(0, 0, 0.01f)) - at;
        const double det = ex.x() * ez.y() - ez.x() * ex.y();
        // The two directions fall on one line on the screen, so no unique correction exists; the
        // last guess is returned.
        if (std::abs(det) < 1e-9) break;
        const QPointF r = screen - at;
        // Solves the two equations by Cramer's rule, in units of the 0.01 step. With ex = (2,0),
        // ez = (0,1) and r = (10,5), det is 2 and a and b are both 5, so the point moves by 0.05
        // along x and z.
        const double a = (r.x() * ez.y() - ez.x() * r.y()) / det, b = (ex.x() * r.y() - r.x() * ex.y()) / det;
        p += QVector3D(float(a * 0.01), 0, float(b * 0.01));
    }
    return p;
}
}  // namespace

// Collects the scene rectangles of what a seat draws, going down the item tree. A hidden or fully
// transparent item ends its branch. Malpoong and Fx are left out with all their children, so these
// two may lie over other seats.
QList<QRectF> SeatParts(QQuickItem* item) {
    QList<QRectF> out;
    if (!item || !item->isVisible() || item->opacity() <= 0) return out;
    const QString name = item->objectName();
    if (name == "Malpoong" || name == "Fx") return out;
    // Plain containers draw nothing and are often larger than their content, so only items flagged
    // as having contents are counted.
    if ((item->flags() & QQuickItem::ItemHasContents) && item->width() > 0 && item->height() > 0)
        out.append(item->mapRectToScene(item->boundingRect()));
    for (QQuickItem* c : item->childItems()) out += SeatParts(c);
    return out;
}

std::string RectText(const QRectF& r) {
    return QStringLiteral(" (%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

void SeatTableTest::SetUp() {
    PokerTest::SetUp();
    // A fixed seed makes the random values repeat from run to run.
    Random::Instance().Seed(11);
    MyInfo::envInfo().cardFrontDeck = 0;
    MyInfo::envInfo().cardBackDeck = 0;
    ProjectInfo::Instance().orientation = Orientation::Landscape;
    ProjectInfo::Instance().codeName.clear();
    LnAway::ON = false;
    // Each clip's URL ends in its own name plus .wav, the form in which the tests expect the
    // played sounds.
    auto& sounds = ResourcePackManager::Instance().AddResourcePack("Sounds");
    for (const char* clip : {"chip2", "paper", "allin_back", "mm_check", "mm_call", "mm_raise", "mm_fold", "mm_allin",
                             "mw_check", "mw_call", "mw_raise", "mw_fold", "mw_allin", "timer"})
        sounds.AddSound({clip, QUrl(QStringLiteral("file:///sounds/%1.wav").arg(clip))});
}

void SeatTableTest::TearDown() {
    // The list holds plain pointers to items that belong to the scene, so it is emptied before the
    // scene is destroyed.
    seats.clear();
    d.reset();
    LnAway::ON = false;
    PokerTest::TearDown();
}

// Loads the scene in the given size and fills it in a fixed order: slot data, scene, stage layout,
// chip roots, seats.
void SeatTableTest::Load(int count, HoldemType kind, QSize size, int me) {
    GameSlot& gs = Slot();
    gs.sitCount = count;
    gs.holdemType = kind;
    // Init runs with seat count and game kind already set; the player's own seat is written after
    // it so that this value stands.
    gs.Init();
    gs.slot = me;
    ProjectInfo::Instance().orientation = size.height() > size.width() ? Orientation::Potrait : Orientation::Landscape;
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->Load(QUrl::fromLocalFile(POKER_TEST_SCENES "/SeatTable.qml"), size));
    d->Root()->setProperty("assetBase", QUrl::fromLocalFile(AssetDirectory()).toString());
    stage = qobject_cast<Stage3D*>(d->Find("Stage"));
    ASSERT_TRUE(stage);
    d->Step();  // the pack fillers start
    // The camera projection used for the chip anchors needs a stage that has been laid out.
    stage->Layout();

    // The chip anchors: five stacks in a row on the felt in front of each
    // seat, a third of the way from the seat to the middle of the table.
    QQuickItem* table = d->Find("Table");
    QQuickItem* layout = d->Find(QStringLiteral("Layout%1").arg(count));
    ASSERT_TRUE(table && layout);
    const QPointF middle(table->width() / 2, table->height() / 2);
    QList<QVector3D> seatBases;
    for (int i = 0; i < count; ++i) {
        QQuickItem* a = ChildNamed(layout, QStringLiteral("I%1").arg(i + 1));
        ASSERT_TRUE(a) << i;
        const QPointF at = a->mapToItem(table, QPointF(0, 0));
        // An anchor at (100,200) with the middle at (640,360) gives (305.2,260.8). OnFelt takes
        // this as a point on the stage's picture, so table and stage have to share origin and
        // scale.
        seatBases.append(OnFelt(*stage, at + (middle - at) * 0.38));
    }
    const ChipRoots chips = MakeChipRoots(*stage, d->Root(), gs, kStacks, 3, seatBases, 1.5f);
    playerChips = chips.player;
    dealerChips = chips.dealer;

    // The seats, as the table builds them: the look by position, a copy at
    // the anchor, scaled 1.1, named after its anchor.
    const QList<QQmlComponent*> looks = {
        qvariant_cast<QQmlComponent*>(table->property("playerPref").toList().value(0)),
        qvariant_cast<QQmlComponent*>(table->property("playerPref").toList().value(1)),
        qvariant_cast<QQmlComponent*>(table->property("playerPref").toList().value(2))};
    auto* cardPref = qvariant_cast<QQmlComponent*>(table->property("cardPref"));
    ASSERT_TRUE(cardPref && looks[0] && looks[1] && looks[2]);
    for (int i = 0; i < count; ++i) {
        int look = 0;
        // Seats 0 to 3 take the first look, seat 4 the second and 5 to 8 the third. Six seats
        // split the same way around seat 3.
        if (count == 9) look = i < 4 ? 0 : i == 4 ? 1 : 2;
        if (count == 6) look = i < 3 ? 0 : i == 3 ? 1 : 2;
        if (count == 3) look = i;
        // Creation is split in two so that parent, position, index and slot are in place before
        // completeCreate runs the completion handlers.
        QObject* made = looks[look]->beginCreate(qmlContext(table));
        auto* seat = qobject_cast<PlayerCtrl*>(made);
        ASSERT_TRUE(seat) << looks[look]->errorString().toStdString();
        seat->setParentItem(table);
        // The parent item places the seat in the picture; the QObject parent owns it and deletes
        // it with the table.
        seat->setParent(table);
        QQuickItem* a = ChildNamed(layout, QStringLiteral("I%1").arg(i + 1));
        seat->setPosition(a->mapToItem(table, QPointF(0, 0)));
        seat->setScale(1.1);
        seat->setObjectName(a->objectName());
        seat->index = seat->originIndex = i;
        seat->gameSlot = &gs;
        looks[look]->completeCreate();
        // Runs on the completed item and must have set loadDone by the time it returns.
        seat->CreatePlayer(cardPref, 0);
        ASSERT_TRUE(seat->loadDone) << i;
        seats.append(seat);
    }
    d->Step();
}

QQuickItem* SeatTableTest::Part(int i, const QString& path) const {
    return Seat(i) ? Seat(i)->Child(path) : nullptr;
}

// A missing item also gives an empty string, just like an empty text.
QString SeatTableTest::TextOf(int i, const QString& path) const {
    QQuickItem* item = Part(i, path);
    return item ? item->property("text").toString() : QString();
}

// Visibility includes the parents, so a part inside a hidden panel does not count as shown.
bool SeatTableTest::Shown(int i, const QString& path) const {
    QQuickItem* item = Part(i, path);
    return item && item->isVisible();
}

// One rectangle around everything visible on the seat. Unlike SeatParts it includes containers,
// Malpoong and Fx.
QRectF SeatTableTest::SeatRect(int i) const {
    QRectF r;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0) return;
        if (item->width() > 0 && item->height() > 0) r |= item->mapRectToScene(item->boundingRect());
        for (QQuickItem* c : item->childItems()) walk(c);
    };
    if (Seat(i)) walk(Seat(i));
    return r;
}

// Filters the messages sent on channel 0 by protocol number, keeping their order. A text without a
// protocol number counts as 0.
QStringList SeatTableTest::SentOf(int id) const {
    QStringList out;
    for (const QString& text : Sent(0))
        if (QJsonDocument::fromJson(text.toUtf8()).object().value("protocol").toInt() == id) out.append(text);
    return out;
}

}  // namespace cardroom::test
