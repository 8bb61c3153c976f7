#include "NetFixture.h"
#include "app/RunProfile.h"
#include "platform/Loopback.h"
#include "shell/net/Channels.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/GameSlot.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace cardroom {
namespace {

// The client's own window: both channels with their table state outlive the
// screens, and the panel's button loads the start screen afresh.
TEST(NetInAppTest, ThePanelCoversTheScreenAndItsButtonLoadsTheStartScreenAgain) {
    Channels::Reset();
    WebSocketClientMgr::Error = false;
    // The start screen reads its pages; a loopback server answers them.
    test::RawHttpServer pages(test::RawHttpServer::Mode::Answer);
    // Every page answers "0.5": a version the start can read.
    pages.answer = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n0.5";
    RunProfile::Set(*Profile::Parse(R"({"testWWWRoot": ")" + pages.Url().toStdString() + R"("})", nullptr));
    struct Restore {
        ~Restore() { RunProfile::Set(Profile::Defaults()); }
    } restore;
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(QUrl("qrc:/Cardroom/App/Main.qml")));
    ASSERT_TRUE(d.RunUntil([&] { return d.Find("StartScreen") != nullptr; }));
    d.RunFor(1.1);
    WebSocketClientMgr* mgr = WebSocketClientMgr::Instance;
    ASSERT_TRUE(mgr);
    ASSERT_EQ(mgr->clients.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(mgr->GetWebClient(i)->Index, i);
        EXPECT_TRUE(mgr->GetWebClient(i)->GetGameSlot());
    }
    QPointer<QQuickItem> firstStart = d.Find("StartScreen");

    const int pagesBefore = pages.Requests();
    WebSocketClientMgr::Error = true;
    d.Step();
    EXPECT_TRUE(d.Visible("NetErrorPanel"));
    d.Screenshot("net_error_in_app");

    ASSERT_TRUE(d.Click("NetErrorReLogin"));
    ASSERT_TRUE(d.RunUntil([&] { return !firstStart && d.Find("StartScreen"); }, 2));
    EXPECT_EQ(SceneMgr::Instance->CurrentScene(), SceneMgr::kStart);
    EXPECT_FALSE(d.Visible("NetErrorPanel"));
    EXPECT_EQ(WebSocketClientMgr::Instance, mgr) << "the channels stay";
    // The second start reads its three pages too; let them finish before the
    // test ends, so no request is cut off half-way.
    EXPECT_TRUE(d.WaitReal([&] { return pages.Requests() >= pagesBefore + 3; }));
    d.RunFor(0.2);
}

}  // namespace
}  // namespace cardroom
