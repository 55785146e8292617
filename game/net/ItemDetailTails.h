// The short bodies around the item popup's replies: the counts before a
// supply detail (0x400f), the owned-instance and dungeon block after a
// compose detail (0x5f29, 0x5f2b), the use question (0x2a01), the cost of a
// perfect dismount (0x580f) and the gem freed from a material (0x5f0b).
// Each reads its fields with the packet's bounded readers and reports at its
// end whether the packet held them; a false read keeps nothing and the
// popup treats the reply as failed.
//
//   quorvel::ComposeTargetTail tail;
//   if (!tail.read(packet)) { /* failed reply */ }
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorvel {

class NetPackage;
class UnitId;

// Before the detail of 0x400f.
struct SupplyCountsTail {
    uint32_t maxCount = 0;
    uint32_t keypadMax = 0;
    [[nodiscard]] bool read(NetPackage* packet);
};

// The owned instance and the dungeon of a compose detail; dungeonType 255
// means there is none.
struct ComposeOwnedTail {
    static constexpr uint8_t kNoDungeon = 255;
    uint8_t ownedKind = 0;
    std::unique_ptr<UnitId> ownedUid;
    uint16_t ownedSlot = 0;
    uint32_t dungeonParam = 0;
    uint8_t dungeonType = kNoDungeon;
    uint8_t dungeonLevel = 0;

    ComposeOwnedTail();
    ~ComposeOwnedTail();
    ComposeOwnedTail(ComposeOwnedTail&&) noexcept;
    ComposeOwnedTail& operator=(ComposeOwnedTail&&) noexcept;
    // After the detail of 0x5f29: the kind, then its block.
    [[nodiscard]] bool readTarget(NetPackage* packet);
    // After the detail of 0x5f2b: the dungeon, then the kind and its id.
    [[nodiscard]] bool readMaterial(NetPackage* packet);
};

// 0x2a01. With code 2 the server asks to confirm: two ids and a question.
struct ItemUseTail {
    static constexpr uint8_t kConfirmCode = 2;
    uint32_t value = 0;
    uint16_t value2 = 0;
    std::string text;
    std::unique_ptr<UnitId> item;
    std::unique_ptr<UnitId> target;
    std::string question;

    ItemUseTail();
    ~ItemUseTail();
    ItemUseTail(ItemUseTail&&) noexcept;
    ItemUseTail& operator=(ItemUseTail&&) noexcept;
    [[nodiscard]] bool read(NetPackage* packet);
};

// 0x580f: gold when a is not 0, else diamonds b.
struct DismountCostTail {
    uint32_t a = 0;
    uint32_t b = 0;
    [[nodiscard]] bool read(NetPackage* packet);
};

// 0x5f0b: the material whose gems were freed.
struct GemFreedTail {
    std::unique_ptr<UnitId> uid;
    GemFreedTail();
    ~GemFreedTail();
    [[nodiscard]] bool read(NetPackage* packet);
};

}  // namespace quorvel
