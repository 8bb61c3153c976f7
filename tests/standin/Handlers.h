// The tables of packet and page handlers. To answer a new packet or page, add
// one small function to Packets.cpp or Pages.cpp and one row to its table.
#pragma once

#include "Standin.h"

#include <map>
#include <string>

namespace cardroom::standin {

using PacketHandler = void (*)(Standin& server, Client& from, const Packet& packet);
const std::map<int, PacketHandler>& PacketHandlers();

using PageHandler = PageReply (*)(Standin& server, const PageRequest& request);
const std::map<std::string, PageHandler>& PageHandlers();

}  // namespace cardroom::standin
