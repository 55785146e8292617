// What the account-service login screens do alike once a server is chosen
// (the area list, its recommended and last-login buttons, the panel of the
// last and recommended servers): the chosen server's address goes into the
// login record, then the login scene enters that game server.
//
//   serverentry::takeAddress(lastLoginServer);
//   serverentry::enterChosen(LoginScene::getInstance(), int(g_loginInfo->serverPicture));
//
// Main thread only.
#pragma once

#include <cstdint>

#include "game/net/LoginInfo.h"

namespace quorvel {

class LoginScene;

namespace serverentry {

// The area, numbers, picture and address of a server record (the last-login
// server, a recommended one) into g_loginInfo; nothing without it.
template <class Record>
void takeAddress(const Record& r) {
    if (g_loginInfo == nullptr) return;
    g_loginInfo->areaId = static_cast<uint32_t>(r.areaId);
    g_loginInfo->serverNumber = static_cast<uint32_t>(r.serverNumber);
    g_loginInfo->serverId = static_cast<uint32_t>(r.serverId);
    g_loginInfo->serverPicture = static_cast<uint32_t>(r.picture);
    g_loginInfo->serverPort = r.port;
    g_loginInfo->serverHost = r.host;
}

// The login scene connects to the login record's server; a regional
// channel reports it as `regionalCode`. Nothing without the scene.
void enterChosen(LoginScene* login, int regionalCode);

}  // namespace serverentry
}  // namespace quorvel
