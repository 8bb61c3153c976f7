// The base of the lobby's game-list windows, which also receive packets.
// The open and close operations are the derived windows' own; their close
// hides the panel, clears their open flag and runs windowCloseCallback.
#pragma once

#include "shell/net/WebSocketPacket.h"

#include <functional>

namespace cardroom {

class WindowBase : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* openButtonLink MEMBER openButtonLink)
    Q_PROPERTY(bool isTournament MEMBER isTournament)
public:
    using WindowCloseCallback = std::function<void()>;
    using WebSocketPacket::WebSocketPacket;

    QPointer<QQuickItem> openButtonLink;
    bool isTournament = false;
    WindowCloseCallback windowCloseCallback;

    virtual void WindowOpen(int index) { Q_UNUSED(index); }
    virtual void WindowOpen() {}
    virtual void WindowClose() {}
    // Shows or hides the tab's selected mark, the child "Check" of openButtonLink.
    void OpenButtonChildVisible(bool v);
};

}  // namespace cardroom
