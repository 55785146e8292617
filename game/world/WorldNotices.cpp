#include "game/world/WorldNotices.h"

#include "engine/platform/SGCommon.h"

namespace quorvel::worldmessages {

namespace {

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
}

namespace {
MissionPopUpOpener s_popUpOpener = nullptr;
}

void setMissionPopUpOpener(MissionPopUpOpener opener) { s_popUpOpener = opener; }

void openMissionPopUp(uint32_t missionId) {
    keep(missionPopUps(), missionId);
    if (s_popUpOpener != nullptr) s_popUpOpener(missionId);
}

}  // namespace quorvel::worldmessages
