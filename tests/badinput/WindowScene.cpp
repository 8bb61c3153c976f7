#include "WindowScene.h"

#include "ScriptErrors.h"
#include "app/Profile.h"
#include "app/RunProfile.h"
#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"
#include "shell/windows/PanelTween.h"
#include "support/RealTime.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QElapsedTimer>

Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace cardroom::test {

void WindowScene::SetUp() {
    savedProject_ = ProjectInfo::Instance();
    savedMe_ = MyInfo::Instance();
    ASSERT_TRUE(standin.Started()) << standin.Error();
    const std::string profile = R"({"connection": "LocalServer", "testWWWRoot": ")" + standin.WebRoot().toStdString() +
                                R"(", "localServerURL": "127.0.0.1:)" + std::to_string(standin.WsPort()) + "\"}";
    RunProfile::Set(*Profile::Parse(profile, nullptr));
    WebSocketClientMgr::FindProfile = [this] {
        ServerProfile p;
        p.connection = ConnectWhere::LocalServer;
        p.localServerURL = QStringLiteral("127.0.0.1:%1").arg(standin.WsPort());
        return p;
    };
    WebSocketClientMgr::Error = false;
    WindowPopupImg::opened = true;
}

void WindowScene::TearDown() {
    const QStringList errors = ScriptErrors(d.TakeWarnings());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    RunProfile::Set(Profile::Defaults());
    WebSocketClientMgr::FindProfile = nullptr;
    if (savedProject_) ProjectInfo::Instance() = *savedProject_;
    if (savedMe_) MyInfo::Instance() = *savedMe_;
}

bool WindowScene::LoadWindow() {
    return d.Load(QUrl(QStringLiteral("qrc:/Cardroom/App/Main.qml")));
}

bool WindowScene::Pump(const std::function<bool()>& done, int ms) {
    return test::Pump(d, done, ms, Pace::WallClock);
}

void WindowScene::Wait(int ms) {
    QElapsedTimer t;
    t.start();
    Pump([&] { return t.elapsed() >= ms; }, ms + 1000);
}

size_t WindowScene::Arrived(int id) const {
    return size_t(PacketsOf(standin.Texts(), id).size());
}

bool WindowScene::InLobby() const {
    // The money shows once the login's answer is read; hands played change it.
    return SceneMgr::Instance && SceneMgr::Instance->CurrentScene() == SceneMgr::kLobby &&
           d.Visible(QStringLiteral("Money")) && !d.Text(QStringLiteral("Money")).isEmpty() &&
           d.Text(QStringLiteral("Money")) != QLatin1String("0") && !d.Visible(QStringLiteral("Cover"));
}

bool WindowScene::AlertOpen() const {
    return GAlertBox::Instance() && GAlertBox::Instance()->IsOpened();
}

QString WindowScene::AlertText() const {
    GAlertBox* box = GAlertBox::Instance();
    return AlertOpen() && box->contText ? box->contText->property("text").toString() : QString();
}

void WindowScene::CloseAlerts() {
    for (int i = 0; i < 20 && AlertOpen(); ++i) {
        if (!(d.Visible(QStringLiteral("AlertOk")) && d.Click(QStringLiteral("AlertOk"))) &&
            !(d.Visible(QStringLiteral("ConfirmCancel")) && d.Click(QStringLiteral("ConfirmCancel"))))
            break;
        Wait(50);
    }
}

bool WindowScene::LoginShown() {
    const bool shown =
        Pump([&] { return d.Visible(QStringLiteral("LoginButton")) && !d.Visible(QStringLiteral("Cover")); });
    if (!shown) d.Screenshot("window_no_login");
    return shown;
}

void WindowScene::TypeLogin() {
    ASSERT_TRUE(LoginShown()) << "the login window";
    d.Fill(QStringLiteral("IdField"), QStringLiteral("tester"));
    d.Fill(QStringLiteral("PassField"), QStringLiteral("test1234"));
    ASSERT_TRUE(d.Click(QStringLiteral("LoginButton")));
}

void WindowScene::CutAndComeBack() {
    ASSERT_TRUE(standin.Close());
    ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("NetErrorPanel")); })) << "the panel shows";
    // A screen change's fade may still be running; a player waits for it.
    ASSERT_TRUE(Pump([&] { return !d.Visible(QStringLiteral("Cover")); }));
    ASSERT_TRUE(d.Click(QStringLiteral("NetErrorReLogin")));
    TypeLogin();
    ASSERT_TRUE(Pump([&] { return InLobby(); })) << "signed in again";
}

bool WindowScene::BuyinOpen() {
    return Component::FindFirst<WindowBuyin>() && Component::FindFirst<WindowBuyin>()->open;
}

void WindowScene::OpenBuyin(const std::function<bool(WindowHoldem*, QQuickItem* row)>& wanted) {
    auto* holdem = Component::FindFirst<WindowHoldem>();
    ASSERT_TRUE(holdem);
    ASSERT_TRUE(Pump([&] { return !holdem->RowOrder().isEmpty() && holdem->RowOrder().first()->isVisible(); }));
    // The list slides in whenever its tab is pressed, also over rows already
    // shown (the lobby reopens the last list on arrival): a row is pressed
    // once the panel rests, as a player would.
    QQuickItem* panel = holdem->childItems().value(0);
    PanelTween* tween = PanelTween::Of(panel);
    ASSERT_TRUE(Pump([&] { return !tween || panel->position() == tween->originPos; }));
    for (QQuickItem* row : holdem->RowOrder()) {
        auto* enter = qobject_cast<QQuickItem*>(FindByPath(row, u"Enter"));
        if (!row->isVisible() || !enter || !holdem->isVisible() || !wanted(holdem, row)) continue;
        ASSERT_TRUE(d.ClickItem(enter));
        ASSERT_TRUE(Pump([&] { return BuyinOpen() || AlertOpen(); }));
        if (BuyinOpen()) break;
        ASSERT_TRUE(d.Click(QStringLiteral("AlertOk")));
        d.Step(3);
    }
    ASSERT_TRUE(BuyinOpen());
    d.Step(3);
}

}  // namespace cardroom::test
