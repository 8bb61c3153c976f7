#include "ChannelLink.h"

#include "shell/state/GameSlot.h"

namespace cardroom {

namespace {
ChannelLink Defaults() {
    ChannelLink link;
    link.send = [](const QString&, int) {};
    link.gameSlot = [](int) -> GameSlot* { return nullptr; };
    link.makeURL = [](const QString& page) { return QStringLiteral("http://127.0.0.1:8800/www2/") + page; };
    return link;
}
}  // namespace

ChannelLink& ChannelLink::Instance() {
    static ChannelLink link = Defaults();
    return link;
}

void ChannelLink::Reset() {
    Instance() = Defaults();
}

}  // namespace cardroom
