#include "game/net/HeraldryData.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void HeraldryEntry::read(NetPackage* packet) {
    wire::readFields(packet, id, name, picture, state, unlockValue, description, level, maxLevel, value, duration);
}

void HeraldryData::read(NetPackage* packet) {
    tabs.clear();
    emblems.clear();
    const uint32_t tabCount = wire::readCount16(packet, kLeastTabSize, "HeraldryData");
    wire::readEach(packet, tabCount, tabs, [&](HeraldryTab& tab) {
        wire::readFields(packet, tab.skillId, tab.tabPicture);
    });
    wire::readFields(packet, currentSkillId, skillName, skillIcon, skillCaption, skillValue, skillText, cooldown);
    const uint32_t emblemCount = wire::readCount16(packet, HeraldryEntry::kLeastSize, "HeraldryData");
    wire::readEach(packet, emblemCount, emblems, [&](HeraldryEntry& e) {
        e.read(packet);
    });
    if (!packet->isValid()) {
        tabs.clear();
        emblems.clear();
    }
}

void HeraldryInfoReply::read(NetPackage* packet) {
    wire::readFields(packet, title, number, text);
}

void HeraldryEquipReply::read(NetPackage* packet) {
    wire::readFields(packet, leftId, equippedId);
}

void HeraldryRemoveReply::read(NetPackage* packet) { removedId = packet->readInt(); }

void HeraldryUpgradeReply::read(NetPackage* packet) {
    emblem.read(packet);
    cooldown = packet->readInt();
    packet->readInt();  // not used by the client
    wire::readFields(packet, value, skillText);
    if (isAvatar()) {
        wire::readFields(packet, avatarLevel, avatarDuration);
    }
}

}  // namespace quorvel
