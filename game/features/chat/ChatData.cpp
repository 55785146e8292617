/*
 * Turns chat packets and the game's own lines into messages, shows them to the listeners and keeps
 * them. A line goes through newMessage(), then tell(), then store(), which queues voice and trims
 * the list; onChatLine() afterwards may answer it or post it. Because tell() runs first, a
 * listener that calls getMessages() does not find the new line there yet. The hooks set by the
 * static setters live outside the store and stay set when clearAll() drops it.
 */
#include "game/features/chat/ChatData.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/NetPackage.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/SecreteResponse.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"
#include "game/world/Player.h"
#include "game/world/ProtectionAI.h"

namespace quorvel {

namespace {

constexpr uint16_t kTypes[] = {ChatData::kChatLine, ChatData::kPrivateSendReply, ChatData::kChannelSendReply,
                               ChatData::kVoiceStartReply};
constexpr uint32_t kReceivedColour = 0xFFFFFF;
// The bits that make a system line a team, legion or private one.
constexpr uint32_t kNotPlainSystem = 0x3D000000;
// Differs from the mask above by leaving out 0x08000000, so the test for posting ignores that bit
// while the test for hiding the name does not.
constexpr uint32_t kNotPostedSystem = 0x35000000;
constexpr int16_t kStartCapacity = 50;
// The refusals of 0x8003 and 0x8007 by result code 1-7 (code 8 carries its own text).
constexpr int kRefusalTexts[] = {72, 73, 8, 9, 10, 11, 12};
constexpr uint8_t kRefusalWithText = 8;
constexpr int kPrivateRefusalBase = 12;  // 0x8001 codes 1-6: text code + 12
constexpr uint8_t kLastPrivateRefusal = 6;

ChatData* s_store = nullptr;
ChatData::PostHandler s_post = nullptr;
ChatData::WindowOpen s_windowOpen = nullptr;
ChatData::SoundPlayer s_sound = nullptr;
ChatData::VoicePermission s_voicePermission = nullptr;
ChatData::AutoPlaySink s_autoPlay = nullptr;

void playSound(int kind) {
    if (s_sound != nullptr) {
        s_sound(kind);
    } else if (SoundController* sound = SoundController::getInstance(1)) {
        sound->playEffectByKind(kind);
    }
}

std::string errorCodeText(uint8_t code) { return qv::formatPlaceholders("chat error code:{0%d}", int(code)); }

// Code 3 shows warning text 8, the third entry of the table. Code 8 reads its text from the packet
// and falls back to the bare number when the packet is short; codes beyond 8 show the number too.
void refusal(uint8_t code, NetPackage* packet) {
    if (code >= 1 && code <= 7) {
        notice::red(UITextLookup::kWarning, kRefusalTexts[code - 1]);
    } else if (code == kRefusalWithText) {
        const std::string text = packet->readString();
        if (!packet->isValid()) {
            sg2d::SGLogWarning("ChatData: refusal 0x%x is short", packet->getType());
            notice::redOwn(errorCodeText(code));
            return;
        }
        notice::redServer(text);
    } else {
        notice::redOwn(errorCodeText(code));
    }
}

const std::string& ownName() {
    // The result is a reference, so the case without a local player needs a string that outlives
    // the call.
    static const std::string none;
    Player* own = Player::getLocalPlayer();
    return own != nullptr ? own->getName() : none;
}

}  // namespace

bool* voiceSettings() {
    // One array shared by all callers: a flag written through the returned pointer counts from the
    // next line on. playsByItself() indexes it with the AutoVoice value, so the enum's numbers
    // must match the positions.
    static bool flags[4] = {false, false, false, false};
    return flags;
}

bool playsByItself(const ChatMessage& m, AutoVoice line) {
    if (!voiceSettings()[int(line)]) return false;
    // An own private line is stored under the partner's role id, so its outgoing mark tells the
    // direction. Legion and team lines get no such mark here and are told apart by the speaker's
    // name.
    return line == AutoVoice::kPrivate ? m.outgoing == 0 : m.name != ownName();
}

ChatData* ChatData::getInstance() {
    if (s_store == nullptr) s_store = new ChatData();
    return s_store;
}

ChatData* ChatData::current() { return s_store; }

void ChatData::clearAll() {
    if (s_store == nullptr) return;
    ChatData* store = s_store;
    // Cleared before the listeners are told, so a getInstance() call from onChatCleared() makes a
    // new store and does not return the deleted one.
    s_store = nullptr;
    store->privateTarget.clear();
    store->messages.clear();
    // Told after the store is off the books: a listener may go as it hears it.
    const std::vector<ChatListener*> told = std::move(store->listeners);
    store->listeners.clear();
    delete store;
    for (ChatListener* listener : told) listener->onChatCleared();
}

void ChatData::setPostHandler(PostHandler handler) { s_post = handler; }
void ChatData::setWindowOpenCheck(WindowOpen check) { s_windowOpen = check; }
void ChatData::setSoundPlayer(SoundPlayer player) { s_sound = player; }
void ChatData::setVoicePermissionSink(VoicePermission sink) { s_voicePermission = sink; }
void ChatData::setAutoPlaySink(AutoPlaySink sink) { s_autoPlay = sink; }

ChatData::ChatData() : listening(this, kTypes) {
    limit.fill(kGroupLimit);
    count.fill(0);
    capacity = 0;
    // Five groups of 10 give 50, the same value recount() sets from kStartCapacity; a change to
    // the groups or their limit has to keep the two equal.
    for (int16_t l : limit) capacity = int16_t(capacity + l);
}

ChatData::~ChatData() {
    // clearAll() has already cleared the pointer when it deletes the store; the comparison keeps a
    // destructor from unhooking a different store.
    if (s_store == this) s_store = nullptr;
}

// Duplicates are not filtered: a listener added twice is told twice, and one removal takes out one
// entry, so adds and removals must pair up.
void ChatData::addChatListener(ChatListener* listener) {
    if (listener != nullptr) listeners.push_back(listener);
}

void ChatData::removeChatListener(ChatListener* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

// The pointers are borrowed and end with their message, which a later store() may drop to make
// room; do not keep them across new lines.
std::vector<const ChatMessage*> ChatData::getMessages() const {
    std::vector<const ChatMessage*> out;
    out.reserve(messages.size());
    for (const auto& m : messages) out.push_back(m.get());
    return out;
}

bool ChatData::parseVoiceChatContent(const std::string& text) {
    const bool ok = chat::parseVoiceContent(text, &parsedVoiceFile, &parsedVoiceSeconds);
    if (ok) sg2d::SGLogDebug("ChatData: voice file %s, %s s", parsedVoiceFile.c_str(), parsedVoiceSeconds.c_str());
    return ok;
}

std::unique_ptr<ChatMessage> ChatData::newMessage(uint32_t type, int32_t roleId, const std::string& name,
                                                  const std::string& text) {
    auto m = std::make_unique<ChatMessage>();
    m->type = type;
    m->roleId = roleId;
    m->name = name;
    // safeText() works on the raw text and convertFaces() on its result, so what is put in for
    // faces does not pass through safeText().
    m->text = chat::convertFaces(chat::safeText(text));
    m->colour = kReceivedColour;
    // Parses the raw text, not the converted one in m->text. The result lands in members shared by
    // all lines, which is why a refused name is cleared there before it is copied into the
    // message.
    parseVoiceChatContent(text);
    // A voice name is a file name from another player: one that would leave
    // the voice folder makes the line plain text, never a voice to play.
    std::string joined;
    if (!parsedVoiceFile.empty() && !qv::safeJoinPath(kVoiceFolder, parsedVoiceFile, joined)) {
        sg2d::SGLogWarning("ChatData: a voice file name was refused, the line is shown as text");
        parsedVoiceFile.clear();
        parsedVoiceSeconds.clear();
    }
    m->voiceFile = parsedVoiceFile;
    m->voiceSeconds = parsedVoiceSeconds;
    return m;
}

void ChatData::tell(const ChatMessage& m) {
    // A listener may leave (or add another) while it is told.
    const std::vector<ChatListener*> now = listeners;
    for (ChatListener* l : now) {
        // The copy keeps the loop valid while the list changes, and the lookup in the live list
        // skips a listener that left during this round. One added meanwhile first hears the next
        // line.
        if (std::find(listeners.begin(), listeners.end(), l) != listeners.end()) l->onChatMessage(m);
    }
}

void ChatData::addMessage(uint32_t type, int32_t roleId, const std::string& name, const std::string& text,
                          int8_t nation, uint8_t server) {
    std::unique_ptr<ChatMessage> m = newMessage(type, roleId, name, text);
    m->nation = nation;
    m->server = server;
    if ((type & kNotPlainSystem) == chat::kSystem) m->showName = 0;
    tell(*m);
    // Must come before store(): the check compares with the newest private line already kept, and
    // would otherwise find this very line and stay silent.
    if (type == chat::kPrivate) privateSoundCheck(*m);
    store(std::move(m));
}

void ChatData::addOwnPrivateMessage(int32_t partnerId, const std::string& name, const std::string& text,
                                    int8_t nation) {
    std::unique_ptr<ChatMessage> m = newMessage(chat::kPrivate, partnerId, name, text);
    m->outgoing = 1;
    m->nation = nation;
    tell(*m);
    store(std::move(m));
}

// Plays the sound when the partner changes. If the newest stored private line, received or sent,
// belongs to role 7, another from 7 is silent and one from 9 plays. With no private line stored
// there is nothing to compare with, and no sound.
void ChatData::privateSoundCheck(const ChatMessage& m) {
    if (count[4] < 1) return;
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        if ((*it)->type != chat::kPrivate) continue;
        if ((*it)->roleId != m.roleId) playSound(kSoundPrivateChat);
        return;
    }
}

void ChatData::queueVoice(const ChatMessage& m, int group) {
    // An open chat window queues voice itself, so queueing here too would play a line twice.
    // Without a check installed the window counts as closed.
    if (!m.isVoice() || (s_windowOpen != nullptr && s_windowOpen())) return;
    if (group < 0 || group > 4) return;
    bool queue = false;
    // Groups 0 and 1 have no flag and are never queued; 4 is private, 2 legion and 3 team.
    if (group == 4) {
        queue = playsByItself(m, AutoVoice::kPrivate);
    } else if (group == 2 || group == 3) {
        queue = playsByItself(m, group == 2 ? AutoVoice::kLegion : AutoVoice::kTeam);
    }
    if (!queue) return;
    std::string path;
    if (!qv::safeJoinPath(kVoiceFolder, m.voiceFile, path)) {
        sg2d::SGLogWarning("ChatData: voice file name refused, not queued");
        return;
    }
    // The joined path serves as a check; the sink receives the bare file name.
    if (s_autoPlay != nullptr) s_autoPlay(m.voiceFile);
}

void ChatData::store(std::unique_ptr<ChatMessage> owned) {
    // The reference stays good after the move, since the message itself does not move. It must not
    // be used past the trimming below, which may delete messages.
    const ChatMessage& m = *owned;
    messages.push_back(std::move(owned));
    const int i = chat::storeIndex(m.type);
    queueVoice(m, i);
    // System lines (group 5) are counted nowhere: they only take part in
    // the capacity and in the oldest-first removal.
    if (i < kGroups) count[size_t(i)] = int16_t(count[size_t(i)] + 1);
    // Limits bite only when the total is over capacity, so one group may hold 30 lines while the
    // others are quiet. At 51 lines the new line's own group gives up its oldest if it is over 10.
    if (messages.size() <= size_t(std::max<int16_t>(capacity, 0))) return;
    if (i < kGroups && count[size_t(i)] > limit[size_t(i)] && dropOldest(i)) {
        count[size_t(i)] = int16_t(count[size_t(i)] - 1);
        return;
    }
    // Next the first other group over its limit pays, not the fullest. With 12 lines in group 0,
    // 30 in group 3 and 8 system lines, a new line of group 1 drops the oldest of group 0.
    for (int j = 0; j < kGroups; ++j) {
        if (j == i) continue;
        if (count[size_t(j)] > limit[size_t(j)] && dropOldest(j)) {
            count[size_t(j)] = int16_t(count[size_t(j)] - 1);
            return;
        }
    }
    while (messages.size() > size_t(std::max<int16_t>(capacity, 0))) messages.erase(messages.begin());
    // Reached when no group over its limit could give up a line, as when system lines fill the
    // list. The lines removed from the front can be of any group, so the counts are taken again
    // from what is left.
    recount();
}

// Leaves count alone; the caller lowers it after a true result.
bool ChatData::dropOldest(int group) {
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        if (chat::storeIndex((*it)->type) == group) {
            messages.erase(it);
            return true;
        }
    }
    return false;
}

