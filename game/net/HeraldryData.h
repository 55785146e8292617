// The skill emblem screens' messages, normal (0x332x) and avatar (0x742x):
// the screen's data (0x3321 / 0x7421, HeraldryData), the emblem tip's
// detail (0x3323 / 0x7423), the equip and remove answers (0x3325, 0x3327)
// and the upgrade answer (0x3329, which the avatar twin 0x7429 follows with
// two numbers of its own). The screen's opener decodes the data reply and
// hands it over whole.
//
//   quorvel::ReplyHolder<quorvel::HeraldryData> data =
//       quorvel::decodeReply<quorvel::HeraldryData>(packet, packet->getType(), &message);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

namespace msg::heraldry {
inline constexpr uint16_t kQuery = 0x3320, kData = 0x3321, kInfo = 0x3322, kInfoReply = 0x3323;
inline constexpr uint16_t kEquip = 0x3324, kEquipReply = 0x3325, kRemove = 0x3326, kRemoveReply = 0x3327;
inline constexpr uint16_t kUpgrade = 0x3328, kUpgradeReply = 0x3329, kFinish = 0x332a, kFinishReply = 0x332b;
inline constexpr uint16_t kAvatarQuery = 0x7420, kAvatarData = 0x7421, kAvatarInfoReply = 0x7423;
inline constexpr uint16_t kAvatarEquipReply = 0x7425, kAvatarRemoveReply = 0x7427;
inline constexpr uint16_t kAvatarUpgradeReply = 0x7429, kAvatarFinishReply = 0x742b;
}  // namespace msg::heraldry

// One skill tab of the screen.
struct HeraldryTab {
    uint32_t skillId = 0;
    uint16_t tabPicture = 0;
};

// One emblem slot of the shown skill.
struct HeraldryEntry {
    enum State : uint8_t { kLocked = 0, kUnlocked = 1, kInUse = 2 };
    uint32_t id = 0;
    std::string name;
    uint32_t picture = 0;
    uint8_t state = kLocked;
    uint32_t unlockValue = 0;
    std::string description;  // markup of the server
    uint8_t level = 0;
    uint8_t maxLevel = 0;
    uint32_t value = 0;
    uint32_t duration = 0;  // seconds

    // Least bytes on the wire, both strings empty.
    static constexpr uint32_t kLeastSize = 4 + 3 + 4 + 1 + 4 + 3 + 1 + 1 + 4 + 4;
    void read(NetPackage* packet);
};

class HeraldryData : public Response {
public:
    static constexpr uint16_t kTypeField = msg::heraldry::kData;
    static constexpr uint32_t kLeastTabSize = 4 + 2;

    explicit HeraldryData(uint16_t type = kTypeField) : Response(type) {}
    void read(NetPackage* packet) override;

    std::vector<HeraldryTab> tabs;
    uint32_t currentSkillId = 0;
    std::string skillName;
    uint16_t skillIcon = 0;
    std::string skillCaption;
    uint16_t skillValue = 0;
    std::string skillText;  // markup of the server
    uint32_t cooldown = 0;  // seconds
    std::vector<HeraldryEntry> emblems;
};

// The tip's detail: title, number, text (markup of the server).
class HeraldryInfoReply : public Response {
public:
    static constexpr uint16_t kTypeField = msg::heraldry::kInfoReply;
    explicit HeraldryInfoReply(uint16_t type = kTypeField) : Response(type) {}
    void read(NetPackage* packet) override;

    std::string title;
    uint8_t number = 0;
    std::string text;
};

// The emblem that leaves use and the one now in use.
class HeraldryEquipReply : public Response {
public:
    static constexpr uint16_t kTypeField = msg::heraldry::kEquipReply;
    explicit HeraldryEquipReply(uint16_t type = kTypeField) : Response(type) {}
    void read(NetPackage* packet) override;

    uint32_t leftId = 0;
    uint32_t equippedId = 0;
};

// The emblem taken out of use.
class HeraldryRemoveReply : public Response {
public:
    static constexpr uint16_t kTypeField = msg::heraldry::kRemoveReply;
    explicit HeraldryRemoveReply(uint16_t type = kTypeField) : Response(type) {}
    void read(NetPackage* packet) override;

    uint32_t removedId = 0;
};

// The upgraded emblem and the skill's new cooldown, value and text; the
// avatar form adds two numbers.
class HeraldryUpgradeReply : public Response {
public:
    static constexpr uint16_t kTypeField = msg::heraldry::kUpgradeReply;
    static constexpr uint16_t kAvatarTypeField = msg::heraldry::kAvatarUpgradeReply;
    explicit HeraldryUpgradeReply(uint16_t type = kTypeField) : Response(type) {}
    void read(NetPackage* packet) override;
    bool isAvatar() const { return getType() == kAvatarTypeField; }

    HeraldryEntry emblem;
    uint32_t cooldown = 0;
    uint8_t value = 0;
    std::string skillText;
    uint32_t avatarLevel = 0;     // avatar form only
    uint32_t avatarDuration = 0;  // avatar form only, seconds
};

}  // namespace quorvel
