// Every entry of the lobby's dialogs menu opens its finished dialog, inside
// the screen in landscape and in portrait; the public edition's menu also
// reaches the self-care limits.
#include "AccountFixture.h"
#include "account/history/GameLogDlg.h"
#include "engine/ItemPath.h"
#include "shell/state/MyInfo.h"

namespace cardroom::test {
namespace {

using DialogsMenuTest = AccountScene;

// Runs the lobby as the public edition. The flag is set before the base class builds the scene and
// cleared after it is torn down, so the edition stays the same for the scene's whole life. It
// lives in a shared object, so left on it would reach the tests that follow.
class PublicMenuTest : public AccountScene {
protected:
    void SetUp() override {
        ProjectInfo::Instance().isPublic = true;
        AccountScene::SetUp();
    }
    void TearDown() override {
        AccountScene::TearDown();
        ProjectInfo::Instance().isPublic = false;
    }
};

// The frame a menu entry opens; the hand history's is its dialog's "List".
QQuickItem* Frame(SceneDriver& d, const QString& name) {
    // This frame is found through its component and not by name in the scene. Null is returned
    // when there is no such dialog, and the caller asserts on it.
    if (name == QLatin1String("List")) {
        GameLogDlg* log = Component::FindFirst<GameLogDlg>();
        return log ? log->Child(u"List") : nullptr;
    }
    return d.Find(name);
}

// Works in scene coordinates, so the screen passed in must be the size last set with Resize. The
// whole item has to fit; touching an edge is allowed.
bool Inside(QQuickItem* item, QSize screen) {
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(QPointF(0, 0), QSizeF(screen)).contains(box);
}

bool CloseFrame(SceneDriver& d, QQuickItem* frame) {
    // A missing close button gives false and not a crash, so the caller's assertion reports it.
    auto* close = qobject_cast<QQuickItem*>(FindByPath(frame, u"Panel/TitleBar/Close"));
    return close && d.ClickItem(close);
}

TEST_F(DialogsMenuTest, EveryEntryOpensItsDialogInsideTheScreenEitherWayUp) {
    SignUp();
    const std::pair<const char*, const char*> entries[] = {
        {"MenuSetup", "SetupPanel"},
        {"MenuCharge", "ChargePanel"},
        {"MenuOutcome", "OutcomePanel"},
        {"MenuPointChange", "PointChangePanel"},
        {"MenuQnA", "QnAPanel"},
        {"MenuNotice", "NoticePanel"},
        {"MenuGiftTo", "GiftPanel"},
        {"MenuHallOfFame", "HallOfFamePanel"},
        {"MenuMyChildren", "MyChildrenPanel"},
        {"MenuMyMessage", "MessagePanel"},
        {"MenuGameLog", "List"},
        {"MenuEvents", "EventPanel"},
        {"MenuShop", "ShopPanel"},
        {"MenuReceipt", "ReceiptPanel"},
    };
    // Every size the client offers.
    for (const QSize screen :
         {QSize(1920, 1080), QSize(1280, 720), QSize(900, 504), QSize(720, 1280), QSize(450, 800)}) {
        // All sizes run in one session, so each dialog is also opened again after it has been laid
        // out for another size.
        d.Resize(screen);
        Settle(50);
        const QString way = QStringLiteral("%1x%2_").arg(screen.width()).arg(screen.height());
        d.Screenshot(way + QStringLiteral("lobby"));
        EXPECT_FALSE(d.Visible("MenuSelfCare")) << "the self-care limits are the public edition's";
        for (const auto& [entry, panel] : entries) {
            SCOPED_TRACE(std::string(entry) + " " + std::to_string(screen.width()));
            ASSERT_TRUE(ClickMenu(entry));
            QQuickItem* frame = Frame(d, QString::fromLatin1(panel));
            ASSERT_TRUE(frame && frame->isVisible());
            EXPECT_FALSE(d.Visible("Admin")) << "choosing an entry closes the menu";
            // The wait also lets an error alert from the reply appear before the check below that
            // none is open.
            Settle(250);  // the list's reply
            auto* box = qobject_cast<QQuickItem*>(FindByPath(frame, u"Panel"));
            ASSERT_TRUE(box);
            EXPECT_TRUE(Inside(box, screen));
            // The message is built only when the check fails, so TakeAlert runs just then and puts
            // the unexpected text in the report.
            EXPECT_FALSE(AlertOpen()) << qPrintable(TakeAlert(10));
            // mid(4) drops "Menu" from the entry's name: MenuShop at 1280 by 720 is saved as
            // 1280x720_Shop.
            d.Screenshot(way + QString::fromLatin1(entry).mid(4));
            // The setup dialog is closed with its Cancel button, the others with the one in their
            // title bar.
            if (std::string(entry) == "MenuSetup")
                ASSERT_TRUE(d.Click("SetupCancel"));
            else
                ASSERT_TRUE(CloseFrame(d, frame));
            Settle(50);
            EXPECT_FALSE(frame->isVisible());
        }
        // The banner entry brings the banners back in place of a list.
        ASSERT_TRUE(d.Click("PokerTab"));
        // The tab has to hide the banners first, or the menu entry would have nothing to bring
        // back.
        EXPECT_FALSE(d.Visible("WindowBanner"));
        ASSERT_TRUE(ClickMenu("MenuBanner"));
        EXPECT_TRUE(d.Visible("WindowBanner"));
    }
}

TEST_F(DialogsMenuTest, TheBoardsViewsAndTheQuestionFormFitAPortraitScreen) {
    SignUp();
    const QSize screen(720, 1280);
    d.Resize(screen);
    Settle(50);
    struct Case {
        const char* menu;
        const char* rows;
        const char* view;  // opened by the first row's button, or by `button`
        const char* button;
    } cases[] = {
        {"MenuNotice", "NoticeRows", "NoticeViewPanel", nullptr},
        {"MenuEvents", "EventRows", "EventViewPanel", nullptr},
        {"MenuQnA", "QnARows", "QnAViewPanel", nullptr},
        {"MenuQnA", "QnARows", "QnAWritePanel", "QnAWriteButton"},
        {"MenuMyMessage", "MessageRows", "MessageViewPanel", nullptr},
    };
    // The question board appears twice, once for reading a question and once for the form that
    // writes one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(ClickMenu(c.menu));
        QQuickItem* rows = d.Find(QString::fromLatin1(c.rows));
        // The first row must be there and visible, as its button is what opens the view in most
        // cases.
        ASSERT_TRUE(Await([&] { return rows && !rows->childItems().isEmpty() && rows->childItems()[0]->isVisible(); }));
        Settle(100);
        if (c.button) {
            ASSERT_TRUE(d.Click(QString::fromLatin1(c.button)));
        } else {
            auto* button = qobject_cast<QQuickItem*>(FindByName(rows->childItems()[0], u"Button"));
            ASSERT_TRUE(button && d.ClickItem(button));
        }
        const QString view = QString::fromLatin1(c.view);
        ASSERT_TRUE(Await([&] { return Shown(view); }));
        Settle(150);
        auto* box = qobject_cast<QQuickItem*>(FindByPath(d.Find(view), u"Panel"));
        ASSERT_TRUE(box);
        EXPECT_TRUE(Inside(box, screen));
        // Every control of the view lies inside its panel.
        for (QQuickItem* item : box->findChildren<QQuickItem*>()) {
            // Hidden items, unnamed ones and those without width are left out, so the check covers
            // the named controls that take up room.
            if (!item->isVisible() || item->objectName().isEmpty() || item->width() <= 0) continue;
            // Measured in the panel's own coordinates, so its place and scale on the screen don't
            // matter.
            const QRectF r = item->mapRectToItem(box, QRectF(0, 0, item->width(), item->height()));
            EXPECT_TRUE(QRectF(0, 0, box->width(), box->height()).contains(r)) << qPrintable(item->objectName());
        }
        d.Screenshot(QStringLiteral("portrait_") + view);
        if (AlertOpen()) TakeAlert(10);
        // The view lies over the list's dialog, so it is closed first and the list after it.
        ASSERT_TRUE(ClickClose(view));
        Settle(50);
        // The list dialog's name is derived from that of its rows: QnARows gives QnAPanel.
        ASSERT_TRUE(
            CloseFrame(d, d.Find(QString::fromLatin1(c.rows).replace(QLatin1String("Rows"), QLatin1String("Panel")))));
        Settle(50);
    }
}

TEST_F(PublicMenuTest, TheSelfCareEntryEnablesTheLimitsDialog) {
    SignUp();
    // Set before the dialog opens, which then has to check Day2 and leave Day0 unchecked.
    MyInfo::Instance().selfCare.day = 2;
    for (const QSize screen : {QSize(1280, 720), QSize(720, 1280)}) {
        d.Resize(screen);
        Settle(50);
        ASSERT_TRUE(ClickMenu("MenuSelfCare"));
        ASSERT_TRUE(Shown("SelfCarePanel"));
        EXPECT_FALSE(d.Visible("Admin"));
        Settle(50);
        EXPECT_TRUE(d.Find("Day2")->property("checked").toBool());
        EXPECT_FALSE(d.Find("Day0")->property("checked").toBool());
        auto* box = qobject_cast<QQuickItem*>(FindByPath(d.Find("SelfCarePanel"), u"Panel"));
        ASSERT_TRUE(box);
        EXPECT_TRUE(Inside(box, screen));
        d.Screenshot(screen.height() > screen.width() ? "portrait_SelfCare" : "landscape_SelfCare");
        ASSERT_TRUE(ClickClose("SelfCarePanel"));
        EXPECT_FALSE(Shown("SelfCarePanel"));
        // The entry opens this dialog by enabling it. The second pass of the loop depends on the
        // close having disabled it again.
        EXPECT_FALSE(d.Find("SelfCareDlg")->isEnabled()) << "closed, it can be enabled again";
    }
}

}  // namespace
}  // namespace cardroom::test
