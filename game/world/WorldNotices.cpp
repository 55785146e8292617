#include "game/world/WorldNotices.h"

#include "engine/platform/SGCommon.h"

namespace quorvel::worldmessages {

namespace {

void (*s_shower)(const ItemNotice&) = nullptr;

template <typename T>
void keep(std::deque<T>& list, const T& value) {
    list.push_back(value);
    while (list.size() > kSinkLimit) list.pop_front();
}

}  // namespace

std::deque<ChatLine>& chatLines() {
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

void addChatLine(const std::string& markup) { keep(chatLines(), ChatLine{markup, 0xFFFFFF}); }

void pushItemNotice(const ItemNotice& notice) {
    sg2d::SGLogDebug("item notice kind %d", notice.kind);
    keep(itemNotices(), notice);
    if (s_shower != nullptr) s_shower(notice);
}

void setItemNoticeShower(void (*shower)(const ItemNotice& notice)) { s_shower = shower; }

void openMissionPopUp(uint32_t missionId) { keep(missionPopUps(), missionId); }

}  // namespace quorvel::worldmessages
