// The manor's views with their field records: the own manor (0xd046), a
// friend's manor (0xd048) and the fields sown (0x6308). Each decodes whole
// or not at all; the manor window decides which field indexes it can show.
//
//   std::string text;
//   quorvel::ReplyHolder<quorvel::ManorInfoReply> info =
//       quorvel::decodeReply<quorvel::ManorInfoReply>(packet, quorvel::ManorInfoReply::kTypeField, &text);
//   if (info) show(info->fields);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ManorFieldRecords.h"
#include "game/net/ManorMessages.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

// 0xd046 with flag 0: name, the progress, u8 n own fields, u8 plays left,
// u8 plays when full, u32 seconds to the next play.
class ManorInfoReply : public ReplyOf<msg::manor::kInfoReply, ManorInfoReply> {
public:
    void read(NetPackage* packet) override;

    std::string name;
    ManorProgress progress;
    std::vector<ManorOwnFieldRecord> fields;
    uint8_t playsLeft = 0;
    uint8_t playsMax = 0;
    uint32_t restoreSeconds = 0;
};

// 0xd048 with flag 0: u32 id, name, u16 level, two u32 kept, u8 n fields.
class ManorFriendManorReply : public ReplyOf<msg::manor::kVisitReply, ManorFriendManorReply> {
public:
    void read(NetPackage* packet) override;

    uint32_t friendId = 0;
    std::string name;
    uint16_t level = 0;
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    std::vector<ManorFriendFieldRecord> fields;
};

// 0x6308 with flag 0: u8 n plant records.
class ManorPlantedReply : public ReplyOf<msg::manor::kPlantReply, ManorPlantedReply> {
public:
    void read(NetPackage* packet) override;

    std::vector<ManorSeedRecord> plants;
};

}  // namespace quorvel
