// The socket events of one connection attempt, tagged with its generation so
// that a replaced socket's late events are told apart by the owner.
#pragma once

#include "platform/WebSocketChannel.h"

#include <QString>
#include <QtGlobal>

namespace cardroom {

template <class Owner>
WebSocketChannel::Handlers GenerationHandlers(Owner* owner, quint64 generation) {
    WebSocketChannel::Handlers handlers;
    handlers.onOpen = [owner, generation] { owner->OnOpen(generation); };
    handlers.onMessage = [owner, generation](const QString& text) { owner->OnMessage(generation, text); };
    handlers.onError = [owner, generation](const QString& text) { owner->OnError(generation, text); };
    handlers.onClose = [owner, generation](int code) { owner->OnClose(generation, code); };
    return handlers;
}

}  // namespace cardroom
