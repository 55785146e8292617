// One opened mail (0x4807).
#pragma once

#include <cstdint>

#include "game/net/MailRecord.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class MailInfoReponse : public ReplyOf<0x4807> {
public:
    void read(NetPackage* packet) override { mail.read(packet); }

    MailRecord mail;
};

}  // namespace quorvel
