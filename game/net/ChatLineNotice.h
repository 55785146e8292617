// A chat line for the player (0x8004): channel word, sender, text, nation
// and server byte. Read into a value, applied only when the whole body was
// there.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;

// The chat's answers to a channel line and to a voice start: a result code,
// refusals read by the chat window.
namespace msg::chat {
inline constexpr uint16_t kChannelSendReply = 0x8003, kVoiceStartReply = 0x8007;
}  // namespace msg::chat

struct ChatLineNotice {
    static constexpr uint16_t kTypeField = 0x8004;

    uint32_t type = 0;
    int32_t roleId = 0;
    std::string name;
    std::string text;
    int8_t nation = 0;
    uint8_t server = 0;

    [[nodiscard]] bool read(NetPackage* packet);
};

}  // namespace quorvel
