// The controls through the gallery scene: real clicks, keys, wheel and drags,
// the layout at landscape, portrait and phone sizes, and screenshots.
#include "engine/ItemPath.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QQuickItem>
#include <QTest>
#include <functional>

// The module's plugin is linked statically, so it has to be named here for `import Cardroom.Ui` to
// resolve at run time.
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)

namespace cardroom {
namespace {

const QUrl kGallery(QStringLiteral("qrc:/Cardroom/UiGallery/Gallery.qml"));
constexpr int kStyledText = 4;  // Text.StyledText

// The item's bounding box in scene coordinates, with the scale and position of its parents
// applied, so rectangles from different parents can be compared.
QRectF SceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QPointF Centre(const QQuickItem* item) {
    return SceneRect(item).center();
}

// Visits the parent before its children and follows the visual tree, not QObject ownership. `fn`
// must not delete items, since the loop holds plain pointers to the siblings still to come.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& fn) {
    fn(item);
    for (QQuickItem* c : item->childItems()) Walk(c, fn);
}

// Opacity has to be checked on each ancestor: opacity() gives the item's own value, and an item at
// opacity 0 still reports isVisible() as true.
bool IsShown(const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() <= 0) return false;
    return true;
}

// Types written in QML get generated class names such as "Label_QMLTYPE_12", whose number can
// change, so a prefix is compared instead of the full name. The underscore in the prefix ends the
// type's name: "Label_" does not match a ColorLabel. Superclasses are searched because an instance
// with properties of its own gets a further class on top.
bool Inherits(const QObject* o, const char* qmlType) {
    for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
        if (QByteArray(m->className()).startsWith(qmlType)) return true;
    return false;
}

// The parts a card lays out: controls, fields, lists and labels. Parts of
// parts (a list's rows, a field's inner editor) are not counted again.
bool IsPart(QQuickItem* item) {
    // A scroll bar is itself a QQuickControl, so it must be ruled out before the test below would
    // accept it.
    if (item->inherits("QQuickScrollBar")) return false;
    return item->inherits("QQuickControl") || item->inherits("QQuickTextInput") || Inherits(item, "TextArea_") ||
           Inherits(item, "ListFrame_") || Inherits(item, "Label_") || Inherits(item, "ColorLabel_");
}

// Climbs from the item's parent to the card and rejects the item if another part or a Flickable
// lies between. A button in a list's row is therefore left out, while the list itself counts.
bool IsTopPart(QQuickItem* item, QQuickItem* section) {
    if (!IsPart(item)) return false;
    for (QQuickItem* at = item->parentItem(); at && at != section; at = at->parentItem())
        if (IsPart(at) || at->inherits("QQuickFlickable")) return false;
    return true;
}

bool IsLabel(QQuickItem* item) {
    return Inherits(item, "Label_") || Inherits(item, "ColorLabel_");
}

// Looks for `name` below `outer` alone, since names such as "Handle" or "Edit" occur in several
// controls. A miss is recorded as a failure and gives null; ASSERT cannot be used here because the
// function returns a value.
QQuickItem* Inside(const test::SceneDriver& d, const QString& outer, QStringView name) {
    QQuickItem* at = d.Find(outer);
    EXPECT_TRUE(at) << qPrintable(outer);
    auto* item = at ? qobject_cast<QQuickItem*>(FindByName(at, name)) : nullptr;
    EXPECT_TRUE(item) << qPrintable(outer) << " has no " << name.toString().toStdString();
    return item;
}

// Presses at the item's centre, moves by `delta` in steps and releases.
void DragItem(test::SceneDriver& d, QQuickItem* item, QPointF delta, int steps = 8) {
    // Taken once, before the press: the pointer's path must not shift when the drag moves the
    // item.
    const QPointF from = Centre(item);
    QTest::mousePress(d.Window(), Qt::LeftButton, {}, from.toPoint());
    d.Step();
    // Starts at 1 so that the last move lands exactly on `delta`: 80 px in 8 steps moves 10 px a
    // frame. One jump would give drag handling no motion to follow.
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(d.Window(), (from + delta * (double(i) / steps)).toPoint());
        d.Step();
    }
    QTest::mouseRelease(d.Window(), Qt::LeftButton, {}, (from + delta).toPoint());
    d.Step(10);
}

