// The decoders of the stable's three actions: the training page (0x6008) and
// a training roll (0x600a), the evolution page (0x601a) and the
// inheritance preview (0x6018). The mount window hands the first three to
// the pages it opens; the inheritance window hears its preview itself.
//
//   quorvel::ReplyHolder<quorvel::MountTrainResult> roll =
//       quorvel::decodeReply<quorvel::MountTrainResult>(packet, quorvel::MountTrainResult::kTypeField);
//   if (roll) page->setResult(roll->entries);
//
// Every count is checked against the bytes left before anything is made; a
// short body or a count its bytes cannot hold fails the decode.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MountMessages.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::mounts {
inline constexpr uint16_t kInherit = 0x6015, kInheritReply = 0x6016;
inline constexpr uint16_t kInheritPreview = 0x6017, kInheritPreviewReply = 0x6018;
}  // namespace msg::mounts

// 0x6008 on success: the bars of the training page, their maximum, the
// three prices and which kinds are open.
class MountTrainOpening : public ReplyOf<msg::mounts::kTrainQueryReply> {
public:
    struct Bar {
        std::string name;  // kept, not shown: the layout names the bars
        uint16_t value = 0;
    };
    void read(NetPackage* packet) override;

    std::vector<Bar> bars;
    uint32_t maximum = 0;
    uint32_t price1 = 0, price2 = 0, price3 = 0;
    uint8_t unlock2 = 0, unlock3 = 0;
};

// 0x600a on success: one roll, per attribute its base and signed change.
class MountTrainResult : public ReplyOf<msg::mounts::kTrainReply> {
public:
    struct Entry {
        std::string name;
        uint16_t base = 0;
        int16_t change = 0;
    };
    void read(NetPackage* packet) override;

    std::vector<Entry> entries;
};

// 0x601a on success: the evolution page of one mount.
class MountEvolvePage : public ReplyOf<msg::mounts::kEvolveQueryReply> {
public:
    struct Material {
        uint32_t itemId = 0;
        uint32_t owned = 0;
        uint32_t required = 0;
        uint8_t quality = 0;
        uint32_t iconId = 0;
    };
    void read(NetPackage* packet) override;

    uint64_t mountId = 0;
    uint8_t qualityNow = 0, qualityAfter = 0;
    uint32_t goldCost = 0, diamondCost = 0;
    std::vector<Material> materials;
};

// One way to pass a mount's training on: its prices, the four changes it
// would bring to the chosen mount and the text to confirm it with.
struct MountInheritOption {
    uint8_t kind = 0;
    uint32_t goldCost = 0;
    uint32_t diamondCost = 0;
    std::array<int16_t, MountRecord::kAttributes> changes{};
    std::string confirmText;
};

// 0x6018 on success: the options, the normal one first, then the perfect
// one. A count negative as a signed value gives none.
class MountInheritPreview : public ReplyOf<msg::mounts::kInheritPreviewReply> {
public:
    void read(NetPackage* packet) override;

    std::vector<MountInheritOption> options;
};

}  // namespace quorvel
