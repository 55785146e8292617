// Where the world's item notices, chat lines and mission pop-ups go: each
// is kept (the latest kSinkLimit of them), so the tests can read what the
// server told, and handed to the sink its feature set (the item-obtained
// pop-up, the HUD chat strip, the mission pop-up). Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace quorvel {
class NetPackage;
}

namespace quorvel::worldmessages {

inline constexpr size_t kSinkLimit = 64;

struct ChatLine {
    std::string markup;  // already escaped where server text is in it
    int colour = 0xFFFFFF;
};

struct ItemNotice {
    int kind = 0;          // 1 item, 2 mount, 3 skill, 4 title, 5 reward, 6 pet card, 7 plain reward
    std::string icon;      // picture path, empty for none
    std::string name;      // plain text, not markup
    int extra = 0;         // quality or quality class
    int userValue = 0;     // the notice node's user value
    uint64_t itemUid = 0;  // kind 1: the item's unique id (its 8 bytes, little-endian)
    uint16_t value = 0;
    uint8_t bound = 0;
    uint8_t secondPack = 0;
    uint32_t rewardA = 0, rewardB = 0;
};

std::deque<ChatLine>& chatLines();
std::deque<ItemNotice>& itemNotices();
// Mission ids whose pop-up was asked for.
std::deque<uint32_t>& missionPopUps();
// The item-obtained switch (on unless the player turned the notices off).
bool& itemNoticesEnabled();
// Set while the dungeon's card window is open: its cards show what the
// player gains, so an item-obtained message then writes nothing.
bool& cardWindowOpen();

// Also handed to the chat line sink when one is set (the HUD chat strip).
void addChatLine(const std::string& markup);
// A server notice for the chat store (server text, not markup yet).
void addSystemMessage(const std::string& serverText);
using ChatLineSink = void (*)(const std::string& markup, int colour);
using SystemMessageSink = void (*)(const std::string& serverText);
// Null unsets; the chat feature sets both at start-up.
void setChatLineSink(ChatLineSink sink);
void setSystemMessageSink(SystemMessageSink sink);
void pushItemNotice(const ItemNotice& notice);
// A feature's obtained notice: `read` takes its fields off the body, and it
// is pushed with its kind once the body read whole (a short one shows
// nothing). Nothing is read while the player has the notices off, unless
// `always` (titles show whatever the switch says).
using NoticeReader = void (*)(NetPackage* packet, ItemNotice& notice);
void pushObtained(NetPackage* packet, int kind, NoticeReader read, bool always = false);
// Where a pushed notice is also shown (the item-obtained pop-up); none by default.
void setItemNoticeShower(void (*shower)(const ItemNotice& notice));
// Kept as above, then handed to the mission pop-up's opener when the
// missions feature registered one.
void openMissionPopUp(uint32_t missionId);
using MissionPopUpOpener = void (*)(uint32_t missionId);
void setMissionPopUpOpener(MissionPopUpOpener opener);

// A dungeon's challenge goals (0x4377) go into the store; their panel comes
// with the dungeons feature, which fills this hook to show them (null: the
// goals are only kept).
using ChallengeGoalsHook = void (*)();
void setChallengeGoalsHook(ChallengeGoalsHook hook);
void showChallengeGoals();

}  // namespace quorvel::worldmessages
