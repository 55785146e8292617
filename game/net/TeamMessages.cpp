/*
 * Decodes the party's messages into plain records and applies member changes to a team mate. A
 * whole-team body gives the leader's id first, which each member record is then compared with. A
 * change body becomes a list of kind and value pairs, which applyTo() later writes into the mate
 * the caller picked by roleId. Fields are filled as they are read, so they are meaningful only
 * after a true result.
 */
#include "game/net/TeamMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool TeamMate::read(NetPackage* packet, uint32_t leaderId) {
    if (packet == nullptr) return false;
    roleId = packet->readInt();
    leader = roleId == leaderId;
    wire::readFields(packet, name, spare);
    isOnline = packet->readByte() != 0;
    // Hit points and mana are not part of this record; they keep their values until applyTo() sets
    // them.
    wire::readFields(packet, profession, level, mapName, serverName, limitedMenu);
    return packet->isValid();
}

bool TeamCreatedReply::decode(NetPackage* packet) {
    // Cleared before the null test, so any failure leaves no mates behind.
    mates.clear();
    if (packet == nullptr) return false;
    leaderId = packet->readInt();
    const uint32_t n = wire::readSignedCount16(packet, TeamMate::kLeastWireSize, "Team");
    mates.resize(n);
    // The single results can be dropped because the packet's validity is tested once after the
    // loop.
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) (void)mates[i].read(packet, leaderId);
    if (packet->isValid()) return true;
    mates.clear();
    return false;
}

bool TeamMateChanges::decode(NetPackage* packet) {
    changes.clear();
    if (packet == nullptr) return false;
    roleId = packet->readInt();
    // Each change is at least its kind byte: a count past the bytes left refuses the body.
    const uint32_t count = wire::readSignedCount8(packet, 1, "Team member state");
    changes.resize(count);
    for (uint32_t i = 0; i < count && packet->isValid(); ++i) {
        Change& c = changes[i];
        c.kind = packet->readByte();
        switch (c.kind) {
            // The kind fixes how many bytes follow, so each case must read exactly its own value
            // or the next kind byte is misplaced. Kind 8 followed by the short 42 gives number 42.
            case kHp: case kMaxHp: case kMp: case kMaxMp: c.number = packet->readInt(); break;
            case kOnline: c.number = packet->readByte(); break;
            case kMap: case kServer: c.text = packet->readString(); break;
            case kLevel: c.number = packet->readShort(); break;
            case kRenamed:
                wire::readFields(packet, c.text, c.profession);
                break;
            default: break;  // no value follows: the next byte is the next kind
        }
    }
    if (packet->isValid()) return true;
    changes.clear();
    return false;
}

// Later changes of the same kind win. Hit points, mana, level and a new name are applied too but
// do not make the result true.
bool TeamMateChanges::applyTo(TeamMate& m) const {
    bool listed = false;
    for (const Change& c : changes) {
        switch (c.kind) {
            case kHp: m.hp = c.number; break;
            case kMaxHp: m.max_hp = c.number; break;
            case kMp: m.mp = c.number; break;
            case kMaxMp: m.max_mp = c.number; break;
            case kOnline: m.isOnline = c.number != 0; listed = true; break;
            case kMap: m.mapName = c.text; listed = true; break;
            case kServer: m.serverName = c.text; listed = true; break;
            // Keeps the low 16 bits as a signed value: 0xFFFF becomes -1.
            case kLevel: m.level = int16_t(c.number); break;
            case kRenamed:
                m.name = c.text;
                m.profession = c.profession;
                break;
            default: break;
        }
    }
    return listed;
}

bool BotMateRecord::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    // The unit id is taken as eight raw bytes, not as a number.
    packet->readUnitIdBytes(unitId.data());
    wire::readFields(packet, hp, maxHp, name, profession, level, mapName);
    return packet->isValid();
}

bool BotMateHp::decode(NetPackage* packet) {
    if (packet == nullptr) return false;
    packet->readUnitIdBytes(unitId.data());
    wire::readFields(packet, hp, maxHp);
    return packet->isValid();
}

}  // namespace quorvel
