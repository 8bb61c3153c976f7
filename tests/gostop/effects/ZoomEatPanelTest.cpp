// The zoom view copies the cards as the seats show them, by seat and group,
// and an opening replaces the copies of the last one.
#include "gostop/dialogs/GostopLink.h"
#include "gostop/effects/ZoomEatPanel.h"
#include "shell/scene/ItemLook.h"
#include "view/GostopViewFixture.h"

#include <QQmlComponent>
#include <memory>

namespace cardroom {
namespace {

class ZoomEatPanelTest : public test::GostopViewTest {};

TEST_F(ZoomEatPanelTest, TheViewCopiesEachSeatsCapturedCardsIntoTheirGroups) {
    ASSERT_TRUE(LoadTable());
    ZoomEatPanel* zoom = ZoomEatPanel::Instance();
    ASSERT_TRUE(zoom);
    // Stand-ins for the cards on the table: only their pictures count.
    std::vector<std::unique_ptr<QQuickItem>> table;
    QQmlComponent image(&driver.Engine());
    image.setData("import QtQuick\nImage {}", {});
    auto card = [&](int num) {
        table.emplace_back(qobject_cast<QQuickItem*>(image.create()));
        SetPicture(table.back().get(), CardFaceUrl(num));
        return table.back().get();
    };
    QList<QQuickItem*> myKwang{card(0), card(8)}, myPi{card(1)}, theirTti{card(5), card(9), card(13)};
    GostopLink::Instance().eatList = [&](int seat, Matgo::EatPae g) {
        if (seat == 0 && g == Matgo::EatPae::광) return myKwang;
        if (seat == 0 && g == Matgo::EatPae::피) return myPi;
        if (seat == 1 && g == Matgo::EatPae::띠) return theirTti;
        return QList<QQuickItem*>{};
    };
    auto faces = [&](const QString& root) {
        QStringList out;
        for (QQuickItem* c : driver.Find(root)->childItems()) {
            EXPECT_DOUBLE_EQ(c->scale(), 0.8);
            out.append(Picture(c).fileName());
        }
        return out;
    };

    ASSERT_TRUE(driver.Click("ZoomOpen"));
    EXPECT_TRUE(driver.Visible("ZoomEat/Panel"));
    EXPECT_EQ(faces("광루트0"), (QStringList{"00.png", "08.png"}));
    EXPECT_EQ(faces("피루트0"), QStringList{"01.png"});
    EXPECT_EQ(faces("띠루트1"), (QStringList{"05.png", "09.png", "13.png"}));
    EXPECT_TRUE(faces("광루트1").isEmpty());
    EXPECT_TRUE(faces("띠루트0").isEmpty());

    // A card captured since, and its face as it is now.
    myPi.append(card(48));
    SetPicture(myKwang[1], CardFaceUrl(10));
    ASSERT_TRUE(driver.Click("ZoomClose"));
    EXPECT_FALSE(driver.Visible("ZoomEat/Panel"));
    zoom->WindowOpen();
    driver.Step();
    EXPECT_EQ(faces("광루트0"), (QStringList{"00.png", "10.png"}));
    EXPECT_EQ(faces("피루트0"), (QStringList{"01.png", "48.png"}));
    EXPECT_EQ(zoom->objList.size(), 7) << "the copies of the last opening are gone";
}

}  // namespace
}  // namespace cardroom
