// The socket punching page's reply (0x5801): the cost of opening the next
// socket, the gems already set, and the server's text for the page's "jl"
// button. read() takes the whole body; decode() checks it ended inside the
// packet, so a short one leaves the page as it was.
//
//   quorvel::ReplyHolder<PunchMaterialResponse> r =
//       quorvel::decodeReply<PunchMaterialResponse>(packet, PunchMaterialResponse::kTypeField, &reason);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class PropItemDisplay;

// The sockets that hold gems: socket numbers and gem records, entry k of
// each belonging together.
class ItemPunchedInfo {
public:
    struct Gem {
        uint8_t socket = 0;
        PropItemDisplay* item = nullptr;  // owned
    };
    ItemPunchedInfo() = default;
    ItemPunchedInfo(const ItemPunchedInfo&) = delete;
    ItemPunchedInfo& operator=(const ItemPunchedInfo&) = delete;
    virtual ~ItemPunchedInfo();
    // The caller checks the packet after it.
    void read(NetPackage* packet);
    // Releases the gems' records and empties the list.
    void clear();
    std::vector<Gem> gems;
};

class PunchMaterialResponse : public ReplyOf<0x5801> {
public:
    ~PunchMaterialResponse() override;

    void read(NetPackage* packet) override;

    uint16_t result = 0;
    std::string message;
    uint16_t refineLevel = 0;
    uint8_t openSockets = 0;
    bool option = false;
    uint32_t money = 0;
    uint32_t extra = 0;
    PropItemDisplay* material = nullptr;  // owned; its count is the number needed
    uint16_t owned = 0;
    ItemPunchedInfo info;
    std::string confirmText;

protected:
    void clearDecoded() override;
};

}  // namespace quorvel
