// One server the recommended/last-login panel draws: the last-login server
// or one of the account service's recommended servers ("recom" text, the
// server list's entry format plus field 15, shown when above 0, and an
// optional field 16, a time text).
//
//   std::unique_ptr<RecommendedServer> r = RecommendedServer::parse(entry);
//   if (r && r->shown) { /* draw it */ }
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorvel {

struct RecommendedServer {
    int32_t areaId = 0;
    int32_t serverId = 0;
    int32_t serverNumber = 0;
    int32_t picture = 0;
    int32_t port = 0;
    bool shown = false;
    std::string host;
    std::string timeText;
    uint8_t state = 0;
    uint8_t mark = 0;
    int32_t roleNumber = 0;
    uint8_t roleFlagB = 0;
    uint8_t roleTextId = 0;
    uint8_t roleFlagA = 0;

    // Null for an entry of 15 fields or fewer. An entry naming the
    // last-login server also refreshes lastLoginServer's host, port, state
    // and mark.
    static std::unique_ptr<RecommendedServer> parse(const std::string& entry);
};

}  // namespace quorvel