// A dense screen's pictures get their own names, such as "gallery-phone@2x", and so do not
// overwrite those taken at normal density.
QString Shot(test::SceneDriver& d, const QString& name) {
    const qreal dpr = d.Window()->devicePixelRatio();
    return d.Screenshot(dpr > 1 ? QStringLiteral("%1@%2x").arg(name).arg(dpr) : name);
}

// ---------------------------------------------------------------- layout

struct ScreenSize {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores,
    // and of the screenshots' file names.
    const char* name;
    QSize size;
};

// Each TEST_P below runs once for each ScreenSize in the instantiation that follows them.
class GalleryLayoutTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(GalleryLayoutTest, EveryControlFitsItsCardUnclippedWithATouchSizedTarget) {
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(kGallery, GetParam().size));
    // A third of a second of frame time, for the layout and any opening motion to settle before
    // things are measured.
    d.Step(20);
    const QRectF window(QPointF(0, 0), QSizeF(d.Window()->size()));
    QQuickItem* grid = d.Find("Grid");
    ASSERT_TRUE(grid);
    EXPECT_LE(SceneRect(grid).right(), window.right());

    for (QQuickItem* section : grid->childItems()) {
        SCOPED_TRACE(qPrintable(section->objectName()));
        const QRectF card = SceneRect(section);
        // Just the sides are held to the window; a card may lie below its lower edge, as the page
        // scrolls.
        EXPECT_GE(card.left(), 0);
        EXPECT_LE(card.right(), window.right());
        QList<QQuickItem*> controls;
        Walk(section, [&](QQuickItem* item) {
            if (IsShown(item) && IsTopPart(item, section)) controls << item;
            // Asked of text at any depth, also inside a button or a list's row, unlike the
            // collection of top parts above.
            if (item->inherits("QQuickText") && IsShown(item)) {
                EXPECT_FALSE(item->property("truncated").toBool()) << qPrintable(PathOf(item)) << " is cut off";
            }
        });
        // Without this a card in which nothing was recognised would pass the loops below
        // unchecked.
        EXPECT_FALSE(controls.isEmpty());
        for (QQuickItem* c : controls) {
            const QRectF r = SceneRect(c);
            EXPECT_TRUE(card.contains(r)) << qPrintable(PathOf(c)) << " leaves its card";
            // Labels are not pressed, so they are spared the 44 px minimum for a touch target.
            if (!IsLabel(c)) {
                EXPECT_GE(r.height(), 44) << qPrintable(PathOf(c));
                EXPECT_GE(r.width(), 44) << qPrintable(PathOf(c));
            }
            for (QQuickItem* other : controls) {
                // An item always overlaps itself and usually its ancestors. Rectangles that merely
                // share an edge do not count as intersecting.
                if (other == c || c->isAncestorOf(other) || other->isAncestorOf(c)) continue;
                EXPECT_FALSE(r.intersects(SceneRect(other)))
                    << qPrintable(PathOf(c)) << " overlaps " << qPrintable(PathOf(other));
            }
        }
    }
    if (GetParam().size == QSize(1280, 720)) {
        auto* page = d.Find("Page");
        EXPECT_LE(page->property("contentHeight").toReal(), page->height()) << "landscape needs no scrolling";
    }

    // The states a still picture cannot show by itself: hover and keyboard focus.
    QTest::mouseMove(d.Window(), Centre(d.Find("Cancel")).toPoint());
    // The Tab reason matters: controls show their focus ring for keyboard focus, not for focus
    // gained by a click.
    d.Find("Terms")->forceActiveFocus(Qt::TabFocusReason);
    d.Step(20);
    Shot(d, QStringLiteral("gallery-%1").arg(GetParam().name));
}

