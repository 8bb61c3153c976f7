#include "lobby/login/LobbyNet.h"

#include "shell/log/WWWLocated.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLobbyNet, "cardroom.lobby.net")

namespace cardroom {

namespace {

LobbyNet Defaults() {
    LobbyNet n;
    n.send = [](const QString& data, int chanel) {
        if (WebSocketClientMgr* mgr = WebSocketClientMgr::Instance)
            mgr->Send(data, chanel);
        else
            qCWarning(lcLobbyNet) << "no channels to send on";
    };
    n.connected = [](int chanel) {
        WebSocketClientMgr* mgr = WebSocketClientMgr::Instance;
        WebSocketClient* client = mgr ? mgr->GetWebClient(chanel) : nullptr;
        return client && client->Connected.load();
    };
    n.gameSlots = [] {
        QList<GameSlot*> out;
        if (WebSocketClientMgr* mgr = WebSocketClientMgr::Instance)
            for (WebSocketClient* c : std::as_const(mgr->clients)) out.append(c ? c->GetGameSlot() : nullptr);
        return out;
    };
    n.makeURL = [](const QString& page) { return WWWLocated::MakeURL(page); };
    n.changeScene = [](int off, bool fade) {
        if (SceneMgr* mgr = SceneMgr::Instance) mgr->StartRoutine(mgr->ChangeScene(off, fade));
    };
    n.quit = [] { QCoreApplication::quit(); };
    return n;
}

}  // namespace

LobbyNet& LobbyNet::Instance() {
    static LobbyNet net = Defaults();
    return net;
}

void LobbyNet::Reset() {
    Instance() = Defaults();
}

GameSlot* LobbyNet::Slot(int chanel) const {
    const QList<GameSlot*> all = gameSlots();
    return chanel >= 0 && chanel < all.size() ? all[chanel] : nullptr;
}

void LobbyAlert(const QString& text, std::function<void()> ok) {
    GAlertBox* box = GAlertBox::Instance();
    if (!box) {
        qCWarning(lcLobbyNet).noquote() << "no alert box for:" << text;
        return;
    }
    box->WindowAlertOpen(text);
    box->callFunc = std::move(ok);
}

void LobbyConfirm(const QString& text, const QString& okText, std::function<void()> ok) {
    GAlertBox* box = GAlertBox::Instance();
    if (!box) {
        qCWarning(lcLobbyNet).noquote() << "no alert box for:" << text;
        return;
    }
    box->WindowConfirmOpen(text, okText);
    box->callFunc = std::move(ok);
}

}  // namespace cardroom
