/*
 * Loads small QML scenes and checks the shell's widgets in them: records spread over items, tabs,
 * check buttons, pagers and numbers drawn from pictures. Each test builds its scene through a
 * SceneDriver, casts the found item to its C++ class, then acts on it by a direct call or a
 * simulated click. Results are read back from the scene's visible state and from lists filled by
 * the widgets' callbacks. Where a widget changes over time, the test has to run frames before it
 * looks.
 */
#include "ShellFixture.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ShellHooks.h"
#include "shell/widgets/BtPager.h"
#include "shell/widgets/CheckButton.h"
#include "shell/widgets/ImageNumber.h"
#include "shell/widgets/ScrollItemSetPack.h"
#include "shell/widgets/TabButton.h"
#include "support/SceneDriver.h"

#include <QFileInfo>

namespace cardroom {
namespace {

using WidgetsTest = test::ShellTest;

// The row cuts its text at splitChar and hands each piece to the item whose dataIndex names that
// position. Items nested deeper in the tree take part too, which is why Money and Enter are
// counted among the four.
TEST_F(WidgetsTest, ARecordIsSpreadOverTheItemsThatClaimItsFields) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        import Cardroom.Shell
        ScrollItemSetPack {
            objectName: "Row"
            splitChar: ","
            Text { objectName: "Name"; ScrollItemSet { dataIndex: [0]; title: "name" } }
            Item {
                Text { objectName: "Money"; ScrollItemSet { dataIndex: [1, 2]; title: "money" } }
                Button { objectName: "Enter"; ScrollItemSet { dataIndex: [5] } }
            }
            Text { objectName: "Dup"; ScrollItemSet { dataIndex: [0] } }
        })"));
    auto* row = qobject_cast<ScrollItemSetPack*>(d.Root());
    row->SetString("a,b,c,d,e,f");
    ASSERT_EQ(row->items.size(), 4);
    EXPECT_EQ(row->GetItem("name")->inData, QStringList{"a"});
    // A number given to GetItem is a field position in the record, not a place in the items list.
    // Both 1 and 2 lead to the money item, as it claims both fields.
    EXPECT_EQ(row->GetItem(2)->inData, (QStringList{"b", "c"}));
    EXPECT_EQ(row->GetItem(5)->inData, QStringList{"f"});
    EXPECT_TRUE(row->items[3]->inData.isEmpty()) << "the first item to claim a field gets it";
    EXPECT_EQ(row->GetItem(3), nullptr);
    EXPECT_EQ(d.Text("Name"), "") << "SetString leaves the display alone";
    row->GetItem(0)->UpdateUI();
    EXPECT_EQ(d.Text("Name"), "a");

    // Splitting an empty text still gives one empty piece, so field 0 gets "" while the money item
    // is left without data and reads as 0.
    row->SetString("");
    EXPECT_EQ(row->GetItem(0)->inData, QStringList{""});
    EXPECT_EQ(row->GetItem(1)->GetNumber(0), 0);

    // The record now has three fields, fewer than the items claim. GetMoneyText(0) counts within
    // the item's own data, so it reads field 1 of the record, and a position past the item's data
    // gives an empty string.
    row->SetString("7,1234567,x");
    EXPECT_EQ(row->GetNumber(0), 7);
    EXPECT_EQ(row->GetItem(1)->GetMoneyText(0), "1,234,567");
    EXPECT_EQ(row->GetItem(1)->GetString(5), "");
    EXPECT_EQ(row->GetItem(5)->GetItemType(), ScrollItemSet::ItemType::Text) << "a button with a label";
    // The Enter item still answers for field 5 although this record ends at field 2: claims come
    // from dataIndex, not from the data received.
    EXPECT_EQ(row->GetItem(5)->GetButton(), d.Find("Enter"));
}

TEST_F(WidgetsTest, SetChildOnCounterShowsTheFirstChildren) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        Row { objectName: "Stars"; ScrollItemSet {} Item {} Item {} Item {} })"));
    auto* set = ScrollItemSet::Of(d.Root());
    // The set is itself a child of the row, so it is left out of the count.
    auto shown = [&] {
        int n = 0;
        for (QQuickItem* c : d.Root()->childItems()) n += c != set && c->isVisible();
        return n;
    };
    // A counter above the number of children shows them all: 9 gives the three that exist.
    for (auto [counter, expected] : {std::pair{0, 0}, {2, 2}, {9, 3}}) {
        set->SetChildOnCounter(counter);
        EXPECT_EQ(shown(), expected) << counter;
    }
}

