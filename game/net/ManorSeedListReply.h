// The seed chooser's list (0x6317, to the seed list query 0x6316): the seed
// items the player owns, each an item record with its slot, its template id
// being the seed's item id.
//
//   quorvel::ReplyHolder<quorvel::ManorSeedListReply> list =
//       quorvel::decodeReply<quorvel::ManorSeedListReply>(packet, quorvel::ManorSeedListReply::kTypeField);
//   if (list) show(list->takeSeeds());
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;
class PropItemDisplay;

namespace msg::manor {
inline constexpr uint16_t kSeedListReply = 0x6317;
}  // namespace msg::manor

// u8 n, n item records (with slot).
class ManorSeedListReply : public ReplyOf<msg::manor::kSeedListReply> {
public:
    ~ManorSeedListReply() override;
    void read(NetPackage* packet) override;

    // The records, each with one reference the caller now holds.
    std::vector<PropItemDisplay*> takeSeeds();
    size_t size() const { return seeds.size(); }

protected:
    void clearDecoded() override;

private:
    void clear();
    std::vector<PropItemDisplay*> seeds;
};

}  // namespace quorvel
