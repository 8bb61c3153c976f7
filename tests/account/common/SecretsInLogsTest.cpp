// One player runs through every dialog of the lobby's menu, secrets and all:
// deposit, withdrawal, conversion, gifts (one refused, one failing), a store
// purchase, the boards and lists. Afterwards no log holds a password, the
// access code, the hash prefix or a purchase token: not the developer log
// (every category switched on), not the error log file, not the stand-in's.
#include "AccountFixture.h"
#include "account/shop/StoreIAPManager.h"
#include "platform/Device.h"
#include "platform/FileLog.h"
#include "platform/Http.h"
#include "platform/Store.h"
#include "shell/log/GameLog.h"
#include "shell/state/MyInfo.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>

namespace cardroom::test {
namespace {

// Differs from the right password, so a leak of the refused attempt is found by its own search.
const QString kWrongPassword = QStringLiteral("wrong-pw-5531");

class SecretsInLogsTest : public AccountScene {
protected:
    // Runs once before the first SetUp of the suite, so the platform is chosen before the store
    // manager is reset.
    static void SetUpTestSuite() { Device::Configure(PlatformKind::Android); }
    void SetUp() override {
        // Later rules win over earlier ones: all debug categories go on, then Qt's own go off
        // again.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
        GameLog::use = true;
        StoreIAPManager::Reset();
        SimulatedStore::ForgetAll();
        MyInfo::Instance().isMobile = true;
        // The base scene comes up last, so whatever it starts already meets full logging, an empty
        // store and the mobile flag.
        AccountScene::SetUp();
        ASSERT_TRUE(Await([] { return StoreIAPManager::IsInitialized(); }));
    }
    // The flag, log switch and filter rules are process-wide and would otherwise carry over into
    // later tests.
    void TearDown() override {
        MyInfo::Instance().isMobile = false;
        GameLog::use = false;
        QLoggingCategory::setFilterRules(QString());
        AccountScene::TearDown();
    }
    // Takes a waiting alert first, then closes the panel only if it is still shown, so it also
    // suits dialogs that closed themselves. A failed assertion here ends this helper, not the
    // calling test.
    void Close(const char* panel) {
        if (AlertOpen()) TakeAlert(10);
        if (Shown(QString::fromLatin1(panel))) {
            ASSERT_TRUE(ClickClose(QString::fromLatin1(panel)));
        }
        Settle(50);
    }
};

TEST_F(SecretsInLogsTest, ARunThroughEveryDialogLeavesNoSecretInAnyLog) {
    // The first account only serves as the receiver of the gifts; the run goes on after the second
    // sign-up.
    const QString friendId = SignUp();
    SignUp();
    // Only developer log entries after this point are searched, while the log files are read
    // whole.
    const qsizetype logFrom = log.size();

    ASSERT_TRUE(ClickMenu("MenuCharge"));
    // The message text is filled in some time after opening; waiting for it keeps the typing below
    // from racing the dialog.
    ASSERT_TRUE(Await([&] { return !d.Text("ChargeMsg").isEmpty(); }));
    SetText("ChargeMoney", "10,000");
    ASSERT_TRUE(d.Click("ChargeRequest"));
    EXPECT_EQ(TakeAlert(), "충전신청이 완료됐습니다.");

    ASSERT_TRUE(ClickMenu("MenuOutcome"));
    ASSERT_TRUE(Await([&] { return !d.Text("OutcomeMsg").isEmpty(); }));
    SetText("OutcomePass", kWrongPassword);
    SetText("OutcomeAmount", "10,000");
    ASSERT_TRUE(d.Click("OutcomeRequest"));
    EXPECT_EQ(TakeAlert(), "환전 비밀번호가 다릅니다.");
    SetText("OutcomePass", kExchangePassword);
    SetText("OutcomeAmount", "10,000");
    ASSERT_TRUE(d.Click("OutcomeRequest"));
    EXPECT_EQ(TakeAlert(), "환전신청이 완료됐습니다.");
    // Whether the panel stays open after a successful request is left open; it only must not cover
    // the next menu click.
    if (Shown("OutcomePanel")) {
        ASSERT_TRUE(d.Click("OutcomeClose"));
    }

    ASSERT_TRUE(ClickMenu("MenuPointChange"));
    Settle(200);
    SetText("M2PInput", "1000");
    ASSERT_TRUE(d.Click("M2PButton"));
    EXPECT_EQ(TakeAlert(), "전환이 성공적으로 끝났습니다.");
    Close("PointChangePanel");

    ASSERT_TRUE(ClickMenu("MenuGiftTo"));
    Settle(200);
    // Refused, failing at the site, and given.
    for (const auto& [pass, status] :
         {std::pair{kWrongPassword, 200}, std::pair{kExchangePassword, 500}, std::pair{kExchangePassword, 200}}) {
        // Only the second round scripts a reply: the right password meets a status 500, so the
        // error path runs with a real secret in its request.
        if (status != 200) standin->ScriptPage("GiftToLog.aspx", "error", status);
        SetText("GiftTo", friendId);
        SetText("GiftAmount", "1000");
        SetText("GiftPass", pass);
        ASSERT_TRUE(d.Click("GiftSend"));
        EXPECT_FALSE(AcceptConfirm().isEmpty());
        Settle(300);
        // No particular alert is demanded in any round, since the rounds matter here for what they
        // make the logs record.
        if (AlertOpen()) TakeAlert(10);
    }
    Close("GiftPanel");

    ASSERT_TRUE(ClickMenu("MenuShop"));
    ASSERT_TRUE(Await([&] { return !d.Text("FreeCounter").isEmpty(); }));
    ASSERT_TRUE(d.Click("Gold0"));
    EXPECT_EQ(AcceptConfirm(), "정말로 구입하시겠습니까?");
    EXPECT_FALSE(TakeAlert().isEmpty());
    Close("ShopPanel");

    const std::pair<const char*, const char*> lists[] = {
        {"MenuReceipt", "ReceiptPanel"},       {"MenuQnA", "QnAPanel"},           {"MenuNotice", "NoticePanel"},
        {"MenuEvents", "EventPanel"},          {"MenuMyMessage", "MessagePanel"}, {"MenuMyChildren", "MyChildrenPanel"},
        {"MenuHallOfFame", "HallOfFamePanel"},
    };
    for (const auto& [menu, panel] : lists) {
        ASSERT_TRUE(ClickMenu(menu));
        Settle(250);
        Close(panel);
    }
    ASSERT_TRUE(ClickMenu("MenuGameLog"));
    Settle(250);

    // The requests did carry the secrets, so their absence below means something.
    bool carried = false;
    // One request that carries both the password and the access code is enough; the refused round
    // sends a different password.
    for (const auto& p : Requests("GiftToLog.aspx"))
        carried = carried || (p.value("pass", "") == kExchangePassword.toStdString() &&
                              p.value("admin", "") == kAdminCode.toStdString());
    EXPECT_TRUE(carried);
    ASSERT_FALSE(Requests("InappLog.aspx").empty());
    const std::string token = Requests("InappLog.aspx").back().value("token", "");
    // An empty token would make the search below useless, because contains() finds an empty string
    // in every text.
    ASSERT_FALSE(token.empty());

    QStringList texts = log.mid(logFrom);
    EXPECT_GE(texts.size(), 10) << "the developer log was written to";
    // Lines still held in memory must reach the disk before the files are read.
    GameLog::Log().Flush();
    for (QDirIterator it(GameLog::Folder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) texts.append(QString::fromUtf8(file.readAll()));
    }
    QFile standinLog(standin->LogPath());
    ASSERT_TRUE(standinLog.open(QIODevice::ReadOnly));
    texts.append(QString::fromUtf8(standinLog.readAll()));
    // Each secret is looked for in each text. The token is known only at run time, so it comes
    // from the purchase request itself.
    for (const QString& secret : {kExchangePassword, kWrongPassword, kAdminCode, kHashPrefix,
                                  QString::fromStdString(token), QStringLiteral("test1234")}) {
        // as_const keeps the range loop from detaching the shared Qt list.
        for (const QString& text : std::as_const(texts))
            EXPECT_FALSE(text.contains(secret)) << qPrintable(secret) << " in: " << qPrintable(text.left(300));
    }
}

}  // namespace
}  // namespace cardroom::test