TEST_F(WidgetsTest, TabsMarkTheSelectedOneAndReportPressesOnce) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        import Cardroom.Shell
        Item {
            TabButton {
                objectName: "Tabs"
                colors: ["#223631", "#e0b44c"]
                width: 400; height: 44
                Button { objectName: "T0"; x: 0; text: "홀덤"; Item { objectName: "Check"; visible: false } }
                Button { objectName: "T1"; x: 100; text: "맞고"; Item { objectName: "Check"; visible: false } }
                Button { objectName: "T2"; x: 200; text: "토너"; Item { objectName: "Check"; visible: false } }
            }
        })"));
    auto* tabs = qobject_cast<TabButton*>(d.Find("Tabs"));
    QList<int> pressed;
    tabs->pressCallBack = [&](int n) { pressed.append(n); };
    // With false as the second argument the selection moves without a report, so pressed stays
    // empty until the real click.
    tabs->SetSelect(2, false);
    EXPECT_TRUE(pressed.isEmpty());
    // Every tab has a child called Check, so the path through the tab's name is needed to tell
    // them apart.
    EXPECT_TRUE(d.Find("Tabs/T2/Check")->isVisible());
    EXPECT_FALSE(d.Find("Tabs/T0/Check")->isVisible());
    ASSERT_TRUE(d.Click("T1"));
    EXPECT_EQ(pressed, QList<int>{1});
    EXPECT_TRUE(d.Find("Tabs/T1/Check")->isVisible());
    EXPECT_FALSE(d.Find("Tabs/T2/Check")->isVisible());
    d.RunFor(0.3);  // the button's colour change is animated
    auto colour = [&](const char* tab) {
        return d.Find(QStringLiteral("Tabs/") + tab)
            ->property("background")
            .value<QObject*>()
            ->property("color")
            .value<QColor>();
    };
    // The first entry of colors is for tabs not selected, the second for the selected one.
    EXPECT_EQ(colour("T1"), QColor("#e0b44c"));
    EXPECT_EQ(colour("T0"), QColor("#223631"));
    d.Screenshot("tabs");
}

TEST_F(WidgetsTest, ACheckButtonFlipsOnClickAndResetKeepsItsState) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        import Cardroom.Shell
        Item { Button { objectName: "Sound"; CheckButton { objectName: "Check"; buttonTitle: ["소리 끔", "소리 켬"] } } })"));
    auto* check = qobject_cast<CheckButton*>(d.Find("Check"));
    QList<bool> got;
    check->pressCallBack = [&](bool on) { got.append(on); };
    // One frame has to run before the label shows the first title, the one for the off state.
    d.Step();
    EXPECT_EQ(d.Text("Sound"), "소리 끔");
    ASSERT_TRUE(d.Click("Sound"));
    EXPECT_TRUE(check->isOn);
    EXPECT_EQ(d.Text("Sound"), "소리 켬");
    // A reset keeps the state and the title and makes no report, so got still holds the single
    // true from the click.
    check->GameReset();
    EXPECT_TRUE(check->isOn);
    EXPECT_EQ(d.Text("Sound"), "소리 켬");
    EXPECT_EQ(got, QList<bool>{true});
}

// Three pictures are listed, so the pager has to fall back to colors: the current page gets the
// second one and the others the first. Pages count from 0, so PressPage(2) selects the last of the
// three.
TEST_F(WidgetsTest, APagerUsesPicturesOnlyWhenExactlyTwoAreSet) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        import Cardroom.Shell
        BtPager {
            objectName: "Pager"
            pageTot: 3
            buttonSprs: ["qrc:/a.png", "qrc:/b.png", "qrc:/c.png"]
            colors: ["#000000", "#ffffff"]
            Rectangle { objectName: "P0" } Rectangle { objectName: "P1" } Rectangle { objectName: "P2" }
        })"));
    auto* pager = qobject_cast<BtPager*>(d.Root());
    QList<int> pages;
    pager->pageCallBack = [&](int n) { pages.append(n); };
    pager->PressPage(2);
    EXPECT_EQ(pager->curPage, 2);
    EXPECT_EQ(pages, QList<int>{2});
    EXPECT_EQ(d.Find("P2")->property("color").value<QColor>(), QColor("#ffffff"));
    EXPECT_EQ(d.Find("P0")->property("color").value<QColor>(), QColor("#000000"));
}

TEST_F(WidgetsTest, ImageNumberDrawsDigitsFromTheRightWithItsOwnCommas) {
    MakePack("Number", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            SpriteArray { packName: "Number"; folder: "Number" }
            ImageNumber {
                objectName: "Win"
                Row {
                    objectName: "Root"
                    layoutDirection: Qt.RightToLeft
                    Repeater {
                        model: 6
                        Image { required property int index; objectName: String(index + 1); source: "qrc:/comma.png" }
                    }
                }
            }
        })"));
    d.TakeWarnings();  // the fixture's comma picture is not there
    auto* number = qobject_cast<ImageNumber*>(d.Find("Win"));
    // Lists the picture names from place 1, the rightmost because the row runs right to left, and
    // writes "-" for a hidden place.
    auto places = [&] {
        QStringList out;
        for (int k = 1; k <= 6; ++k) {
            QQuickItem* p = d.Find(QStringLiteral("Win/Root/%1").arg(k));
            out.append(p->isVisible() ? QFileInfo(p->property("source").toUrl().path()).baseName() : "-");
        }
        return out;
    };
    number->SetNumber(0);
    EXPECT_EQ(places(), (QStringList{"0", "-", "-", "-", "-", "-"}));
    // Place 4 keeps its comma and never takes a digit, so 5678 fills places 1 to 3 with 8, 7, 6
    // and puts the 5 in place 5. For 0 a single digit stays and the comma is hidden.
    number->SetNumber(5678);
    EXPECT_EQ(places(), (QStringList{"8", "7", "6", "comma", "5", "-"}));
    // Unit words have no pictures: the public edition's amount is drawn in plain digits.
    ShellHooks::Instance().moneyString = [](double) { return QStringLiteral("1만"); };
    number->SetNumber(12000);
    EXPECT_EQ(places(), (QStringList{"0", "0", "0", "comma", "2", "1"}));
    d.TakeWarnings();
}

}  // namespace
}  // namespace cardroom
