#include "AccountFixture.h"

#include "account/common/AccountDialogs.h"
#include "account/common/AccountSettings.h"
#include "account/shop/ShopDlg.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/LobbyMain.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "platform/Http.h"
#include "shell/log/WWWLocated.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

namespace cardroom::test {

namespace {

QtMessageHandler gPrevious = nullptr;

void Keep(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    AccountScene::log.append(msg);
    if (gPrevious) gPrevious(type, ctx, msg);
}

// The lobby as the client shows it, with the account dialogs above it.
const char* kScene = R"(
    import QtQuick
    import Cardroom.Ui
    import Cardroom.Shell
    import Cardroom.Lobby
    import Cardroom.Account
    Item {
        LobbyMainPanel { anchors.fill: parent; selfCareDialog: selfCare }
        ChargeDlgPanel {}
        OutcomeDlgPanel {}
        PointChangePanel {}
        GiftToDlgPanel {}
        MyReceiptDlgPanel {}
        ShopDlgPanel {}
        NoticeListDlgPanel {}
        NoticeListDlgPanel { eventPage: true }
        QnAListDlgPanel {}
        MyMessageDlgPanel {}
        MyChildrenDlgPanel {}
        GameLogDlgPanel {}
        HallOfFameDlgPanel {}
        SelfCareDlgPanel { id: selfCare; objectName: "SelfCareDlg" }
        GAlertBoxPanel { anchors.fill: parent; z: 1000 }
    })";

int gAccounts = 0;

}  // namespace

// Starts the stand-in before the first test and checks the logs after the last.
class AccountEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        AccountScene::standin = std::make_unique<standin::StandinProcess>();
        gPrevious = qInstallMessageHandler(Keep);
    }
    void TearDown() override {
        qInstallMessageHandler(gPrevious);
        QFile file(AccountScene::standin->LogPath());
        QString standinLog;
        if (file.open(QIODevice::ReadOnly)) standinLog = QString::fromUtf8(file.readAll());
        AccountScene::standin.reset();
        for (const QString& secret : {kExchangePassword, kAdminCode, kHashPrefix, QStringLiteral("simulated-token"),
                                      QStringLiteral("test1234")}) {
            for (const QString& line : AccountScene::log) EXPECT_FALSE(line.contains(secret)) << qPrintable(line);
            EXPECT_FALSE(standinLog.contains(secret)) << qPrintable(secret);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new AccountEnvironment);

void AccountScene::SetUp() {
    ASSERT_TRUE(standin && standin->Started()) << standin->Error();
    AccountSettings& s = AccountSettings::Instance();
    WWWLocated::SetRoot(standin->WebRoot());
    s.adminCode = kAdminCode;
    s.hashPrefix = kHashPrefix;
    s.rewardedUnit = QStringLiteral("rewarded-unit");
    s.interstitialUnit = QStringLiteral("interstitial-unit");
    s.simulatedServices = true;
    Http::Instance().SetTimeoutMs(Http::kDefaultTimeoutMs);
    // Channel 0's table state is the scene's, for the lobby and the dialogs
    // alike, and nothing goes out on a socket.
    ownSlot = std::make_unique<GameSlot>();
    slot = ownSlot.get();
    Channels& net = Channels::Instance();
    net.send = [](const QString&, int) {};
    net.gameSlot = [this](int off) -> GameSlot* { return off == 0 ? slot.data() : nullptr; };
    net.connected = [](int) { return true; };
    net.changeScene = [](int, bool) {};
    net.quit = [] {};
    net.makeURL = [](const QString& page) { return WWWLocated::MakeURL(page); };
    WindowPopupImg::opened = true;  // the lobby's popup stays shut
    InstallAccountDialogs();
    ASSERT_TRUE(d.LoadSource(kScene));
    d.Step(5);
}

void AccountScene::TearDown() {
    LobbyMain::dialogOpener = nullptr;
    Channels::Reset();
}

QString AccountScene::SignUp(const QString& holder) {
    const QString id = QStringLiteral("cash%1x%2").arg(QCoreApplication::applicationPid()).arg(++gAccounts);
    const QString query = QStringLiteral(
                              "/Registeruser.aspx?action=10&id=%1&pass=test1234&nick=%1n&codestr=Default&hpass=%2"
                              "&bank=Shinhan&account=110-22-3344&deposit=%3&phone=010-5555-0101")
                              .arg(id, kExchangePassword, QString::fromUtf8(QUrl::toPercentEncoding(holder)));
    const auto reply = standin->Get(query.toStdString());
    EXPECT_TRUE(reply && reply->body == "1") << (reply ? reply->body : "no reply");
    MyInfo::Instance().userID = id;
    MyInfo::Instance().userNick = id + QStringLiteral("n");
    slot->money = 100'000;
    slot->saveMoney = 0;
    return id;
}

bool AccountScene::Await(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        d.Step();
        QThread::msleep(2);
    }
    d.Step();
    return true;
}

