/*
 * Decodes a skill's details into plain public fields, from a long or a short layout. Both readers
 * start from reset(), read in wire order, and reset again if the packet turned out damaged, so a
 * caller finds either a whole reply or an empty one. decodeBrief() adds the null test and the
 * success result for the short layout.
 */
#include "game/net/SkillInfoReponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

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

// Appends to out, so it relies on read() having emptied the lists first. The loop ends after the
// first failed read; the text pushed by that read stays until read() resets.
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
    wire::readFields(packet, secondText, thirdText, byte4a, byte4b, fourthText, byte6a, byte6b, firstTime, secondTime,
                     thirdNumber);
    for (uint8_t& b : bytes8) {
        b = packet->readByte();
    }
    readTexts(packet, firstTexts, kMaxFirstTexts);
    readTexts(packet, secondTexts, 0xFFFF);
    readTexts(packet, thirdTexts, 0xFFFF);
    wire::readFields(packet, byte12, level, maxLevel);
    flag = packet->readByte() != 0;
    wire::readFields(packet, number14, number15, byte16, byte17, hasNextLevel);
    // Only the value 1 announces the next-level block, and the requirement is nested inside it.
    // With hasNextLevel 0 nothing more is read, and hasRequirement keeps the 0 from reset().
    if (hasNextLevel == 1) {
        wire::readFields(packet, nextLevelText, nextLevelByte, hasRequirement);
        if (hasRequirement == 1) {
            wire::readFields(packet, requirementNumber, requirementText, requirementByte);
        }
    }
    if (!packet->isValid()) {
        // nothing of a damaged reply is kept, its text lists included
        reset();
    }
}

void SkillInfoReponse::readBrief(NetPackage* packet) {
    reset();
    wire::readFields(packet, name, secondText, fourthText, byte6a, byte6b, level, maxLevel, number14, number15,
                     briefByte, briefNumber);
    if (!packet->isValid()) {
        reset();
    }
}

// A null packet returns before any reset, so the old fields survive. readBrief() is virtual, so a
// derived class's own layout is used here.
bool SkillInfoReponse::decodeBrief(NetPackage* packet) {
    if (packet == nullptr) {
        return false;
    }
    readBrief(packet);
    return finishDecode(packet);
}

}  // namespace quorvel
