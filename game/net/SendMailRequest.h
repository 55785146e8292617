// A new mail (0x4802) with at most two attached items. A count above the two
// slots refuses the whole request: write() logs once and leaves the packet
// unencodable, so nothing is sent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/Request.h"

namespace quorvel {

class UnitId;

class SendMailRequest : public Request {
public:
    static constexpr uint16_t kType = 0x4802;
    static constexpr uint16_t kMaxAttachments = 2;

    struct Attachment {
        std::unique_ptr<UnitId> unitId;
        uint16_t count = 0;
    };

    SendMailRequest();
    ~SendMailRequest() override;

    void write(NetPackage* packet) override;
    // Fills slot index (0 or 1) with a copy of the item's id; false for
    // another index.
    bool setAttachment(uint16_t index, const UnitId& unitId, uint16_t count);

    uint32_t receiverId = 0;
    std::string receiverName;
    std::string title;
    std::string text;
    uint16_t attachmentCount = 0;
    Attachment attachments[kMaxAttachments];
    uint32_t money = 0;
};

}  // namespace quorvel
