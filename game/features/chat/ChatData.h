// The chat store: one object from entering the game until the game resets
// its data (clearAll). It receives every chat message of the server
// (0x8004), the echo of the player's own private lines (0x8001) and the
// refusals of chat requests (0x8003, 0x8007), keeps the latest 50 in limit
// groups of 10, turns their text into safe chat markup and tells its
// listeners (the chat window and the HUD strip). It also holds the send
// channel and the private partner the chat window and its dialogs share.
//
//   quorvel::ChatData::getInstance()->addChatListener(this);   // and remove it in the destructor
//   quorvel::ChatData::getInstance()->addMessage(0, 0, "", serverText, 0, 0);
//
// While automatic fighting runs it answers a private message with the
// protection settings' reply text, once per sender in each run, so two
// clients that both answer never loop. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/features/chat/ChatMessage.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/ListenerTable.h"
#include "game/net/SecreteResponse.h"
#include "game/net/NetPackageListener.h"

namespace quorvel {

// Four process-wide voice flags, off at start and never saved: [0] the
// hold-to-talk button, [1] private, [2] legion, [3] team lines play by
// themselves.
bool* voiceSettings();

// The voice lines those flags let play by themselves, by their flag.
enum class AutoVoice { kPrivate = 1, kLegion = 2, kTeam = 3 };
// A private line when it was received, a legion or team line when another
// player spoke it; each only while its flag is on.
bool playsByItself(const ChatMessage& m, AutoVoice line);

class ChatData : public NetPackageListener {
public:
    static constexpr uint16_t kPrivateSendReply = SecreteResponse::kTypeField;
    static constexpr uint16_t kChannelSendReply = msg::chat::kChannelSendReply;
    static constexpr uint16_t kChatLine = ChatLineNotice::kTypeField;
    static constexpr uint16_t kVoiceStartReply = msg::chat::kVoiceStartReply;
    static constexpr int kGroups = 5;
    static constexpr int16_t kGroupLimit = 10;
    static constexpr int kSoundPrivateChat = 6;
    // The voice cache of the save area, where voice names are joined.
    static constexpr const char* kVoiceFolder = "save://res/cache/v/";

    static ChatData* getInstance();
    // Null until the first getInstance.
    static ChatData* current();
    // Drops the store and every message; the next getInstance makes a new one.
    static void clearAll();
    // Where system lines scroll as HUD posts: plain text, tags removed (the
    // shower escapes it); null logs them.
    using PostHandler = void (*)(const std::string& text);
    static void setPostHandler(PostHandler handler);
    // What plays the private-line sound (null: the sound controller).
    using SoundPlayer = void (*)(int kind);
    static void setSoundPlayer(SoundPlayer player);
    // Whether the chat window exists (it queues voice itself then).
    using WindowOpen = bool (*)();
    static void setWindowOpenCheck(WindowOpen check);
    // Who hears the server's answer to a voice start (0x8007): the chat
    // window, which stops a refused recording unsent.
    using VoicePermission = void (*)(bool allowed);
    static void setVoicePermissionSink(VoicePermission sink);
    // Who keeps the voice lines waiting for automatic playback while the
    // chat window is closed (the voice manager's auto-play names); null
    // drops them.
    using AutoPlaySink = void (*)(const std::string& fileName);
    static void setAutoPlaySink(AutoPlaySink sink);

    ~ChatData() override;

    void addChatListener(ChatListener* listener);
    void removeChatListener(ChatListener* listener);
    size_t chatListenerCount() const { return listeners.size(); }
    // Oldest first; the store keeps them.
    std::vector<const ChatMessage*> getMessages() const;
    size_t size() const { return messages.size(); }

    // `text` is the raw text from the server or the game: it is made safe here.
    void addMessage(uint32_t type, int32_t roleId, const std::string& name, const std::string& text, int8_t nation,
                    uint8_t server);
    void addOwnPrivateMessage(int32_t partnerId, const std::string& name, const std::string& text, int8_t nation);

    bool parseVoiceChatContent(const std::string& text);
    const std::string& getParsedVoiceFile() const { return parsedVoiceFile; }
    const std::string& getParsedVoiceSeconds() const { return parsedVoiceSeconds; }

    virtual std::string getPrivateTarget() { return privateTarget; }
    virtual void setPrivateTarget(const std::string& name) { privateTarget = name; }
    virtual int getSendChannel() { return sendChannel; }
    virtual void setSendChannel(int channel) { sendChannel = channel; }

    void onReceived(NetPackage* packet) override;

    int16_t getLimit(int group) const { return group >= 0 && group < kGroups ? limit[size_t(group)] : 0; }
    int16_t getCount(int group) const { return group >= 0 && group < kGroups ? count[size_t(group)] : 0; }
    int16_t getCapacity() const { return capacity; }

    ChatData(const ChatData&) = delete;
    ChatData& operator=(const ChatData&) = delete;

private:
    ChatData();
    std::unique_ptr<ChatMessage> newMessage(uint32_t type, int32_t roleId, const std::string& name,
                                            const std::string& text);
    void tell(const ChatMessage& m);
    void privateSoundCheck(const ChatMessage& m);
    void store(std::unique_ptr<ChatMessage> m);
    void queueVoice(const ChatMessage& m, int group);
    bool dropOldest(int group);
    void recount();
    void onPrivateEcho(NetPackage* packet);
    void onChatLine(NetPackage* packet);
    void autoReply(const ChatMessage& m);

    std::vector<ChatListener*> listeners;
    std::array<int16_t, kGroups> limit{};
    std::array<int16_t, kGroups> count{};
    int16_t capacity = 0;
    std::vector<std::unique_ptr<ChatMessage>> messages;
    std::string parsedVoiceFile, parsedVoiceSeconds;
    std::string privateTarget;
    int sendChannel = 1;
    // The senders answered in this auto-fight run, and the run they belong to.
    std::set<int32_t> repliedTo;
    const void* replyRun = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
