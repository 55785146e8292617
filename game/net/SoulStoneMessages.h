// The soul seal stone and constellation star replies: the stone list
// (0x6701), a stone's detail with its two attribute lists and the materials
// it needs (0x6703), one attribute changed by an operation (0x6705), and the
// constellation's star information (0x7a04). Each is decoded whole through
// decode() or decodeReply; a count the body cannot hold, or a body that ends
// early, fails the decode. The values the screens keep for themselves are
// stored and passed on unchanged.
//
//   quorvel::SoulStoneDetailResponse detail;
//   if (!detail.decode(packet)) return;   // damaged: keep what is shown
//   for (const auto& attr : detail.detail.firstAttrs) draw(*attr);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/PropItemDisplay.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::soulstone {
inline constexpr uint16_t kListReply = 0x6701, kDetailReply = 0x6703, kAttrReply = 0x6705;
// The attribute reply whose text goes to the stone screen's own notice.
inline constexpr uint8_t kOwnNoticeFlag = 13;
// The detail window's other replies: a refresh, a save, a lock, a close
// with a pending result, and the page's power value.
inline constexpr uint16_t kRefreshReply = 0x6707, kSaveReply = 0x6709, kLockReply = 0x670b, kCloseReply = 0x670f,
                          kPowerReply = 0x6710;
// Refusals that offer to pay diamonds instead: an unseal, a refresh.
inline constexpr uint8_t kUnsealForDiamondsFlag = 13, kRefreshForDiamondsFlag = 11;
}  // namespace msg::soulstone

namespace msg::star {
inline constexpr uint16_t kInfoReply = 0x7a04;
}  // namespace msg::star

// 0x6701: the screen's values, a text and the stones.
class SoulStoneListResponse : public Response {
public:
    struct Stone {
        uint16_t value1 = 0;
        uint16_t value2 = 0;
        uint16_t value3 = 0;
        std::string text1;
        std::string text2;
    };
    static constexpr uint32_t kLeastStoneSize = 2 + 2 + 2 + 3 + 3;

    SoulStoneListResponse() : Response(0) {}
    void read(NetPackage* packet) override;

    // A refusal's body: its text and whether it asks for a pop-up (u8 1)
    // rather than a red notice. False when the body is damaged.
    [[nodiscard]] static bool readRefusal(NetPackage* packet, std::string* text, bool* inPopUp);

    uint32_t value1 = 0;
    uint32_t value2 = 0;
    uint8_t value3 = 0;
    uint8_t value4 = 0;
    std::string text;
    std::vector<Stone> stones;

protected:
    void clearDecoded() override;
};

// One attribute line of a stone.
class SoulStoneAttr : public Response {
public:
    static constexpr uint32_t kLeastSize = 2 + 3 + 4 + 3 + 2 + 2;

    SoulStoneAttr() : Response(0) {}
    void read(NetPackage* packet) override;

    uint16_t value1 = 0;
    std::string text1;
    uint32_t value2 = 0;
    std::string text2;
    uint16_t value3 = 0;
    uint16_t value4 = 0;
};

// One material a stone needs: two values and the item.
class SoulStoneMaterial : public Response {
public:
    static constexpr uint32_t kLeastSize = 2 + 2 + PropItemDisplay::kLeastWireSize;

    SoulStoneMaterial();
    ~SoulStoneMaterial() override;
    void read(NetPackage* packet) override;

    uint16_t value1 = 0;
    uint16_t value2 = 0;
    PropItemDisplay* item = nullptr;  // owned; made by read()
};

struct SoulStoneDetail {
    uint16_t value1 = 0;
    uint32_t value2 = 0;
    std::string name;
    uint32_t value4 = 0;
    std::vector<std::unique_ptr<SoulStoneAttr>> firstAttrs;
    std::vector<std::unique_ptr<SoulStoneAttr>> secondAttrs;
    std::vector<std::unique_ptr<SoulStoneMaterial>> materials;
};

// 0x6703: one stone in detail.
class SoulStoneDetailResponse : public Response {
public:
    SoulStoneDetailResponse() : Response(0) {}
    void read(NetPackage* packet) override;

    std::unique_ptr<SoulStoneDetail> detail;
};

// 0x6705: the operation the attribute answers, then the attribute; the
// screen applies it only when the operation is the one it waits for.
class SoulStoneAttrUpdate : public Response {
public:
    SoulStoneAttrUpdate() : Response(0) {}
    void read(NetPackage* packet) override;

    uint16_t operation = 0;
    SoulStoneAttr attr;
};

// 0x670b: a lock box's answer: the slot, its lock state (2 locked) and the
// stone's new lock cost.
class SoulStoneLockReply : public ReplyOf<msg::soulstone::kLockReply> {
public:
    static constexpr uint16_t kLocked = 2;

    void read(NetPackage* packet) override;

    uint16_t unused = 0;
    uint16_t slot = 0;
    uint16_t lockState = 0;
    uint32_t lockCost = 0;
};

// 0x6710: the soul stones' power value.
class SoulStonePowerReply : public ReplyOf<msg::soulstone::kPowerReply> {
public:
    void read(NetPackage* packet) override;

    uint32_t power = 0;
};

// One star of the constellation; what follows its kind byte depends on it.
class StarItem {
public:
    enum Kind : uint8_t { kTextA = 0, kNumber = 1 };
    static constexpr uint32_t kLeastSize = 4 + 1 + 3;

    StarItem() = default;
    virtual ~StarItem() = default;
    void read(NetPackage* packet);

    uint32_t id = 0;
    uint8_t kind = 0;
    std::string textA;  // kind 0
    uint32_t number = 0;  // kind 1
    std::string textB;  // any other kind
};

// 0x7a04: the constellation's star information. A result other than 0
// carries no text.
class StarInfoResponse : public ReplyOf<msg::star::kInfoReply, StarInfoResponse> {
public:
    void read(NetPackage* packet) override;

    uint32_t value1 = 0;
    uint32_t result = 0;
    std::string text;
    std::vector<std::unique_ptr<StarItem>> items;
    uint32_t value6 = 0;
    std::vector<std::string> strings;
    std::string secondText;
    uint8_t value10 = 0;
};

}  // namespace quorvel
