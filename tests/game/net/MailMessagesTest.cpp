#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/net/MailInfoReponse.h"
#include "game/net/MailListReponse.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendMailRequest.h"
#include "game/net/UnitId.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;
using nettest::requestBody;
using nettest::ItemFields;

namespace {

TEST(SendMailRequest, WritesItsFieldsWithKindCountAttachmentsMoneyAndZero) {
    struct Case {
        const char* name;
        uint16_t count;
        uint32_t money;
        std::string expected;
    };
    const std::string head = "07000000" "0100" "42" "45";  // receiver 7, name "B"
    Case cases[] = {
        {"plain", 0, 0, head + "01" "01007445" "000045" "0000" "00000000" "00000000"},
        {"money only", 0, 500, head + "02" "01007445" "000045" "0000" "f4010000" "00000000"},
        {"one attachment", 1, 0,
         head + "02" "01007445" "000045" "0100" "1122334455667707" "0300" "00000000" "00000000"},
        {"two attachments", 2, 9,
         head + "02" "01007445" "000045" "0200" "1122334455667707" "0300" "aabbccddeeff0007" "0400"
                "09000000" "00000000"},
    };
    uint8_t first[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x07};
    uint8_t second[8] = {0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x00, 0x07};
    for (const Case& c : cases) {
        SendMailRequest request;
        EXPECT_EQ(request.getType(), 0x4802);
        request.receiverId = 7;
        request.receiverName = "B";
        request.title = "t";
        request.text = "";
        ASSERT_TRUE(request.setAttachment(0, UnitId(first), 3));
        ASSERT_TRUE(request.setAttachment(1, UnitId(second), 4));
        request.attachmentCount = c.count;
        request.money = c.money;
        EXPECT_EQ(requestBody(request), c.expected) << c.name;
    }
}

TEST(SendMailRequest, MoreThanTwoAttachmentsRefuseTheRequest) {
    SendMailRequest request;
    request.receiverName = "B";
    request.attachmentCount = 3;
    EXPECT_EQ(requestBody(request), "refused");
    request.attachmentCount = 0xFFFF;
    EXPECT_EQ(requestBody(request), "refused");
    EXPECT_FALSE(request.setAttachment(2, UnitId(1u), 1));
    // an empty slot within the count writes an empty id
    request.attachmentCount = 1;
    std::string body = requestBody(request);
    EXPECT_NE(body.find("0100" "0000000000000000" "0000"), std::string::npos) << body;
}

Body& mailEntry(Body& b, uint64_t id, const std::string& first, const std::string& second) {
    return b.id(id).u8(1).u8(2).u32(3).str(first).u32(4).u8(5).str(second);
}

TEST(MailListReponse, ReadsEntriesInOrder) {
    Body b;
    b.u16(10).u16(20).u16(2);
    mailEntry(b, 0x0600000000000001ull, "Hello", "Alice");
    mailEntry(b, 0x0600000000000002ull, "Bye", "Bob");
    nettest::PacketPtr packet = nettest::reply(0x4805, b);
    auto r = decodeReply<MailListReponse>(packet.get(), MailListReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r->firstHeader, 10);
    EXPECT_EQ(r->secondHeader, 20);
    ASSERT_EQ(r->mails.size(), 2u);
    ASSERT_NE(r->mails[1].mailId, nullptr);
    EXPECT_EQ(r->mails[1].mailId->getBytes()[0], 2);
    EXPECT_EQ(r->mails[1].mailId->getType(), 6);
    EXPECT_EQ(r->mails[1].firstText, "Bye");
    EXPECT_EQ(r->mails[1].secondText, "Bob");
    EXPECT_EQ(r->mails[0].secondNumber, 4u);
    EXPECT_EQ(r->mails[0].thirdByte, 5);
    EXPECT_TRUE(r->emptyMessage.empty());
}

TEST(MailListReponse, EmptyOrNegativeListIsFollowedByTheServersMessage) {
    for (uint32_t count : {0u, 0x8000u, 0xFFFFu}) {
        Body b;
        b.u16(1).u16(2).u16(count).str("No mail");
        nettest::PacketPtr packet = nettest::reply(0x4805, b);
        auto r = decodeReply<MailListReponse>(packet.get(), MailListReponse::kTypeField);
        ASSERT_NE(r, nullptr) << count;
        EXPECT_TRUE(r->mails.empty());
        EXPECT_EQ(r->emptyMessage, "No mail");
        EXPECT_EQ(packet->remaining(), 0u);
    }
}

TEST(MailListReponse, CutsAndCountsBeyondTheBodyFail) {
    Body b;
    b.u16(1).u16(2).u16(2);
    mailEntry(b, 1, "a", "b");
    mailEntry(b, 2, "c", "d");
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0x4805, b.prefix(n));
        EXPECT_EQ(decodeReply<MailListReponse>(packet.get(), 0x4805), nullptr) << n;
    }
    Body many;
    many.u16(1).u16(2).u16(0x7FFF);
    mailEntry(many, 1, "a", "b");
    nettest::PacketPtr packet = nettest::reply(0x4805, many);
    EXPECT_EQ(decodeReply<MailListReponse>(packet.get(), 0x4805), nullptr);
}

