// Reading a received text in the lobby's receivers: the parsed packet and its
// number, or nothing for a text that is not one packet object.
#pragma once

#include "protocol/protocol.h"

#include <QString>
#include <optional>

namespace cardroom {

struct InPacket {
    JsonObject packet;
    std::uint32_t id = 0;
};

inline std::optional<InPacket> ReadPacket(const QString& data) {
    const QByteArray utf8 = data.toUtf8();
    auto obj = ParsePacket(std::string_view(utf8.constData(), size_t(utf8.size())));
    if (!obj) return std::nullopt;
    const std::uint32_t id = PacketNumber(*obj);
    return InPacket{std::move(*obj), id};
}

inline QString FromStd(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string ToStd(const QString& s) {
    return s.toStdString();
}

}  // namespace cardroom