void ChatData::recount() {
    limit.fill(kGroupLimit);
    count.fill(0);
    capacity = kStartCapacity;
    for (const auto& m : messages) {
        const int i = chat::storeIndex(m->type);
        if (i < kGroups) count[size_t(i)] = int16_t(count[size_t(i)] + 1);
    }
}

void ChatData::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    const uint8_t code = packet->getFlag();
    switch (packet->getType()) {
        case kPrivateSendReply:
            if (code == 0) {
                onPrivateEcho(packet);
            } else if (code <= kLastPrivateRefusal) {
                // Private refusals have their own texts and bypass refusal(): code 1 shows text 13
                // and code 6 text 18, while 7 and above show the bare number.
                notice::red(UITextLookup::kWarning, code + kPrivateRefusalBase);
            } else {
                notice::redOwn(errorCodeText(code));
            }
            break;
        case kChannelSendReply:
            if (code != 0) refusal(code, packet);
            break;
        case kVoiceStartReply:
            if (code != 0) refusal(code, packet);
            // The sink hears the answer either way, after any notice, because a granted start
            // matters to it as much as a refused one.
            if (s_voicePermission != nullptr) s_voicePermission(code == 0);
            break;
        case kChatLine:
            sg2d::SGLogDebug("ChatData: chat line, code %d", int(code));
            onChatLine(packet);
            break;
        default:
            break;
    }
}

