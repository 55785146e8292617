// The avatar's messages (module 0x73) beside the profession list of
// AvatarProfResponse: the attribute sheet (0x7309), the professions to
// switch to or buy (0x730f), the worn items and the look of the avatar
// figure (0x732b, 0x732d), and the results of a profession switch (0x7328)
// and of a purchase (0x732f).
//
//   quorvel::ReplyHolder<quorvel::AvatarAttributeResponse> sheet =
//       quorvel::decodeReply<quorvel::AvatarAttributeResponse>(packet, quorvel::AvatarAttributeResponse::kTypeField);
//   if (sheet) show(sheet->firstSet);
//
// The two results carry the server's notice whatever the flag; their other
// fields come only with flag 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/PropItemDisplay.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"
#include "game/net/ResponseDecoding.h"

namespace quorvel {

class NetPackage;

namespace msg::avatar {
// The requests of the landed builders (SendHandler::sendAvatar7302, 7304,
// sendAvatarChange), named for their readers.
inline constexpr uint16_t kProfQuery = 0x7302, kProfSelect = 0x7304, kTransform = 0x7306;
inline constexpr uint16_t kAttributes = 0x7308, kAttributesReply = 0x7309;
inline constexpr uint16_t kProfChangeQuery = 0x730e, kProfChangeList = 0x730f;
inline constexpr uint16_t kProfChange = 0x7327, kProfChangeResult = 0x7328;
inline constexpr uint16_t kEquipQuery = 0x732a, kEquipReply = 0x732b;
inline constexpr uint16_t kLookQuery = 0x732c, kLookReply = 0x732d;
inline constexpr uint16_t kProfBuy = 0x732e, kProfBuyReply = 0x732f;
// The badge kinds the frame shows on its skills tab.
inline constexpr int kSkillBadgeKind = 2, kEmblemBadgeKind = 15;
}  // namespace msg::avatar

// 0x7308: no body.
class AvatarAttributeRequest : public Request {
public:
    static constexpr uint16_t kTypeField = msg::avatar::kAttributes;
    AvatarAttributeRequest() : Request(kTypeField) {}
};

// 0x7309: two lists of 22 values, the profession, life, mana and power.
class AvatarAttributeResponse : public ReplyOf<msg::avatar::kAttributesReply> {
public:
    static constexpr size_t kSetSize = 22;
    void read(NetPackage* packet) override;

    // The wire's u32 values; the sheet shows some of them signed.
    std::array<uint32_t, kSetSize> firstSet{};
    std::array<uint32_t, kSetSize> secondSet{};
    uint8_t profession = 0;
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    uint32_t mp = 0;
    uint32_t maxMp = 0;
    uint32_t power = 0;
};

// 0x730f: every profession with its owned flag, and the price of the next
// one bought.
class AvatarProfChangeResponse : public ReplyOf<msg::avatar::kProfChangeList, AvatarProfChangeResponse> {
public:
    static constexpr uint32_t kLeastEntry = 4 + 1;
    struct Entry {
        uint32_t code = 0;
        uint8_t owned = 0;
    };
    void read(NetPackage* packet) override;
    uint32_t getCount() const { return uint32_t(entries.size()); }
    uint32_t getPrice() const { return price; }

    std::vector<Entry> entries;
    uint32_t price = 0;
};

// 0x732b (items only) and 0x732d (items and the figure's look), by the
// type the reply is decoded with.
class AvatarEquipResponse : public Response {
public:
    static constexpr uint16_t kTypeField = msg::avatar::kEquipReply;
    static constexpr uint32_t kLeastPart = 1 + 5 * 2;
    // The look's part records: appearance index, weapon kind (part 1 only),
    // appearance id.
    struct Part {
        uint8_t part = 0;
        uint16_t weaponKind = 0;
        uint16_t look = 0;
    };
    explicit AvatarEquipResponse(uint16_t type = kTypeField) : Response(type) {}
    void read(NetPackage* packet) override;
    bool hasLook() const { return getType() == msg::avatar::kLookReply; }

    // Each with its slot: the equipment part it is worn on.
    std::vector<ReplyHolder<PropItemDisplay>> items;
    uint8_t profession = 0;
    uint8_t gender = 0;
    std::vector<Part> parts;
    uint32_t firstEffect = 0;
    uint32_t secondEffect = 0;
};

// 0x7328: the notice; with flag 0 the result (0 failed) and, after a
// success, the profession now in force.
class AvatarProfChangeResult : public ReplyOf<msg::avatar::kProfChangeResult> {
public:
    void read(NetPackage* packet) override;
    bool succeeded() const { return refusedFlag == 0 && result != 0; }

    std::string notice;
    uint8_t refusedFlag = 0;
    uint8_t result = 0;
    uint8_t code = 0;
};

// 0x732f: the notice; with flag 0 the diamonds left and the next price.
class AvatarProfBuyResult : public ReplyOf<msg::avatar::kProfBuyReply> {
public:
    void read(NetPackage* packet) override;
    bool bought() const { return refusedFlag == 0; }

    std::string notice;
    uint8_t refusedFlag = 0;
    uint32_t diamonds = 0;
    uint32_t price = 0;
};

}  // namespace quorvel
