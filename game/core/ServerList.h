// The two server lists and what builds and corrects them.
//
// accountServerList comes from the account service's server list text (the
// "srvlist" element): entries separated by "||", fields by ",", at least 11
// fields an entry (fields 11 to 14, the role summary, from 15 on).
// socketServerList comes from the packed list at the end of the socket login
// reply, read with the packet's bounded readers; a list that runs short is
// dropped whole. The screens count areas and servers in bytes, so both
// builders stop adding at 255 areas and at 255 servers an area (logged).
//
//   quorvel::parseServerList(srvlist);
//   if (quorvel::updateServerStates(text) == 1) { /* rebuild the tabs */ }
//   if (quorvel::readSocketServerList(*package)) { /* open the scene */ }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/LastLoginServer.h"
#include "game/core/ServerArea.h"

namespace quorvel {

class NetPackage;

constexpr size_t kMaxServerAreas = 255;
constexpr size_t kMaxServersPerArea = 255;

extern std::vector<ServerArea> accountServerList;
extern std::vector<ServerArea> socketServerList;
extern LastLoginServer lastLoginServer;

// Empties accountServerList and rebuilds it from the text. An entry that is
// the last-login server also fills the login record's host, port and state
// and completes lastLoginServer.
void parseServerList(const std::string& text);
// Applies states and marks to the servers already listed: 0 nothing
// changed, 1 something changed, 2 an entry names a server not listed.
uint8_t updateServerStates(const std::string& text);
// Copies host and port of the last-login server from accountServerList.
void refreshLastLoginAddress();
void clearServerList(std::vector<ServerArea>& list);

// Reads the socket login reply's server list at the package's read position
// into socketServerList (emptied first). False, the list empty, when the
// area count is 0 or the package runs short.
bool readSocketServerList(NetPackage& package);
// The state push 0x1024 (areaId u32, serverId u32, state byte): sets the
// state of the first matching server of the list. True when one matched
// (its screen redraws); false for a short package or no match.
bool applyServerStatePush(std::vector<ServerArea>& list, NetPackage& package);

}  // namespace quorvel