Body mailBody(uint32_t attachments, uint8_t lastFlag) {
    Body b;
    b.id(0x0600000000000009ull).u8(3).u8(2).str("Sender").u32(11).str("Title").str("Text");
    b.u16(attachments);
    for (uint32_t i = 0; i < attachments && i < 0x8000; ++i) {
        ItemFields f;
        f.templateId = 2000 + i;
        nettest::itemRecord(b, f, false);
    }
    return b.u32(12).u32(13).u8(14).u8(lastFlag).u32(15);
}

TEST(MailInfoReponse, ReadsTheMailWithItsAttachments) {
    Body b = mailBody(2, 1);
    nettest::PacketPtr packet = nettest::reply(0x4807, b);
    auto r = decodeReply<MailInfoReponse>(packet.get(), MailInfoReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(packet->remaining(), 0u);
    const MailRecord& m = r->mail;
    ASSERT_NE(m.mailId, nullptr);
    EXPECT_EQ(m.mailId->getBytes()[0], 9);
    EXPECT_EQ(m.firstByte, 3);
    EXPECT_TRUE(m.firstFlag);
    EXPECT_EQ(m.sender, "Sender");
    EXPECT_EQ(m.title, "Title");
    EXPECT_EQ(m.text, "Text");
    ASSERT_EQ(m.getAttachments().size(), 2u);
    EXPECT_FALSE(m.getAttachments()[0]->hasSlot);
    EXPECT_EQ(m.getAttachments()[1]->templateId, 2001u);
    EXPECT_EQ(m.getAttachments()[1]->name, "Potion");
    EXPECT_EQ(m.secondNumber, 12u);
    EXPECT_EQ(m.thirdNumber, 13u);
    EXPECT_EQ(m.secondByte, 14);
    EXPECT_TRUE(m.secondFlag);
    EXPECT_EQ(m.fourthNumber, 15u);
}

TEST(MailInfoReponse, NoAttachmentsReadStraightOnAndOnlyOneIsTheLastFlag) {
    struct Case {
        uint32_t count;
        uint8_t lastFlag;
        bool flag;
    };
    for (Case c : {Case{0, 1, true}, Case{0x8000, 2, false}, Case{0xFFFF, 0, false}}) {
        Body b = mailBody(0, c.lastFlag);
        // the count field itself is patched to c.count
        std::vector<uint8_t> bytes = b.bytes();
        size_t at = 8 + 1 + 1 + (2 + 6 + 1) + 4 + (2 + 5 + 1) + (2 + 4 + 1);
        bytes[at] = uint8_t(c.count);
        bytes[at + 1] = uint8_t(c.count >> 8);
        nettest::PacketPtr packet = nettest::reply(0x4807, bytes);
        auto r = decodeReply<MailInfoReponse>(packet.get(), MailInfoReponse::kTypeField);
        ASSERT_NE(r, nullptr) << c.count;
        EXPECT_EQ(packet->remaining(), 0u);
        EXPECT_TRUE(r->mail.getAttachments().empty());
        EXPECT_EQ(r->mail.secondNumber, 12u);
        EXPECT_EQ(r->mail.thirdNumber, 13u);
        EXPECT_EQ(r->mail.secondFlag, c.flag);
    }
}

TEST(MailInfoReponse, EveryCutFailsAndFreesItsAttachments) {
    Body b = mailBody(2, 1);
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0x4807, b.prefix(n));
        EXPECT_EQ(decodeReply<MailInfoReponse>(packet.get(), 0x4807), nullptr) << n;
    }
    nettest::PacketPtr error = nettest::reply(0x4807, Body().str("Gone"), 1);
    std::string message;
    EXPECT_EQ(decodeReply<MailInfoReponse>(error.get(), 0x4807, &message), nullptr);
    EXPECT_EQ(message, "Gone");
}

}  // namespace