TEST_P(GalleryLayoutTest, TheDialogStaysInsideTheScreenWithItsCloseButtonInReach) {
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(kGallery, GetParam().size));
    QObject* dialog = d.FindObject("Charge");
    ASSERT_TRUE(dialog);
    // The dialog's type exists in QML alone, so open() is called by name; the call returns false
    // if there is no such method.
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "open"));
    d.Step(20);
    const QRectF window(QPointF(0, 0), QSizeF(d.Window()->size()));
    const QRectF panel = SceneRect(Inside(d, "Charge", u"Panel"));
    // Keeps a 16 px margin on each side: on the 390 by 844 phone the panel must lie within x 16 to
    // 374 and y 16 to 828.
    EXPECT_TRUE(window.adjusted(16, 16, -16, -16).contains(panel)) << panel.x() << "," << panel.y();
    const QRectF close = SceneRect(d.Find("Close"));
    EXPECT_TRUE(panel.contains(close));
    EXPECT_GE(close.width(), 44);
    for (const char* name : {"Balance", "ChargeAmount", "ChargeCancel", "ChargeOk"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(panel.contains(SceneRect(d.Find(name))));
    }
    EXPECT_LT(SceneRect(d.Find("ChargeCancel")).right(), SceneRect(d.Find("ChargeOk")).left());
    Shot(d, QStringLiteral("dialog-%1").arg(GetParam().name));
}

