// The global login handler: reads the texts of every channel and answers the
// login answer, the server's quit command, the notice line and the tournament
// start notices. Whoever starts a login installs its one completion callback
// in `loginDone`, replacing the one before.
#pragma once

// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif
#include "shell/net/LoginHooks.h"

#include <functional>

namespace cardroom {

class LobbyGlobalWindow : public cardroom::GlobalLoginHandler {
    Q_OBJECT
    QML_ELEMENT
public:
    using GlobalLoginHandler::GlobalLoginHandler;

    ReadJSONPackets readPacket;
    WriteJSONPackets writePacket;

    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    // The live handler of the screen, or nullptr.
    static LobbyGlobalWindow* Live() { return FindFirst<LobbyGlobalWindow>(); }

private:
    void OnLoginAns(const S_PT_USER_LOGIN_ANS& ans, int chanel);
    void OnCommand(const S_PT_COMMAND& cmd);
    void OnNoticeMsg(const S_PT_NOTICE_MSG& notice);
    void OnTourUserReady(const S_PT_HM_TOUR_USER_READY& ready, int chanel);
    void Done(int chanel, int result);
};

}  // namespace cardroom
