#include "game/net/SkillInfoReponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void SkillInfoReponse::reset() {
    name.clear();
    secondText.clear();
    thirdText.clear();
    byte4a = byte4b = 0;
    fourthText.clear();
    byte6a = byte6b = 0;
    firstTime = secondTime = thirdNumber = 0;
    for (uint8_t& b : bytes8) {
        b = 0;
    }
    firstTexts.clear();
    secondTexts.clear();
    thirdTexts.clear();
    byte12 = level = maxLevel = 0;
    flag = false;
    number14 = 0;
    number15 = 0;
    byte16 = briefByte = byte17 = 0;
    briefNumber = 0;
    hasNextLevel = 0;
    nextLevelText.clear();
    nextLevelByte = 0;
    hasRequirement = 0;
    requirementNumber = 0;
    requirementText.clear();
    requirementByte = 0;
}

void SkillInfoReponse::readTexts(NetPackage* packet, std::vector<std::string>& out, uint32_t maxCount) {
    uint32_t n = wire::checkCount(packet, packet->readShort(), wire::kLeastString, maxCount, "SkillInfoReponse");
    out.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        out.push_back(packet->readString());
    }
}

void SkillInfoReponse::read(NetPackage* packet) {
    reset();
    name = packet->readString();
    sg2d::SGLog("SkillInfoReponse: name: %s", name.c_str());
    secondText = packet->readString();
    thirdText = packet->readString();
    byte4a = packet->readByte();
    byte4b = packet->readByte();
    fourthText = packet->readString();
    byte6a = packet->readByte();
    byte6b = packet->readByte();
    firstTime = packet->readShort();
    secondTime = packet->readShort();
    thirdNumber = packet->readShort();
    for (uint8_t& b : bytes8) {
        b = packet->readByte();
    }
    readTexts(packet, firstTexts, kMaxFirstTexts);
    readTexts(packet, secondTexts, 0xFFFF);
    readTexts(packet, thirdTexts, 0xFFFF);
    byte12 = packet->readByte();
    level = packet->readByte();
    maxLevel = packet->readByte();
    flag = packet->readByte() != 0;
    number14 = packet->readInt();
    number15 = packet->readShort();
    byte16 = packet->readByte();
    byte17 = packet->readByte();
    hasNextLevel = packet->readByte();
    if (hasNextLevel == 1) {
        nextLevelText = packet->readString();
        nextLevelByte = packet->readByte();
        hasRequirement = packet->readByte();
        if (hasRequirement == 1) {
            requirementNumber = packet->readInt();
            requirementText = packet->readString();
            requirementByte = packet->readByte();
        }
    }
    if (!packet->isValid()) {
        // nothing of a damaged reply is kept, its text lists included
        reset();
    }
}

void SkillInfoReponse::readBrief(NetPackage* packet) {
    reset();
    name = packet->readString();
    secondText = packet->readString();
    fourthText = packet->readString();
    byte6a = packet->readByte();
    byte6b = packet->readByte();
    level = packet->readByte();
    maxLevel = packet->readByte();
    number14 = packet->readInt();
    number15 = packet->readShort();
    briefByte = packet->readByte();
    briefNumber = packet->readInt();
    if (!packet->isValid()) {
        reset();
    }
}

bool SkillInfoReponse::decodeBrief(NetPackage* packet) {
    if (packet == nullptr) {
        return false;
    }
    readBrief(packet);
    return finishDecode(packet);
}

}  // namespace quorvel
