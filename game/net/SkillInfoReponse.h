// One skill's information (type field 0x3311): read() takes the full form,
// readBrief() the short one. Fields a form does not send stay 0 and empty.
// AvatarSkillInfoReponse reads the same layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

class SkillInfoReponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x3311;
    SkillInfoReponse() : Response(kTypeField) {}
    // The first text list is walked with an 8-bit index.
    static constexpr uint32_t kMaxFirstTexts = 255;

    explicit SkillInfoReponse(uint16_t type) : Response(type) {}

    void read(NetPackage* packet) override;
    virtual void readBrief(NetPackage* packet);
    // readBrief, then the packet check of decode().
    [[nodiscard]] bool decodeBrief(NetPackage* packet);

    std::string name;
    std::string secondText;
    std::string thirdText;
    uint8_t byte4a = 0;
    uint8_t byte4b = 0;
    std::string fourthText;
    uint8_t byte6a = 0;
    uint8_t byte6b = 0;
    uint16_t firstTime = 0;   // tenths of a second
    uint16_t secondTime = 0;  // tenths of a second, shown when flag is set
    uint16_t thirdNumber = 0;
    uint8_t bytes8[5] = {};
    std::vector<std::string> firstTexts;
    std::vector<std::string> secondTexts;
    std::vector<std::string> thirdTexts;
    uint8_t byte12 = 0;
    uint8_t level = 0;
    uint8_t maxLevel = 0;
    bool flag = false;
    uint32_t number14 = 0;
    uint16_t number15 = 0;
    uint8_t byte16 = 0;
    uint8_t briefByte = 0;      // short form only
    uint32_t briefNumber = 0;   // short form only
    uint8_t byte17 = 0;
    uint8_t hasNextLevel = 0;
    std::string nextLevelText;
    uint8_t nextLevelByte = 0;
    uint8_t hasRequirement = 0;
    uint32_t requirementNumber = 0;
    std::string requirementText;
    uint8_t requirementByte = 0;

private:
    void reset();
    static void readTexts(NetPackage* packet, std::vector<std::string>& out, uint32_t maxCount);
};

}  // namespace quorvel
