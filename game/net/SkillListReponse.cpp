/*
 * Decodes a two-level list, groups that hold skills, and finds a skill in it by id. A damaged
 * packet leaves no groups, so a search then returns null.
 */
#include "game/net/SkillListReponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

// The result points into groups, so the next read() invalidates it.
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
    wire::readEach(packet, n, groups, [&](Group& g) {
        wire::readFields(packet, g.code, g.name, g.carried3, g.carried4, g.carried5);
        uint32_t m = wire::readCount8(packet, kLeastSkillSize, "SkillListReponse");
        g.skills.reserve(m);
        // Validity is tested before each skill, so a cut packet ends the loop early instead of
        // running to m.
        for (uint32_t j = 0; j < m && packet->isValid(); ++j) {
            Skill s;
            wire::readFields(packet, s.carried1, s.carried2, s.skillId, s.name, s.carried5, s.carried6, s.carried7,
                             s.carried8, s.carried9, s.carried10, s.carried11);
            g.skills.push_back(std::move(s));
        }
    });
    wire::readFields(packet, closingFirst, closingSecond);
    if (!packet->isValid()) {
        // Only the groups are dropped; the header and closing numbers keep what was read.
        groups.clear();
    }
}

}  // namespace quorvel
