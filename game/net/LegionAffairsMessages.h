// The legion family's messages about the legion's affairs: contributions,
// the legion skills, the demesne and the legion missions. The conventions
// (a non-zero header flag means one failure text, bounded readers checked
// at their end, counts against the bytes left) are LegionMessages.h's.
//
//   quorvel::ReplyHolder<quorvel::LLookSKillResponse> r(new quorvel::LLookSKillResponse());
//   if (r->decode(packet) && r->success) show(r->research, r->study);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/LegionMessages.h"

namespace quorvel {

class TaskListNotifyMission;

namespace msg::legion {
inline constexpr uint16_t kPreContribute = 0x382A, kPreContributeReply = 0x382B;
inline constexpr uint16_t kContribute = 0x3846, kContributed = 0x3847;
inline constexpr uint16_t kLookSkills = 0x3852, kSkillsReply = 0x3853;
inline constexpr uint16_t kResearchSkill = 0x384E, kSkillResearched = 0x384F;
inline constexpr uint16_t kStudySkill = 0x3866, kSkillStudied = 0x3867;
inline constexpr uint16_t kLookDemesne = 0x382C, kDemesneReply = 0x382D;
inline constexpr uint16_t kUpgradeDemesne = 0x382E, kDemesneUpgraded = 0x382F;
inline constexpr uint16_t kPublishMission = 0x3837;
inline constexpr uint16_t kMissionList = 0x2733, kMissionListReply = 0x2734;
}  // namespace msg::legion

// A skill the legion may research, or an item of its demesne: the same
// wire layout.
struct LegionResearchSkill {
    uint32_t skillId = 0;  // the item id for a demesne item
    uint32_t iconNumber = 0;
    std::string name;
    std::string levelText;
    std::string description;
    uint8_t state = 0;
    uint8_t showRequirements = 0;
    struct Requirement {
        uint32_t value = 0;
        uint8_t met = 0;
    };
    Requirement requirements[3];
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 3 * 3 + 1 + 1 + 3 * 5;
};
using LegionDemesneItem = LegionResearchSkill;

// A skill the members may study.
struct LegionStudySkill {
    uint32_t skillId = 0;
    uint32_t iconNumber = 0;
    std::string name;
    std::string levelText;
    std::string description;
    uint8_t state = 0;
    uint8_t showRequirements = 0;
    uint32_t requirement = 0;
    uint8_t met = 0;
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 3 * 3 + 1 + 1 + 4 + 1;
};

// ---- Requests

class LAddContributeRequest : public Request {
public:
    LAddContributeRequest(uint32_t amount1, uint32_t amount2, uint32_t gold)
        : Request(msg::legion::kContribute), amount1(amount1), amount2(amount2), goldAmount(gold) {}
    void write(NetPackage* packet) override;
    uint32_t amount1, amount2, goldAmount;
};

class LResearchSKillRequest : public LegionValueRequest {
public:
    explicit LResearchSKillRequest(uint32_t skillId) : LegionValueRequest(msg::legion::kResearchSkill, skillId) {}
};
class LStudySKillRequest : public LegionValueRequest {
public:
    explicit LStudySKillRequest(uint32_t skillId) : LegionValueRequest(msg::legion::kStudySkill, skillId) {}
};
class LUpdateDemesneRequest : public LegionValueRequest {
public:
    explicit LUpdateDemesneRequest(uint32_t itemId) : LegionValueRequest(msg::legion::kUpgradeDemesne, itemId) {}
};
class LPublishMissionRequest : public LegionValueRequest {
public:
    explicit LPublishMissionRequest(uint32_t missionId)
        : LegionValueRequest(msg::legion::kPublishMission, missionId) {}
};

// ---- Replies

// 0x382B: how much of each the player may give.
class LPreAddContributeResponse : public LegionResponse {
public:
    LPreAddContributeResponse() : LegionResponse(msg::legion::kPreContributeReply) {}
    uint32_t limit1 = 0, limit2 = 0, goldLimit = 0;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x3853: four counters, the research list, the study list.
class LLookSKillResponse : public LegionResponse {
public:
    LLookSKillResponse() : LegionResponse(msg::legion::kSkillsReply) {}
    uint32_t counters[4] = {};
    std::vector<LegionResearchSkill> research;
    std::vector<LegionStudySkill> study;

protected:
    void readBody(NetPackage* packet) override;
    void clearDecoded() override;
};

// 0x382D: three counters and the demesne's items.
class LLookDemesneResponse : public LegionResponse {
public:
    LLookDemesneResponse() : LegionResponse(msg::legion::kDemesneReply) {}
    uint32_t counters[3] = {};
    std::vector<LegionDemesneItem> items;

protected:
    void readBody(NetPackage* packet) override;
    void clearDecoded() override;
};

// 0x382F: one result byte.
class LUpdateDemesneResponse : public LegionResponse {
public:
    LUpdateDemesneResponse() : LegionResponse(msg::legion::kDemesneUpgraded) {}
    uint8_t result = 0;

protected:
    void readBody(NetPackage* packet) override;
};

// 0x2734: the legion's missions; a signed count, 0 or less is empty. The
// reply holds one reference to each entry.
class LMissionListResponse : public LegionResponse {
public:
    LMissionListResponse() : LegionResponse(msg::legion::kMissionListReply) {}
    ~LMissionListResponse() override;
    std::vector<TaskListNotifyMission*> missions;

protected:
    void readBody(NetPackage* packet) override;
    void clearDecoded() override;

private:
    void clear();
};

}  // namespace quorvel
