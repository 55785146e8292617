// Requests whose lists outgrow their count fields, or whose bodies would
// pass the packet's length limit, are refused whole: false, one log line,
// nothing on the wire. The private chat text never reaches the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/net/RequestTableSupport.h"

using quorvel::SendHandler;
using reqtest::unit;

namespace {

// A frame's length field is a u16 and counts the 12-byte header too, so 65535 - 12 = 65523 bytes
// are left for the body.
constexpr size_t kMaxBody = 65535 - 12;

// Counts occurrences, not whole lines: the search goes on one character after each hit, so a
// needle that stands twice in one line counts twice.
size_t countLines(const std::string& log, const std::string& needle) {
    size_t n = 0;
    for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
        ++n;
    }
    return n;
}

// Lines of the request path (the transport's own threads may log meanwhile).
size_t requestPathLines(const std::string& log) {
    size_t n = 0;
    // The five tags are summed, so a second layer that logged the same failure would raise the
    // total above one. Lines tagged "SendHandlerFields:" do not match "SendHandler:", because the
    // colon is part of the needle.
    for (const char* who : {"SendHandler:", "NetPackage:", "SocketController:", "game: send", "qv: send"}) {
        n += countLines(log, who);
    }
    return n;
}

struct RefusalCase {
    const char* name;
    // Gives back the sender's own result, which is false when the request was refused.
    std::function<bool()> send;
};

const std::vector<RefusalCase>& refusals() {
    // Rows with huge counts break a count field: 256 does not fit a byte, 65536 does not fit a
    // u16. The others keep their counts legal and break the length limit by the sum of their
    // parts: 65000 + 600 characters, or 8000 * 4 + 4200 * 8 = 65600 bytes of recharge entries,
    // both above 65523. The last row has 65521 characters, a two-byte count and a closing byte,
    // which makes 65524.
    static const std::vector<RefusalCase> table = {
        {"private chat with 256 strings",
         [] { return SendHandler::sendSecreteChatMessage(1, "bo", "hi", std::vector<std::string>(256, "x"), 0); }},
        {"chat with 256 strings",
         [] { return SendHandler::sendChatMessage(1, "hi", std::vector<std::string>(256), 0); }},
        {"chat text past the packet limit",
         [] { return SendHandler::sendChatMessage(1, std::string(65000, 'a'), {std::string(600, 'b')}, 0); }},
        {"private chat text past the packet limit",
         [] { return SendHandler::sendSecreteChatMessage(1, "bo", std::string(kMaxBody, 'a'), {}, 0); }},
        {"recharge with 65536 u32 entries",
         [] { return SendHandler::sendRecharge4C17(1, 2, std::vector<uint32_t>(65536, 1), {}); }},
        {"recharge with 65536 u64 entries",
         [] { return SendHandler::sendRecharge4C17(1, 2, {}, std::vector<uint64_t>(65536, 1)); }},
        {"recharge lists past the packet limit",
         [] { return SendHandler::sendRecharge4C17(1, 2, std::vector<uint32_t>(8000), std::vector<uint64_t>(4200)); }},
        // 4 + 4 * 16380 = 65524 bytes, one past what fits behind the header
        {"0x9012 with 16380 values", [] { return SendHandler::sendMove9012(std::vector<uint32_t>(16380, 9)); }},
        {"string longer than its u16 count",
         [] { return SendHandler::sendRole2A05(unit(1), std::string(70000, 'n')); }},
        {"plain body one byte past the limit",
         [] { return SendHandler::sendCdKeyExchange(std::string(kMaxBody - 2, 'c')); }},
    };
    return table;
}

class RequestRefusal : public reqtest::RequestTableTest {};

