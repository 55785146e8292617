#include "game/net/HeraldryData.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void HeraldryEntry::read(NetPackage* packet) {
    id = packet->readInt();
    name = packet->readString();
    picture = packet->readInt();
    state = packet->readByte();
    unlockValue = packet->readInt();
    description = packet->readString();
    level = packet->readByte();
    maxLevel = packet->readByte();
    value = packet->readInt();
    duration = packet->readInt();
}

void HeraldryData::read(NetPackage* packet) {
    tabs.clear();
    emblems.clear();
    const uint32_t tabCount = wire::readCount16(packet, kLeastTabSize, "HeraldryData");
    tabs.reserve(tabCount);
    for (uint32_t i = 0; i < tabCount && packet->isValid(); ++i) {
        HeraldryTab tab;
        tab.skillId = packet->readInt();
        tab.tabPicture = packet->readShort();
        tabs.push_back(tab);
    }
    currentSkillId = packet->readInt();
    skillName = packet->readString();
    skillIcon = packet->readShort();
    skillCaption = packet->readString();
    skillValue = packet->readShort();
    skillText = packet->readString();
    cooldown = packet->readInt();
    const uint32_t emblemCount = wire::readCount16(packet, HeraldryEntry::kLeastSize, "HeraldryData");
    emblems.reserve(emblemCount);
    for (uint32_t i = 0; i < emblemCount && packet->isValid(); ++i) {
        HeraldryEntry e;
        e.read(packet);
        emblems.push_back(std::move(e));
    }
    if (!packet->isValid()) {
        tabs.clear();
        emblems.clear();
    }
}

void HeraldryInfoReply::read(NetPackage* packet) {
    title = packet->readString();
    number = packet->readByte();
    text = packet->readString();
}

void HeraldryEquipReply::read(NetPackage* packet) {
    leftId = packet->readInt();
    equippedId = packet->readInt();
}

void HeraldryRemoveReply::read(NetPackage* packet) { removedId = packet->readInt(); }

void HeraldryUpgradeReply::read(NetPackage* packet) {
    emblem.read(packet);
    cooldown = packet->readInt();
    packet->readInt();  // not used by the client
    value = packet->readByte();
    skillText = packet->readString();
    if (isAvatar()) {
        avatarLevel = packet->readInt();
        avatarDuration = packet->readInt();
    }
}

}  // namespace quorvel
