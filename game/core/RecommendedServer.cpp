/*
 * Reads one comma-separated server entry by field position and refreshes the last-login server
 * when the entry names the same one.
 */
#include "game/core/RecommendedServer.h"

#include <vector>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/ServerList.h"

namespace quorvel {

std::unique_ptr<RecommendedServer> RecommendedServer::parse(const std::string& entry) {
    const std::vector<std::string> f = qv::split(entry, ",");
    // Fields 0 to 15 are required; field 16, the time text, may be missing.
    if (f.size() <= 15) {
        return nullptr;
    }
    auto num = [&f](size_t i) { return qv::toInt(f[i]); };
    // Keeps the low 8 bits, so 257 becomes 1.
    auto low = [&num](size_t i) { return static_cast<uint8_t>(num(i) & 0xFF); };
    auto r = std::make_unique<RecommendedServer>();
    r->areaId = num(0);
    r->serverId = num(3);
    r->serverNumber = num(2);
    r->picture = num(6);
    r->port = num(9);
    r->shown = num(15) > 0;
    r->host = qv::trim(f[8]);
    r->timeText = f.size() >= 17 ? f[16] : std::string();
    r->state = low(4);
    r->mark = low(5);
    r->roleNumber = num(11);
    r->roleFlagB = low(14);
    r->roleTextId = low(12);
    r->roleFlagA = low(13);
    // All three numbers must match. This happens for entries that are not shown too, and the other
    // fields of lastLoginServer stay as they are.
    if (r->areaId == lastLoginServer.areaId && r->serverNumber == lastLoginServer.serverNumber &&
        r->serverId == lastLoginServer.serverId) {
        lastLoginServer.host = r->host;
        lastLoginServer.port = r->port;
        lastLoginServer.state = r->state;
        lastLoginServer.mark = r->mark;
    }
    return r;
}

}  // namespace quorvel
