// The base of every packet receiver: during the per-frame dispatch each live
// receiver is offered every text received, with the number of the channel it
// came on. Receivers filter by channel themselves.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class WebSocketPacket : public cardroom::Component {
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
