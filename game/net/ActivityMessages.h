// The activity list's messages (module 0x3c and the follow-ups a join
// sends): the list of activities (0x3c01 / 0x3c03), one record each, and
// the join reply (0x3c07), whose body depends on the joined activity's
// kind and the header flag.
//
//   quorvel::ActivityListResponse list;
//   if (list.decode(packet)) show(list.records);
//   quorvel::ActivityJoinReply join;
//   if (join.decode(packet, record.joinKind)) act(join);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

class NetPackage;

namespace msg::activities {
inline constexpr uint16_t kAvailableList = 0x3c00, kAvailableListReply = 0x3c01;
inline constexpr uint16_t kAllList = 0x3c02, kAllListReply = 0x3c03;
inline constexpr uint16_t kJoin = 0x3c06, kJoinReply = 0x3c07;
inline constexpr uint16_t kBattlefieldListReply = 0x5c0c;
inline constexpr uint16_t kArenaMenuReply = 0x5c28;
inline constexpr uint16_t kEventReply = 0x7001;
}  // namespace msg::activities

// What a join does, by the activity's kind.
enum ActivityJoinKind : uint8_t {
    kJoinWalk = 1,
    kJoinWindow = 2,
    kJoinText = 3,
    kJoinTextToo = 4,
    kJoinEvent6500 = 5,
    kJoinWorldBoss = 8,
    kJoinEndlessTrial = 9,
    kJoinEvent7000 = 10,
    kJoinWishingWell = 12,
};

struct ActivityRewardItem {
    static constexpr uint32_t kWireSize = 4 + 4 + 2 + 1;
    uint32_t itemId = 0;
    uint32_t iconId = 0;
    uint16_t count = 0;
    uint8_t quality = 0;
};

struct ActivityRewards {
    uint32_t valueA = 0;
    uint32_t valueB = 0;
    std::vector<ActivityRewardItem> items;
    bool any() const { return valueA != 0 || valueB != 0 || !items.empty(); }
};

struct ActivityRecord {
    // Six strings, the fixed fields and an empty reward list.
    static constexpr uint32_t kLeastWireSize = 4 + 2 + 6 * 3 + 1 + 1 + 1 + 1 + 2 + 4 + 4 + 1 + 1 + 1 + 4 + 4;
    static constexpr uint32_t kNoId = 0xFFFFFFFF;

    uint32_t id = kNoId;
    uint16_t iconId = 0;
    std::string name;
    std::string description;
    std::string extraText;
    std::string levelText;
    uint8_t joinKind = 0;
    std::string timeText;
    uint8_t spare = 0;
    uint8_t timesMax = 0;
    uint8_t timesCount = 0;
    uint16_t joinButtonStyle = 0;
    // Set by a join reply.
    uint8_t windowCode = 0;
    uint8_t windowPage = 0;
    uint8_t mapId = 0;
    float targetX = 0;
    float targetY = 0;
    std::string rewardText;
    ActivityRewards rewards;
    uint8_t badge = 0;      // 1 effect, 2 claim
    uint8_t timeMode = 0;   // 0 green, 1 red under the threshold, 2 no text, 3 not ticked
    uint32_t secondsLeft = 0;
    uint32_t timeThreshold = 0;

    void read(NetPackage* packet);
};

// 0x3c01 / 0x3c03 with flag 0: u16 count, the records.
class ActivityListResponse : public Response {
public:
    explicit ActivityListResponse(uint16_t type = msg::activities::kAvailableListReply) : Response(type) {}
    void read(NetPackage* packet) override;
    std::vector<ActivityRecord> records;

protected:
    void clearDecoded() override;
};

// 0x3c07 read by the joined activity's kind (see ActivityJoinKind): the
// walk target, the window to open, the text and how it shows, or nothing.
struct ActivityJoinReply {
    uint8_t flag = 0;
    uint8_t kind = 0;
    uint8_t mapId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t windowCode = 0;
    uint8_t windowPage = 0;
    std::string text;
    uint32_t asPopUp = 0;  // kinds 3 and 4: 1 shows the text in a pop-up

    // False when the body is short.
    [[nodiscard]] bool decode(NetPackage* packet, uint8_t joinKind);
};

}  // namespace quorvel
