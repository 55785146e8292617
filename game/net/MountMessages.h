// The mount messages (module 0x60): the one record every mount screen
// shares, the names of the types the mount window hears, and the decoders of
// the replies it reads. The requests are SendHandler's sendMount60xx
// builders. A reply's type is its request's plus one; 0x6011 comes unasked.
//
//   quorvel::ReplyHolder<quorvel::MountListResponse> list =
//       quorvel::decodeReply<quorvel::MountListResponse>(packet, quorvel::msg::mounts::kListReply);
//   if (list) for (const quorvel::MountRecord& m : list->mounts) draw(m);
//
// Each decoder reads as far as its packet allows and reports a short body or
// a count its bytes cannot hold as a failed decode.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::mounts {
inline constexpr uint16_t kList = 0x6001, kListReply = 0x6002;
inline constexpr uint16_t kRide = 0x6005, kRideReply = 0x6006;
inline constexpr uint16_t kTrainQuery = 0x6007, kTrainQueryReply = 0x6008;
inline constexpr uint16_t kTrain = 0x6009, kTrainReply = 0x600a;
inline constexpr uint16_t kTrainKeep = 0x600b, kTrainKeepReply = 0x600c;
inline constexpr uint16_t kBoostQuery = 0x600d, kBoostQueryReply = 0x600e;
inline constexpr uint16_t kBoost = 0x600f, kBoostReply = 0x6010;
inline constexpr uint16_t kUpdated = 0x6011;  // unasked: one mount's new numbers
inline constexpr uint16_t kViewed = 0x6013, kViewedReply = 0x6014;
inline constexpr uint16_t kEvolveQuery = 0x6019, kEvolveQueryReply = 0x601a;
inline constexpr uint16_t kEvolve = 0x601b, kEvolveReply = 0x601c;
inline constexpr uint16_t kBoost2Query = 0x601d, kBoost2QueryReply = 0x601e;
inline constexpr uint16_t kBoost2 = 0x601f, kBoost2Reply = 0x6020;
}  // namespace msg::mounts

// One mount of the player. An id of 0 is the empty record: no mount.
struct MountRecord {
    static constexpr size_t kAttributes = 4;
    uint64_t id = 0;
    std::string name;
    uint16_t iconId = 0;
    uint16_t horseId = 0;
    int16_t rideOffset = 0;
    uint8_t level = 0;
    uint8_t riding = 0;  // 1: the mount ridden now
    uint8_t seen = 0;    // 0: new, the list marks it
    uint32_t exp = 0;
    uint32_t expMax = 0;
    uint16_t spare = 0;
    uint8_t quality = 0;
    std::array<uint16_t, kAttributes> attributes{};
    std::array<uint16_t, kAttributes> attributeBonus{};
    uint32_t power = 0;
    uint8_t maxQuality = 0;
};

// Least wire size of one record (its name empty).
inline constexpr uint32_t kLeastMountRecord = 52;

// Reads one record in wire order.
void readMountRecord(MountRecord& m, NetPackage* packet);

// 0x6002 on success: a byte no screen uses, the count, the records in wire order.
class MountListResponse : public ReplyOf<msg::mounts::kListReply> {
public:
    void read(NetPackage* packet) override;

    uint8_t unused = 0;
    uint32_t count = 0;
    std::vector<MountRecord> mounts;
};

// 0x6002 refused: the server's text and how to show it.
class MountListRefusal : public ReplyOf<msg::mounts::kListReply> {
public:
    static constexpr uint8_t kInPopUp = 1;
    void read(NetPackage* packet) override;

    std::string message;
    uint8_t display = 0;  // kInPopUp: a pop-up; other values: a red notice
};

// 0x6011 on success: the numbers of one mount after a change.
class MountUpdateNotice : public ReplyOf<msg::mounts::kUpdated> {
public:
    void read(NetPackage* packet) override;

    uint64_t id = 0;
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t expMax = 0;
    std::array<uint16_t, MountRecord::kAttributes> attributes{};
    std::array<uint16_t, MountRecord::kAttributes> attributeBonus{};
    uint32_t power = 0;
    uint8_t quality = 0;
};

// 0x6010 and 0x6020 on success: the experience the boost gave.
class MountBoostResponse : public Response {
public:
    explicit MountBoostResponse(uint16_t type = msg::mounts::kBoostReply) : Response(type) {}
    void read(NetPackage* packet) override;

    uint32_t gain = 0;
};

// 0x600e and 0x601e, whatever the flag: the confirmation text of a boost;
// empty asks nothing.
class MountConfirmText : public Response {
public:
    explicit MountConfirmText(uint16_t type = msg::mounts::kBoostQueryReply) : Response(type) {}
    void read(NetPackage* packet) override;

    std::string text;
};

// 0x601c refused: the server's text and what to offer with it.
class MountEvolveRefusal : public ReplyOf<msg::mounts::kEvolveReply> {
public:
    static constexpr uint8_t kAsNotice = 0, kOfferRecharge = 1;
    void read(NetPackage* packet) override;

    std::string message;
    uint8_t kind = 0;
};

}  // namespace quorvel
