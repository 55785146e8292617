/*
 * Decodes small login and role replies into the caller's variables. Each reader takes its values
 * into locals, checks the packet after the last read and writes the outputs only on success, so a
 * short body leaves them untouched.
 */
#include "game/core/LoginReplies.h"

#include "game/net/NetPackage.h"

namespace quorvel {
namespace login {

bool readQueueAnswer(NetPackage& packet, uint32_t& position, uint32_t& time) {
    const uint32_t p = packet.readInt();
    const uint32_t t = packet.readInt();
    if (!packet.isValid()) {
        return false;
    }
    position = p;
    time = t;
    return true;
}

bool readNewRoleId(NetPackage& packet, uint32_t& roleId) {
    const uint32_t id = packet.readInt();
    if (!packet.isValid()) {
        return false;
    }
    roleId = id;
    return true;
}

bool readSuggestedRace(NetPackage& packet, uint8_t& race) {
    const uint32_t value = packet.readInt();
    if (!packet.isValid()) {
        return false;
    }
    // Keeps the low 8 bits: 258 would become 2.
    race = static_cast<uint8_t>(value);
    return true;
}

bool readReplyText(NetPackage& packet, std::string& text) {
    std::string read = packet.readString();
    if (!packet.isValid()) {
        return false;
    }
    text = std::move(read);
    return true;
}

}  // namespace login
}  // namespace quorvel
