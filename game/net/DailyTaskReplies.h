// The daily task board's replies as plain records: the board (0x2721) with
// its tiles, chests, notes and progress marks, and the tile replies
// (0x2723, 0x2725, 0x2727, 0x2729, 0x272d). Each read is all or nothing:
// a short or overlong body gives false and leaves the record as it was
// made. A tile index is checked by the board against its tile count.
//
//   quorvel::DailyTaskList list;
//   if (!list.read(packet)) return;   // refused or damaged
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;

inline constexpr uint16_t kDailyList = 0x2720;
inline constexpr uint16_t kDailyListReply = 0x2721;
inline constexpr uint16_t kDailyDetailReply = 0x2723;
inline constexpr uint16_t kDailyAcceptReply = 0x2725;
inline constexpr uint16_t kDailyAbandonReply = 0x2727;
inline constexpr uint16_t kDailyQuickFinishReply = 0x2729;
inline constexpr uint16_t kDailyMarksReply = 0x272b;
inline constexpr uint16_t kDailyClaimReply = 0x272d;

struct DailyRewardLine {
    // Least bytes on the wire: kind, value and an empty text.
    static constexpr uint32_t kLeastWireSize = 1 + 4 + 3;
    uint8_t kind = 0;
    uint32_t value = 0;
    std::string text;
    void read(NetPackage* p);
};

struct DailyTaskEntry {
    static constexpr uint32_t kLeastWireSize = 1 + 1 + DailyRewardLine::kLeastWireSize;
    uint8_t first = 0;
    uint8_t state = 0;
    DailyRewardLine reward;
};

struct DailyTaskList {
    std::vector<DailyTaskEntry> tasks;
    std::vector<DailyRewardLine> chests;
    std::vector<DailyRewardLine> notes;
    uint8_t finishFlag = 0;
    uint8_t finishLevel = 0;
    [[nodiscard]] bool read(NetPackage* p);
};

// 0x2723: the running task's popup.
struct DailyTaskDetailReply {
    uint8_t index = 0;
    std::string title;
    uint32_t cost = 0;
    [[nodiscard]] bool read(NetPackage* p);
};

// 0x2725, 0x2727, 0x2729 (with value) and 0x272d (value not used).
struct DailyTileReply {
    uint8_t index = 0;
    uint8_t state = 0;
    uint32_t value = 0;
    [[nodiscard]] bool read(NetPackage* p, bool withValue);
};

// 0x2721 refused: the message and its code.
struct DailyListRefusal {
    std::string message;
    uint8_t code = 0;
    [[nodiscard]] bool read(NetPackage* p);
};

}  // namespace quorvel
