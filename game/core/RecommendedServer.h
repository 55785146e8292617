// One server the recommended/last-login panel draws: the last-login server
// or one of the account service's recommended servers ("recom" text, the
// server list's entry format plus field 15, shown when above 0, and an
// optional field 16, a time text). Its server's fields are the last-login
// record's, so the last-login server is drawn from a copy of it.
//
//   std::unique_ptr<RecommendedServer> r = RecommendedServer::parse(entry);
//   if (r && r->shown) { /* draw it */ }
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/LastLoginServer.h"

namespace quorvel {

struct RecommendedServer : LastLoginServer {
    bool shown = false;
    std::string timeText;

    // Null for an entry of 15 fields or fewer. An entry naming the
    // last-login server also refreshes lastLoginServer's host, port, state
    // and mark.
    static std::unique_ptr<RecommendedServer> parse(const std::string& entry);
};

}  // namespace quorvel
