// The avatar synchronisation list (0x730c -> 0x730d) and one step up of an
// item (0x7322 -> 0x7323, whose flag is the whole answer). The list is
// keyed by a signed key and read in ascending key order; a repeated key
// keeps the later item.
//
//   quorvel::ReplyHolder<quorvel::AvatarSyncResponse> list =
//       quorvel::decodeReply<quorvel::AvatarSyncResponse>(packet, quorvel::AvatarSyncResponse::kTypeField);
//   for (const auto& [key, item] : list->items) show(item);
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::avatar {
inline constexpr uint16_t kSyncList = 0x730c, kSyncListReply = 0x730d;
inline constexpr uint16_t kSyncUpgrade = 0x7322, kSyncUpgradeReply = 0x7323;
}  // namespace msg::avatar

using AvatarSyncRequest = FieldsRequest<msg::avatar::kSyncList>;

// Upgrades one synced item, by its id.
using AvatarSyncUpdateRequest = FieldsRequest<msg::avatar::kSyncUpgrade, uint32_t>;

struct AvatarSyncItem {
    // Key and every field with its strings empty.
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 3 + 4 + 4 + 4 + 3 + 4 + 4 + 4 + 1;
    enum State : uint8_t { kNotLearned = 0, kLearned = 1, kAtMaximum = 2 };

    uint32_t id = 0;
    std::string name;
    uint32_t picture = 0;
    uint32_t level = 0;
    std::string description;
    uint32_t cost1 = 0;
    uint32_t cost2 = 0;
    uint8_t state = kNotLearned;
};

class AvatarSyncResponse : public ReplyOf<msg::avatar::kSyncListReply> {
public:
    void read(NetPackage* packet) override;
    uint32_t getOwned1() const { return owned1; }
    void setOwned1(uint32_t v) { owned1 = v; }
    uint32_t getOwned2() const { return owned2; }
    void setOwned2(uint32_t v) { owned2 = v; }

    std::map<int32_t, AvatarSyncItem> items;

private:
    uint32_t owned1 = 0;
    uint32_t owned2 = 0;
};

}  // namespace quorvel
