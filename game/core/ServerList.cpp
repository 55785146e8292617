/*
 * Builds the two global server lists, one from delimited text and one from a binary package, and
 * corrects them in place afterwards. Text entries are grouped into areas as they arrive, while the
 * package already comes grouped. The text functions identify a server by area id and server
 * number, but the binary state push uses area id and server id. parseServerList also completes
 * lastLoginServer, whose identifying numbers must be set before the call for an entry to match.
 */
#include "game/core/ServerList.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"

namespace quorvel {

std::vector<ServerArea> accountServerList;
std::vector<ServerArea> socketServerList;
LastLoginServer lastLoginServer;

namespace {

// Keeps the low 8 bits, wrapping instead of clamping: 3 stays 3 and 258 becomes 2.
uint8_t low(int value) { return static_cast<uint8_t>(value & 0xFF); }

// The result points into the vector, so adding an area can invalidate it; parseServerList looks
// the area up afresh for each entry.
ServerArea* findArea(std::vector<ServerArea>& list, int32_t areaId) {
    for (ServerArea& a : list)
        if (a.areaId == areaId) return &a;
    return nullptr;
}

}  // namespace

void clearServerList(std::vector<ServerArea>& list) { list.clear(); }

void parseServerList(const std::string& text) {
    clearServerList(accountServerList);
    bool areasFull = false, serversFull = false;
    for (const std::string& entry : qv::split(text, "||")) {
        std::vector<std::string> f = qv::split(entry, ",");
        // Field 10 is the highest one read without a role summary, so an entry needs at least 11
        // fields.
        if (f.size() <= 10) continue;
        auto num = [&f](size_t i) { return qv::toInt(f[i]); };
        // The role fields count only together: an entry of 12 to 14 fields is kept, with all four
        // at 0.
        const bool role = f.size() >= 15;
        const int areaId = num(0), serverNumber = num(2), serverId = num(3), state = num(4), mark = num(5);
        const std::string host = qv::trim(f[8]);
        const int port = num(9);
        const int roleNumber = role ? num(11) : 0, roleTextId = role ? num(12) : 0;
        const int roleFlagA = role ? num(13) : 0, roleFlagB = role ? num(14) : 0;

        // This runs before the size limits below, so the last-login server gets its address even
        // when its entry is left out of the list.
        if (areaId == lastLoginServer.areaId && serverNumber == lastLoginServer.serverNumber &&
            serverId == lastLoginServer.serverId) {
            if (g_loginInfo != nullptr) {
                g_loginInfo->serverHost = host;
                g_loginInfo->serverPort = port;
                g_loginInfo->serverState = low(state);
            }
            lastLoginServer.host = host;
            lastLoginServer.port = port;
            lastLoginServer.state = low(state);
            lastLoginServer.mark = low(mark);
            lastLoginServer.roleNumber = roleNumber;
            lastLoginServer.roleFlagB = low(roleFlagB);
            lastLoginServer.roleFlagA = low(roleFlagA);
            lastLoginServer.roleTextId = low(roleTextId);
        }

        ServerInfo server(low(state), serverNumber, serverId, std::string(), low(mark), num(6), host, port, num(10));
        server.roleNumber = roleNumber;
        server.roleFlagB = low(roleFlagB);
        server.roleTextId = low(roleTextId);
        server.roleFlagA = low(roleFlagA);

        ServerArea* area = findArea(accountServerList, areaId);
        if (area == nullptr) {
            // Only an entry that would open a new area is dropped; later entries for areas already
            // listed are still added.
            if (accountServerList.size() >= kMaxServerAreas) {
                if (!areasFull) sg2d::SGLog("ServerList: parseServerList: more than %zu areas, the rest are left out", kMaxServerAreas);
                areasFull = true;
                continue;
            }
            // The area's extra comes from its first entry; field 1 of later entries for that area
            // is not read.
            accountServerList.emplace_back(areaId, std::string(), num(1));
            area = &accountServerList.back();
        }
        if (area->servers.size() >= kMaxServersPerArea) {
            if (!serversFull)
                sg2d::SGLog("ServerList: parseServerList: area %d has more than %zu servers, the rest are left out", areaId,
                            kMaxServersPerArea);
            serversFull = true;
            continue;
        }
        area->servers.push_back(server);
    }
}

// Stops at the first entry that names an unlisted server. Entries before it stay applied, so a
// result of 2 can also mean that states or marks have changed. Entries with fewer than 6 fields
// are skipped and do not cause a 2.
uint8_t updateServerStates(const std::string& text) {
    bool changed = false;
    for (const std::string& entry : qv::split(text, "||")) {
        std::vector<std::string> f = qv::split(entry, ",");
        if (f.size() < 6) continue;
        const int areaId = qv::toInt(f[0]), serverNumber = qv::toInt(f[2]);
        const int state = qv::toInt(f[4]), mark = qv::toInt(f[5]);
        bool found = false;
        for (ServerArea& area : accountServerList) {
            if (area.areaId != areaId) continue;
            for (ServerInfo& s : area.servers) {
                if (s.serverNumber != serverNumber) continue;
                found = true;
                if (int(s.state) == state && int(s.mark) == mark) break;
                // A mark that changed alone is applied too, not only a state.
                s.state = low(state);
                s.mark = low(mark);
                changed = true;
            }
        }
        if (!found) return 2;
    }
    return changed ? 1 : 0;
}

void refreshLastLoginAddress() {
    ServerArea* area = findArea(accountServerList, lastLoginServer.areaId);
    if (area == nullptr) return;
    for (const ServerInfo& s : area->servers) {
        // The loop does not stop at a match, so among duplicates the last one supplies the
        // address.
        if (s.serverNumber != lastLoginServer.serverNumber) continue;
        lastLoginServer.host = s.host;
        lastLoginServer.port = s.port;
    }
}

bool readSocketServerList(NetPackage& package) {
    clearServerList(socketServerList);
    uint8_t areaCount = package.readByte();
    if (areaCount == 0 || !package.isValid()) return false;
    // Areas are gathered here and moved to socketServerList only after the whole package has
    // proved valid, so no screen sees a partial list.
    std::vector<ServerArea> areas;
    // The first area's id stands ahead of the loop; each area's data is then followed by the id
    // for the next one.
    uint32_t areaId = package.readInt();
    // Smallest area: an empty name (3 bytes), a server count, the next id.
    if (!package.hasRoomFor(areaCount, 3 + 1 + 4)) {
        sg2d::SGLog("ServerList: readSocketServerList: %u areas cannot fit the package", areaCount);
        return false;
    }
    for (unsigned a = 0; a < areaCount && package.isValid(); ++a) {
        std::string areaName = package.readString();
        uint8_t serverCount = package.readByte();
        // Smallest server: id, state, an empty name, mark, picture.
        if (!package.hasRoomFor(serverCount, 4 + 1 + 3 + 1 + 4)) break;
        ServerArea area(static_cast<int32_t>(areaId), areaName, 0);
        area.servers.reserve(serverCount);
        for (unsigned s = 0; s < serverCount; ++s) {
            uint32_t serverId = package.readInt();
            uint8_t state = package.readByte();
            std::string serverName = package.readString();
            uint8_t mark = package.readByte();
            uint32_t picture = package.readInt();
            // The package has no separate server number, so the area id fills that field; host,
            // port and extra stay empty or 0.
            area.servers.emplace_back(state, static_cast<int32_t>(areaId), static_cast<int32_t>(serverId), serverName,
                                      mark, static_cast<int32_t>(picture), std::string(), 0, 0);
        }
        areaId = package.readInt();
        areas.push_back(std::move(area));
    }
    package.readByte();  // trailer
    if (!package.isValid()) {
        sg2d::SGLog("ServerList: readSocketServerList: the server list is cut short, dropped");
        return false;
    }
    socketServerList = std::move(areas);
    return true;
}

bool applyServerStatePush(std::vector<ServerArea>& list, NetPackage& package) {
    uint32_t areaId = package.readInt();
    uint32_t serverId = package.readInt();
    uint8_t state = package.readByte();
    // One check after all three reads covers them, and nothing in the list has been touched yet.
    if (!package.isValid()) {
        sg2d::SGLog("ServerList: applyServerStatePush: the state push is cut short");
        return false;
    }
    for (ServerArea& area : list) {
        if (area.areaId != static_cast<int32_t>(areaId)) continue;
        for (ServerInfo& s : area.servers) {
            if (s.serverId != static_cast<int32_t>(serverId)) continue;
            s.state = state;
            // True means a server was found, even if it already had this state; its mark is left
            // alone.
            return true;
        }
    }
    return false;
}

}  // namespace quorvel