// The last argument names each run after its screen, so a failure reads "/phone" rather than "/2".
INSTANTIATE_TEST_SUITE_P(Screens, GalleryLayoutTest,
                         ::testing::Values(ScreenSize{"landscape", {1280, 720}}, ScreenSize{"portrait", {720, 1280}},
                                           ScreenSize{"phone", {390, 844}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- behaviour

class GalleryTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and so a freshly loaded gallery, with its counters at their
    // starting values. A failed ASSERT here keeps the test's body from running.
    void SetUp() override { ASSERT_TRUE(d.Load(kGallery, {1280, 720})); }
    // The gallery's root records what the controls did, in properties such as acceptClicks and
    // lastAction; the tests read the effects of their input there.
    QVariant Root(const char* property) const { return d.Root()->property(property); }
    // A missing object gives an invalid QVariant, which reads as 0 or false. The recorded failure
    // keeps an EXPECT_FALSE on it from passing unnoticed.
    QVariant Prop(const QString& item, const char* property) const {
        QObject* o = d.FindObject(item);
        EXPECT_TRUE(o) << qPrintable(item);
        return o ? o->property(property) : QVariant();
    }
    test::SceneDriver d;
};

TEST_F(GalleryTest, ButtonsClickTabsSwitchAndDisabledOnesIgnorePresses) {
    ASSERT_TRUE(d.Click("Accept"));
    EXPECT_EQ(Root("acceptClicks").toInt(), 1);
    EXPECT_EQ(d.Text("LastAction"), "마지막 동작: 입장하기");

    // ClickAt, because Click would itself fail the test on a disabled item. The press must leave
    // lastAction as Accept set it.
    d.ClickAt(Centre(d.Find("AcceptOff")));
    EXPECT_EQ(Root("lastAction").toString(), "입장하기");

    ASSERT_TRUE(d.Click("TabMatgo"));
    EXPECT_TRUE(Prop("TabMatgo", "checked").toBool());
    EXPECT_FALSE(Prop("TabHoldem", "checked").toBool());
}

TEST_F(GalleryTest, TogglesFlipByClickAndBySpaceButNotWhenDisabled) {
    ASSERT_TRUE(d.Click("Sound"));
    EXPECT_FALSE(Prop("Sound", "checked").toBool());
    EXPECT_EQ(Root("lastAction").toString(), "효과음 끔");

    ASSERT_TRUE(d.Click("Terms"));
    EXPECT_TRUE(Prop("Terms", "checked").toBool());
    // The click before also gave Terms the focus, so the key goes there and undoes the click.
    d.Key(Qt::Key_Space);
    EXPECT_FALSE(Prop("Terms", "checked").toBool());
    EXPECT_EQ(Root("lastAction").toString(), "약관 동의 끔");

    d.ClickAt(Centre(d.Find("AutoLogin")));
    EXPECT_TRUE(Prop("AutoLogin", "checked").toBool());
}

TEST_F(GalleryTest, TheSliderFollowsADragAndTheArrowKeysInSteps) {
    const double before = Prop("Bet", "value").toDouble();
    // The slider has to be caught by its handle, which DragItem presses at the centre.
    DragItem(d, Inside(d, "Bet", u"Handle"), {80, 0});
    const double dragged = Prop("Bet", "value").toDouble();
    EXPECT_GT(dragged, before + 1000);
    // The value must snap to steps of 100, even though the pointer stops at an arbitrary pixel.
    EXPECT_EQ(std::fmod(dragged, 100.0), 0.0);
    // Relies on the drag having left the focus on the slider; one arrow press is one step.
    d.Key(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(Prop("Bet", "value").toDouble(), dragged + 100);

    const double locked = Prop("BetOff", "value").toDouble();
    DragItem(d, Inside(d, "BetOff", u"Handle"), {60, 0});
    EXPECT_DOUBLE_EQ(Prop("BetOff", "value").toDouble(), locked);
    EXPECT_NE(Root("lastAction").toString(), "잠긴 슬라이더");
}

TEST_F(GalleryTest, TheDropDownOpensAListThatScrollsAndTakesAChoice) {
    ASSERT_TRUE(d.Click("Kind"));
    d.Step(20);
    ASSERT_TRUE(d.Visible("ChoiceList"));
    Shot(d, QStringLiteral("dropdown-open"));
    // Scrolls before the choice is made. Click further down refuses a hidden or covered row, so it
    // also proves that Option6 can be reached.
    d.Wheel("ChoiceList", 2);
    EXPECT_GT(Prop("ChoiceList", "contentY").toReal(), 0);
    auto* row = qvariant_cast<QQuickItem*>(Prop("Option6", "contentItem"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->property("text").toString(), "프리롤");
    ASSERT_TRUE(d.Click("Option6"));
    d.Step(20);
    EXPECT_EQ(Prop("Kind", "currentIndex").toInt(), 6);
    EXPECT_EQ(Prop("Kind", "displayText").toString(), "프리롤");
    EXPECT_EQ(Root("lastAction").toString(), "게임 프리롤");
    EXPECT_FALSE(d.Visible("ChoiceList"));

    // Keys: Up moves the choice, Space opens, Escape closes without a change.
    d.Key(Qt::Key_Up);
    // The list is closed here, so Up changes the choice directly, from 6 to 5. Opening and
    // escaping below must leave it at 5.
    EXPECT_EQ(Prop("Kind", "currentIndex").toInt(), 5);
    d.Key(Qt::Key_Space);
    d.Step(20);
    EXPECT_TRUE(d.Visible("ChoiceList"));
    d.Key(Qt::Key_Escape);
    d.Step(20);
    EXPECT_FALSE(d.Visible("ChoiceList"));
    EXPECT_EQ(Prop("Kind", "currentIndex").toInt(), 5);
}

TEST_F(GalleryTest, FieldsTakeKoreanMaskPasswordsKeepDigitsAndSubmitOnEnter) {
    ASSERT_TRUE(d.Click("Id"));
    // Two calls for two input paths: ASCII arrives as key presses, Hangul as input-method text.
    // The field must join both in order.
    d.Type("dealer");
    d.Type("홍길동");
    EXPECT_EQ(d.Text("Id"), "dealer홍길동");
    d.Key(Qt::Key_Return);
    EXPECT_EQ(Root("submitted").toString(), "dealer홍길동");

    ASSERT_TRUE(d.Click("Password"));
    d.Type("s3cret!");
    EXPECT_EQ(d.Text("Password"), "s3cret!");
    // One black circle for each of the seven characters typed; text still holds the password
    // itself.
    EXPECT_EQ(Prop("Password", "displayText").toString(), QString(7, QChar(0x25cf)));
    // Key_Enter is the keypad's key and Key_Return the main one; between them the two fields cover
    // both.
    d.Key(Qt::Key_Enter);
    EXPECT_EQ(Root("lastAction").toString(), "비밀번호 입력");

    ASSERT_TRUE(d.Click("Amount"));
    // Letters and punctuation are dropped one by one while the digits around them stay, so the
    // result is 12345 and not a refused entry.
    d.Type("12a3,4-5");
    EXPECT_EQ(d.Text("Amount"), "12345");

    d.ClickAt(Centre(d.Find("FieldOff")));
    EXPECT_FALSE(Prop("FieldOff", "activeFocus").toBool());
    EXPECT_EQ(d.Text("FieldOff"), "수정할 수 없음");
    Shot(d, QStringLiteral("fields-typed"));
}

TEST_F(GalleryTest, TextAreasTakeLinesAndScrollByWheelAndDrag) {
    ASSERT_TRUE(d.Click("Memo"));
    d.Type("첫 줄");
    d.Key(Qt::Key_Return);
    d.Type("second");
    EXPECT_EQ(Prop("Memo", "text").toString(), "첫 줄\nsecond");
    // Drags by hand rather than with DragItem, which starts at the centre: the text begins near
    // the top left, so a drag from (16, 16) to (200, 40) runs across it.
    const QPointF corner = SceneRect(d.Find("Memo")).topLeft();
    QTest::mousePress(d.Window(), Qt::LeftButton, {}, (corner + QPointF(16, 16)).toPoint());
    d.Step();
    QTest::mouseMove(d.Window(), (corner + QPointF(200, 40)).toPoint());
    d.Step();
    QTest::mouseRelease(d.Window(), Qt::LeftButton, {}, (corner + QPointF(200, 40)).toPoint());
    d.Step();
    EXPECT_FALSE(Inside(d, "Memo", u"Edit")->property("selectedText").toString().isEmpty()) << "a mouse selects";

    QQuickItem* notice = Inside(d, "Notice", u"Scroller");
    ASSERT_TRUE(notice);
    // The notice must be taller than its view, or the scrolling below would have nothing to show.
    EXPECT_GT(notice->property("contentHeight").toReal(), notice->height());
    d.Wheel("Notice", 2);
    const qreal wheeled = notice->property("contentY").toReal();
    EXPECT_GT(wheeled, 0);
    // Dragging down pulls earlier text into view, so contentY falls. The second of frames after it
    // lets a flick run out.
    d.Drag("Notice", {0, 50});
    d.Step(60);
    EXPECT_LT(notice->property("contentY").toReal(), wheeled);
    // The same gesture that selects in Memo must scroll here and select nothing.
    EXPECT_TRUE(Inside(d, "Notice", u"Edit")->property("selectedText").toString().isEmpty());
}

TEST_F(GalleryTest, TheListScrollsByWheelByDragAndByItsScrollBar) {
    QQuickItem* list = Inside(d, "Rooms", u"List");
    ASSERT_TRUE(list);
    d.Wheel("Rooms", 1);
    d.Step(60);
    const qreal wheeled = list->property("contentY").toReal();
    EXPECT_GT(wheeled, 30);  // about a row and a half a notch
    EXPECT_LT(wheeled, 150);

    d.Drag("Rooms", {0, -60});
    d.Step(60);
    // 40 of the 60 px dragged, because a Flickable starts to follow only after the pointer has
    // passed the drag threshold.
    EXPECT_GT(list->property("contentY").toReal(), wheeled + 40);

    // Back to the top, so that what is measured below comes from the scroll bar alone.
    list->setProperty("contentY", 0);
    auto* bar = qobject_cast<QQuickItem*>(FindByName(list, u"VerticalBar"));
    ASSERT_TRUE(bar);
    auto* handle = qobject_cast<QQuickItem*>(FindByName(bar, u"Handle"));
    ASSERT_TRUE(handle);
    DragItem(d, handle, {0, 40}, 6);
    // The bar moves the list in proportion: 40 of ~190 px is a fifth of the rows.
    EXPECT_GT(list->property("contentY").toReal(), 200);
}

TEST_F(GalleryTest, TabWalksTheEnabledControlsAndShowsTheFocusRing) {
    ASSERT_TRUE(d.Click("Accept"));
    // A control without a ring reads as false, so the EXPECT_TRUE on Cancel also proves that the
    // ring exists.
    auto ring = [&](const char* name) {
        auto* r = qobject_cast<QQuickItem*>(FindByName(d.Find(name), u"FocusRing"));
        return r && r->isVisible();
    };
    EXPECT_FALSE(ring("Accept"));  // a click focuses without the ring
    d.Key(Qt::Key_Tab);
    EXPECT_TRUE(Prop("Cancel", "activeFocus").toBool());
    EXPECT_TRUE(ring("Cancel"));
    EXPECT_FALSE(ring("Accept"));
    d.Key(Qt::Key_Tab);
    d.Key(Qt::Key_Tab);  // past "Pressed"; the two disabled buttons take no focus
    EXPECT_TRUE(Prop("TabHoldem", "activeFocus").toBool());
    // Qt reports Shift+Tab as the key Backtab with Shift held, so both are sent.
    d.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Prop("Pressed", "activeFocus").toBool());

    d.Find("Id")->forceActiveFocus(Qt::TabFocusReason);
    d.Key(Qt::Key_Tab);
    EXPECT_TRUE(Prop("Password", "activeFocus").toBool());
}

TEST_F(GalleryTest, TheDialogBlocksWhatLiesBehindAndClosesEveryWay) {
    ASSERT_TRUE(d.Click("OpenDialog"));
    d.Step(10);
    ASSERT_TRUE(d.Visible("Charge"));

    // Click would fail the test because the dialog covers the button; ClickAt sends the press
    // regardless, and the dialog has to swallow it.
    d.ClickAt(Centre(d.Find("Accept")));
    EXPECT_EQ(Root("acceptClicks").toInt(), 0);
    const qreal pageY = Prop("Page", "contentY").toReal();
    d.Wheel("Accept", 3);
    EXPECT_EQ(Prop("Page", "contentY").toReal(), pageY);

    ASSERT_TRUE(d.Click("ChargeAmount"));
    d.Type("50000");
    EXPECT_EQ(d.Text("ChargeAmount"), "50000");
    QQuickItem* dialog = d.Find("Charge");
    // Enough presses to run past the dialog's controls, so focus has to wrap round inside it and
    // not escape to the page.
    for (int i = 0; i < 6; ++i) {
        d.Key(Qt::Key_Tab);
        QQuickItem* focus = d.Window()->activeFocusItem();
        EXPECT_TRUE(focus && dialog->isAncestorOf(focus)) << "Tab " << i << " reached " << qPrintable(PathOf(focus));
    }

    ASSERT_TRUE(d.Click("Close"));
    EXPECT_FALSE(d.Visible("Charge"));
    EXPECT_EQ(Root("dialogCloses").toInt(), 1);
    EXPECT_TRUE(Prop("OpenDialog", "activeFocus").toBool()) << "focus returns to what opened it";

    ASSERT_TRUE(d.Click("OpenDialog"));
    // Each way of closing must be counted once: the Close button brought the count to 1, Escape
    // makes it 2 and ChargeOk 3.
    d.Key(Qt::Key_Escape);
    EXPECT_FALSE(d.Visible("Charge"));
    EXPECT_EQ(Root("dialogCloses").toInt(), 2);

    ASSERT_TRUE(d.Click("OpenDialog"));
    ASSERT_TRUE(d.Click("ChargeOk"));
    EXPECT_FALSE(d.Visible("Charge"));
    EXPECT_EQ(Root("dialogCloses").toInt(), 3);
}

TEST_F(GalleryTest, OnlyColourLabelsReadMarkup) {
    int checked = 0;
    Walk(d.Root(), [&](QQuickItem* item) {
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit")) return;
        ++checked;
        const int format = item->property("textFormat").toInt();
        // The format is set on the text item, while the QML type is that of its parent, hence the
        // look one level up. Text defaults to automatic detection of markup, so a label that
        // leaves the format unset fails here.
        if (item->parentItem() && Inherits(item->parentItem(), "ColorLabel_"))
            EXPECT_EQ(format, kStyledText) << qPrintable(PathOf(item));
        else
            EXPECT_EQ(format, Qt::PlainText) << qPrintable(PathOf(item));
    });
    // Guards against a walk that finds hardly any text and so proves nothing.
    EXPECT_GT(checked, 40);
    EXPECT_EQ(d.Text("Plain"), "일반 라벨은 <b>태그</b>를 그대로 보여 줍니다");
}

// A finger that lands on the item's centre, slides by `delta` and lifts.
void TouchDrag(test::SceneDriver& d, QQuickItem* item, QPointF delta, int steps = 8) {
    // Created once and reused by later calls, so each drag comes from the same device.
    static QPointingDevice* finger = QTest::createTouchDevice();
    const QPointF from = Centre(item);
    // The temporary sequence sends its event when it is destroyed at the end of the statement.
    // Point id 0 in press, move and release makes them one finger.
    QTest::touchEvent(d.Window(), finger).press(0, from.toPoint());
    d.Step();
    for (int i = 1; i <= steps; ++i) {
        QTest::touchEvent(d.Window(), finger).move(0, (from + delta * (double(i) / steps)).toPoint());
        d.Step();
    }
    QTest::touchEvent(d.Window(), finger).release(0, (from + delta).toPoint());
    d.Step(10);
}

// On a phone the page scrolls from wherever the finger lands; the control
// under it neither fires nor changes. (An editable text area keeps a drag
// for selecting, as phones' own fields do for a drag that starts in them.)
TEST(GalleryPhoneTest, AFingerDragThatStartsOnAControlScrollsThePage) {
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(kGallery, {390, 844}));
    QQuickItem* page = d.Find("Page");
    // Positions measured against the content item do not depend on how far the page is scrolled.
    auto* content = page->property("contentItem").value<QQuickItem*>();
    for (const char* name : {"Accept", "Sound", "Bet", "Kind", "Id"}) {
        SCOPED_TRACE(name);
        QQuickItem* item = d.Find(name);
        // Brings the control to about 300 px below the view's top, which leaves room to slide up:
        // one at 500 in the content gives a contentY of 200, one at 120 gives 0.
        page->setProperty("contentY", std::max(0.0, item->mapToItem(content, QPointF(0, 0)).y() - 300));
        d.Step(5);
        const qreal before = page->property("contentY").toReal();
        // The finger stays on the screen: a touch that leaves it is not a drag.
        const qreal distance = std::min(200.0, Centre(item).y() - 20);
        TouchDrag(d, item, {0, -distance});
        d.Step(60);
        // Half the distance is enough, as the drag threshold takes up part of it. With the centre
        // at y 320 the finger slides 200 px and the page must move more than 100.
        EXPECT_GT(page->property("contentY").toReal(), before + distance / 2);
    }
    // Checked after the five drags together: no button fired, no switch or slider changed, no list
    // opened.
    EXPECT_EQ(d.Root()->property("acceptClicks").toInt(), 0);
    EXPECT_TRUE(d.Find("Sound")->property("checked").toBool());
    EXPECT_DOUBLE_EQ(d.Find("Bet")->property("value").toDouble(), 3000);
    EXPECT_FALSE(d.Visible("ChoiceList"));
    EXPECT_TRUE(d.Text("Id").isEmpty());
    EXPECT_EQ(d.Root()->property("lastAction").toString(), "없음");
}

// A mouse drag that starts on a field scrolls the page as well.
TEST(GalleryPhoneTest, AMouseDragThatStartsOnAFieldScrollsThePage) {
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(kGallery, {390, 844}));
    QQuickItem* page = d.Find("Page");
    QQuickItem* field = d.Find("Id");
    const qreal fieldTop = field->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    page->setProperty("contentY", fieldTop - 300);
    d.Step(5);
    const qreal before = page->property("contentY").toReal();
    DragItem(d, field, {0, -200});
    d.Step(60);
    // 150 of the 200 px, again leaving room for the drag threshold.
    EXPECT_GT(page->property("contentY").toReal(), before + 150);
    EXPECT_TRUE(d.Text("Id").isEmpty());
}

// ---------------------------------------------------------------- rendering

TEST(GalleryRenderTest, AColourTagPaintsItsRunAndAPlainLabelShowsTheTag) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        Rectangle {
            color: "black"
            ColorLabel { objectName: "Tagged"; y: 10; font.pixelSize: 40; text: "<color=#ff0000>■■■■</color>" }
            Label { objectName: "Plain"; y: 80; font.pixelSize: 40; text: "<color=#ff0000>■■■■</color>" }
        })",
                             {600, 140}));
    QImage shot = d.Grab();
    // The picture is in device pixels and item positions are in logical ones; the ratio converts
    // between them on a dense screen.
    const qreal dpr = qreal(shot.width()) / d.Window()->width();
    // Captures the picture by reference, so the call after the second Grab counts the new picture.
    auto reds = [&](const char* name) {
        // Cut to the window, since a label may reach beyond it and pixelColor needs coordinates
        // inside the image.
        const QRect r = SceneRect(d.Find(name)).toRect() & QRect(QPoint(0, 0), d.Window()->size());
        int n = 0;
        for (int y = int(r.top() * dpr); y < int(r.bottom() * dpr); ++y)
            for (int x = int(r.left() * dpr); x < int(r.right() * dpr); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Takes nearly pure red and skips the blended edges of glyphs: (255, 0, 0) counts,
                // (128, 0, 0) does not.
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++n;
            }
        return n;
    };
    EXPECT_GT(reds("Tagged"), 400);
    EXPECT_EQ(reds("Plain"), 0);
    EXPECT_TRUE(d.Text("Plain").startsWith("<color="));

    // Set from C++ as a list row would: Qt's own markup stays text.
    d.Find("Tagged")->setProperty("text", QStringLiteral("<font color=\"#ff0000\">■■■■</font>"));
    shot = d.Grab();
    EXPECT_EQ(reds("Tagged"), 0);
}

