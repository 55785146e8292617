// One stored chat line and the listener interface the chat store tells of
// each new one. A listener that keeps a message keeps a copy: the store
// owns and trims its own.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct ChatMessage {
    uint32_t type = 0;         // the channel word; 0xFFFFFFFF for the strip's own lines
    uint32_t colour = 0;       // 0xRRGGBB of the name and of channel-less text
    int32_t roleId = 0;        // the sender, or for a private line the partner
    std::string name;          // plain text, escaped wherever it goes into markup
    std::string text;          // chat markup, already safe to show
    uint8_t outgoing = 0;      // 1: the echo of the player's own private line
    int8_t nation = 0;
    uint8_t server = 0;
    uint8_t showName = 1;      // 0 for system lines
    std::string voiceFile;
    std::string voiceSeconds;

    bool isVoice() const { return !voiceFile.empty() && !voiceSeconds.empty(); }
};

class ChatListener {
public:
    virtual ~ChatListener() = default;
    virtual void onChatMessage(const ChatMessage& message) = 0;
    // The store and its messages went (the session ended); the listener is
    // already off its list.
    virtual void onChatCleared() {}
};

}  // namespace quorvel
