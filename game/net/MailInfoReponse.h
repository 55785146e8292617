// One opened mail (0x4807).
#pragma once

#include <cstdint>

#include "game/net/MailRecord.h"
#include "game/net/Response.h"

namespace quorvel {

class MailInfoReponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x4807;

    MailInfoReponse() : Response(kTypeField) {}

    void read(NetPackage* packet) override { mail.read(packet); }

    MailRecord mail;
};

}  // namespace quorvel
