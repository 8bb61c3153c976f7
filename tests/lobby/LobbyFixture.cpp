/*
 * Stands in for the network and the client shell, so a lobby scene runs without a server. SetUp
 * replaces the callbacks of Channels with ones that write into the fixture's members, and TearDown
 * resets them and restores the two saved singletons. Tests load a scene, push server texts in with
 * Receive and read the outcome from the sent list or from named items.
 */
#include "LobbyFixture.h"

#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/LobbyMain.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "shell/net/Channels.h"
#include "shell/net/WebSocketPacket.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QJsonDocument>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_LobbyPlugin)

namespace cardroom::test {

namespace {
// A coroutine that ends without waiting. The count rises when its body runs, and the pointer must
// stay valid until then.
Routine Reconnect(int* count) {
    ++*count;
    co_return;
}
}  // namespace

void LobbyTest::SetUp() {
    // Copied before the lines below change them, so TearDown restores what was there before the
    // test.
    savedProject_ = ProjectInfo::Instance();
    savedMe_ = MyInfo::Instance();
    slot0 = std::make_unique<GameSlot>();
    slot1 = std::make_unique<GameSlot>();
    Channels& net = Channels::Instance();
    net.send = [this](const QString& data, int off) { sent.append({off, data}); };
    // Only channels 0 and 1 have a table state; another number yields null.
    net.gameSlot = [this](int off) -> GameSlot* { return off == 0 ? slot0.get() : off == 1 ? slot1.get() : nullptr; };
    // A channel the test has not listed counts as connected.
    net.connected = [this](int off) { return connected.value(off, true); };
    net.reconnectTourna = [this] { return Reconnect(&reconnects); };
    net.changeScene = [this](int off, bool fade) { scenes.append({off, fade}); };
    net.quit = [this] { ++quits; };
    net.makeURL = [this](const QString& page) { return webRoot + page; };

    MyInfo& me = MyInfo::Instance();
    me.userID = QStringLiteral("tester");
    me.userNick = QStringLiteral("테스터_01");
    me.avatar = 0;
    me.nation = 0;
    me.manager = 0;
    me.tournaChanel = 1;
    me.selfCare.useService = true;
    ProjectInfo::Instance().isPublic = false;
    ProjectInfo::Instance().orientation = Orientation::Landscape;
    // This flag is static, so a value left by one test would reach the next.
    WindowPopupImg::opened = false;
    me.lobbyTab = -1;
}

void LobbyTest::TearDown() {
    d.ExpectNoWarnings();
    Channels::Reset();
    if (savedProject_) ProjectInfo::Instance() = *savedProject_;
    if (savedMe_) MyInfo::Instance() = *savedMe_;
}

bool LobbyTest::LoadScene(const QByteArray& body, QSize size, const QByteArray& imports) {
    return d.LoadSource("import QtQuick\nimport Cardroom.Ui\nimport Cardroom.Shell\nimport Cardroom.Lobby\n" + imports +
                            "\nItem {\n" + body + "\nGAlertBoxPanel { anchors.fill: parent; z: 100 }\n}",
                        size);
}

bool LobbyTest::LoadLobby(QSize size) {
    if (!LoadScene("LobbyMainPanel { anchors.fill: parent }", size)) return false;
    d.Step(2);
    return Component::LoadErrors().isEmpty();
}

void LobbyTest::Receive(const QString& text, int channel) {
    // The step afterwards lets the scene take in the change before a test reads its texts.
    for (WebSocketPacket* r : Component::FindAll<WebSocketPacket>()) r->ReadPacketUpdate(text, channel);
    d.Step();
}

QList<QJsonObject> LobbyTest::Sent(int id, int channel) const {
    QList<QJsonObject> out;
    for (const auto& [off, text] : sent) {
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        // A text that is no JSON object, or has no number, reads as 0 and so matches no real id.
        if (off == channel && o.value(QStringLiteral("protocol")).toInt() == id) out.append(o);
    }
    return out;
}

QList<int> LobbyTest::SentIds(int channel) const {
    QList<int> out;
    for (const auto& [off, text] : sent)
        if (off == channel)
            out.append(QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("protocol")).toInt());
    return out;
}

QQuickItem* LobbyTest::Under(const QString& name, const QString& path) {
    auto* item = qobject_cast<QQuickItem*>(FindByPath(d.Find(name), path));
    // A missing item fails the test but does not stop it, so callers still have to handle null.
    EXPECT_TRUE(item) << qPrintable(name) << " / " << qPrintable(path);
    return item;
}

bool LobbyTest::VisibleUnder(const QString& name, const QString& path) {
    QQuickItem* item = Under(name, path);
    return item && item->isVisible();
}

bool LobbyTest::ClickUnder(const QString& name, const QString& path) {
    QQuickItem* item = Under(name, path);
    // A hidden item counts as a failed click.
    if (!item || !item->isVisible()) return false;
    return d.ClickItem(item);
}

QString LobbyTest::AlertText() {
    GAlertBox* box = GAlertBox::Instance();
    if (!box || !box->IsOpened()) return {};
    return d.Text(QStringLiteral("Message"));
}

QString HoldemRecord(int kind, int seats, int blind, int min, int max, int enti, int seated, int open, int speed,
                     const QString& title, int gpoint) {
    // Fields without a parameter are fixed. For example (0, 6, 100, 10000, 100000, 0, 2, 1, 2,
    // "입문") gives "0,6,100,10000,100000,0,0,2,0,1,2,0,입문,#ffffff,0".
    return QStringLiteral("%1,%2,%3,%4,%5,%6,0,%7,0,%8,%9,0,%10,#ffffff,%11")
        .arg(kind)
        .arg(seats)
        .arg(blind)
        .arg(min)
        .arg(max)
        .arg(enti)
        .arg(seated)
        .arg(open)
        .arg(speed)
        .arg(title)
        .arg(gpoint);
}

}  // namespace cardroom::test
