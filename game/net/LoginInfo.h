// The one record of the current login: who is logged in, which game server
// was chosen and where it is, which role plays, and what the account service
// and the game server handed out on the way.
//
// A plain record reached through g_loginInfo: the game controller creates it
// at start and deletes it at shutdown (null before and after). Every packet
// the client sends carries roleId in its header.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct LoginInfo {
    std::string account;
    std::string password;  // never logged; kept only for the next login
    std::string platformUserId;
    std::string platformToken;
    std::string platformSdkVersion;
    uint32_t serverNumber = 0;
    uint32_t serverId = 0;
    uint8_t serverState = 1;
    std::string reserved0;
    std::string areaName;
    uint32_t roleId = 0;
    std::string serverHost;
    int32_t serverPort = 0;
    uint32_t areaId = 0;
    uint32_t serverPicture = 0;
    uint8_t roleIndex = 0;
    std::string serverTicket;
    std::string reserved1;
    uint8_t switchingServer = 0;
    int32_t platformServerCode = -1;
    uint8_t enteredGame = 0;
    std::string twUserName;
    std::string sign;
    uint64_t loginTime = 0;
    int32_t positionSecond = 0;
    int32_t positionFirst = 0;
    std::string recommendedServers;
};

extern LoginInfo* g_loginInfo;

}  // namespace quorvel
