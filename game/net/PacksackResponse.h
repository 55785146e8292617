// The bag model: one whole item container as the server sends it (bag,
// warehouse, fashion bag). Always read through readPack (decodePack for a
// keeper) so the container kind can be given; read() reads nothing.
//
// Every creator sets ok before reading: true selects the bag branch, false
// reads only the server's message. Without opened cells there is no
// container, and keepers treat the model as empty.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/Response.h"

namespace quorvel {

class Pack;

class PacksackResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x2501;
    static constexpr uint16_t kEmptySize = 80;

    PacksackResponse();
    ~PacksackResponse() override;

    // kind: 0 warehouse, 1 bag, 2 fashion bag.
    virtual void readPack(NetPackage* packet, uint8_t kind);
    // An empty model of 80 cells, without reading.
    virtual void makeEmpty(uint8_t kind);
    // readPack, then the packet check of decode().
    [[nodiscard]] bool decodePack(NetPackage* packet, uint8_t kind);

    Pack* getPack() const { return pack; }

    uint16_t capacity = 0;
    uint16_t opened = 0;
    uint16_t itemCount = 0;
    Pack* pack = nullptr;
    bool ok = true;
    std::string message;
};

}  // namespace quorvel
