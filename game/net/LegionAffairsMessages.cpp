/*
 * Writes the contribution request and fills the legion replies from their bodies. Each reply
 * supplies readBody, and those with lists also extend clearDecoded so that nothing decoded earlier
 * stays behind. The skills and demesne replies share one list reader because their entries have
 * the same layout. Mission entries are held by reference and have to be released, unlike the plain
 * values in the other lists.
 */
#include "game/net/LegionAffairsMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

void readTexts(NetPackage* p, std::string& name, std::string& levelText, std::string& description) {
    wire::readFields(p, name, levelText, description);
}

// The three requirement pairs are read whatever showRequirements says. With empty texts an entry
// takes 34 bytes, which is kLeastWireSize; change both together.
void readResearch(NetPackage* p, LegionResearchSkill& s) {
    wire::readFields(p, s.skillId, s.iconNumber);
    readTexts(p, s.name, s.levelText, s.description);
    s.state = p->readByte();
    s.showRequirements = p->readByte();
    for (LegionResearchSkill::Requirement& r : s.requirements) {
        wire::readFields(p, r.value, r.met);
    }
}

void readResearchList(NetPackage* p, std::vector<LegionResearchSkill>& out, const char* who) {
    out.clear();
    // The least entry size lets the count be held against the bytes left before the resize
    // allocates.
    const uint32_t n = wire::readCount16(p, LegionResearchSkill::kLeastWireSize, who);
    out.resize(n);
    // Stops at the first short entry; those after it keep their default values.
    for (uint32_t i = 0; i < n && p->isValid(); ++i) readResearch(p, out[i]);
}

}  // namespace

void LAddContributeRequest::write(NetPackage* p) {
    p->writeInt(amount1);
    p->writeInt(amount2);
    p->writeInt(goldAmount);
}

void LPreAddContributeResponse::readBody(NetPackage* p) {
    limit1 = p->readInt();
    limit2 = p->readInt();
    goldLimit = p->readInt();
}

void LLookSKillResponse::readBody(NetPackage* p) {
    for (uint32_t& c : counters) c = p->readInt();
    readResearchList(p, research, "LLookSKillResponse");
    study.clear();
    // The study list follows the research list directly, so it can only be found once that one is
    // read to its end.
    const uint32_t n = wire::readCount16(p, LegionStudySkill::kLeastWireSize, "LLookSKillResponse");
    study.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        LegionStudySkill& s = study[i];
        wire::readFields(p, s.skillId, s.iconNumber);
        readTexts(p, s.name, s.levelText, s.description);
        wire::readFields(p, s.state, s.showRequirements, s.requirement, s.met);
    }
}

void LLookSKillResponse::clearDecoded() {
    LegionResponse::clearDecoded();
    for (uint32_t& c : counters) c = 0;
    research.clear();
    study.clear();
}

void LLookDemesneResponse::readBody(NetPackage* p) {
    for (uint32_t& c : counters) c = p->readInt();
    readResearchList(p, items, "LLookDemesneResponse");
}

void LLookDemesneResponse::clearDecoded() {
    LegionResponse::clearDecoded();
    for (uint32_t& c : counters) c = 0;
    items.clear();
}

void LUpdateDemesneResponse::readBody(NetPackage* p) { result = p->readByte(); }

// Calls clear directly: the base destructor could no longer reach this class's clearDecoded.
LMissionListResponse::~LMissionListResponse() { clear(); }

void LMissionListResponse::clear() { wire::releaseEach(missions); }

void LMissionListResponse::clearDecoded() {
    LegionResponse::clearDecoded();
    clear();
}

void LMissionListResponse::readBody(NetPackage* p) {
    // Gives back the references from an earlier decode before new entries are added.
    clear();
    // Read as signed: 0xFFFF is -1 and gives an empty list.
    const uint32_t n = wire::readSignedCount16(p, TaskListNotifyMission::kLeastWireSize, "LMissionListResponse");
    wire::readEachNew(p, n, missions);
}

}  // namespace quorvel
