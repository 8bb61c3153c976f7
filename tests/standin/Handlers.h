// The tables of packet and page handlers. To answer a new packet or page, add
// one small function to Packets.cpp or Pages.cpp and one row to its table.
#pragma once

#include "Standin.h"

#include <map>
#include <optional>
#include <string>

namespace cardroom::standin {

using PacketHandler = void (*)(Standin& server, Client& from, const Packet& packet);
const std::map<int, PacketHandler>& PacketHandlers();

using PageHandler = PageReply (*)(Standin& server, const PageRequest& request);
const std::map<std::string, PageHandler>& PageHandlers();
// The account signed in on this socket; nullptr (and a log line naming `what`) before a login.
Account* SignedInAccount(Standin& server, Client& from, const char* what);

// A file of the site's static folder (pictures and plain files); nullopt when there is none.
std::optional<PageReply> StaticPage(const std::string& page);

}  // namespace cardroom::standin
