// The player's mails (0x4805). An empty list is followed by the server's
// message, kept in emptyMessage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

class UnitId;

class MailListReponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x4805;

    struct Entry {
        std::unique_ptr<UnitId> mailId;
        uint8_t firstByte = 0;
        uint8_t secondByte = 0;
        uint32_t firstNumber = 0;
        std::string firstText;
        uint32_t secondNumber = 0;
        uint8_t thirdByte = 0;
        std::string secondText;
    };
    // Least bytes of an entry on the wire, every string empty.
    static constexpr uint32_t kLeastEntrySize = 8 + 1 + 1 + 4 + 3 + 4 + 1 + 3;

    MailListReponse();
    ~MailListReponse() override;

    void read(NetPackage* packet) override;

    uint16_t firstHeader = 0;
    uint16_t secondHeader = 0;
    std::vector<Entry> mails;
    std::string emptyMessage;
};

}  // namespace quorvel
