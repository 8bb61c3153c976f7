// The base of every packet receiver: during the per-frame dispatch each live
// receiver is offered every text received, with the number of the channel it
// came on. Receivers filter by channel themselves.
#pragma once

#include "engine/Component.h"

namespace cardroom {

<<<<<<< HEAD
class WebSocketPacket : public cardroom::Component {
=======
class WebSocketPacket : public Component {
>>>>>>> fd9f198 (Network layer: channels with their ring, dispatch and heartbeat, connect sequences, second-set channel, web root and error log)
    Q_OBJECT
    QML_ANONYMOUS
public:
    using Component::Component;
    virtual void ReadPacketUpdate(const QString& data, int packetIndex) {
        Q_UNUSED(data);
        Q_UNUSED(packetIndex);
    }
};

}  // namespace cardroom
