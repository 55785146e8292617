// The bag screen's replies: the sorted bags, the unlock question and its
// answer, the cooldowns, the remote shop, the power and achievement numbers
// and the own look. Each is decoded whole through decode() (a body that ends
// early fails), so a window keeps what it had on a damaged reply.
//
//   quorvel::BagSortReply r(packet->getType(), 1);
//   if (packet->getFlag() == 0 && r.decode(packet)) install(r.takeModel());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

class PacksackResponse;

namespace msg::bag {
inline constexpr uint16_t kSortBag1 = 0x2502, kSortedBag1 = 0x2503;
inline constexpr uint16_t kSortBag2 = 0x6802, kSortedBag2 = 0x6803;
inline constexpr uint16_t kUnlockAsk = 0x250b, kUnlockQuestion = 0x250c;
inline constexpr uint16_t kUnlock = 0x250d, kUnlocked = 0x250e;
inline constexpr uint16_t kCooldowns = 0x2513, kCooldownsReply = 0x2514;
inline constexpr uint16_t kBag2Cooldown = 0x6810, kBag2CooldownReply = 0x6811;
inline constexpr uint16_t kRemoteShop = 0x2613, kRemoteShopReply = 0x2614;
inline constexpr uint16_t kGemInlay = 0x5804, kGemInlayReply = 0x5805;
inline constexpr uint16_t kInlayMaterials = 0x580a;
inline constexpr uint16_t kCouponChanged = 0x350c;
inline constexpr uint16_t kPower = 0x3517, kPowerReply = 0x3518;
inline constexpr uint16_t kAchievement = 0x3523, kAchievementReply = 0x3524;
inline constexpr uint16_t kOwnLook = 0x7320, kOwnLookReply = 0x7321;
}  // namespace msg::bag

// 0x2503 / 0x6803: a whole bag model, then the sort cooldown in seconds.
class BagSortReply : public Response {
public:
    BagSortReply(uint16_t type, uint8_t kind) : Response(type), kind(kind) {}
    ~BagSortReply() override;
    void read(NetPackage* packet) override;
    // The model read (the caller owns it), or null.
    PacksackResponse* takeModel();

    uint8_t kind;
    PacksackResponse* model = nullptr;
    uint32_t cooldown = 0;
};

// Replies of a few u32 numbers: 0x2514 (sort cooldown, shop cooldown),
// 0x6811, 0x3518 and 0x3524 (one each), 0x2614 (shop cooldown, then on a
// refusal the reason).
class BagNumbersReply : public Response {
public:
    BagNumbersReply(uint16_t type, int count, bool textOnRefusal = false)
        : Response(type), count(count), textOnRefusal(textOnRefusal) {}
    void read(NetPackage* packet) override;

    int count;
    bool textOnRefusal;
    std::vector<uint32_t> numbers;
    std::string text;
};

// 0x250e: on success the cells opened.
class BagUnlockReply : public Response {
public:
    BagUnlockReply() : Response(msg::bag::kUnlocked) {}
    void read(NetPackage* packet) override;
    uint8_t cells = 0;
};

// 0x7321: the look the bag screen shows.
class OwnLookReply : public Response {
public:
    static constexpr uint8_t kLookParts = 18;
    struct Part {
        uint8_t part = 0;
        uint16_t partValue = 0;
        uint16_t lookId = 0;
    };
    OwnLookReply() : Response(msg::bag::kOwnLookReply) {}
    void read(NetPackage* packet) override;

    uint8_t profession = 0;
    uint8_t gender = 0;
    // Only parts 0 to 17; others are skipped.
    std::vector<Part> parts;
    uint32_t effect1 = 0, effect2 = 0;

protected:
    void clearDecoded() override;
};

}  // namespace quorvel
