// What the connect sequences need of the login screens, which live above the
// shell: the global login handler whose one completion callback they replace,
// and the login window of each edition. The lobby derives its screens from
// these; the connection manager finds the live ones by type.
#pragma once

#include "shell/net/WebSocketPacket.h"

#include <functional>

namespace cardroom {

// Derived by LobbyGlobalWindow, the receiver of every login answer.
class GlobalLoginHandler : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using WebSocketPacket::WebSocketPacket;
    using LoginDone = std::function<void(int chanel, int result)>;
    // Called once per login answer; whoever starts a login replaces it.
    LoginDone loginDone;
};

// Derived by LobbyLogin (id and password) and LobbyLoginPublic.
class LoginWindow : public cardroom::Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using Component::Component;
    // True for the public edition's window, which is opened only where the
    // screen holds no id-and-password window.
    virtual bool IsPublicEdition() const { return false; }
    virtual void WindowOpen() {}
};

}  // namespace cardroom