void ChatData::onPrivateEcho(NetPackage* packet) {
    SecreteResponse echo;
    if (!echo.decode(packet)) {
        sg2d::SGLogWarning("ChatData: private echo is short, dropped");
        return;
    }
    addOwnPrivateMessage(int32_t(echo.partnerId), echo.name, echo.text, echo.nation);
}

void ChatData::onChatLine(NetPackage* packet) {
    ChatLineNotice line;
    if (!line.read(packet)) {
        sg2d::SGLogWarning("ChatData: chat line is short, dropped");
        return;
    }
    // Chat stays out of the log: who spoke and how much.
    sg2d::SGLogDebug("ChatData: line from role %d, %zu bytes", int(line.roleId), line.text.size());
    addMessage(line.type, line.roleId, line.name, line.text, line.nation, line.server);
    // The line is already stored and shown by now; these tests decide what else happens. The order
    // counts: a line with the kChannel1 bit is neither answered nor posted, and one with the
    // kPrivate bit is not posted.
    if (line.type & chat::kChannel1) return;
    if (line.type & chat::kPrivate) {
        // A small stand-alone message is enough, since autoReply() reads just the role id and the
        // name.
        ChatMessage m;
        m.roleId = line.roleId;
        m.name = line.name;
        autoReply(m);
        return;
    }
    if ((line.type & kNotPostedSystem) == chat::kSystem) {
        // Plain text: whoever shows the post escapes it.
        const std::string post = chat::stripTags(line.text);
        if (s_post != nullptr) {
            s_post(post);
        } else {
            sg2d::SGLog("ChatData: post not shown (%zu bytes)", post.size());
        }
    }
}

// Runs for received private lines. One that arrives while automatic fighting is off forgets the
// senders answered so far, so they can be answered again later.
void ChatData::autoReply(const ChatMessage& m) {
    if (g_userData == nullptr || !g_userData->isOnHook()) {
        repliedTo.clear();
        replyRun = nullptr;
        return;
    }
    ProtectionAI* protection = g_userData->getProtectionAI();
    if (protection == nullptr || protection->getSettings().autoReply != 1) return;
    const std::string reply = protection->getAutoReplyText();
    // Leaving here, before the sender is noted, means a sender met without a reply text can still
    // be answered once there is one.
    if (reply.empty()) return;
    // The pointer serves as the identity of the run and is compared, never followed. A different
    // one starts an empty set of answered senders.
    const void* run = g_userData->getOnHookAI();
    if (run != replyRun) {
        repliedTo.clear();
        replyRun = run;
    }
    // insert() reports false for a sender already in the set, so a second line from the same role
    // in this run gets no reply.
    if (!repliedTo.insert(m.roleId).second) return;
    SendHandler::sendSecreteChatMessage(uint32_t(m.roleId), m.name, reply, {}, 0);
}

}  // namespace quorvel
