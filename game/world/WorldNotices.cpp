/*
 * Keeps the latest chat lines, item notices and mission pop-up ids in bounded lists, and passes
 * each on to a function pointer a feature may have registered. Entries are stored first and handed
 * over second, so they are kept even with nothing registered. System messages and challenge goals
 * have no list here and are only forwarded.
 */
#include "game/world/WorldNotices.h"

#include "engine/platform/SGCommon.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel::worldmessages {

namespace {

void (*s_shower)(const ItemNotice&) = nullptr;

template <typename T>
void keep(std::deque<T>& list, const T& value) {
    // The oldest entry goes once the limit is passed: with 64 kept, the 65th push removes the
    // first.
    list.push_back(value);
    while (list.size() > kSinkLimit) list.pop_front();
}

}  // namespace

std::deque<ChatLine>& chatLines() {
    // Built on the first call, so start-up code in other files can already use the list.
    static std::deque<ChatLine> all;
    return all;
}

std::deque<ItemNotice>& itemNotices() {
    static std::deque<ItemNotice> all;
    return all;
}

std::deque<uint32_t>& missionPopUps() {
    static std::deque<uint32_t> all;
    return all;
}

bool& itemNoticesEnabled() {
    static bool on = true;
    return on;
}

bool& cardWindowOpen() {
    static bool open = false;
    return open;
}

namespace {
ChatLineSink s_chatLineSink = nullptr;
SystemMessageSink s_systemSink = nullptr;
}  // namespace

void setChatLineSink(ChatLineSink sink) { s_chatLineSink = sink; }
void setSystemMessageSink(SystemMessageSink sink) { s_systemSink = sink; }

void addChatLine(const std::string& markup) {
    keep(chatLines(), ChatLine{markup, 0xFFFFFF});
    if (s_chatLineSink != nullptr) s_chatLineSink(markup, 0xFFFFFF);
}

void addSystemMessage(const std::string& serverText) {
    if (s_systemSink != nullptr) {
        // With no sink set the text is lost apart from this log line, as nothing keeps it for
        // later.
        s_systemSink(serverText);
    } else {
        sg2d::SGLogDebug("WorldNotices: system chat line dropped: no chat store");
    }
}

void pushItemNotice(const ItemNotice& notice) {
    sg2d::SGLogDebug("WorldNotices: item notice kind %d", notice.kind);
    keep(itemNotices(), notice);
    if (s_shower != nullptr) s_shower(notice);
}

void pushObtained(NetPackage* packet, int kind, NoticeReader read, bool always) {
    if (!always && !itemNoticesEnabled()) return;
    ItemNotice n;
    // The reader fills the notice before the length check, so it may hold partial values until
    // then. The kind is set last and overrides whatever the reader put there.
    read(packet, n);
    if (isShort(packet)) return;
    n.kind = kind;
    pushItemNotice(n);
}

namespace {
MissionPopUpOpener s_popUpOpener = nullptr;
}

void setMissionPopUpOpener(MissionPopUpOpener opener) { s_popUpOpener = opener; }

namespace {
ChallengeGoalsHook s_challengeGoalsHook = nullptr;
}  // namespace

void setChallengeGoalsHook(ChallengeGoalsHook hook) { s_challengeGoalsHook = hook; }

void showChallengeGoals() {
    if (s_challengeGoalsHook != nullptr) s_challengeGoalsHook();
}

void openMissionPopUp(uint32_t missionId) {
    keep(missionPopUps(), missionId);
    if (s_popUpOpener != nullptr) s_popUpOpener(missionId);
}

void setItemNoticeShower(void (*shower)(const ItemNotice& notice)) { s_shower = shower; }

}  // namespace quorvel::worldmessages
