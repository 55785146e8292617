// The game's own data readers: the text tables, the settings file, the
// channel config (res://gs.xml), the server address in res://system.ini,
// the role and map entry replies (0x2101, 0x9001) and the quick slot
// records. The first byte picks the reader; the rest is its input.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "game/core/GameSetData.h"
#include "game/core/ItemFast.h"
#include "game/core/PublicConst.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/ServerAddressConfig.h"
#include "game/net/SocketController.h"
#include "game/ui/TextTable.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using quorvel::NetPackage;

template <class F>
void withPacket(uint16_t type, const uint8_t* data, size_t size, F f) {
    NetPackage* p = fuzzsupport::receivedPacket(type, 0, data, size);
    if (!p) return;
    f(p);
    delete p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1) return 0;
    const uint8_t pick = data[0];
    ++data;
    --size;
    switch (pick % 8) {
    case 0: {
        std::map<int32_t, std::string> table;
        quorvel::TextTable::parseBytes(data, size, table);
        break;
    }
    case 1:
        fuzzsupport::writeSave(quorvel::GameSetData::kFileName, data, size);
        quorvel::GameSetData::getInstance()->load();
        quorvel::GameSetData::destroyInstance();
        break;
    case 2:
        fuzzsupport::writeRes("gs.xml", data, size);
        (void)quorvel::loadChannelConfigFrom("res://gs.xml");
        break;
    case 3: {
        fuzzsupport::writeRes("system.ini", data, size);
        std::string host;
        int port = 0;
        (void)quorvel::ServerAddressConfig::read(quorvel::ServerAddressConfig::kDefaultPath, host, port,
                                                 quorvel::ServerAddressConfig::kBuiltInPort, false);
        break;
    }
    case 4:
        withPacket(quorvel::UserData::kRoleInfoType, data, size, [](NetPackage* p) {
            // A whole role entry answers the server; with no link the answer
            // waits in the send queue, which the controller's end empties.
            quorvel::SocketController socket;
            quorvel::UserData user;
            (void)user.readRoleInfo(p);
        });
        break;
    case 5:
        withPacket(quorvel::UserData::kMapInfoType, data, size, [](NetPackage* p) {
            quorvel::UserData user;
            (void)user.readMapInfo(p);
        });
        break;
    case 6:
        withPacket(0x2101, data, size, [](NetPackage* p) {
            quorvel::SkillFast fast;
            fast.read(p);
        });
        break;
    default:
        withPacket(0x2101, data, size, [](NetPackage* p) {
            quorvel::ItemFast fast;
            fast.read(p);
        });
        break;
    }
    return 0;
}
