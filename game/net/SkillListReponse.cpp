#include "game/net/SkillListReponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

const SkillListReponse::Skill* SkillListReponse::findSkill(uint32_t skillId) const {
    for (const Group& g : groups) {
        for (const Skill& s : g.skills) {
            if (s.skillId == skillId) {
                return &s;
            }
        }
    }
    return nullptr;
}

void SkillListReponse::read(NetPackage* packet) {
    groups.clear();
    headerNumber = packet->readShort();
    uint32_t n = wire::readCount8(packet, kLeastGroupSize, "SkillListReponse");
    groups.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Group g;
        g.code = packet->readByte();
        g.name = packet->readString();
        g.carried3 = packet->readShort();
        g.carried4 = packet->readByte();
        g.carried5 = packet->readByte();
        uint32_t m = wire::readCount8(packet, kLeastSkillSize, "SkillListReponse");
        g.skills.reserve(m);
        for (uint32_t j = 0; j < m && packet->isValid(); ++j) {
            Skill s;
            s.carried1 = packet->readByte();
            s.carried2 = packet->readByte();
            s.skillId = packet->readInt();
            s.name = packet->readString();
            s.carried5 = packet->readShort();
            s.carried6 = packet->readByte();
            s.carried7 = packet->readByte();
            s.carried8 = packet->readByte();
            s.carried9 = packet->readByte();
            s.carried10 = packet->readInt();
            s.carried11 = packet->readByte();
            g.skills.push_back(std::move(s));
        }
        groups.push_back(std::move(g));
    }
    closingFirst = packet->readShort();
    closingSecond = packet->readShort();
    if (!packet->isValid()) {
        groups.clear();
    }
}

}  // namespace quorvel