void AccountScene::Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        d.Step();
        QThread::msleep(2);
    }
}

bool AccountScene::ClickMenu(const char* name) {
    return d.Click(QStringLiteral("MenuButton")) && d.Click(QString::fromLatin1(name));
}

bool AccountScene::AlertOpen() const {
    GAlertBox* box = GAlertBox::Instance();
    return box && box->IsOpened();
}

QString AccountScene::TakeAlert(int ms) {
    if (!Await([this] { return AlertOpen(); }, ms)) return {};
    GAlertBox* box = GAlertBox::Instance();
    const QString text = box->contText ? box->contText->property("text").toString() : QString();
    if (box->IsConfirm())
        box->PressClose();
    else
        box->PressOK();
    d.Step();
    return text;
}

QString AccountScene::AcceptConfirm(int ms) {
    if (!Await([this] { return AlertOpen() && GAlertBox::Instance()->IsConfirm(); }, ms)) return {};
    GAlertBox* box = GAlertBox::Instance();
    const QString text = box->contText ? box->contText->property("text").toString() : QString();
    EXPECT_TRUE(d.Click(QStringLiteral("ConfirmOk")));
    d.Step();
    return text;
}

void AccountScene::SetText(const QString& name, const QString& text) {
    QQuickItem* item = d.Find(name);
    ASSERT_TRUE(item) << qPrintable(name);
    item->setProperty("text", text);
}

std::vector<nlohmann::ordered_json> AccountScene::Requests(const std::string& page) const {
    std::vector<nlohmann::ordered_json> out;
    const std::string user = MyInfo::Instance().userID.toStdString();
    for (const auto& entry : standin->Received()) {
        if (entry.value("kind", "") != "page" || entry.value("page", "") != page) continue;
        const auto& params = entry["params"];
        bool mine = params.contains("div");  // the notices are the same for everyone
        for (const char* key : {"userid", "user_id", "from_user", "id"})
            mine = mine || QString::fromStdString(params.value(key, ""))
                                   .compare(QString::fromStdString(user), Qt::CaseInsensitive) == 0;
        if (mine) out.push_back(params);
    }
    return out;
}

std::vector<nlohmann::ordered_json> AccountScene::PageRequests(const std::string& page, size_t from) {
    std::vector<nlohmann::ordered_json> out;
    const auto all = standin->Received();
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].value("kind", "") == "page" && all[i].value("page", "") == page) out.push_back(all[i]["params"]);
    return out;
}

bool AccountScene::ClickClose(const QString& panel) {
    QQuickItem* frame = d.Find(panel);
    auto* close = frame ? qobject_cast<QQuickItem*>(FindByPath(frame, u"Panel/TitleBar/Close")) : nullptr;
    EXPECT_TRUE(close) << qPrintable(panel);
    return close && d.ClickItem(close);
}

bool AccountScene::Shown(const QString& panel) {
    return d.Visible(panel);
}

}  // namespace cardroom::test
