// One mail as it is read (inside MailInfoReponse): its texts, its numbers
// and its attached items, released with the mail.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;
class PropItemDisplay;
class UnitId;

class MailRecord {
public:
    MailRecord();
    virtual ~MailRecord();

    virtual void read(NetPackage* packet);

    const std::vector<PropItemDisplay*>& getAttachments() const { return m_attachments; }
    // Releases the attached items (once they have been taken).
    void clearAttachments();

    std::unique_ptr<UnitId> mailId;
    uint8_t firstByte = 0;
    bool firstFlag = false;
    std::string sender;
    uint32_t firstNumber = 0;
    std::string title;
    std::string text;
    uint32_t secondNumber = 0;
    uint32_t thirdNumber = 0;
    uint8_t secondByte = 0;
    bool secondFlag = false;
    uint32_t fourthNumber = 0;

    MailRecord(const MailRecord&) = delete;
    MailRecord& operator=(const MailRecord&) = delete;

private:
    std::vector<PropItemDisplay*> m_attachments;  // each retained
};

}  // namespace quorvel