TEST(GalleryRenderTest, TheThemeFontIsInstalledAndCoversHangul) {
    const QFont font(QStringLiteral("NanumGothic"));
    // QFontInfo tells which font was really matched; a missing family would show here under its
    // substitute's name.
    EXPECT_EQ(QFontInfo(font).family(), "NanumGothic");
    const QFontMetrics metrics(font);
    // The first and last Hangul syllables, a single consonant and two symbols stand as samples for
    // the ranges the screens use.
    for (char32_t ch : {U'가', U'힣', U'ㄱ', U'◆', U'●'}) EXPECT_TRUE(metrics.inFontUcs4(ch)) << int(ch);
}

TEST(GalleryRenderTest, DenseScreensGetFullResolutionPictures) {
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    // An unset variable converts to 0, so an ordinary run skips the test too.
    if (factor <= 1) GTEST_SKIP() << "runs on the dense screen only";
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(kGallery, {720, 1280}));
    const QImage shot = d.Grab();
    EXPECT_EQ(d.Window()->devicePixelRatio(), factor);
    // At a factor of 2 the picture must measure 1440 by 2560, not 720 by 1280 stretched.
    EXPECT_EQ(shot.size(), QSize(720, 1280) * factor);
}

}  // namespace
}  // namespace cardroom