TEST_F(RequestRefusal, RefusedRequestsSendNothingAndLogOnce) {
    ASSERT_TRUE(connectStandin());
    for (const RefusalCase& c : refusals()) {
        // The capture is opened and closed around one send, so the lines counted below belong to
        // this row alone.
        testing::internal::CaptureStdout();
        bool sent = c.send();
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(sent) << c.name;
        EXPECT_EQ(requestPathLines(log), 1u) << c.name << ": " << log.substr(0, 300);
        // Together with the check above this says that the single line is the refusal itself, and
        // that neither the package nor the socket code added one.
        EXPECT_EQ(countLines(log, "SendHandler: request 0x"), 1u) << c.name;
    }
    // The largest bodies that still fit go out whole, right after the marker.
    ASSERT_TRUE(SendHandler::sendSkill3300());
    // 4 + 4 * 16379 = 65520 body bytes, three below the limit; one more value is the refused row
    // in the table.
    ASSERT_TRUE(SendHandler::sendMove9012(std::vector<uint32_t>(16379, 0x01020304)));
    // 65520 characters, the two-byte count and the closing byte fill the body to exactly 65523.
    ASSERT_TRUE(SendHandler::sendCdKeyExchange(std::string(kMaxBody - 3, 'c')));
    // Requests share one connection, so a refused one that leaked out would stand before the
    // 0x3300 marker and shift these three frames.
    std::vector<qvtest::StandinFrame> frames = requestFrames(3);
    ASSERT_EQ(frames.size(), 3u) << "a refused request reached the wire";
    EXPECT_EQ(frames[0].type, 0x3300);
    EXPECT_EQ(frames[1].type, 0x9012);
    EXPECT_EQ(frames[1].hex.size(), (12u + 4 + 4 * 16379) * 2);
    // Two hex digits make a byte, so the body starts at digit 24. The count 16379 is 0x3ffb,
    // written low byte first as fb3f0000, and the first value follows in the same order.
    EXPECT_EQ(frames[1].hex.substr(24, 16), "fb3f0000" "04030201");
    EXPECT_EQ(frames[2].type, 0x4c0c);
    EXPECT_EQ(frames[2].hex.size(), 65535u * 2);
    EXPECT_EQ(frames[2].hex.substr(0, 4), "ffff");
    EXPECT_EQ(frames[2].hex.substr(24, 4), "f0ff");  // the string's count, 65520
    // The last byte is the 0x45 that closes a string, so the text was not cut short.
    EXPECT_EQ(frames[2].hex.substr(frames[2].hex.size() - 2), "45");
}

// The log may name the receiver and the length, while the text appears just in the frame.
TEST_F(RequestRefusal, PrivateChatLogsReceiverAndLengthNotText) {
    ASSERT_TRUE(connectStandin());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(SendHandler::sendSecreteChatMessage(3, "bob", "meet at dawn", {}, 0));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("meet at dawn"), std::string::npos) << log;
    EXPECT_NE(log.find("sendSecreteChatMessage to bob"), std::string::npos) << log;
    // "meet at dawn" has 12 characters, the same number as the 0c00 count in the frame below.
    EXPECT_NE(log.find("12"), std::string::npos) << log;
    std::vector<qvtest::StandinFrame> frames = requestFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    // the text itself still goes to the server
    EXPECT_EQ(frames[0].hex, reqtest::frameHex(0x8000, 0, "03000000" "0300626f6245"
                                                          "0c00" "6d656574206174206461776e" "45" "00" "00"));
}

// Zeros in the list are neither logged nor sent: of six values just 4 and 8 appear, both in the
// log and as u16 values behind the leading 0100.
TEST_F(RequestRefusal, ShopListLogsEachValueItSends) {
    ASSERT_TRUE(connectStandin());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(SendHandler::sendShop4E10(1, {0, 4, 0, 0, 0, 8}));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(countLines(log, "SendHandlerFields: is "), 2u) << log;
    // The newline in the needle pins the whole number; without it a logged 40 would pass for 4.
    EXPECT_NE(log.find("SendHandlerFields: is 4\n"), std::string::npos);
    EXPECT_NE(log.find("SendHandlerFields: is 8\n"), std::string::npos);
    std::vector<qvtest::StandinFrame> frames = requestFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].hex, reqtest::frameHex(0x4e10, 0, "0100" "0400" "0800"));
}

}  // namespace
