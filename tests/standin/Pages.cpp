// The web site's page handlers, one per page name.
#include "Handlers.h"

#include <string>

namespace cardroom::standin {

namespace {

// The application version the site requires: the build profile's default.
constexpr int kRequiredVersion = 1;

PageReply UserIp(Standin&, const PageRequest& request) {
    return {200, request.peer, {}};
}

// Comma fields, the first the required version; the others are not read.
PageReply Version(Standin&, const PageRequest&) {
    return {200, std::to_string(kRequiredVersion) + ",0", {}};
}

// Four comma fields: the game host and port, then the desktop and phone download links.
PageReply TcpInfo(Standin& server, const PageRequest&) {
    const std::string site = "http://127.0.0.1:" + std::to_string(server.HttpPort()) + "/";
    return {200,
            "127.0.0.1," + std::to_string(server.WsPort()) + "," + site + "download/cardroom," + site +
                "download/cardroom-mobile",
            {}};
}

}  // namespace

const std::map<std::string, PageHandler>& PageHandlers() {
    static const std::map<std::string, PageHandler> handlers = {
        {"GetUserIP.aspx", UserIp},
        {"Version.aspx", Version},
        {"TcpInfo.aspx", TcpInfo},
    };
    return handlers;
}

}  // namespace cardroom::standin
