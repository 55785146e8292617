// What the account service and the login socket send about servers: the
// server list text and its state updates, the socket login reply's server
// list and the state push (0x1024), the role list (0x2003) and the
// last-login file of the save area (its password kept in the in-memory
// credential store), the recommended servers text, the loading tips and the
// small replies of the role road (queue, new role, race, texts), and the
// status and message of an account-service reply. The first
// byte picks the reader; the rest is its input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/platform/QVCredentialStore.h"
#include "game/core/AccountReply.h"
#include "game/core/LastLoginFile.h"
#include "game/core/LoadingScene.h"
#include "game/core/LoginReplies.h"
#include "game/core/RecommendedServer.h"
#include "game/net/LoginInfo.h"
#include "game/core/RoleListEntry.h"
#include "game/core/ServerArea.h"
#include "game/core/ServerList.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1) return 0;
    const uint8_t pick = data[0];
    ++data;
    --size;
    if (pick == 0x10) {
        quorvel::NetPackage* p = fuzzsupport::receivedPacket(0x2003, 0, data, size);
        if (!p) return 0;
        std::vector<quorvel::RoleListEntry> roles;
        (void)quorvel::RoleListEntry::readList(*p, roles);
        delete p;
        return 0;
    }
    if (pick >= 0x11 && pick <= 0x14) {
        quorvel::NetPackage* p = fuzzsupport::receivedPacket(0x2003, 0, data, size);
        if (!p) return 0;
        uint32_t a = 0, b = 0;
        uint8_t race = 0;
        std::string text;
        switch (pick) {
            case 0x11: (void)quorvel::login::readQueueAnswer(*p, a, b); break;
            case 0x12: (void)quorvel::login::readNewRoleId(*p, a); break;
            case 0x13: (void)quorvel::login::readSuggestedRace(*p, race); break;
            default: (void)quorvel::login::readReplyText(*p, text); break;
        }
        delete p;
        return 0;
    }
    if (pick == 0x17) {
        // An account-service reply as the account screens read it.
        const std::string text(reinterpret_cast<const char*>(data), size);
        for (const std::string& body : {text, "<root>" + text + "</root>"}) (void)quorvel::AccountReply::parse(body);
        return 0;
    }
    if (pick == 0x15 || pick == 0x16) {
        const std::string text(reinterpret_cast<const char*>(data), size);
        if (pick == 0x15) {
            quorvel::lastLoginServer = quorvel::LastLoginServer();
            for (const std::string& entry : {text, text + ",1,x"}) (void)quorvel::RecommendedServer::parse(entry);
        } else {
            (void)quorvel::LoadingScene::parseTips(text);
        }
        return 0;
    }
    switch (pick % 4) {
    case 0: {
        // A list, then (after a NUL) the state update applied to it.
        const std::string text(reinterpret_cast<const char*>(data), size);
        const size_t cut = text.find('\0');
        quorvel::parseServerList(text.substr(0, cut));
        if (cut != std::string::npos) (void)quorvel::updateServerStates(text.substr(cut + 1));
        quorvel::clearServerList(quorvel::accountServerList);
        break;
    }
    case 1: {
        quorvel::NetPackage* p = fuzzsupport::receivedPacket(0x1001, 0, data, size);
        if (!p) break;
        (void)quorvel::readSocketServerList(*p);
        quorvel::clearServerList(quorvel::socketServerList);
        delete p;
        break;
    }
    case 2: {
        // The push applied to the list the first frame's bytes give.
        if (size < 2) break;
        const size_t split = data[0] % size;
        quorvel::NetPackage* list = fuzzsupport::receivedPacket(0x1001, 0, data + 1, split);
        quorvel::NetPackage* push = fuzzsupport::receivedPacket(0x1024, 0, data + 1 + split, size - 1 - split);
        if (list && push && quorvel::readSocketServerList(*list))
            (void)quorvel::applyServerStatePush(quorvel::socketServerList, *push);
        quorvel::clearServerList(quorvel::socketServerList);
        delete list;
        delete push;
        break;
    }
    default: {
        static const bool inMemory = [] {
            qv::QVCredentialStore::setInMemory(true);
            return true;
        }();
        (void)inMemory;
        fuzzsupport::writeSave(quorvel::LastLoginFile::kFileName, data, size);
        quorvel::LoginInfo info;
        (void)quorvel::LastLoginFile::read(info);
        break;
    }
    }
    return 0;
}
