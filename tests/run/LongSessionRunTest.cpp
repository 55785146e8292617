// A long session played by a driver, as a player plays `make run`: the live
// sample world with make run's modules, `sample1` logged in, then for a
// given wall time, with a fixed seed, walks (taps on the map, the wheel
// held), windows opened by their registered names with a few of their
// buttons tapped and closed again, tower floors entered and left, the
// questions and invitations answered, the snow battle played when joined,
// fashion put on, taken off and discarded, avatar skills learned, upgraded
// and forgotten, the activity list's events and the legion's under-city
// entered and left, a tower card turned for gold, missions' goals met,
// handed in and taken, the daily board's claim, chat lines said on a
// channel and to a friend.
// After every action the numbers are checked across the places that show
// them: the hero panel's and the character window's level and name against
// the hero and the role's record, every shown gold and diamond count (the
// point shops' gold, the mount training's, the refining's, the avatar
// change's and the market's too) against the wallet, the character
// window's Arena and Battle lines against the balances the shops told this
// login and its legion line against the legion, the bag window's filled
// cells and their counts against the bag, the hero panel's and the
// character window's health, mana and experience against the hero, the
// item quick slots' counts against the bag, the mission tracker's and the
// mission window's rows against the task list, the HUD's team heads, the
// team window's rows and the friend window's team mates against the team,
// the fashion page's worn cells against the worn list, the avatar tree's
// counters and levels against its list and the open skill's record, the
// map and its NPCs after a trip away as the player left them.
// Each arrival (the gift pack, the
// achievement, Bryn's two questions) must come once a login and an
// answered invitation (Dawnwatch's, the snow battle's, the quiz's) never
// again. Every warning line of the client's log is collected. It prints a
// summary and fails on a contradiction, a repeated arrival or invitation,
// or a warning about a missing effect, figure, layout or picture.
//
//   QV_LONG_SESSION_SECONDS (default 60) the wall time of the play
//   QV_LONG_SESSION_SEED    (default 1)  the seed of its choices
//   QV_LONG_SESSION_WINDOWS (default all) the registered names it opens,
//                           name,name (to play some windows for long)
//   QV_LONG_SESSION_ACCOUNT (default sample1) the account logged in first;
//                           newcomer: its role made at role creation, then
//                           played from its first level, the guide on
//                           (account changes go to sample1 and back)
//   QV_LONG_SESSION_SWITCH  (default 0)  1: account changes among the
//                           actions: the settings' log-out and the other
//                           sample account, or the settings' role selection
//                           and the other role; the checks then speak of
//                           the new login, and nothing of the last one may
//                           stay in the HUD or the store
//   QV_LONG_SESSION_DROPS   (default 0)  1: lost links among the actions:
//                           the world closes the connection, the lost-link
//                           box leads back to the login, and the same role
//                           logs in again, with nothing up that was up
//                           when the link went
// Arrivals and answered invitations are counted per login.
//
// docs/play-through.md gives the 30-minute command, headless and in a window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <typeinfo>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/sprites/SGSprite.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LoginScene.h"
#include "game/core/RoleSelectScene.h"
#include "game/core/ItemFast.h"
#include "game/core/UserData.h"
#include "game/features/bag/Packsack.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMessage.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/EnterName.h"
#include "game/features/chat/SelectChannel.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/missions/DailyTaskUI.h"
#include "game/features/missions/MissionDetail.h"
#include "game/ui/MissionDetailPanel.h"
#include "game/features/avatar/AvatarChange.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/features/avatar/AvatarSkill.h"
#include "game/features/avatar/AvatarSkillDetail.h"
#include "game/features/activities/ActivityAnswer.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/autofight/OnHookFightUI.h"
#include "game/features/autofight/PickupUI.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/activities/CActiveUI.h"
#include "game/features/activities/CDKeyExchange.h"
#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/activities/HomeLand.h"
#include "game/features/activities/JiangliUI.h"
#include "game/features/activities/LoginRewardUI.h"
#include "game/features/activities/OnLineBigReward.h"
#include "game/features/activities/RouletteUI.h"
#include "game/features/activities/RunBusiness.h"
#include "game/features/activities/RunBusinessResult.h"
#include "game/features/activities/RunBusinessUI.h"
#include "game/features/activities/SignIn.h"
#include "game/features/activities/TreviFountain.h"
#include "game/core/VipLevelCache.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/payment/FirstRecharge.h"
#include "game/features/payment/QVVipGiftBag.h"
#include "game/features/payment/QVVipMainScene.h"
#include "game/features/payment/RechargeInput.h"
#include "game/net/RechargeMessages.h"
#include "game/net/VipMessages.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/social/FunctionMenu.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/ui/ImageButton.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/hud/MailRepair.h"
#include "game/features/character/ChangeProMenu.h"
#include "game/features/character/KillPopup.h"
#include "game/features/character/CharacterRules.h"
#include "game/features/character/PeresonalDetail.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/enhancement/GemExchange.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemSet.h"
#include "game/features/enhancement/ItemComp.h"
#include "game/features/enhancement/ComposeEquip.h"
#include "game/features/enhancement/ItemWake.h"
#include "game/features/enhancement/FashionComp.h"
#include "game/features/enhancement/FashionCompSelect.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/features/enhancement/FashionTip.h"
#include "game/features/items/ItemLettering.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/WakeMaterialsResponse.h"
#include "game/features/items/ModifyName.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/GemMessages.h"
#include "game/features/activities/HomeLand.h"
#include "game/features/manor/Manor.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorFieldFriend.h"
#include "game/features/manor/ManorFieldGame.h"
#include "game/features/manor/ManorFieldSelf.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/features/manor/ManorSeed.h"
#include "game/features/manor/ManorSeedSelect.h"
#include "game/features/manor/ManorUI.h"
#include "game/net/ItemDetailMessages.h"
#include "game/features/missions/MissionDetailPop.h"
#include "game/features/mounts/CMounts.h"
#include "game/features/mounts/CMountsEvolveUI.h"
#include "game/features/mounts/CMountsMore.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountRules.h"
#include "game/features/mounts/MountsInherit.h"
#include "game/features/mounts/MountsList.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/WishTen.h"
#include "game/features/pets/PetCardUpgrade.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/CCardMegBox.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CLicensing.h"
#include "game/features/soul/CSwallowUI.h"
#include "game/net/BloodSoulMessages.h"
#include "game/ui/TextShow.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillHeraldry.h"
#include "game/features/skills/SkillHeraldryInfo.h"
#include "game/features/skills/SkillMenu.h"
#include "game/core/SkillFast.h"
#include "game/net/MountMessages.h"
#include "game/net/PetCardMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/SkillInfoReponse.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/CoinExchange.h"
#include "game/features/npc_services/MysteryShop.h"
#include "game/features/npc_services/NpcSupply.h"
#include "game/features/npc_services/SendInput.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/ui/UEEditDecode.h"
#include "game/features/npc_services/NpcDepot.h"
#include "game/features/social/MailListUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/net/MailRecord.h"
#include "game/ui/UIListItem.h"
#include "game/ui/UIScrollList.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/bag/BagController.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/UnitId.h"
#include "game/ui/NumInput.h"
#include "game/features/dungeons/TOFFBDetail.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/UnderCityCard.h"
#include "game/features/dungeons/UnderCityReward.h"
#include "game/features/items/ItemShow.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/missions/TaskListLayer.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/pvp/BattlefieldInfoUI.h"
#include "game/features/pvp/BattlefieldList.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PKRobotChallenge.h"
#include "game/features/pvp/PKRobotDefend.h"
#include "game/features/pvp/PKRobotInfoUI.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotRankingList.h"
#include "game/features/pvp/PKRobotResult.h"
#include "game/features/pvp/PvpArenaStateFollow.h"
#include "game/features/pvp/PvpMenuList.h"
#include "game/features/pvp/RankingPages.h"
#include "game/net/ArenaMessages.h"
#include "game/net/PKRobotMessages.h"
#include "game/core/PublicConst.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/features/pvp/SBRightPad.h"
#include "game/features/pvp/SBSKillsChangUI.h"
#include "game/features/pvp/SBSkillButton.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/features/pvp/SnowBattleResultUI.h"
#include "game/features/settings/CSystem.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/CNEAR.h"
#include "game/features/social/IntimacyToolsUsed.h"
#include "game/features/social/MarryAppUI.h"
#include "game/features/social/MarryHallUI.h"
#include "game/features/social/PlayerRows.h"
#include "game/core/PublicConst.h"
#include "game/net/MarriageMessages.h"
#include "game/net/NearbyPlayersResponse.h"
#include "game/net/NpcReplies.h"
#include "game/net/QuizMessages.h"
#include "game/features/social/FriendNameInput.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/hud/FastShow.h"
#include "game/features/social/MListItem.h"
#include "game/features/social/MailListUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/features/legion/LegionAddContribute.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/legion/LegionBattleInfo.h"
#include "game/features/legion/LegionBattleLBContainer.h"
#include "game/features/legion/LegionBattleNpc.h"
#include "game/features/legion/LegionBattleResult.h"
#include "game/features/legion/LegionManor.h"
#include "game/features/legion/LegionMission.h"
#include "game/features/legion/LegionUndercityRankUI.h"
#include "game/features/legion/LegionUndercitySet.h"
#include "game/net/UnderCityReplies.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/MailListReponse.h"
#include "game/net/MailMessages.h"
#include "game/net/MailRecord.h"
#include "game/net/SocialMessages.h"
#include "game/net/UnitId.h"
#include "game/ui/NumInput.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UIScrollList.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/world/Player.h"
#include "game/features/social/Team.h"
#include "game/features/social/TeamListUI.h"
#include "game/features/social/TeamShow.h"
#include "game/net/CaravanMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/QuizMessages.h"
#include "game/core/QuizRecord.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/TaskListMissionCon.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "tests/support/net/StandinServer.h"
#include "game/ui/Action.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpenerNames.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/RowParts.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/HudControlRules.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/SkillButton.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/ProtectionAI.h"
#include "game/net/HeraldryData.h"
#include "game/net/OnHookSetResponse.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/HeldOffers.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/ui/SimpleMessageBox.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WindowsByName.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;
using Clock = std::chrono::steady_clock;

// What the world hands over on arrival, once a login.
const std::map<uint16_t, std::string> kArrivals = {
    {0x2512, "the gift pack"}, {0xd008, "the achievement"}, {0xd026, "Bryn's team question"},
    {0xd00d, "Bryn's friend request"}};
// The invitations, asked again only while unanswered; the command of their
// box's OK (their words are in other boxes too: "The quiz starts now").
struct Invitation {
    uint16_t type;
    const char* name;
    const char* okCommand;
};
const std::vector<Invitation> kInvitations = {
    {0x38f7, "Dawnwatch's invitation", "notify_invite_ok"},
    {0x7002, "the snow battle's invitation", "snowbattle_join_ok"},
    {0x6f02, "the quiz's invitation", "answer_join_ok"},
    {0xd026, "Bryn's team question", "team_ok"},
    {0xd00d, "Bryn's friend request", "friend_ok"},
};

// The sample world's accounts: two with the same two roles, and the
// newcomer, who makes the one role it plays.
struct SampleAccount {
    const char* name;
    const char* password;
    int roles;
};
constexpr SampleAccount kAccounts[] = {{"sample1", "secret1", 2}, {"sample2", "secret2", 2}, {"newcomer", "secret3", 1}};
constexpr int kNewcomer = 2;
// The role the newcomer makes, and the level a made role enters at.
constexpr const char* kMadeRoleName = "Wren";
constexpr int kFirstLevel = 1;
// What puts a line into the chat store: a chat line, the echo of an own
// private line, a system line.
constexpr uint16_t kChatLineTypes[] = {quorvel::ChatData::kChatLine, quorvel::ChatData::kPrivateSendReply,
                                       quorvel::msg::kSystemChatLine};
// What tells the store a point balance the shops spend: the shop's answer
// and the push after a change; the battlefield's, then the arena's.
constexpr uint16_t kPointBalanceTypes[2][2] = {{quorvel::msg::shop::kPointsReply, quorvel::msg::shop::kPointsChanged},
                                               {quorvel::msg::shop::kArenaReply, quorvel::msg::shop::kArenaChanged}};
// Role names the sample world also gives to other players (its rankings
// list a Lark): a window showing one may show that other player, so only
// the HUD is read for them.
const std::set<std::string> kNamesOfOthers = {"Lark"};
// The avatar form (the hero transformed), as the role's record says it.
constexpr uint8_t kAvatarForm = 2;
// The menu table's word of a friend online.
constexpr int kFriendOnlineText = 214;
// The task table's words of a mission's state: offered, open, reached.
constexpr int kOfferedWord = 51, kOpenWord = 52, kReachedWord = 57;
// The main menu's settings entry.
constexpr int kSettingsEntry = 10;
// The maps of the activity list's events and of the legion's under-city,
// by kind, and Merchant Hale's way out of an event's map.
constexpr uint8_t kSealBattleKind = 15, kTrialKind = 13, kUnderCityKind = 19;
constexpr const char* kLeaveThisPlace = "Leave this place";

// Words of the lines that tell of a resource the client could not load.
bool tellsOfAMissingResource(const std::string& line) {
    for (const char* words : {"no animation", "initCellResource", "no layout", "cannot open", "not found",
                              "no picture", "no such", "failed to load", "cannot load"}) {
        if (line.find(words) != std::string::npos) return true;
    }
    return false;
}

// The red notice a server wait ends on when its time runs out, and how
// long it has shown at most on the frame the wait went.
constexpr int kWaitRunOutTable = 15, kWaitRunOutText = 16;
constexpr float kJustShown = 2.5f;

bool ranOut(quorvel::TopMessage* top) {
    return top->getMessageTimeLeft(quorvel::UITextLookup::get(kWaitRunOutTable, kWaitRunOutText)) > kJustShown;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Visible with every parent.
bool reallyShown(sg2d::SGNode* n) {
    for (; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

void walkTree(sg2d::SGNode* n, const std::function<void(sg2d::SGNode*)>& visit) {
    if (n == nullptr) return;
    visit(n);
    sg2d::SGArray* kids = n->getChildren();
    for (unsigned i = 0; kids != nullptr && i < kids->count(); ++i) {
        walkTree(static_cast<sg2d::SGNode*>(kids->objectAtIndex(i)), visit);
    }
}

// The client's log as it is written (its standard output sent to a file of
// the test's own), read after each action so that each line is told with
// the action it came after.
class LogTap {
public:
    LogTap() {
        m_path = testing::TempDir() + "long-session-" + std::to_string(::getpid()) + ".log";
        std::fflush(stdout);
        m_saved = ::dup(1);
        const int fd = ::open(m_path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        if (m_saved >= 0 && fd >= 0) ::dup2(fd, 1);
        if (fd >= 0) ::close(fd);
    }
    ~LogTap() { stop(); }
    // The whole lines written since the last take.
    std::vector<std::string> take() {
        std::fflush(stdout);
        std::vector<std::string> lines;
        std::ifstream in(m_path, std::ios::binary);
        in.seekg(std::streamoff(m_offset));
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t from = 0;
        for (size_t nl; (nl = rest.find('\n', from)) != std::string::npos; from = nl + 1) {
            lines.push_back(rest.substr(from, nl - from));
        }
        m_offset += from;
        return lines;
    }
    void stop() {
        if (m_saved < 0) return;
        std::fflush(stdout);
        ::dup2(m_saved, 1);
        ::close(m_saved);
        m_saved = -1;
        std::remove(m_path.c_str());
    }

private:
    std::string m_path;
    int m_saved = -1;
    size_t m_offset = 0;
};

struct Summary {
    int actions = 0;
    std::map<std::string, int> kinds;     // action kind -> times
    std::set<std::string> windowsShown;   // registered names that showed something
    std::set<std::string> windowsTried;
    int buttonsTapped = 0;
    int mapChanges = 0;
    int answered = 0;
    int forcedCloses = 0;                 // a window neither Escape nor its close button shut
    std::vector<std::string> contradictions;
    std::vector<std::string> repeats;
    std::map<std::string, int> boxes;     // box words -> times seen
    std::map<std::string, int> stopped;   // trips that went no further there
    std::map<std::string, int> forced;    // what stayed open, by its class
    int snowballs = 0, snowballsScored = 0;
    int stuckBoxes = 0;
    std::map<std::string, int> waitsRunOut;  // the action that began a server wait nothing ended
    std::map<std::string, std::string> refused;  // what a window said on opening, or a level refusal a tap met
    int guideTaps = 0;                    // taps on the guide's lit target
    int leaveDeclined = 0;                // the game's leave question, declined
    int heldForNotices = 0;               // taps that waited for a gain notice lying over their control
    int logLines = 0, warningLines = 0;
    std::map<std::string, std::pair<int, std::string>> warnings;  // line -> times, the action before the first
    std::vector<std::string> missing;     // lines of a missing resource, with their action
    std::vector<std::string> failures;    // the session's own failures, as told
    int logins = 0, switches = 0, drops = 0;
    int leftovers = 0;                    // of the contradictions, what a login kept of the one before
    std::map<std::string, int> compared;  // place -> figures compared there
};

// What one login showed of its account as it left it.
struct AsLeft {
    std::string account;
    std::string roleName;
    int level = 0;
    int gold = 0, diamonds = 0;
    std::string legion;
    int vip = 0;
    size_t bag = 0;
    int mapId = 0;
    std::set<std::string> npcs;  // the map's NPCs by name
    std::set<std::string> windows;  // the windows up as it ended, by class
};

class LongSessionRunTest : public PlayThroughRunTest {
protected:
    std::mt19937 rng;
    Summary sum;
    std::map<uint16_t, uint32_t> answeredAt;  // invitation type -> its packets when answered
    // The box of the last frame and its words: a box that follows an
    // answered one may be made where the answered one was freed.
    quorvel::PopUpUI* lastBox = nullptr;
    std::string lastBoxText;
    std::string lastAction = "the login";
    std::string lastTap = "nothing yet";  // the last box button tapped, as told when the game quits
    std::unique_ptr<LogTap> log;
    bool inFailure = false;

    void readLog() {
        if (!log) return;
        for (const std::string& line : log->take()) {
            ++sum.logLines;
            if (line.find(": Failure") != std::string::npos) inFailure = true;
            if (inFailure) {
                sum.failures.push_back(line);
                if (line.empty()) inFailure = false;
                continue;
            }
            if (line.find("warning: ") != std::string::npos || line.find("error: ") != std::string::npos) {
                ++sum.warningLines;
                auto& w = sum.warnings[line.substr(0, 160)];
                if (w.first++ == 0) w.second = lastAction;
            }
            if (tellsOfAMissingResource(line)) sum.missing.push_back(line + "  (after " + lastAction + ")");
        }
    }

    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    // No request waits on its answer (and nothing to wait on off the map).
    static bool calm() { return quorvel::TopMessage::getInstance() == nullptr || idle(); }
    bool inWorld() { return world() != nullptr && world()->getUser() != nullptr && quorvel::MainUI::getInstance() != nullptr; }
    bool clear() {
        return hudWindow() == nullptr && shownPopUp() == nullptr && leaveQuestion() == nullptr &&
               quorvel::NpcMenu::getInstance() == nullptr && openMissionPopUp() == nullptr && calm();
    }
    // A task's detail pop-up still up: it takes every touch below it.
    static quorvel::MissionDetailPop* openMissionPopUp() {
        quorvel::MissionDetailPop* pop = missionPopUp();
        return pop != nullptr && pop->isVisible() && !pop->isClosing() ? pop : nullptr;
    }

    // The last actions played, named with a contradiction: a session plays
    // on the real clock, so the seed alone may not bring the same run back.
    std::vector<std::string> recentActions;
    void contradiction(const std::string& what) {
        if (sum.contradictions.size() >= 50) return;
        std::string before;
        for (const std::string& a : recentActions) before += (before.empty() ? "" : "; ") + a;
        sum.contradictions.push_back(lastAction + ": " + what + (before.empty() ? "" : " (after: " + before + ")"));
    }

    // One frame, with what a player would notice on it: a new box, a
    // server wait that ran out (its spinner took every touch for its whole
    // time and went with the red time-out notice).
    std::string waitBegunAfter;
    void frame() {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        const bool waiting = top != nullptr && top->isWaiting();
        if (waiting && waitBegunAfter.empty()) {
            // The answer it waits for, where the wait names one.
            char awaited[32] = "";
            if (quorvel::TopMessage::waitingMessageType >= 0) {
                std::snprintf(awaited, sizeof awaited, " (awaiting 0x%04x)", unsigned(quorvel::TopMessage::waitingMessageType));
            }
            waitBegunAfter = lastAction + awaited;
        }
        play->frames(1);
        if (waiting && quorvel::TopMessage::getInstance() == top && !top->isWaiting()) {
            if (ranOut(top)) ++sum.waitsRunOut[waitBegunAfter];
            waitBegunAfter.clear();
        }
        if (!waiting) waitBegunAfter.clear();
        quorvel::PopUpUI* box = shownPopUp();
        const std::string text = box != nullptr && box->getMessageText() != nullptr ? box->getMessageText()->getPlainText() : "";
        if (box != nullptr && (box != lastBox || text != lastBoxText) && !text.empty()) ++sum.boxes[text.substr(0, 70)];
        lastBox = box;
        lastBoxText = text;
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    bool until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    void login() {
        using quorvel::LoginScene;
        PlaySession::Options o = options();
        // The live world's timers run on real time: so does the client.
        o.deterministic = false;
        ASSERT_NO_FATAL_FAILURE(startSession(o));
        ASSERT_TRUE(play->startWorld(1, false, kMakeRunWorld));
        ASSERT_TRUE(play->startClient());
        ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000));
        ASSERT_NO_FATAL_FAILURE(logInToTheServerList(kAccounts[startAccount].name, kAccounts[startAccount].password));
        ASSERT_NO_FATAL_FAILURE(enterWithRole(startAccount, -1));
    }

    // The account the session logs in first (QV_LONG_SESSION_ACCOUNT in
    // the played session), and whether the newcomer has made its role.
    int startAccount = 0;
    bool roleMade = false;

    // The login the checks speak of: its account (index into kAccounts) and
    // the role chosen at its role selection, as that selection showed it.
    int account = 0;
    int roleIndex = 0;
    std::string roleName;
    int roleLevel = 0;
    // The received count of each arrival and invitation when this login began.
    std::map<uint16_t, uint32_t> atLogin;

    static quorvel::RoleSelectScene* roleSelection() {
        quorvel::LoginScene* login = quorvel::LoginScene::getInstance();
        return login != nullptr && PlaySession::shown(quorvel::LoginScene::kTagRoleSelect)
                   ? dynamic_cast<quorvel::RoleSelectScene*>(login->getChildByTag(quorvel::LoginScene::kTagRoleSelect))
                   : nullptr;
    }

    // From the role selection (or the server list before it) into the
    // world with the role of that index (-1: the one it shows), stepped
    // to by its arrows as a player does.
    void enterWithRole(int accountIndex, int wanted) {
        using quorvel::LoginScene;
        if (PlaySession::shown(LoginScene::kTagServerList) && !PlaySession::shown(LoginScene::kTagRoleSelect)) {
            play->frames(2);
            if (accountIndex == kNewcomer && !roleMade) {
                ASSERT_NO_FATAL_FAILURE(openRoleCreation());
                ASSERT_NO_FATAL_FAILURE(makeTheRole(accountIndex));
                return;
            }
            ASSERT_TRUE(play->tap("fuwuqi"));
        }
        ASSERT_TRUE(play->waitUntil([] {
            return roleSelection() != nullptr || PlaySession::shown(LoginScene::kTagRoleCreation);
        }, 1200)) << PlaySession::noticeText();
        if (roleSelection() == nullptr) {
            contradiction(std::string(kAccounts[accountIndex].name) + " logs in to role creation, the role it made gone");
            ASSERT_NO_FATAL_FAILURE(makeTheRole(accountIndex));
            return;
        }
        play->frames(3);
        quorvel::RoleSelectScene* roles = roleSelection();
        ASSERT_GT(roles->getRoleCount(), 0) << "the roles of " << kAccounts[accountIndex].name;
        for (int step = 0; wanted >= 0 && wanted < roles->getRoleCount() && roles->getSelectedIndex() != wanted && step < 4;
             ++step) {
            ASSERT_TRUE(play->tap(roles->getSelectedIndex() < wanted ? "button2" : "button", roles)) << "a role arrow";
            play->frames(3);
        }
        const int index = roles->getSelectedIndex();
        ASSERT_TRUE(index >= 0 && size_t(index) < roles->getRoles().size());
        account = accountIndex;
        roleIndex = index;
        roleName = roles->getRoles()[size_t(index)].name;
        roleLevel = roles->getRoles()[size_t(index)].level;
        beginLogin();
        ASSERT_TRUE(play->tap("jinruyouxi"));
        ASSERT_NO_FATAL_FAILURE(arrive());
    }
    // On role creation: the newcomer's role named and made, and into the
    // world with it, at its first level.
    void makeTheRole(int accountIndex) {
        play->frames(3);
        ASSERT_NO_FATAL_FAILURE(nameTheRole(kMadeRoleName));
        play->frames(3);
        account = accountIndex;
        roleIndex = 0;
        roleName = kMadeRoleName;
        roleLevel = kFirstLevel;
        beginLogin();
        ASSERT_TRUE(play->tap("button1")) << "the role's creation";
        ASSERT_NO_FATAL_FAILURE(arrive());
        roleMade = true;
        if (world()->getUser()->getName() != roleName) {
            contradiction("the made role " + roleName + " entered as " + world()->getUser()->getName());
        }
        if (world()->getUser()->getLevel() != kFirstLevel) {
            contradiction("the made role entered at level " + std::to_string(world()->getUser()->getLevel()) +
                          ", not at its first");
        }
    }
    // The account a log-out goes to: the other sample account, or between
    // the newcomer and sample1 when the session began with the newcomer.
    int otherAccountOf(int a) const {
        if (startAccount == kNewcomer) return a == kNewcomer ? 0 : kNewcomer;
        return 1 - a;
    }
    // A new login: its arrivals may come once more, and the world offers
    // its invitations again.
    void beginLogin() {
        for (const auto& [type, name] : kArrivals) atLogin[type] = PlaySession::received(type);
        for (uint16_t type : kChatLineTypes) atLogin[type] = PlaySession::received(type);
        for (const Invitation& inv : kInvitations) atLogin[inv.type] = PlaySession::received(inv.type);
        for (const auto& kinds : kPointBalanceTypes) {
            for (uint16_t type : kinds) atLogin[type] = PlaySession::received(type);
        }
        answeredAt.clear();
        noteHandOversAtLogin();
    }
    void arrive() {
        ASSERT_TRUE(until([this] { return inWorld() && everyUnitArrived(); }, 3600)) << PlaySession::noticeText();
        ++sum.logins;
        checkHandOversOnce();
    }

    // What the world puts in the bags on arrival is the account's once: a
    // later login of an account in the run (after a log-out, a role change
    // or a lost link) brings nothing into them, or what the player set,
    // used or sold of it would come back.
    static constexpr uint16_t kBagPushes[] = {0x2504, 0x6804};
    // The strip's online-gift countdown, the last of every arrival's pushes.
    static constexpr uint16_t kArrivalsLast = 0x5309;
    std::set<int> accountsArrived;
    std::map<uint16_t, uint32_t> handOversAtLogin;
    void noteHandOversAtLogin() {
        for (uint16_t type : kBagPushes) handOversAtLogin[type] = PlaySession::received(type);
        handOversAtLogin[kArrivalsLast] = PlaySession::received(kArrivalsLast);
    }
    void checkHandOversOnce() {
        const uint32_t last = handOversAtLogin[kArrivalsLast];
        until([last] { return PlaySession::received(kArrivalsLast) > last; }, 300);
        uint32_t pushed = 0;
        for (uint16_t type : kBagPushes) pushed += PlaySession::received(type) - handOversAtLogin[type];
        if (!accountsArrived.insert(account).second && pushed > 0) {
            contradiction(std::string(kAccounts[account].name) + "'s login " + std::to_string(sum.logins) + " put " +
                          std::to_string(pushed) + " pushes of goods in the bags on arrival, again");
        }
    }

    // The numbers each place shows, against the one world the client keeps.
    // A place may show a push a frame or two after it came: what still
    // disagrees a second and a half later is a contradiction.
    void checkNumbers() {
        if (disagreements().empty()) return;
        until([this] { return disagreements().empty(); }, 90);
        for (const std::string& d : disagreements()) contradiction(d);
    }
    std::vector<std::string> disagreements() {
        std::vector<std::string> found;
        auto contradiction = [&found](const std::string& what) { found.push_back(what); };
        if (!inWorld()) return found;
        quorvel::UserData* user = quorvel::g_userData;
        const int level = world()->getUser()->getLevel();
        if (level != int(user->role().level)) {
            contradiction("the hero is level " + std::to_string(level) + ", the role's record " + std::to_string(user->role().level));
        }
        quorvel::TouchHeroIcon* hero = quorvel::MainUI::getInstance()->getHeroIcon();
        ui::UEPLabel* panel = hero != nullptr && hero->getSurface() != nullptr ? hero->getSurface()->findLabel("dengji") : nullptr;
        if (panel != nullptr && panel->getText() != std::to_string(level)) {
            contradiction("the hero panel says level " + panel->getText() + ", the hero is " + std::to_string(level));
        }
        ui::UEPLabel* heroName = hero != nullptr && hero->getSurface() != nullptr ? hero->getSurface()->findLabel("mingzi") : nullptr;
        if (heroName != nullptr && heroName->getText() != world()->getUser()->getName()) {
            contradiction("the hero panel names " + heroName->getText() + ", the hero is " + world()->getUser()->getName());
        }
        // Every shown wallet count in the windows up.
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
            walkTree(m, [&](sg2d::SGNode* n) {
                // The counts under names of their own, where their window is.
                for (const WalletCount& count : kWalletCounts) {
                    ui::UESurfaceNode* surface = count.surfaceOf(n);
                    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(count.component) : nullptr;
                    if (c == nullptr || !reallyShown(c)) continue;
                    const std::string figure = figureOf(c);
                    const int held = count.diamonds ? user->getDiamond() : user->getGold();
                    if (!figure.empty() && figure != std::to_string(held)) {
                        contradiction(std::string(typeid(*n).name()) + "'s " + count.component + " reads " + figure +
                                      ", the wallet holds " + std::to_string(held) +
                                      (count.diamonds ? " diamonds" : " gold"));
                    }
                }
                auto* label = dynamic_cast<ui::UEPLabel*>(n);
                if (label == nullptr || !reallyShown(label)) return;
                const std::string& name = label->getName();
                int want = -1;
                if ((name == "goldshowed" && !onTheEvolutionPage(label)) || showsThePointShopsGold(label)) want = user->getGold();
                if (name == "diamondshowed") want = user->getDiamond();
                if (want >= 0 && label->getText() != std::to_string(want)) {
                    contradiction(name + " reads " + label->getText() + ", the wallet holds " + std::to_string(want));
                }
            });
        }
        // The character window's attribute page: its level is the hero's
        // (out of the avatar form, whose level it shows then), its Battle
        // and Arena lines the balances the shops last told this login.
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
            walkTree(m, [&](sg2d::SGNode* n) {
                auto* page = dynamic_cast<quorvel::PersonalAttribute*>(n);
                if (page == nullptr || page->getAttributeReply() == nullptr || page->getSurface() == nullptr ||
                    !reallyShown(page)) {
                    return;
                }
                ui::UESurfaceNode* surface = page->getSurface();
                qv_uiedit::UEComponent* holder = surface->findComponent("rolelevel");
                auto* digits = holder != nullptr ? dynamic_cast<sg2d::SGLabelAtlas*>(
                                                       holder->getChildByTag(quorvel::PersonalAttribute::kLevelTag))
                                                 : nullptr;
                if (digits != nullptr && user->getAvatarState() != kAvatarForm && digits->getString() != std::to_string(level)) {
                    contradiction(std::string("the character window says level ") + digits->getString() + ", the hero is " +
                                  std::to_string(level));
                }
                // Its name and legion lines: the hero's, and the legion the
                // legion window shows.
                const std::string& hero = world()->getUser()->getName();
                ui::UEPLabel* name = surface->findLabel("nameshow");
                if (name != nullptr && reallyShown(name) && user->getAvatarState() != kAvatarForm && name->getText() != hero) {
                    contradiction("the character window names " + name->getText() + ", the hero is " + hero);
                }
                ui::UEPLabel* legion = surface->findLabel("legionshow");
                if (legion != nullptr && reallyShown(legion) && legion->getText() != user->legion().legionName) {
                    contradiction("the character window's legion line reads \"" + legion->getText() + "\", the legion \"" +
                                  user->legion().legionName + "\"");
                }
                const char* lines[2] = {"zcjf", "jjjf"};
                for (int kind = 0; kind < 2; ++kind) {
                    if (!toldThisLogin(kPointBalanceTypes[kind])) continue;
                    const int want = kind == 0 ? user->getBattlefieldPoints() : user->getArenaPoints();
                    ui::UEPLabel* line = surface->findLabel(lines[kind]);
                    if (line != nullptr && reallyShown(line) && line->getText() != std::to_string(want)) {
                        contradiction(std::string("the character window's ") + (kind == 0 ? "Battle" : "Arena") + " line reads " +
                                      line->getText() + ", the shops' balance " + std::to_string(want));
                    }
                }
            });
        }
        // The bag window's filled cells against the bag it shows (the first
        // or the second); a panel over a model the host gave (the supply's
        // catalogue) shows that model.
        quorvel::Packsack* bag = quorvel::Packsack::getInstance();
        const uint8_t shownBag = bag != nullptr ? bag->getShownBag() : 0;
        quorvel::Pack* pack = shownBag == 1 ? user->getPack1Items() : shownBag == 2 ? user->getPack2Items() : nullptr;
        if (bag != nullptr && bag->getModel() == nullptr && reallyShown(bag->getItemShow(0)) && pack != nullptr) {
            size_t filled = 0;
            for (int i = 0; i < int(pack->getSize()); ++i) filled += bag->getItem(i) != nullptr ? 1 : 0;
            differs(found, "the bag window's filled cells", std::to_string(filled), "the bag holds",
                    std::to_string(pack->getItemCount()));
            // Each filled cell's count, as its icon draws it, against its stack.
            for (int i = 0; i < int(pack->getSize()); ++i) {
                quorvel::PropItemDisplay* item = bag->getItem(i);
                quorvel::ItemShow* cell = bag->getItemShow(i);
                const quorvel::ItemShowData* drawn = cell != nullptr ? cell->getItemData() : nullptr;
                if (item == nullptr || drawn == nullptr) continue;
                differs(found, "the bag window's cell " + std::to_string(i) + " count", std::to_string(drawn->count),
                        "its stack", std::to_string(item->count));
            }
        }
        checkVitals(found);
        checkWornFashion(found);
        checkAvatarSkills(found);
        checkSkillTree(found);
        checkStable(found);
        checkCardDetail(found);
        checkQuickSlots(found, user->getPack1Items());
        checkMissions(found);
        checkTeam(found);
        return found;
    }

    // One place's figure against the figure it shows; the summary counts
    // the comparisons by place (its numbers left out), so that a check that
    // never met its place is seen.
    void differs(std::vector<std::string>& found, const std::string& place, const std::string& shown,
                 const std::string& source, const std::string& want) {
        // Counted by kind: the place without its numbers (a slot, a role id)
        // and without the spaces they stood between.
        std::string kind;
        for (char c : place) {
            if (std::isdigit((unsigned char)c)) continue;
            if (c == ' ' && (kind.empty() || kind.back() == ' ')) continue;
            if (c == '\'' && !kind.empty() && kind.back() == ' ') kind.pop_back();
            kind += c;
        }
        while (!kind.empty() && kind.back() == ' ') kind.pop_back();
        ++sum.compared[kind];
        if (shown != want) found.push_back(place + " reads " + shown + ", " + source + " " + want);
    }
    static std::string slash(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

    // Health, mana and experience: the hero panel's figures and gauge and
    // the character window's lines against the hero. The store's copy is
    // the hero's only as a map is left, so it is not compared; the window
    // shows the avatar's figures in the avatar form.
    void checkVitals(std::vector<std::string>& found) {
        quorvel::User* me = world()->getUser();
        const int hp = std::max(0, me->getHp()), maxHp = std::max(0, me->getMaxHp());
        const int mp = std::max(0, me->getMp()), maxMp = std::max(0, me->getMaxMp());
        const uint32_t exp = me->getExp(), expMax = me->getExpMax();
        quorvel::TouchHeroIcon* hero = quorvel::MainUI::getInstance()->getHeroIcon();
        ui::UESurfaceNode* panel = hero != nullptr ? hero->getSurface() : nullptr;
        const std::pair<const char*, std::string> panelFigures[] = {
            {"xue1", quorvel::hud::pairText(uint32_t(hp), uint32_t(maxHp))},
            {"lan1", quorvel::hud::pairText(uint32_t(mp), uint32_t(maxMp))}};
        for (const auto& [name, want] : panelFigures) {
            ui::UEPLabel* label = panel != nullptr ? panel->findLabel(name) : nullptr;
            if (label != nullptr && reallyShown(label)) {
                differs(found, std::string("the hero panel's ") + name, label->getText(), "the hero", want);
            }
        }
        if (hero != nullptr && hero->getExpGauge() != nullptr && expMax != 0) {
            differs(found, "the hero panel's experience gauge", std::to_string(int(hero->getExpGauge()->getPercentage())),
                    "the hero's share", std::to_string(quorvel::hud::wholePercent(exp, expMax)));
        }
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
            walkTree(m, [&](sg2d::SGNode* n) {
                auto* page = dynamic_cast<quorvel::PersonalAttribute*>(n);
                if (page == nullptr || page->getSurface() == nullptr || !reallyShown(page)) return;
                std::vector<std::pair<const char*, std::string>> lines = {{"roleexp", slash(int(exp), int(expMax))}};
                if (quorvel::g_userData->getAvatarState() != kAvatarForm) {
                    lines.push_back({"rolehp", slash(hp, maxHp)});
                    lines.push_back({"rolesp", slash(mp, maxMp)});
                }
                for (const auto& [name, want] : lines) {
                    ui::UEPLabel* label = page->getSurface()->findLabel(name);
                    if (label != nullptr && reallyShown(label)) {
                        differs(found, std::string("the character window's ") + name, label->getText(), "the hero", want);
                    }
                }
            });
        }
    }

    // The quick slots' item counts: the badge against its entry, the entry
    // against what the bag holds of that item (the snow battle counts its
    // snowballs there instead).
    void checkQuickSlots(std::vector<std::string>& found, quorvel::Pack* pack) {
        if (pack == nullptr || quorvel::hud::isSnowBattle()) return;
        walkTree(quorvel::MainUI::getInstance(), [&](sg2d::SGNode* n) {
            auto* button = dynamic_cast<quorvel::SkillButton*>(n);
            auto* item = button != nullptr ? dynamic_cast<quorvel::ItemFast*>(button->getFast()) : nullptr;
            if (item == nullptr || item->isEmpty() || !reallyShown(button)) return;
            const std::string slot = "quick slot " + std::to_string(button->getSlot());
            sg2d::SGLabelAtlas* badge = button->getCountBadge();
            differs(found, "the " + slot + "'s badge", badge != nullptr ? badge->getString() : "(none)", "its entry",
                    std::to_string(item->getCount()));
            int held = 0;
            for (int i = 0; i < int(pack->getSize()); ++i) {
                quorvel::PropItemDisplay* stack = pack->getItem(int16_t(i));
                if (stack != nullptr && int32_t(stack->templateId) == item->getTemplateId()) held += stack->count;
            }
            differs(found, "the " + slot + " (item " + std::to_string(item->getTemplateId()) + ")",
                    std::to_string(item->getCount()), "the bag holds", std::to_string(held));
        });
    }

    // The missions: the HUD's tracker rows and the mission window's rows
    // against the store's task list, each by its own rules (the tracker
    // leaves out the tracker-only kinds' offered and finished missions,
    // the window every tracker-only and daily kind), so that a mission
    // shown taken, reached or offered in one place is so in the other.
    void checkMissions(std::vector<std::string>& found) {
        const quorvel::TaskListNotifify* list = quorvel::missions::taskList();
        std::vector<const quorvel::TaskListNotifyMission*> missions;
        if (list != nullptr) missions.assign(list->getMissions().begin(), list->getMissions().end());
        auto name = [](const quorvel::TaskListNotifyMission* m) { return quorvel::missions::kindPrefix(m->secondState) + m->name; };
        const std::string offered = quorvel::missions::taskText(kOfferedWord);
        const std::string reached = quorvel::missions::taskText(kReachedWord);
        const std::string open = quorvel::missions::taskText(kOpenWord);
        // The tracker: its rows, each the title and the goal's first
        // condition, or the word of its state.
        std::vector<quorvel::ShowMissionNode*> rows;
        walkTree(quorvel::MainUI::getInstance(), [&rows](sg2d::SGNode* n) {
            if (auto* row = dynamic_cast<quorvel::ShowMissionNode*>(n)) rows.push_back(row);
        });
        if (!rows.empty() || list != nullptr) {
            std::vector<std::string> want, shown;
            for (const quorvel::TaskListNotifyMission* m : missions) {
                const bool trackedOnly = m->secondState == 4 || m->secondState == 5;
                if (trackedOnly && (m->firstState == 0 || m->firstState == 2)) continue;
                std::string second = m->firstState == 1 && m->fourthState == 0 ? reached : offered;
                if (m->firstState == 1 && m->fourthState != 0) {
                    second = m->getFirstConditions().empty() ? "" : m->getFirstConditions().front()->text;
                }
                want.push_back(name(m) + (second.empty() ? "" : " | " + second));
            }
            for (quorvel::ShowMissionNode* row : rows) {
                std::string text;
                walkTree(row, [&text](sg2d::SGNode* n) {
                    auto* label = dynamic_cast<sg2d::SGLabelTTF*>(n);
                    if (label != nullptr) text += (text.empty() ? "" : " | ") + std::string(label->getString());
                });
                shown.push_back(text);
            }
            // A change of one mission redraws its row where it stands, while
            // the list may sort it elsewhere: the tracker keeps the order of
            // its last rebuild, so the rows are compared without their order.
            std::sort(shown.begin(), shown.end());
            std::sort(want.begin(), want.end());
            differs(found, "the mission tracker", joined(shown), "the task list", joined(want));
        }
        // The mission window, where it is up.
        quorvel::TaskListLayer* window = quorvel::TaskListLayer::getInstance();
        if (window == nullptr || !reallyShown(window)) return;
        std::vector<std::string> want, shown;
        for (const quorvel::TaskListNotifyMission* m : missions) {
            if (m->secondState >= 3 && m->secondState <= 5) continue;
            want.push_back(name(m) + (m->firstState == 0 ? offered : m->fourthState == 0 ? reached : open));
        }
        for (int i = 0; i < window->getShownCount(); ++i) {
            qv_uiedit::UEComponent* row = window->row(i);
            auto* label = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName("2", true)) : nullptr;
            shown.push_back(label != nullptr && row->isVisible() ? label->getText() : "(no row)");
        }
        differs(found, "the mission window", joined(shown), "the task list", joined(want));
    }
    // The team: the HUD's team heads (the mates other than the hero), the
    // team window's rows (every member, then the robot mates) and the
    // friend window's rows of team mates against the team in the store, by
    // name: the level, and on the heads the offline shade.
    void checkTeam(std::vector<std::string>& found) {
        std::map<std::string, std::pair<int, bool>> members;  // name -> level, online
        if (auto* team = dynamic_cast<quorvel::Team*>(quorvel::g_userData->getTeam())) {
            for (const quorvel::TeamMate* m : team->getMates()) members[m->name] = {m->level, m->isOnline};
        }
        if (auto* bots = dynamic_cast<quorvel::BotTeam*>(quorvel::g_userData->getTeamExtra())) {
            for (const quorvel::BotTeamMate* b : bots->getMates()) members[b->name] = {b->level, true};
        }
        auto against = [&](const std::string& place, const std::string& name, const std::string& level, const bool* online) {
            auto m = members.find(name);
            if (m == members.end()) {
                differs(found, place, name, "the team holds", "no " + name);
                return;
            }
            differs(found, place + "'s level", level, "the team's for " + name, std::to_string(m->second.first));
            if (online != nullptr) {
                differs(found, place + "'s shade", *online ? "online" : "offline", "the team's for " + name,
                        m->second.second ? "online" : "offline");
            }
        };
        if (quorvel::TeamShow* heads = quorvel::TeamShow::getInstance(); heads != nullptr && heads->getSurface() != nullptr) {
            ui::UESurfaceNode* surface = heads->getSurface();
            for (int n = 1; n <= quorvel::TeamShow::kHeads; ++n) {
                const std::string number = std::to_string(n);
                qv_uiedit::UEComponent* canvas = surface->findComponent("nk" + number);
                ui::UEPLabel* name = surface->findLabel("mingzi" + number);
                ui::UEPLabel* level = surface->findLabel("dengji" + number);
                if (canvas == nullptr || name == nullptr || level == nullptr || !reallyShown(canvas)) continue;
                qv_uiedit::UEComponent* face = surface->findComponent("touxiang" + number);
                const bool online = face == nullptr || face->getChildByTag(quorvel::TeamShow::kOfflineTag) == nullptr;
                against("the HUD's team head " + number, name->getText(), level->getText(), &online);
            }
        }
        // The friend window lists others too: only its team mates are
        // compared, their level and its online line.
        const std::string onlineLine = quorvel::UITextLookup::get(quorvel::UITextLookup::kMenu, kFriendOnlineText);
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
            walkTree(m, [&](sg2d::SGNode* n) {
                auto* team = dynamic_cast<quorvel::TeamListUI*>(n);
                auto* friends = dynamic_cast<quorvel::FriendListUI*>(n);
                if ((team == nullptr && friends == nullptr) || !reallyShown(n)) return;
                for (ui::UEPFileNode* row : team != nullptr ? team->getRows() : friends->getRows()) {
                    auto* name = ui::inRow<ui::UEPLabel>(row, "1");
                    auto* level = ui::inRow<ui::UEPLabel>(row, "3");
                    if (name == nullptr || level == nullptr || !reallyShown(name)) continue;
                    if (team != nullptr) {
                        against("the team window's row", name->getText(), level->getText(), nullptr);
                    } else if (members.count(name->getText()) != 0) {
                        auto* line = ui::inRow<ui::UEPLabel>(row, "5");
                        const bool online = line != nullptr && line->getText() == onlineLine;
                        against("the friend window's row", name->getText(), level->getText(), &online);
                    }
                }
            });
        }
    }
    static std::string joined(const std::vector<std::string>& texts) {
        std::string out = "[";
        for (const std::string& t : texts) out += (out.size() > 1 ? "; " : "") + t;
        return out + "]";
    }

    // The point shops' canvases show the wallet's gold beside the points.
    // The mount evolution page's "goldshowed" is its price, the wallet is
    // beside it ("goldshowed2", compared by the evolution play).
    static bool onTheEvolutionPage(sg2d::SGNode* n) {
        for (; n != nullptr; n = n->getParent()) {
            if (dynamic_cast<quorvel::CMountsEvolveUI*>(n) != nullptr) return true;
        }
        return false;
    }
    static bool showsThePointShopsGold(ui::UEPLabel* label) {
        const std::string& name = label->getName();
        if (name != "2" && name != "6") return false;
        for (sg2d::SGNode* n = label->getParent(); n != nullptr; n = n->getParent()) {
            if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(n); c != nullptr && !c->getName().empty()) {
                return c->getName() == (name == "2" ? "zckuang" : "jjckuang");
            }
        }
        return false;
    }
    // The wallet counts windows show beside their prices under names of
    // their own: the window's surface that holds it, the component, and
    // whether it counts diamonds (else gold).
    struct WalletCount {
        ui::UESurfaceNode* (*surfaceOf)(sg2d::SGNode*);
        const char* component;
        bool diamonds;
    };
    template <class Window>
    static ui::UESurfaceNode* surfaceOf(sg2d::SGNode* n) {
        auto* w = dynamic_cast<Window*>(n);
        return w != nullptr ? w->getSurface() : nullptr;
    }
    static ui::UESurfaceNode* marketListing(sg2d::SGNode* n) {
        auto* w = dynamic_cast<quorvel::NpcMarket*>(n);
        return w != nullptr ? w->getListingPage() : nullptr;
    }
    static constexpr WalletCount kWalletCounts[] = {
        {&surfaceOf<quorvel::CMountsMore>, "shuliang", false},
        {&surfaceOf<quorvel::CMountsMore>, "shuangliang1", true},
        {&surfaceOf<quorvel::ItemRefining>, "jinbi3", false},
        {&surfaceOf<quorvel::AvatarChange>, "2", true},
        {&marketListing, "m2", false},
    };
    // A count's figure: the label's text, or the text run it holds.
    static std::string figureOf(qv_uiedit::UEComponent* c) {
        if (auto* label = dynamic_cast<ui::UEPLabel*>(c); label != nullptr && !label->getText().empty()) {
            return label->getText();
        }
        std::string text;
        walkTree(c, [&text](sg2d::SGNode* n) {
            if (auto* run = dynamic_cast<quorvel::TextShow*>(n); run != nullptr && text.empty()) text = run->getPlainText();
        });
        return text;
    }
    bool toldThisLogin(const uint16_t (&types)[2]) {
        return PlaySession::received(types[0]) + PlaySession::received(types[1]) > atLogin[types[0]] + atLogin[types[1]];
    }

    // The game's own leave question, up and grown to its size, or null. It
    // is not one of the pop-up layer's boxes: it stands on a layer of its
    // own and hides the pop-up layer, with any box in it, while it is up.
    static quorvel::PopUpUI* leaveQuestion() {
        quorvel::GameScene* scene = quorvel::GameScene::getInstance();
        sg2d::SGLayer* layer = scene != nullptr ? scene->getExitLayer() : nullptr;
        auto* q = layer != nullptr ? dynamic_cast<quorvel::PopUpUI*>(layer->getChildByTag(quorvel::GameScene::kExitDialogTag))
                                   : nullptr;
        return q != nullptr && !q->isClosed() && q->getScale() >= 1 && reallyShown(q) ? q : nullptr;
    }

    // A box up: answered as a player would, OK or its other button. The
    // leave question, which the driver's Escape with nothing open brings,
    // is always declined (its OK ends the program). A box of the hidden
    // pop-up layer under it is not what a player sees: its OK's place is
    // the question's OK.
    bool answerBox() {
        if (quorvel::PopUpUI* q = leaveQuestion()) {
            ui::UEPButton* back = q->getCancelButton();
            if (back == nullptr || !reallyShown(back)) return false;
            lastTap = "the leave question's other button";
            play->tapAt(PlaySession::viewPointOf(back));
            ++sum.leaveDeclined;
            // The question's layer goes, and the pop-up layer shows again,
            // on the scene's next update.
            if (!until([] {
                    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
                    return scene == nullptr || scene->getExitLayer() == nullptr;
                }, 240)) {
                ++sum.stopped["the leave question stayed after its other button"];
            }
            run(10);
            return true;
        }
        quorvel::PopUpUI* box = settledPopUp();
        if (box == nullptr || !reallyShown(box)) return false;
        const std::string text = box->getMessageText() != nullptr ? lower(box->getMessageText()->getPlainText()) : "";
        // The snow battle mostly joined, the rest by chance; the system
        // window's questions that leave the world (log out, back to role
        // selection) declined, as a player playing on would.
        const bool logsOut = (text.find("log out") != std::string::npos || text.find("role selection") != std::string::npos) &&
                             box->getCancelButton() != nullptr;
        const bool ok = !logsOut && (text.find("snow") != std::string::npos ? chance(0.8) : chance(0.6));
        ui::UEPButton* button = ok || box->getCancelButton() == nullptr ? box->getOkButton() : box->getCancelButton();
        if (button == nullptr || !reallyShown(button)) button = box->getOkButton();
        if (button == nullptr || !reallyShown(button)) return false;
        lastTap = "the box \"" + text.substr(0, 60) + "\", its " + (button == box->getOkButton() ? "OK" : "other button");
        const std::string command = box->getOkAction() != nullptr ? box->getOkAction()->getCommand() : "";
        for (const Invitation& inv : kInvitations) {
            if (command == inv.okCommand && answeredAt.count(inv.type) == 0) {
                answeredAt[inv.type] = PlaySession::received(inv.type);
            }
        }
        // Held while its answer goes, so that a box the answer brings (the
        // server's next question) is never made where this one was freed
        // and taken for it.
        box->retain();
        play->tapAt(PlaySession::viewPointOf(button));
        ++sum.answered;
        if (!until([box] { return shownPopUp() != box; }, 120)) {
            // The box stays over its tapped button: a player would be stuck.
            const std::string raw = box->getMessageText() != nullptr ? box->getMessageText()->getPlainText() : "";
            ++sum.stopped["a box that stayed after its " + std::string(button == box->getOkButton() ? "OK" : "other button") +
                          ": " + raw.substr(0, 60)];
            if (sum.stuckBoxes++ == 0) play->screenshot("long-session-stuck-box.png");
            quorvel::PopUpNode::closePopUpsByPriority(0);
            run(10);
        }
        box->release();
        run(10);
        return true;
    }

    // The new player's guide lets only its lit target take a tap: skipped
    // by its cross and the question's OK, as a player who knows the way.
    // The newcomer mostly follows it: its lit target tapped, while a tap
    // there moves it on.
    sg2d::SGNode* lastGuideTarget = nullptr;
    int guideTargetTaps = 0;
    bool skipTheGuide() {
        quorvel::NewPlayerHelper* g = quorvel::NewPlayerHelper::getInstance();
        if (g == nullptr || g->getTargets().empty() || g->getSkipButton() == nullptr ||
            g->getSkipButton()->getParent() == nullptr || !reallyShown(g->getSkipButton())) {
            return false;
        }
        if (account == kNewcomer && chance(0.7) && followTheGuide(g)) return true;
        play->tapAt(PlaySession::viewPointOf(g->getSkipButton()));
        run(20);
        if (!play->tap(ui::SimpleMessageBox::shared()->getOkButtonName(), quorvel::NewPlayerHelper::getInstance())) {
            ++sum.stopped["the guide's skip question"];
            return false;
        }
        if (until([] { return quorvel::NewPlayerHelper::getInstance() == nullptr; }, 120)) ++sum.kinds["guide skipped"];
        return true;
    }

    // The guide's first lit target tapped; false when it shows none or has
    // taken three taps without moving on (the summary says so).
    bool followTheGuide(quorvel::NewPlayerHelper* g) {
        sg2d::SGNode* target = g->getTargets().front();
        if (target == nullptr || !reallyShown(target)) return false;
        const sg2d::SGPoint p = PlaySession::viewPointOf(target);
        if (p.x < 0 || p.y < 0 || p.x > play->width() || p.y > play->height()) {
            ++sum.stopped["the guide's target off the window: " + g->getTargetName()];
            return false;
        }
        guideTargetTaps = target == lastGuideTarget ? guideTargetTaps + 1 : 0;
        lastGuideTarget = target;
        if (guideTargetTaps >= 3) {
            ++sum.stopped["the guide's target took three taps and stayed: " + g->getTargetName()];
            guideTargetTaps = 0;
            return false;
        }
        lastAction = "the guide's target " + g->getTargetName();
        play->tapAt(p);
        ++sum.guideTaps;
        run(30);
        until([] { return calm(); }, 240);
        return true;
    }

    // Everything over the map closed the way a player closes it: Escape,
    // then the window's close button; what stays is closed by force and
    // counted.
    void closeAll() {
        for (int round = 0; round < 10 && inWorld() && !clear(); ++round) {
            if (answerBox() || skipTheGuide()) continue;
            if (!calm()) {
                waitOutTheServer();
                continue;
            }
            if (round < 4) {
                play->back();
                run(15);
                continue;
            }
            sg2d::SGNode* top = hudWindow();
            if (top == nullptr) top = quorvel::NpcMenu::getInstance();
            if (top == nullptr && openMissionPopUp() != nullptr) top = openMissionPopUp()->getSurface();
            if (top != nullptr && PlaySession::widget("close", top) != nullptr && reallyShown(PlaySession::widget("close", top))) {
                play->tapAt(PlaySession::viewPointOf(PlaySession::widget("close", top)));
                run(15);
                continue;
            }
            if (sum.forcedCloses++ == 0) play->screenshot("long-session-forced.png");
            ++sum.forced[top != nullptr ? typeid(*top).name() : shownPopUp() != nullptr ? "a box" : "a wait after " + lastAction];
            if (quorvel::NpcMenu* npc = quorvel::NpcMenu::getInstance()) npc->close();
            if (quorvel::PopUpNode::getInstance() != nullptr) quorvel::PopUpNode::closePopUpsByPriority(0);
            if (quorvel::MenuManage* stack = hudStack()) stack->closeMenu();
            run(15);
        }
        until([] { return calm(); }, 120);
    }

    // A server wait's spinner takes every touch until its answer or its
    // time-out (20 s): a player waits for it before closing anything.
    void waitOutTheServer() {
        const auto until = Clock::now() + std::chrono::seconds(22);
        while (!calm() && Clock::now() < until) frame();
    }

    void walkByTap() {
        const int w = play->width(), h = play->height();
        play->tapAt(sg2d::SGPoint(float(220 + pick(w - 440)), float(170 + pick(h - 340))));
        run(60 + pick(120));
    }

    void walkByWheel() {
        quorvel::TouchWheel* wheel = quorvel::MainUI::getInstance()->getWheel();
        if (wheel == nullptr || wheel->getKnob() == nullptr) return;
        sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
        const sg2d::SGPoint centre = PlaySession::viewPointOf(wheel->getKnob());
        int ids[] = {1};
        float xs[] = {centre.x}, ys[] = {centre.y};
        view.handleTouchesBegin(1, ids, xs, ys);
        run(2);
        const float angle = float(pick(360)) * 3.14159265f / 180.0f;
        xs[0] = centre.x + 40 * std::cos(angle);
        ys[0] = centre.y + 40 * std::sin(angle);
        view.handleTouchesMove(1, ids, xs, ys);
        run(30 + pick(150));
        view.handleTouchesEnd(1, ids, xs, ys);
        run(10);
    }

    // Every registered name once a round, in an order of the seed's, so
    // that a long session reaches them all.
    std::vector<std::string> deck;
    std::string nextWindow() {
        if (deck.empty()) {
            deck = quorvel::menuopeners::registeredNames();
            const std::set<std::string> only = namesIn("QV_LONG_SESSION_WINDOWS");
            if (!only.empty()) {
                deck.erase(std::remove_if(deck.begin(), deck.end(), [&](const std::string& n) { return only.count(n) == 0; }),
                           deck.end());
            }
            std::shuffle(deck.begin(), deck.end(), rng);
        }
        if (deck.empty()) return {};
        std::string name = deck.back();
        deck.pop_back();
        return name;
    }
    // The controls of a window already tapped, by window and control: a
    // window met again has its untried buttons and tabs tapped first.
    std::set<std::string> tappedControls;

    void openWindow() {
        const std::string name = nextWindow();
        if (name.empty()) return;
        lastAction = "window " + name;
        sum.windowsTried.insert(name);
        const std::string noticeBefore = PlaySession::noticeText();
        openByName(name);
        bool waited = false;
        std::string said;
        auto hear = [&said, &noticeBefore] {
            const std::string notice = PlaySession::noticeText();
            if (!notice.empty() && notice != noticeBefore) said = notice;
        };
        for (int i = 0; i < 240; ++i) {
            frame();
            hear();
            if (!calm()) {
                waited = true;
                continue;
            }
            if (hudWindow() != nullptr || shownPopUp() != nullptr) break;
            if (!waited && i > 5) break;
        }
        run(5);
        hear();
        if (!said.empty()) sum.refused[name] = said;
        checkALevelRefusal(name, nullptr, noticeBefore);
        if (hudWindow() == nullptr) return;
        sum.windowsShown.insert(name);
        run(20);
        checkNumbers();
        checkNoForeignName(name);
        // A few of its buttons and tabs, as a player tries them.
        for (int t = 0, taps = 1 + pick(3); t < taps && hudWindow() != nullptr; ++t) {
            std::vector<qv_uiedit::UEComponent*> controls, untried;
            walkTree(hudWindow(), [&](sg2d::SGNode* n) {
                auto* c = dynamic_cast<qv_uiedit::UEComponent*>(n);
                if (c == nullptr || (dynamic_cast<ui::UEPButton*>(n) == nullptr && dynamic_cast<ui::UEPToggleButton*>(n) == nullptr) ||
                    !reallyShown(n)) {
                    return;
                }
                const sg2d::SGPoint p = PlaySession::viewPointOf(n);
                if (p.x < 0 || p.y < 0 || p.x > play->width() || p.y > play->height()) return;
                controls.push_back(c);
                if (tappedControls.count(name + "/" + c->getName()) == 0) untried.push_back(c);
            });
            const std::vector<qv_uiedit::UEComponent*>& from = untried.empty() ? controls : untried;
            if (from.empty()) break;
            qv_uiedit::UEComponent* control = from[size_t(pick(int(from.size())))];
            tappedControls.insert(name + "/" + control->getName());
            lastAction = "window " + name + ", its " + control->getName();
            if (!tapAndAnswer(control, name + "'s " + control->getName())) break;
            checkNumbers();
            checkNoForeignName(name);
        }
    }

    // A control tapped as a player taps it, its answer waited for, a
    // level's refusal heard and a box it brings answered; false when it
    // could not be tapped.
    bool tapAndAnswer(qv_uiedit::UEComponent* control, const std::string& what) {
        sg2d::SGNode* before = hudWindow();
        const std::string noticeBefore = PlaySession::noticeText();
        // The tap may close its window and free the control.
        if (!tapOn(control)) return false;
        ++sum.buttonsTapped;
        until([] { return calm(); }, 240);
        run(30);
        checkALevelRefusal(what, before, noticeBefore);
        answerBox();
        return true;
    }

    // After a tap a level may refuse: a refusal that names the level (a
    // notice or a box) opens no window over the one that was on top.
    void checkALevelRefusal(const std::string& what, sg2d::SGNode* before, const std::string& noticeBefore) {
        std::string said = PlaySession::noticeText();
        if (said == noticeBefore) said.clear();
        quorvel::PopUpUI* box = shownPopUp();
        if (said.empty() && box != nullptr && box->getMessageText() != nullptr) said = box->getMessageText()->getPlainText();
        if (lower(said).find("level") == std::string::npos) return;
        sum.refused[what] = said;
        sg2d::SGNode* up = hudWindow();
        if (up != nullptr && up != before) contradiction(what + " says \"" + said + "\" and opens " + typeid(*up).name());
    }

    // One of the HUD's buttons over the map, as a newcomer tries them (the
    // level gates of the trade run, the lottery, the hall stand there).
    void tapAHudButton() {
        std::vector<qv_uiedit::UEComponent*> buttons;
        walkTree(quorvel::MainUI::getInstance(), [&](sg2d::SGNode* n) {
            auto* c = dynamic_cast<qv_uiedit::UEComponent*>(n);
            if (c == nullptr || dynamic_cast<ui::UEPButton*>(n) == nullptr || !reallyShown(n)) return;
            const sg2d::SGPoint p = PlaySession::viewPointOf(n);
            if (p.x >= 0 && p.y >= 0 && p.x <= play->width() && p.y <= play->height()) buttons.push_back(c);
        });
        if (buttons.empty()) return;
        qv_uiedit::UEComponent* button = buttons[size_t(pick(int(buttons.size())))];
        lastAction = "the HUD's " + button->getName();
        if (tapAndAnswer(button, lastAction)) checkNumbers();
    }

    // Tower floor 3 and back, as the continuous chapter goes, but a box
    // that comes in between is answered first: where the trip stops, the
    // summary says so and the driver goes on.
    bool step(const char* what, const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!answerBox()) frame();
        }
        if (done()) return true;
        m_stoppedAt = what;
        return false;
    }
    std::string m_stoppedAt;
    std::string m_towerTapIn;
    std::string m_towerNotice;  // the notice shown after the menu's tower entry
    // A gain notice lies over the windows for its three seconds and takes
    // a tap there (a reward's opens the rewards hub in place of the window):
    // a player waits for it to go before tapping what it covers.
    static bool underANotice(const sg2d::SGPoint& p) {
        quorvel::GameMenu* hud = quorvel::GameScene::currentHud();
        sg2d::SGNode* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
        sg2d::SGArray* kids = layer != nullptr ? layer->getChildren() : nullptr;
        for (unsigned i = 0; kids != nullptr && i < kids->count(); ++i) {
            auto* notice = dynamic_cast<sg2d::SGNode*>(static_cast<sg2d::SGObject*>(kids->objectAtIndex(i)));
            if (notice == nullptr || !reallyShown(notice)) continue;
            const sg2d::SGPoint a = PlaySession::viewPointOf(notice, 0, 0), b = PlaySession::viewPointOf(notice, 1, 1);
            if (p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
                p.y <= std::max(a.y, b.y)) {
                return true;
            }
        }
        return false;
    }
    bool tapIn(const std::string& name, sg2d::SGNode* in) { return tapOn(PlaySession::widget(name, in)); }
    // A text field typed into as a player does: once no gain notice lies
    // over it (its tap would open the notice's window, not the keyboard).
    void retypeIn(const std::string& name, sg2d::SGNode* in, const std::string& text) {
        sg2d::SGNode* field = PlaySession::widget(name, in);
        if (field != nullptr && underANotice(PlaySession::viewPointOf(field))) {
            ++sum.heldForNotices;
            until([field] { return !underANotice(PlaySession::viewPointOf(field)); }, 360);
        }
        retype(name, text);
    }
    bool tapOn(sg2d::SGNode* n) {
        if (n == nullptr || !reallyShown(n)) return false;
        if (underANotice(PlaySession::viewPointOf(n))) {
            ++sum.heldForNotices;
            // Its window may close meanwhile: held until the wait is over.
            n->retain();
            until([n] { return n->getParent() == nullptr || !underANotice(PlaySession::viewPointOf(n)); }, 360);
            const bool still = n->getParent() != nullptr && reallyShown(n);
            n->release();
            if (!still) return false;
        }
        play->tapAt(PlaySession::viewPointOf(n));
        return true;
    }
    // A number typed on the keypad on top and entered; false, the keypad
    // left open and where it stopped in m_stoppedAt, when the keypad did not
    // come or does not read what was typed (a box or a notice that came over
    // a key took its tap: a player would see it before entering).
    bool typeOnTheKeypad(int value) {
        if (!until([] { return topOf<quorvel::NumInput>() != nullptr; }, 60)) return m_stoppedAt = "no keypad", false;
        run(10);
        for (char d : std::to_string(value)) play->tap(std::string(1, d), topOf<quorvel::NumInput>());
        quorvel::NumInput* pad = topOf<quorvel::NumInput>();
        if (pad == nullptr || pad->getValue() != value) {
            quorvel::PopUpUI* box = shownPopUp();
            m_stoppedAt = "the keypad reading " + (pad != nullptr ? std::to_string(pad->getValue()) : std::string("nothing")) +
                          " for " + std::to_string(value);
            if (box != nullptr && box->getMessageText() != nullptr) m_stoppedAt += ", the box \"" + box->getMessageText()->getPlainText() + "\" over it";
            if (pad != nullptr && underANotice(PlaySession::viewPointOf(pad))) m_stoppedAt += ", a notice over it";
            return false;
        }
        play->tap("enter", pad);
        return until([] { return topOf<quorvel::NumInput>() == nullptr; }, 60) || (m_stoppedAt = "the keypad, entered", false);
    }
    // Until the hero has stood half a second (at most 15 s): a walk an
    // answer started has ended.
    void standStill() {
        sg2d::SGPoint last(-1, -1);
        int still = 0;
        for (int i = 0; i < 900 && still < 30 && inWorld(); ++i) {
            frame();
            const sg2d::SGPoint p = world()->getUser()->getPosition();
            still = std::fabs(p.x - last.x) + std::fabs(p.y - last.y) < 0.5f ? still + 1 : 0;
            last = p;
        }
    }
    // A box that comes on the way (a timed offer) takes the tap meant for
    // the tower: the trip starts again, three times at most.
    void towerFloor() {
        lastAction = "the tower floor";
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (towerTrip()) return;
            if (!onMap(0)) break;
        }
        std::string at = m_stoppedAt;
        if (at == "the tower") at += " (its entry tapped in " + m_towerTapIn + "; " + m_towerNotice + ")";
        // The live world's own events (the snow battle beginning) may take the player away meanwhile.
        if (sceneKind() != 0) at += ", now on a map of kind " + std::to_string(int(sceneKind()));
        ++sum.stopped["the tower trip at " + at];
        play->screenshot("long-session-stopped.png");
    }
    bool towerTrip() {
        // Whatever the last answer set going (a walk to an NPC, his dialog)
        // ends first.
        for (int i = 0; i < 3; ++i) {
            closeAll();
            standStill();
        }
        using quorvel::TOFMainGui;
        using quorvel::TOFFBDetail;
        using quorvel::UnderCityReward;
        if (!step("the hero panel's menu", [this] { return clear() && tapIn("nk2", nullptr); })) return false;
        if (!step("the menu's tower", [] { return hudWindow() != nullptr && PlaySession::widget("6", hudWindow()) != nullptr; }, 240)) return false;
        run(30);
        // The menu takes no tap while a server wait is up.
        waitOutTheServer();
        sg2d::SGNode* menu = hudWindow();
        m_towerTapIn = menu != nullptr ? typeid(*menu).name() : "no window";
        m_towerNotice.clear();
        tapIn("6", menu);
        if (!step("the tower", [this] {
                // A refusal says why for its few seconds only: kept for the summary.
                if (const std::string notice = PlaySession::noticeText(); !notice.empty()) m_towerNotice = notice;
                TOFMainGui* w = TOFMainGui::getInstance();
                return w != nullptr && w->getGlobalInfo() != nullptr && w->getSurface() != nullptr &&
                       tapIn("kuang2", w);
            })) return false;
        if (!step("floor 3", [this] {
                return top<TOFFBDetail>() != nullptr && top<TOFFBDetail>()->getDetail() != nullptr &&
                       tapIn("lq", top<TOFFBDetail>());
            })) return false;
        if (!step("the entry question", [] { return settledPopUp() != nullptr; }, 240)) return false;
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        if (!step("the floor's cards", [] { return top<UnderCityReward>() != nullptr; }, 3600)) return false;
        ++sum.mapChanges;
        checkNumbers();
        run(30);
        UnderCityReward* reward = top<UnderCityReward>();
        if (reward == nullptr) return false;
        play->tapAt(PlaySession::viewPointOf(reward->getCard(0)));
        if (!step("a card turned", [reward] { return top<UnderCityReward>() != reward || reward->getCard(0)->isFlipped(); })) return false;
        if (top<UnderCityReward>() == reward && chance(paidFlipChance)) flipAPaidCard(reward);
        if (top<UnderCityReward>() == reward) tapIn("close", reward);
        if (!step("the leave question", [] {
                return quorvel::PopUpNode::findPopUpById(UnderCityReward::kExitPopUp) != nullptr && settledPopUp() != nullptr;
            })) return false;
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        if (!until([] { return onMap(0); }, 3600)) contradiction("not home with every unit after the tower floor");
        ++sum.mapChanges;
        return true;
    }

    // How often a tower trip turns a second card.
    double paidFlipChance = 0.6;
    // The next card turned for its slot's gold (a free slot too; a diamond
    // slot asks first and is left): the wallet, and every window showing
    // gold, fall by that price.
    void flipAPaidCard(quorvel::UnderCityReward* reward) {
        using quorvel::UnderCityRewardResponse;
        using quorvel::UnderCityReward;
        const UnderCityRewardResponse* offer = reward->getReward();
        const int slot = reward->getNextSlot();
        if (offer == nullptr || slot < 0 || size_t(slot) >= offer->slotKinds.size() ||
            slot >= UnderCityReward::kFirstPhaseSlots) {
            return;
        }
        const uint8_t kind = offer->slotKinds[size_t(slot)];
        const int cost = kind == UnderCityRewardResponse::kGold ? int(offer->slotCosts[size_t(slot)]) : 0;
        const int gold = quorvel::g_userData->getGold();
        if (kind == UnderCityRewardResponse::kDiamonds || gold < cost) return;
        int card = -1;
        for (int i = 1; i < UnderCityReward::kCards && card < 0; ++i) {
            if (reward->getCard(i) != nullptr && !reward->getCard(i)->isFlipped()) card = i;
        }
        if (card < 0) return;
        lastAction = "a card flip for " + std::to_string(cost) + " gold";
        play->tapAt(PlaySession::viewPointOf(reward->getCard(card)));
        const bool turned = until([reward, card, gold, cost] {
            return top<UnderCityReward>() != reward ||
                   (reward->getCard(card)->isFlipped() && quorvel::g_userData->getGold() == gold - cost && calm());
        }, 600);
        if (top<UnderCityReward>() != reward) return;
        ++sum.kinds["card flip paid"];
        ++sum.compared["the wallet after a card flip"];
        if (!turned) {
            contradiction("card " + std::to_string(card + 1) + " at slot " + std::to_string(slot) + " for " +
                          std::to_string(cost) + " gold: " + (reward->getCard(card)->isFlipped() ? "turned" : "still down") +
                          ", the wallet from " + std::to_string(gold) + " to " + std::to_string(quorvel::g_userData->getGold()));
        }
        run(20);
        checkNumbers();
    }

    static sg2d::SGNode* snowball() {
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        auto* pad = hud != nullptr ? dynamic_cast<quorvel::SBRightPad*>(hud->getRightPad()) : nullptr;
        sg2d::SGNode* ball = pad != nullptr ? pad->getSnowball() : nullptr;
        return ball != nullptr && reallyShown(ball) ? ball : nullptr;
    }

    // On the snow battle's map: the skill chosen, snowballs thrown, the
    // result left.
    void playTheSnowBattle() {
        lastAction = "the snow battle";
        ++sum.mapChanges;
        const auto start = Clock::now();
        while (Clock::now() - start < std::chrono::minutes(4)) {
            if (auto* choice = top<quorvel::SBSKillsChangUI>()) {
                play->tap("b" + std::to_string(1 + pick(3)), choice);
                run(30);
            } else if (auto* result = top<quorvel::SnowBattleResultUI>()) {
                play->tap("b4", result);
                break;
            } else if (answerBox()) {
            } else if (snowball() != nullptr && chance(0.5)) {
                // A snowball thrown: the own team's score one up.
                const int before = quorvel::SnowBattleInfoUI::getTeamAScore();
                play->tapAt(PlaySession::viewPointOf(snowball()));
                ++sum.snowballs;
                if (until([before] { return quorvel::SnowBattleInfoUI::getTeamAScore() > before; }, 90)) ++sum.snowballsScored;
                run(20);
            } else {
                walkByTap();
            }
            if (sceneKind() != quorvel::hud::kSnowBattleKind) break;
        }
        until([] { return onMap(0); }, 1800);
    }

    void checkArrivals() {
        for (const auto& [type, name] : kArrivals) {
            const uint32_t n = PlaySession::received(type) - atLogin[type];
            if (n > 1) {
                const std::string r = name + " came " + std::to_string(n) + " times in login " + std::to_string(sum.logins);
                if (std::find(sum.repeats.begin(), sum.repeats.end(), r) == sum.repeats.end()) sum.repeats.push_back(r);
            }
        }
        for (const Invitation& inv : kInvitations) {
            auto at = answeredAt.find(inv.type);
            if (at == answeredAt.end()) continue;
            const uint32_t n = PlaySession::received(inv.type);
            if (n > at->second) {
                const std::string r = std::string(inv.name) + " came again after it was answered";
                if (std::find(sum.repeats.begin(), sum.repeats.end(), r) == sum.repeats.end()) sum.repeats.push_back(r);
            }
        }
    }

    // The map the player is on, and for how many actions in a row.
    uint8_t lastKind = 0;
    int actionsThere = 0;
    // Away from home longer than a player would stay: the live endless
    // trial neither ends nor offers a way out, so the world is told to send
    // the player home (its control port), and the summary says so.
    void comeHomeFromAStuckMap() {
        const uint8_t kind = sceneKind();
        actionsThere = kind == lastKind ? actionsThere + 1 : 0;
        lastKind = kind;
        if (kind == 0 || kind == 255 || kind == quorvel::hud::kSnowBattleKind || actionsThere < 6) return;
        ++sum.stopped["on the map of kind " + std::to_string(kind) + " with no end or way out: sent home"];
        push(*play, "world_events.py", "home");
        until([] { return onMap(0); }, 1800);
        actionsThere = 0;
    }

    // ---- Account changes and lost links

    bool switches = false, drops = false;
    // Each account as its last login left it.
    std::map<std::string, AsLeft> leftBy;
    // The first login's account as it arrived: every account of the sample
    // world starts alike, so an account met for the first time arrives so.
    std::optional<AsLeft> firstArrival;
    // The role of the login before, while its name is not the hero's: no
    // window of this login may show it.
    std::string foreignName;
    std::set<std::string> foreignSeenIn;

    // A window up (and what it opened) naming the role of the ended login.
    void checkNoForeignName(const std::string& window) {
        if (foreignName.empty() || kNamesOfOthers.count(foreignName) != 0 || foreignSeenIn.count(window) != 0) return;
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
            for (const std::string& text : shownTexts(m)) {
                if (text.find(foreignName) == std::string::npos) continue;
                foreignSeenIn.insert(window);
                leftover(window + " shows \"" + text.substr(0, 80) + "\" of " + foreignName + ", the last login's role");
                return;
            }
        }
    }

    AsLeft asNow() {
        AsLeft a;
        a.account = kAccounts[account].name;
        a.roleName = world()->getUser()->getName();
        a.level = world()->getUser()->getLevel();
        a.gold = quorvel::g_userData->getGold();
        a.diamonds = quorvel::g_userData->getDiamond();
        a.legion = quorvel::g_userData->legion().legionName;
        a.vip = quorvel::g_userData->money().vipLevel;
        quorvel::Pack* pack = quorvel::g_userData->getPack1Items();
        a.bag = pack != nullptr ? pack->getItemCount() : 0;
        a.mapId = quorvel::g_userData->scene().mapId;
        a.npcs = npcsOnTheMap();
        return a;
    }

    // Of the NPCs a map had, those not back on it within five seconds.
    std::vector<std::string> npcsMissing(const std::set<std::string>& had) {
        std::vector<std::string> missing;
        until([&] {
            missing.clear();
            const std::set<std::string> npcs = npcsOnTheMap();
            std::set_difference(had.begin(), had.end(), npcs.begin(), npcs.end(), std::back_inserter(missing));
            return missing.empty();
        }, 300);
        return missing;
    }
    static std::set<std::string> npcsOnTheMap() {
        std::set<std::string> names;
        sg2d::SGMutableArray<quorvel::Unit>* units = world() != nullptr ? world()->getUnits() : nullptr;
        for (size_t i = 0; units != nullptr && i < units->count(); ++i) {
            if (auto* npc = dynamic_cast<quorvel::Npc*>(units->objectAtIndex(i))) names.insert(npc->getName());
        }
        return names;
    }

    // A window opened by its registered name, as a player comes to it.
    void openByName(const std::string& name) {
        if (!runtest::openByName(name)) {
            ++sum.stopped["the NPC dialog on a map of kind " + std::to_string(int(sceneKind())) + " with no NPC"];
        }
    }

    // The texts a node shows (its labels and text runs), shown ones only.
    static std::vector<std::string> shownTexts(sg2d::SGNode* root) {
        std::vector<std::string> texts;
        walkTree(root, [&texts](sg2d::SGNode* n) {
            if (!reallyShown(n)) return;
            if (auto* label = dynamic_cast<ui::UEPLabel*>(n)) {
                if (!label->getText().empty()) texts.push_back(label->getText());
            } else if (auto* text = dynamic_cast<quorvel::TextShow*>(n)) {
                const std::string plain = text->getPlainText();
                if (!plain.empty()) texts.push_back(plain);
            }
        });
        return texts;
    }

    // The windows up (the NPC dialog among them), by class.
    static std::set<std::string> windowsUp() {
        std::set<std::string> up;
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) up.insert(typeid(*m).name());
        if (quorvel::NpcMenu::getInstance() != nullptr) up.insert(typeid(quorvel::NpcMenu).name());
        return up;
    }
    std::set<std::string> m_upAtLeaving;

    void leftover(const std::string& what) {
        ++sum.leftovers;
        contradiction("leftover: " + what);
    }

    // After a new login (`before`: the login that ended): the hero is the
    // chosen role, an account met before is as it left it, and nothing the
    // ended login showed of its own stays in the store or the HUD.
    void checkTheNewLogin(const AsLeft& before) {
        // The arrival's pushes in first.
        run(90);
        if (!inWorld()) return;
        // A login straight back to the role bears the name a rename gave it.
        roleName = craftNameNow(roleName);
        const AsLeft now = asNow();
        for (const std::string& up : windowsUp()) {
            if (before.windows.count(up) != 0) leftover("the window " + up + ", up as the last login ended, is up again");
        }
        if (now.roleName != roleName) leftover("the hero is " + now.roleName + ", the role chosen " + roleName);
        if (now.level != roleLevel) {
            leftover("the hero is level " + std::to_string(now.level) + ", the role chosen " + std::to_string(roleLevel));
        }
        quorvel::TouchHeroIcon* hero = quorvel::MainUI::getInstance()->getHeroIcon();
        ui::UEPLabel* name = hero != nullptr && hero->getSurface() != nullptr ? hero->getSurface()->findLabel("mingzi") : nullptr;
        if (name != nullptr && name->getText() != roleName) leftover("the hero panel names " + name->getText() + ", the hero is " + roleName);
        auto it = leftBy.find(now.account);
        const bool metBefore = it != leftBy.end();
        // The newcomer's made role starts apart from the sample accounts.
        const bool startsAlike = firstArrival && (firstArrival->account == kAccounts[kNewcomer].name) ==
                                                     (now.account == kAccounts[kNewcomer].name);
        if (metBefore || startsAlike) {
            const AsLeft& was = metBefore ? it->second : *firstArrival;
            const std::string whose = now.account + (metBefore ? " (as it left: " : " (as every account arrives: ");
            if (now.legion != was.legion) leftover(whose + "legion \"" + was.legion + "\") is in \"" + now.legion + "\"");
            if (now.vip != was.vip) leftover(whose + "VIP " + std::to_string(was.vip) + ") has VIP " + std::to_string(now.vip));
            if (now.diamonds != was.diamonds) {
                leftover(whose + std::to_string(was.diamonds) + " diamonds) has " + std::to_string(now.diamonds));
            }
            if (now.bag != was.bag) {
                leftover(whose + std::to_string(was.bag) + " bag cells) has " + std::to_string(now.bag));
            }
            // The arrival's pay is the account's once: a login again pays nothing.
            if (now.gold != was.gold) {
                leftover(whose + std::to_string(was.gold) + " gold) has " + std::to_string(now.gold));
            }
        }
        // The chat store holds this login's lines only.
        const quorvel::ChatData* chat = quorvel::ChatData::current();
        uint32_t lines = 0;
        for (uint16_t type : kChatLineTypes) lines += PlaySession::received(type) - atLogin[type];
        if (chat != nullptr && chat->size() > lines) {
            leftover("the chat keeps " + std::to_string(chat->size()) + " lines, " + std::to_string(lines) +
                     " came since the login; the oldest: \"" + chat->getMessages().front()->text.substr(0, 60) + "\"");
        }
        // Back on the map it left, its NPCs stand there again (a timed one
        // may have come meanwhile).
        if (now.mapId == before.mapId && sceneKind() == 0) {
            const std::vector<std::string> missing = npcsMissing(before.npcs);
            if (!missing.empty()) {
                contradiction("map " + std::to_string(now.mapId) + " had " + std::to_string(before.npcs.size()) +
                              " NPCs, after the login " + std::to_string(missing.size()) + " of them missing, " + missing.front() + " first");
            }
        }
        foreignName = before.roleName != now.roleName ? before.roleName : "";
        foreignSeenIn.clear();
        if (before.account == now.account && before.roleName == now.roleName) return;
        // What named the ended login in the HUD, still there.
        for (const std::string& text : shownTexts(quorvel::MainUI::getInstance())) {
            if (before.roleName != now.roleName && text.find(before.roleName) != std::string::npos) {
                leftover("the HUD still shows \"" + text.substr(0, 80) + "\" of " + before.roleName);
            }
            if (!before.legion.empty() && before.legion != now.legion && text.find(before.legion) != std::string::npos) {
                leftover("the HUD still shows \"" + text.substr(0, 80) + "\" of the legion " + before.legion);
            }
        }
    }

    // The settings from the hero panel's menu, then one of its buttons and
    // the question's OK.
    bool leaveBySettings(const char* button) {
        if (!step("the hero panel's menu", [this] { return clear() && tapIn("nk2", nullptr); })) return false;
        if (!step("the settings entry", [] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }, 240)) return false;
        run(30);
        // The menu takes no tap while a server wait is up: a player waits for it.
        until([] { return calm(); }, 1200);
        tapOn(withUserTag(hudWindow(), kSettingsEntry));
        if (!step("the settings", [] { return dynamic_cast<quorvel::CSystem*>(hudWindow()) != nullptr; }, 240)) return false;
        run(10);
        until([] { return calm(); }, 1200);
        if (!tapIn(button, hudWindow())) {
            sg2d::SGNode* top = hudWindow();
            m_stoppedAt = std::string("the settings' ") + button + ", " + (top != nullptr ? typeid(*top).name() : "no window") +
                          " on top";
            play->screenshot("long-session-settings.png");
            return false;
        }
        if (!until([] { return settledPopUp() != nullptr; }, 240)) {
            sg2d::SGNode* top = hudWindow();
            m_stoppedAt = std::string("the leaving question, ") + (top != nullptr ? typeid(*top).name() : "no window") + " on top";
            play->screenshot("long-session-leaving.png");
            return false;
        }
        m_upAtLeaving = windowsUp();
        lastTap = "the leaving question's OK";
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        return true;
    }

    // The login form (from the login menu when it shows first), the
    // account typed in, and on to the server list; or, where the client
    // remembers the last login, straight into the world (*straight).
    void logInAt(int accountIndex, bool* straight) {
        using quorvel::LoginScene;
        ASSERT_TRUE(play->waitUntil([] {
            return PlaySession::shown(LoginScene::kTagAccountInput) || PlaySession::shown(LoginScene::kTagLoginMenu);
        }, 3000)) << "the login: " << PlaySession::noticeText();
        play->frames(30);
        if (!PlaySession::shown(LoginScene::kTagAccountInput)) {
            // The login menu's Log in opens the form.
            ASSERT_TRUE(play->tap("button3"));
            ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagAccountInput); }, 600))
                << "the login form: " << PlaySession::noticeText();
        }
        ASSERT_NO_FATAL_FAILURE(retype("input1", kAccounts[accountIndex].name));
        ASSERT_NO_FATAL_FAILURE(retype("input2", kAccounts[accountIndex].password));
        beginLogin();
        ASSERT_TRUE(play->tap("button3")) << "Log in";
        *straight = false;
        if (!play->waitUntil([this] { return PlaySession::shown(LoginScene::kTagServerList) || inWorld(); }, 1200)) {
            play->screenshot("long-session-login.png");
            std::string tags;
            for (int tag = LoginScene::kTagLoginMenu; tag <= LoginScene::kTagRecommended; ++tag) {
                if (PlaySession::shown(tag)) tags += " " + std::to_string(tag);
            }
            FAIL() << "the servers of " << kAccounts[accountIndex].name << ": " << PlaySession::noticeText()
                   << "; shown:" << tags;
        }
        if (inWorld()) {
            *straight = true;
            ASSERT_NO_FATAL_FAILURE(arrive());
        }
    }

    // A player changes account: the settings' log-out and the other sample
    // account, or the settings' role selection and the other role.
    enum class Change { kSeeds, kOtherAccount, kOtherRole };
    void changeAccount(Change how = Change::kSeeds) {
        ++sum.switches;
        const bool otherAccount = how == Change::kSeeds ? pick(2) == 0 : how == Change::kOtherAccount;
        lastAction = otherAccount ? "a log-out to another account" : "a return to the role selection";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        AsLeft before = asNow();
        leftBy[before.account] = before;
        if (!leaveBySettings(otherAccount ? "tc" : "qh")) {
            ++sum.stopped["the account change at " + m_stoppedAt];
            return;
        }
        // The settings and the menu under it go with the login.
        before.windows = m_upAtLeaving;
        if (otherAccount) {
            const int next = otherAccountOf(account);
            bool straight = false;
            ASSERT_NO_FATAL_FAILURE(logInAt(next, &straight));
            ASSERT_FALSE(straight) << "another account entered the world without its role selection";
            ASSERT_NO_FATAL_FAILURE(enterWithRole(next, pick(kAccounts[next].roles)));
        } else {
            ASSERT_TRUE(play->waitUntil([] { return roleSelection() != nullptr; }, 1200))
                << "the role selection: " << PlaySession::noticeText();
            ASSERT_NO_FATAL_FAILURE(enterWithRole(account, (roleIndex + 1) % kAccounts[account].roles));
        }
        lastAction = std::string("the login after ") + (otherAccount ? "the log-out" : "the role selection");
        checkTheNewLogin(before);
    }

    // The network goes while the player walks or over a window: the world
    // closes the connection, the lost-link box leads back to the login, and
    // the player logs the same role in again.
    void loseTheLink() {
        ++sum.drops;
        lastAction = "a lost link";
        if (!inWorld()) return;
        if (chance(0.5)) {
            const int w = play->width(), h = play->height();
            play->tapAt(sg2d::SGPoint(float(220 + pick(w - 440)), float(170 + pick(h - 340))));
            run(10 + pick(40));
        } else if (const std::string name = nextWindow(); !name.empty()) {
            // Or over a window, its answer perhaps still on the way.
            lastAction = "a lost link over window " + name;
            openByName(name);
            run(5 + pick(40));
        }
        if (!inWorld()) return;
        AsLeft before = asNow();
        // What was up when the link went: it goes with the login.
        before.windows = windowsUp();
        leftBy[before.account] = before;
        // What the window said is told with it, not with the login after.
        readLog();
        ASSERT_TRUE(play->gameServer()->closeClients()) << "the world's links closed";
        auto lostLinkBox = [] {
            quorvel::PopUpUI* box = settledPopUp();
            return box != nullptr && box->getOkAction() != nullptr && box->getOkAction()->getCommand() == "netclose" ? box
                                                                                                                   : nullptr;
        };
        // Whatever box was up goes with the link; the lost-link box alone
        // is answered here.
        ASSERT_TRUE(until([&lostLinkBox] { return lostLinkBox() != nullptr; }, 1800)) << "the lost-link box";
        lastTap = "the lost-link box's OK";
        play->tapAt(PlaySession::viewPointOf(lostLinkBox()->getOkButton()));
        ASSERT_TRUE(play->waitUntil([] { return quorvel::LoginScene::getInstance() != nullptr; }, 1200)) << "back at the login";
        // The client remembers the login: its Log in may go straight back to
        // the same role.
        bool straight = false;
        ASSERT_NO_FATAL_FAILURE(logInAt(account, &straight));
        if (!straight) {
            ASSERT_NO_FATAL_FAILURE(enterWithRole(account, roleIndex));
        }
        readLog();
        lastAction = "the login after the lost link";
        checkTheNewLogin(before);
    }

    // ---- The fashion bag, the avatar skills, the activity list's events,
    // the legion's under-city

    // The main menu from the hero panel, then its entry, tapped.
    bool tapMenuEntry(const char* entry) {
        if (!step("the hero panel's menu", [this] { return clear() && tapIn("nk2", nullptr); })) return false;
        if (!step("the main menu's entry", [entry] {
                return hudWindow() != nullptr && PlaySession::widget(entry, hudWindow()) != nullptr;
            }, 240)) {
            return false;
        }
        run(30);
        waitOutTheServer();
        return tapIn(entry, hudWindow());
    }
    // A stop counted, and the screen at the first stop of each kind kept
    // (long-session-stop-N.png, N in the order they came) to show why.
    void stoppedAt(const std::string& what) {
        const std::string where = what + " at " + m_stoppedAt;
        if (sum.stopped[where]++ == 0) play->screenshot("long-session-stop-" + std::to_string(sum.stopped.size()) + ".png");
        m_stoppedAt.clear();
    }

    static quorvel::Packsack* bagOfTheBag() {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr ? bag->getPacksack() : nullptr;
    }
    static quorvel::EquipShow* wornShown() {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr ? bag->getEquipShow() : nullptr;
    }
    // The item pop-up over the bag, once its detail came.
    static quorvel::ItemDetail* itemPopup() {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(framePage());
        if (popup == nullptr) popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr ? popup : nullptr;
    }
    static sg2d::SGNode* popupAction(quorvel::ItemDetail* popup, quorvel::ItemAction action) {
        for (int n = 0; popup != nullptr && n < popup->getButtonCount(); ++n) {
            auto* b = dynamic_cast<qv_uiedit::UEComponent*>(popup->getActionButton(n));
            if (b != nullptr && b->getUserTag() == int(action) && reallyShown(b)) return b;
        }
        return nullptr;
    }
    // The worn fashion positions.
    static constexpr int kFashionFirst = 13, kFashionLast = 20;
    static std::string cellText(const quorvel::ItemShowData* d) {
        return d == nullptr ? "empty" : "a piece at +" + std::to_string(d->refineLevel);
    }
    static std::string pieceText(const quorvel::PropItemDisplay* p) {
        return p == nullptr ? "empty" : "a piece at +" + std::to_string(p->refineLevel);
    }
    // The bag window's fashion page: its worn cells against the worn list.
    void checkWornFashion(std::vector<std::string>& found) {
        quorvel::EquipShow* shown = wornShown();
        quorvel::Pack* worn = quorvel::g_userData->getEquipItems();
        if (shown == nullptr || worn == nullptr || shown->getTab() != 2) return;
        for (int p = kFashionFirst; p <= kFashionLast; ++p) {
            quorvel::ItemShow* cell = shown->getFashionCell(p);
            if (cell == nullptr || !reallyShown(cell)) continue;
            differs(found, "the fashion page's worn cell " + std::to_string(p), cellText(cell->getItemData()),
                    "the worn list holds", pieceText(worn->getItem(int16_t(p))));
        }
    }
    static int wornAt(const quorvel::UnitId& id) {
        quorvel::Pack* worn = quorvel::g_userData->getEquipItems();
        for (int p = kFashionFirst; worn != nullptr && p <= kFashionLast; ++p) {
            const quorvel::PropItemDisplay* item = worn->getItem(int16_t(p));
            if (item != nullptr && item->unitId && *item->unitId == id) return p;
        }
        return -1;
    }
    static bool inFashionBag(const quorvel::UnitId& id) {
        quorvel::Pack* bag = quorvel::g_userData->getPack2Items();
        return bag != nullptr && bag->findItemByUnitId(id) != nullptr;
    }

    // The bag from the main menu, its FASHION page, and a piece put on,
    // taken off or discarded from its pop-up; then the piece is where the
    // action put it, in the worn list and on the page.
    void playTheFashionBag() {
        lastAction = "the fashion bag";
        closeAll();
        if (!inWorld() || !tapMenuEntry("1")) return stoppedAt("the fashion bag");
        if (!step("the bag", [] { return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 1; }, 300)) {
            return stoppedAt("the fashion bag");
        }
        run(10);
        tapIn("uitabview1", quorvel::RoleBag::getInstance());
        if (!step("the fashion page", [] {
                return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 2 && wornShown()->getTab() == 2;
            }, 240)) {
            return stoppedAt("the fashion bag");
        }
        run(20);
        checkNumbers();
        quorvel::Pack* worn = quorvel::g_userData->getEquipItems();
        std::vector<int> wornPositions, cells;
        for (int p = kFashionFirst; worn != nullptr && p <= kFashionLast; ++p) {
            if (worn->getItem(int16_t(p)) != nullptr) wornPositions.push_back(p);
        }
        quorvel::Packsack* sack = bagOfTheBag();
        quorvel::Pack* bag = quorvel::g_userData->getPack2Items();
        for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) {
            if (sack->getItem(i) != nullptr && sack->getItem(i)->unitId) cells.push_back(i);
        }
        const bool takeOff = !wornPositions.empty() && (cells.empty() || chance(0.5));
        if (!takeOff && cells.empty()) {
            ++sum.kinds["fashion: nothing in the bag or worn"];
            return;
        }
        const int at = takeOff ? wornPositions[size_t(pick(int(wornPositions.size())))] : cells[size_t(pick(int(cells.size())))];
        const quorvel::PropItemDisplay* piece = takeOff ? worn->getItem(int16_t(at)) : sack->getItem(at);
        if (piece == nullptr || !piece->unitId) return;
        const quorvel::UnitId id = *piece->unitId;
        const uint16_t count = piece->count;
        const std::string pieceName = piece->name;
        lastAction = "the fashion bag's " + pieceName;
        tapOn(takeOff ? static_cast<sg2d::SGNode*>(wornShown()->getFashionCell(at)) : sack->getItemShow(at));
        if (!step("the piece's pop-up", [] { return itemPopup() != nullptr; }, 300)) return stoppedAt("the fashion bag");
        // Past the pop-up's touch guard.
        run(60);
        using quorvel::ItemAction;
        ItemAction action = takeOff ? ItemAction::kTakeOff : chance(0.65) || count > 1 ? ItemAction::kPutOn : ItemAction::kDiscard;
        // DISCARD is the layout's own button, the others are made by action.
        auto offered = [](ItemAction a) -> sg2d::SGNode* {
            if (a != ItemAction::kDiscard) return popupAction(itemPopup(), a);
            sg2d::SGNode* own = PlaySession::widget("but2", itemPopup());
            return own != nullptr && reallyShown(own) ? own : nullptr;
        };
        sg2d::SGNode* button = offered(action);
        if (button == nullptr && action == ItemAction::kPutOn && count == 1) {
            action = ItemAction::kDiscard;
            button = offered(action);
        }
        if (button == nullptr) {
            ++sum.kinds["fashion: " + pieceName + "'s pop-up offers no " +
                        (action == ItemAction::kTakeOff ? "take-off" : action == ItemAction::kPutOn ? "put-on" : "discard")];
            return;
        }
        const char* what = action == ItemAction::kTakeOff ? "take-off" : action == ItemAction::kPutOn ? "put-on" : "discard";
        lastAction = std::string("the fashion bag's ") + what + " of " + pieceName;
        // The answer of the put-on, the take-off, the discard.
        const uint16_t reply = action == ItemAction::kPutOn ? 0x2814 : action == ItemAction::kTakeOff ? 0x2805 : 0x6806;
        const uint32_t replies = PlaySession::received(reply);
        if (!tapOn(button)) return;
        if (action == ItemAction::kDiscard) {
            if (!step("the discard's question", [] { return settledPopUp() != nullptr; }, 240)) return stoppedAt("the fashion bag");
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        }
        // Where the piece ends: worn, back in the fashion bag, or gone.
        auto done = [action, id] {
            if (!calm()) return false;
            if (action == ItemAction::kPutOn) return wornAt(id) >= 0 && !inFashionBag(id);
            if (action == ItemAction::kTakeOff) return wornAt(id) < 0 && inFashionBag(id);
            return wornAt(id) < 0 && !inFashionBag(id);
        };
        until([reply, replies] { return PlaySession::received(reply) > replies; }, 600);
        // A refusal says why for its few seconds: heard at once.
        const std::string notice = PlaySession::noticeText();
        if (!until(done, 600)) {
            contradiction(std::string("the ") + what + " of " + pieceName +
                          " left it " + (wornAt(id) >= 0 ? "worn" : "not worn") + " and " +
                          (inFashionBag(id) ? "in" : "out of") + " the fashion bag" +
                          (notice.empty() ? "" : " (the notice: " + notice + ")"));
        }
        ++sum.kinds[std::string("fashion ") + what];
        run(20);
        if (action == ItemAction::kPutOn && wornShown() != nullptr && wornShown()->getTab() != 2) {
            tapIn("uitabview1", quorvel::RoleBag::getInstance());
            run(20);
        }
        checkNumbers();
    }

    static quorvel::AvatarSkill* avatarSkillPage() {
        quorvel::AvatarMenuUI* frame = quorvel::AvatarMenuUI::getInstance();
        quorvel::MenuController* page = frame != nullptr ? frame->getPages()->getCurrentMenu() : nullptr;
        while (page != nullptr && dynamic_cast<quorvel::AvatarSkill*>(page) == nullptr) page = page->getPreviousMenu();
        return dynamic_cast<quorvel::AvatarSkill*>(page);
    }
    static const quorvel::SkillListReponse::Skill* onTheTree(uint32_t skill) {
        quorvel::AvatarSkill* page = avatarSkillPage();
        return page != nullptr && page->getList() != nullptr ? page->getList()->findSkill(skill) : nullptr;
    }
    static quorvel::AvatarSkillDetail* avatarDetail() {
        quorvel::AvatarSkillDetail* d = quorvel::AvatarSkillDetail::getInstance();
        return d != nullptr && d->getRecord() != nullptr && reallyShown(d) ? d : nullptr;
    }
    // The avatar tree's counters and levels against its list, and the open
    // skill's record against the tree.
    void checkAvatarSkills(std::vector<std::string>& found) {
        quorvel::AvatarSkill* page = avatarSkillPage();
        const quorvel::AvatarSkillListReponse* list = page != nullptr ? page->getList() : nullptr;
        ui::UESurfaceNode* surface = page != nullptr ? page->getSurface() : nullptr;
        if (list == nullptr || surface == nullptr || list->groups.empty() || !reallyShown(surface)) return;
        if (ui::UEPLabel* points = surface->findLabel("tx2"); points != nullptr && reallyShown(points)) {
            differs(found, "the avatar tree's points left", points->getText(), "its list",
                    " " + std::to_string(list->headerNumber));
        }
        if (ui::UEPLabel* spent = surface->findLabel("tx1"); spent != nullptr && reallyShown(spent)) {
            differs(found, "the avatar tree's points spent", spent->getText(), "its list",
                    " " + std::to_string(list->groups.front().carried3));
        }
        for (const auto& group : list->groups) {
            for (const auto& skill : group.skills) {
                const int n = quorvel::AvatarSkill::slotNumber(skill.carried1, skill.carried2);
                ui::UEPLabel* level = n != 0 ? surface->findLabel("skilllevel" + std::to_string(n)) : nullptr;
                if (skill.carried11 == 0 || level == nullptr || !reallyShown(level)) continue;
                differs(found, "the avatar tree's level of " + skill.name, level->getText(), "its list",
                        slash(skill.carried6, skill.carried7));
            }
        }
        if (quorvel::AvatarSkillDetail* d = avatarDetail(); d != nullptr && !d->isPending()) {
            const quorvel::SkillListReponse::Skill* s = list->findSkill(d->getRecord()->number14);
            if (s != nullptr) {
                differs(found, "the avatar skill's record of " + s->name, std::to_string(d->getRecord()->level),
                        "the tree", std::to_string(s->carried6));
            }
        }
    }

    // The strip's avatar entry (the first profession chosen once), the
    // frame's skill tab, a skill's detail and one of its changes: learn,
    // upgrade or forget. The tree's points move as its levels do, and a
    // learn before the skill's prerequisite is refused.
    // `skillId` and `change` (a detail action) name the skill and its
    // change; unnamed, the seed chooses.
    void playTheAvatarSkills(uint32_t skillId = 0, int change = -1) {
        lastAction = "the avatar skills";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* entry = strip != nullptr ? strip->find("hs") : nullptr;
        if (entry == nullptr || !reallyShown(entry)) {
            ++sum.kinds["avatar: no entry on the strip"];
            return;
        }
        tapOn(entry);
        if (!step("the avatar frame or its first profession", [] {
                return quorvel::AvatarMenuUI::getInstance() != nullptr ||
                       (selection() != nullptr && selection()->getRowCount() > 1);
            }, 600)) {
            return stoppedAt("the avatar skills");
        }
        if (quorvel::AvatarMenuUI::getInstance() == nullptr) {
            run(20);
            play->tapAt(PlaySession::viewPointOf(selection()->getRow(1)));
            until([] { return selection() != nullptr && selection()->getSelectedCode() != 0; }, 120);
            run(20);
            tapIn("hsqd", selection());
            if (!step("the profession's question", [] { return settledPopUp() != nullptr; }, 240)) return stoppedAt("the avatar skills");
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
            if (!step("the avatar frame", [] { return quorvel::AvatarMenuUI::getInstance() != nullptr; }, 600)) {
                return stoppedAt("the avatar skills");
            }
        }
        run(20);
        tapIn(quorvel::AvatarMenuUI::kSkillsTab, quorvel::AvatarMenuUI::getInstance());
        if (!step("the avatar skill tree", [] {
                return avatarSkillPage() != nullptr && avatarSkillPage()->getList() != nullptr && calm();
            }, 600)) {
            return stoppedAt("the avatar skills");
        }
        run(20);
        checkNumbers();
        std::vector<quorvel::SkillListReponse::Skill> skills;
        for (const auto& group : avatarSkillPage()->getList()->groups) {
            for (const auto& skill : group.skills) {
                if (skill.carried11 != 0) skills.push_back(skill);
            }
        }
        if (skillId != 0) {
            skills.erase(std::remove_if(skills.begin(), skills.end(), [skillId](const auto& k) { return k.skillId != skillId; }),
                         skills.end());
        }
        if (skills.empty()) return;
        const quorvel::SkillListReponse::Skill skill = skills[size_t(pick(int(skills.size())))];
        lastAction = "the avatar skill " + skill.name;
        const int slot = quorvel::AvatarSkill::slotNumber(skill.carried1, skill.carried2);
        tapIn("skillicon" + std::to_string(slot), avatarSkillPage());
        if (!step("the avatar skill's detail", [&skill] {
                return avatarDetail() != nullptr && avatarDetail()->getRecord()->number14 == skill.skillId && calm();
            }, 600)) {
            return stoppedAt("the avatar skills");
        }
        run(20);
        checkNumbers();
        using Detail = quorvel::AvatarSkillDetail;
        std::vector<int> offered;
        for (int kind : {int(Detail::kLearn), int(Detail::kUpgrade), int(Detail::kReset)}) {
            if (!avatarDetail()->isActionHidden(kind) && (change < 0 || change == kind)) offered.push_back(kind);
        }
        if (offered.empty()) {
            ++sum.kinds["avatar: a skill with nothing to change"];
            return;
        }
        const int kind = offered[size_t(pick(int(offered.size())))];
        sg2d::SGNode* button = nullptr;
        for (int i = 0; i < avatarDetail()->getButtonCount() && button == nullptr; ++i) {
            auto* b = dynamic_cast<qv_uiedit::UEComponent*>(avatarDetail()->findActionButton(i));
            if (b != nullptr && b->getUserTag() == kind && reallyShown(b)) button = b;
        }
        if (button == nullptr) return;
        const char* what = kind == Detail::kLearn ? "learn" : kind == Detail::kUpgrade ? "upgrade" : "forget";
        lastAction = std::string("the avatar skill ") + skill.name + "'s " + what;
        const quorvel::SkillListReponse::Skill* prerequisite = skill.carried10 != 0 ? onTheTree(skill.carried10) : nullptr;
        const std::string beforeName = prerequisite != nullptr ? prerequisite->name : "";
        const bool beforeUnlearned = prerequisite != nullptr && prerequisite->carried6 == 0;
        const quorvel::SkillListReponse::Skill* was = onTheTree(skill.skillId);
        if (was == nullptr) return;
        const int level = was->carried6;
        const int points = avatarSkillPage()->getList()->headerNumber;
        // The change's answer: learn, forget, upgrade.
        const uint16_t reply = kind == Detail::kLearn ? 0x7403 : kind == Detail::kReset ? 0x7405 : 0x7407;
        const uint32_t replies = PlaySession::received(reply);
        tapOn(button);
        if (kind == Detail::kReset) {
            if (!step("the forget's question", [] { return settledPopUp() != nullptr; }, 240)) return stoppedAt("the avatar skills");
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        }
        if (!until([&] { return PlaySession::received(reply) > replies; }, 900)) {
            ++sum.stopped[std::string("the avatar skill's ") + what + ": no answer"];
            return;
        }
        // A refusal says why for its few seconds: heard at once.
        const std::string said = PlaySession::noticeText();
        until([] { return calm(); }, 900);
        run(30);
        const quorvel::SkillListReponse::Skill* now = onTheTree(skill.skillId);
        if (now == nullptr) {
            ++sum.stopped[std::string("the avatar skill's ") + what + ": the tree gone"];
            return;
        }
        const int moved = int(now->carried6) - level;
        const int paid = points - int(avatarSkillPage()->getList()->headerNumber);
        if (moved != paid) {
            contradiction(skill.name + "'s " + what + " moved it " + std::to_string(moved) + " levels for " +
                          std::to_string(paid) + " of the tree's points");
        }
        if (kind == Detail::kLearn && beforeUnlearned && now->carried6 != 0) {
            contradiction(skill.name + " learned while its prerequisite " + beforeName + " is unlearned");
        }
        if (kind == Detail::kLearn && beforeUnlearned) {
            sum.refused[lastAction] = said;
            if (said.find(beforeName) == std::string::npos) {
                contradiction(skill.name + "'s learn before " + beforeName + " refused without naming it: \"" + said + "\"");
            }
        }
        ++sum.kinds[std::string("avatar skill ") + (moved != 0 ? what : "refused")];
        checkNumbers();
    }

    // The map and its NPCs again after a trip away (`from`).
    void checkHome(const AsLeft& before, const std::string& from) {
        if (!until([] { return onMap(0); }, 3600)) {
            contradiction("not home with every unit after " + from);
            return;
        }
        ++sum.mapChanges;
        ++sum.compared["home after " + from];
        const int mapId = quorvel::g_userData->scene().mapId;
        if (mapId != before.mapId) {
            contradiction("home after " + from + " is map " + std::to_string(mapId) + ", the player left map " +
                          std::to_string(before.mapId));
            return;
        }
        const std::vector<std::string> missing = npcsMissing(before.npcs);
        if (!missing.empty()) {
            contradiction("home after " + from + ", " + std::to_string(missing.size()) + " of the map's NPCs missing, " +
                          missing.front() + " first");
        }
    }

    // An event from the end of the activity list (HUD button 1): the seal
    // battle and the endless trial left again by Merchant Hale's way out,
    // the snow battle signed up for (its invitation then answered as any).
    static constexpr const char* kEvents[] = {"Seal Battle", "Endless Trial", "Snow Battle"};
    static constexpr int kSnowBattleEvent = 2;
    // The activity list (HUD button 1) opened, the row `which` picks tapped
    // (the list scrolled `drags` times first when the row lies below the
    // fourth; 0 where the row shows unscrolled) and its join tapped; false, with where it stopped in
    // m_stoppedAt, when a step did not come. The list is looked up again
    // after every wait: a box, the guide or a login may close it meanwhile.
    template <class Which>
    bool joinFromTheActivityList(Which which, int drags) {
        ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(1);
        if (button == nullptr || !tapOn(button)) return m_stoppedAt = "HUD button 1", false;
        auto listed = [] {
            quorvel::CHuoDong* w = quorvel::CHuoDong::getCurrent();
            return w != nullptr && w->getEntryList() != nullptr && w->getEntryList()->getRowCount() == w->getRecords().size() &&
                   !w->getRecords().empty() && calm();
        };
        if (!step("the activity list", listed, 600)) return false;
        run(20);
        quorvel::CHuoDong* list = quorvel::CHuoDong::getCurrent();
        if (list == nullptr) return m_stoppedAt = "the activity list, closed", false;
        const auto& records = list->getRecords();
        const auto row = std::find_if(records.begin(), records.end(), which);
        if (row == records.end()) return m_stoppedAt = "the activity list without its row", false;
        const size_t index = size_t(row - records.begin());
        if (index > 3) {
            const sg2d::SGPoint from = PlaySession::viewPointOf(list->getEntryList()->getRow(3), 0.5f, 0.5f);
            const sg2d::SGPoint to = PlaySession::viewPointOf(list->getEntryList()->getRow(0), 0.5f, 0.5f);
            for (int i = 0; i < drags; ++i) drag(*play, from, to, 1, 30);
            if (quorvel::CHuoDong::getCurrent() != list || !listed()) return m_stoppedAt = "the activity list, scrolled", false;
        }
        play->tapAt(PlaySession::viewPointOf(list->getEntryList()->getRow(index), 0.3f, 0.3f));
        if (!step("the activity's row", [index] {
                quorvel::CHuoDong* now = quorvel::CHuoDong::getCurrent();
                return now != nullptr && now->getSelectedIndex() == int(index);
            }, 120)) {
            return false;
        }
        list = quorvel::CHuoDong::getCurrent();
        if (list == nullptr || !tapIn("but1", list)) return m_stoppedAt = "the activity's join", false;
        return true;
    }
    // The wall time the played session ends at: a snow battle, which plays
    // for minutes, is signed up for only with that long left.
    Clock::time_point playUntil = Clock::time_point::max();
    void playAnEvent(int which = -1) {
        lastAction = "the activity list's events";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        const AsLeft home = asNow();
        // The snow battle's invitation comes once a login: signed up for
        // only while it has not come.
        const bool snow = PlaySession::received(0x7002) == atLogin[0x7002] && Clock::now() + std::chrono::minutes(5) < playUntil;
        if (which < 0) which = pick(snow ? 3 : 2);
        const std::string name = kEvents[which];
        lastAction = "the activity list's " + name;
        const uint32_t notices = PlaySession::received(0x7001);
        if (!joinFromTheActivityList([&name](const auto& r) { return r.name == name; }, 3)) return stoppedAt("the events");
        if (name == "Snow Battle") {
            // Signed up: the invitation waits for the list to close, and
            // comes to the session's own answer.
            if (!until([notices] { return PlaySession::received(0x7001) > notices; }, 600)) {
                contradiction("the snow battle's sign-up told nothing (" + std::to_string(play->packetsOf(0x7000)) +
                              " sign-ups sent)");
            }
            ++sum.kinds["event: the snow battle signed up"];
            return;
        }
        const uint8_t kind = name == "Seal Battle" ? kSealBattleKind : kTrialKind;
        if (!until([kind] { return onMap(kind); }, 3600)) {
            ++sum.stopped["the " + name + "'s map never came"];
            return;
        }
        ++sum.mapChanges;
        ++sum.kinds["event: " + name];
        run(30);
        checkNumbers();
        closeAll();
        lastAction = "the way out of the " + name;
        if (!openNpcDialog(merchantHale(), kLeaveThisPlace)) {
            ++sum.stopped["the " + name + " without Hale's way out"];
            return;
        }
        qv_uiedit::UEComponent* leave = scrolledNpcEntry(kLeaveThisPlace);
        run(2);
        if (leave == nullptr || !tapOn(leave)) return;
        if (kind == kTrialKind) {
            if (!step("the trial's leave question", [] { return settledPopUp() != nullptr; }, 600)) return stoppedAt("the events");
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        }
        checkHome(home, "the " + name);
        checkNumbers();
    }

    // The legion's first dungeon from the HUD's DUNGEON window, its LEGION
    // tab: the under-city, its altar's offer declined, left by the HUD's
    // function menu; home as the player left it.
    void playTheUnderCity() {
        lastAction = "the legion's under-city";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (quorvel::g_userData->legion().legionName.empty()) {
            ++sum.kinds["under-city: in no legion"];
            return;
        }
        const AsLeft home = asNow();
        ui::ImageButton* dungeons = quorvel::MainUI::getInstance()->getFunctionButton(quorvel::MainUI::kDungeon);
        if (dungeons == nullptr || !tapOn(dungeons)) return;
        if (!step("the dungeon window", [] { return dungeonWindow() != nullptr && dungeonWindow()->getList() != nullptr && calm(); }, 600)) {
            return stoppedAt("the under-city");
        }
        run(10);
        quorvel::UndercityUI* w = dungeonWindow();
        tapIn("jtfb", w);
        if (!step("the legion's dungeons", [w] {
                return dungeonWindow() == w && w->getCurrentTab() == quorvel::UndercityUI::kLegionTab && w->getList() != nullptr &&
                       w->getList()->getItemCount() > 0 && calm();
            }, 600)) {
            return stoppedAt("the under-city");
        }
        run(10);
        tapIn("button2a", w);
        if (!until([] { return onMap(kUnderCityKind); }, 3600)) {
            ++sum.stopped["the under-city's map never came: " + PlaySession::noticeText()];
            return;
        }
        ++sum.mapChanges;
        ++sum.kinds["under-city"];
        // The altar's offer greets the player: declined.
        if (until([] { return settledPopUp() != nullptr; }, 300) && settledPopUp()->getCancelButton() != nullptr) {
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getCancelButton()));
            until([] { return shownPopUp() == nullptr; }, 120);
        }
        run(20);
        checkNumbers();
        lastAction = "the under-city's function menu";
        closeAll();
        ui::ImageButton* menu = quorvel::MainUI::getInstance()->getFunctionButton(2);
        if (menu == nullptr || !tapOn(menu)) return;
        if (!step("the function menu", [] { return popup() != nullptr && !popup()->getRows().empty(); }, 240)) {
            return stoppedAt("the under-city");
        }
        run(10);
        play->tapAt(PlaySession::viewPointOf(popup()->getRows()[0]));
        if (!step("the under-city's leave question", [] { return settledPopUp() != nullptr; }, 600)) return stoppedAt("the under-city");
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        checkHome(home, "the under-city");
        if (popup() != nullptr) contradiction("the function menu stays up at home after the under-city");
        checkNumbers();
    }

    // ---- Trade: the NPC shop, the depot, the mail's attachment

    // Trader Brisk keeps the shop, Keeper Moss the warehouse; the goods
    // bought are a Plain Coat (equipment: each bought one is a piece of its
    // own, not a stack the bag held already).
    static constexpr int kTraderTemplate = 5005, kKeeperTemplate = 5004;
    static constexpr const char* kBoughtGoods = "Plain Coat";
    // The arrival's hand-overs come back at each login: never traded here.
    static bool handedOverAtArrival(const std::string& name) {
        return name == "Topaz" || name == "Name Scroll" || name == "Runed Dagger" || name == "Summer Hat";
    }
    // The pieces this session sold and stored, by account: a sold piece
    // never comes back to the bag, a stored one stays in the store until
    // taken out (checked at each trade, after the map changes and logins
    // between).
    std::map<std::string, std::set<uint64_t>> soldPieces;
    // The item pop-up over a trade window (the shop's stands on the NPC
    // dialog's own stack), once its detail came.
    static quorvel::ItemDetail* tradePopup() {
        if (quorvel::ItemDetail* p = itemPopup()) return p;
        auto* p = dynamic_cast<quorvel::ItemDetail*>(npcStackTop());
        return p != nullptr && p->getDetail() != nullptr ? p : nullptr;
    }
    static quorvel::Pack* bagPack() { return quorvel::g_userData->getPack1Items(); }
    // How many pieces the bag holds of a template, or under a name.
    static int bagHeld(uint32_t templateId) {
        quorvel::Pack* bag = quorvel::g_userData != nullptr ? bagPack() : nullptr;
        return bag != nullptr ? int(bag->countByTemplateId(templateId)) : 0;
    }
    static int bagPiecesNamed(const std::string& name) {
        quorvel::Pack* bag = quorvel::g_userData != nullptr ? bagPack() : nullptr;
        int n = 0;
        for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) {
            const quorvel::PropItemDisplay* p = bag->getItem(int16_t(i));
            if (p != nullptr && p->name == name) n += p->count;
        }
        return n;
    }
    static bool inBag(const quorvel::UnitId& id) { return bagPack() != nullptr && bagPack()->findItemByUnitId(id) != nullptr; }
    static quorvel::NpcTradeUI* npcShop() {
        quorvel::NpcTradeUI* s = quorvel::NpcTradeUI::getInstance();
        return s != nullptr && s->getBuiltPageCount() > 0 && s->getSurface() != nullptr && s->getPacksack() != nullptr ? s
                                                                                                                   : nullptr;
    }
    static quorvel::NpcDepot* depotWindow() {
        auto* d = dynamic_cast<quorvel::NpcDepot*>(hudWindow());
        if (d == nullptr) d = dynamic_cast<quorvel::NpcDepot*>(npcStackTop());
        return d != nullptr && d->getDepotGrid() != nullptr && d->getDepotGrid()->getPack() != nullptr &&
                       d->getPacksack() != nullptr
                   ? d
                   : nullptr;
    }
    static quorvel::Pack* depotPack() { return depotWindow() != nullptr ? depotWindow()->getDepotGrid()->getPack() : nullptr; }
    static bool inDepot(const quorvel::UnitId& id) { return depotPack() != nullptr && depotPack()->findItemByUnitId(id) != nullptr; }
    // A piece's detail as its pop-up shows it: name, refining, what is set
    // in each socket (`withEquipment` false: the name alone, for a piece one
    // of whose places shows no equipment part: the Plain Coat's bag detail
    // is its compose recipe).
    static std::string pieceDetail(const quorvel::PropItemDetailInfoReponse* d, bool withEquipment = true) {
        if (d == nullptr) return "no detail";
        std::string s = d->name;
        if (d->equipment && withEquipment) {
            s += " +" + std::to_string(d->equipment->refineLevel);
            for (const auto& socket : d->equipment->sockets) s += " [" + (socket.gemTemplateId != 0 ? socket.gemName : "empty") + "]";
        }
        return s;
    }
    // The cell of a bag or store panel that shows the piece, or -1 (the
    // bag's 40 cells, the store's 100 at most).
    template <class Panel>
    static int cellOf(Panel* grid, const quorvel::UnitId& id) {
        for (int i = 0; grid != nullptr && i < 100; ++i) {
            quorvel::PropItemDisplay* p = grid->getItem(i);
            if (p != nullptr && p->unitId && *p->unitId == id) return i;
        }
        return -1;
    }
    // The wallet's gold against the shop's own count of it, and the pieces
    // sold against the bag.
    void checkTrades(const char* where) {
        if (quorvel::NpcTradeUI* shop = npcShop()) {
            ui::UEPLabel* gold = shop->getSurface()->findLabel("goldshowed");
            if (gold != nullptr && reallyShown(gold)) {
                std::vector<std::string> found;
                differs(found, "the NPC shop's gold", gold->getText(), "the wallet holds",
                        std::to_string(quorvel::g_userData->getGold()));
                for (const std::string& f : found) contradiction(f);
            }
        }
        for (uint64_t id : soldPieces[kAccounts[account].name]) {
            ++sum.compared[std::string("a sold piece out of the bag ") + where];
            quorvel::Pack* bag = bagPack();
            for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) {
                quorvel::PropItemDisplay* p = bag->getItem(int16_t(i));
                if (p != nullptr && p->unitId && p->unitId->toU64() == id) {
                    contradiction("the sold " + p->name + " is back in the bag " + where);
                }
            }
        }
    }

    // The NPC's dialog walked to, then its entry tapped.
    bool openTheEntry(int templateId, const std::string& label) {
        auto* npc = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(templateId));
        if (npc == nullptr) {
            ++sum.kinds["trade: no NPC with " + label + " on this map"];
            return false;
        }
        if (!openNpcDialog(npc, label)) {
            m_stoppedAt = "the dialog with " + label;
            return false;
        }
        run(10);
        qv_uiedit::UEComponent* entry = scrolledNpcEntry(label);
        run(2);
        if (entry == nullptr || !tapOn(entry)) {
            m_stoppedAt = "the dialog's " + label;
            return false;
        }
        return true;
    }
    // A pop-up's action tapped (a count over one asked on the keypad: all
    // of it, its maximum).
    bool tapPopupAction(quorvel::ItemAction action) {
        sg2d::SGNode* button = popupAction(tradePopup(), action);
        if (button == nullptr || !tapOn(button)) return false;
        if (until([] { return topOf<quorvel::NumInput>() != nullptr; }, 30)) {
            quorvel::NumInput* keypad = topOf<quorvel::NumInput>();
            run(10);
            if (action == quorvel::ItemAction::kBuyFromNpc) play->tap("1", keypad);
            play->tap("enter", keypad);
        }
        return true;
    }
    // A cell of a panel tapped and its piece's pop-up waited for.
    template <class Panel>
    bool openPiece(Panel* grid, int cell, const quorvel::UnitId& id, const char* what) {
        // A bag of more than a page: the player pages to the piece first.
        if constexpr (std::is_same_v<Panel, quorvel::Packsack>) {
            if (grid != nullptr && grid->getCurrentPage() != cell / quorvel::Packsack::kCellsPerPage) {
                grid->scrollToItemByUnitId(id);
                run(10);
            }
        }
        quorvel::ItemShow* icon = grid != nullptr && cell >= 0 ? grid->getItemShow(cell) : nullptr;
        if (icon == nullptr || !reallyShown(icon)) {
            ++sum.kinds[std::string("trade: ") + what + " on a page not shown"];
            return false;
        }
        tapOn(icon);
        if (!step(what, [&id] {
                quorvel::ItemDetail* p = tradePopup();
                return p != nullptr && p->getItem() != nullptr && p->getItem()->unitId && *p->getItem()->unitId == id && calm();
            }, 300)) {
            return false;
        }
        // Past the pop-up's touch guard.
        run(60);
        return true;
    }

    // Trader Brisk's shop: a Plain Coat bought from its pop-up (the wallet
    // down by the price the pop-up shows, the bag a piece more, the shop's
    // bag panel showing it), then sold back from the shop's bag (the
    // wallet up by the piece's price, the piece gone).
    void playTheNpcShop() {
        lastAction = "the NPC shop";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        checkTrades("before the shop");
        if (!openTheEntry(kTraderTemplate, "Shop")) return stoppedAt("the NPC shop");
        if (!step("the shop's goods", [] { return npcShop() != nullptr && calm(); }, 600)) return stoppedAt("the NPC shop");
        run(20);
        checkNumbers();
        checkTrades("in the shop");
        quorvel::NpcTradeUI* shop = npcShop();
        quorvel::PropItemDisplay* goods = nullptr;
        quorvel::ItemShow* icon = shop->findGoodsIcon(kBoughtGoods, &goods);
        if (icon == nullptr || goods == nullptr) {
            ++sum.stopped[std::string("the NPC shop without ") + kBoughtGoods];
            return;
        }
        std::set<uint64_t> held;
        for (int i = 0; bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
            quorvel::PropItemDisplay* p = bagPack()->getItem(int16_t(i));
            if (p != nullptr && p->unitId) held.insert(p->unitId->toU64());
        }
        const int gold = quorvel::g_userData->getGold();
        const size_t pieces = bagPack()->getItemCount();
        lastAction = std::string("the NPC shop's ") + kBoughtGoods;
        tapOn(icon);
        if (!step("the goods' pop-up", [] { return tradePopup() != nullptr && calm(); }, 300)) {
            sg2d::SGNode* up = hudWindow();
            m_stoppedAt += std::string(" (") + (up != nullptr ? typeid(*up).name() : "no window") + " on top, " +
                           std::to_string(play->packetsOf(0x260b)) + " detail asks)";
            play->screenshot("long-session-shop.png");
            return stoppedAt("the NPC shop");
        }
        run(60);
        const int price = int(tradePopup()->getDetail()->price);
        if (gold < price) {
            ++sum.kinds["NPC shop: too little gold"];
            return;
        }
        lastAction = std::string("the NPC shop's purchase of a ") + kBoughtGoods;
        if (!tapPopupAction(quorvel::ItemAction::kBuyFromNpc)) {
            ++sum.stopped["the NPC shop's pop-up without a purchase"];
            return;
        }
        // The bought piece: the bag's one new id.
        std::optional<quorvel::UnitId> bought;
        auto boughtIn = [&] {
            for (int i = 0; bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
                quorvel::PropItemDisplay* p = bagPack()->getItem(int16_t(i));
                if (p != nullptr && p->unitId && held.count(p->unitId->toU64()) == 0 && p->name == kBoughtGoods) {
                    bought = *p->unitId;
                }
            }
            return bought.has_value() && quorvel::g_userData->getGold() == gold - price && calm();
        };
        ++sum.compared["the wallet and the bag after a purchase"];
        if (!until(boughtIn, 600)) {
            contradiction(std::string("a ") + kBoughtGoods + " bought for " + std::to_string(price) + " gold: the wallet from " +
                          std::to_string(gold) + " to " + std::to_string(quorvel::g_userData->getGold()) + ", the bag from " +
                          std::to_string(pieces) + " pieces to " + std::to_string(bagPack()->getItemCount()) + ", " +
                          (bought ? "the piece in it" : "no new piece") + " (the notice: " + PlaySession::noticeText() + ")");
            return;
        }
        ++sum.kinds["NPC shop: bought"];
        closeAllPopups();
        run(20);
        checkNumbers();
        checkTrades("after the purchase");
        if (npcShop() == nullptr) return;
        // The shop's bag panel shows it; its pop-up there sells it.
        quorvel::Packsack* panel = npcShop()->getPacksack();
        const int cell = cellOf(panel, *bought);
        ++sum.compared["the shop's bag panel after a purchase"];
        if (cell < 0) {
            contradiction(std::string("the shop's bag panel shows no bought ") + kBoughtGoods);
            return;
        }
        lastAction = std::string("the NPC shop's sale of the ") + kBoughtGoods;
        if (!openPiece(panel, cell, *bought, "the bought piece's pop-up")) return stoppedAt("the NPC shop");
        const quorvel::PropItemDisplay* piece = tradePopup()->getItem();
        const int shown = tradePopup()->getDetail() != nullptr ? int(tradePopup()->getDetail()->price) : -1;
        const int paid = int(piece->unitPrice) * int(piece->count);
        if (shown >= 0 && shown != int(piece->unitPrice)) {
            contradiction("the bought " + piece->name + "'s pop-up prices it " + std::to_string(shown) + ", its record " +
                          std::to_string(piece->unitPrice));
        }
        const int before = quorvel::g_userData->getGold();
        const quorvel::UnitId id = *bought;
        if (!tapPopupAction(quorvel::ItemAction::kSellToNpc)) {
            contradiction("the bought " + std::string(kBoughtGoods) + "'s pop-up in the shop offers no sale");
            return;
        }
        ++sum.compared["the wallet and the bag after a sale"];
        if (!until([&] { return !inBag(id) && quorvel::g_userData->getGold() == before + paid && calm(); }, 600)) {
            contradiction(std::string("the ") + kBoughtGoods + " sold for " + std::to_string(paid) + " gold: the wallet from " +
                          std::to_string(before) + " to " + std::to_string(quorvel::g_userData->getGold()) + ", the piece " +
                          (inBag(id) ? "still in the bag" : "gone") + " (the notice: " + PlaySession::noticeText() + ")");
            return;
        }
        soldPieces[kAccounts[account].name].insert(id.toU64());
        ++sum.kinds["NPC shop: sold"];
        closeAllPopups();
        run(20);
        checkNumbers();
        checkTrades("after the sale");
        if (npcShop() != nullptr && cellOf(npcShop()->getPacksack(), id) >= 0) {
            contradiction("the shop's bag panel still shows the sold " + std::string(kBoughtGoods));
        }
        closeAll();
        checkNumbers();
        checkTrades("after the shop closed");
    }
    // The item pop-ups over a trade window closed by their own close.
    void closeAllPopups() {
        for (int i = 0; i < 3 && tradePopup() != nullptr; ++i) {
            quorvel::ItemDetail* popup = tradePopup();
            if (!tapIn("close", popup)) break;
            until([popup] { return tradePopup() != popup; }, 60);
        }
    }

    // Keeper Moss's warehouse: a piece of the bag (one of a kind the store
    // holds none of, so it keeps a cell of its own) stored from its pop-up
    // and taken out again from the store's; bag and store agree at each
    // step, and the same piece comes back with its refining and gems.
    void playTheDepot() {
        lastAction = "the depot";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        checkTrades("before the depot");
        if (!openTheEntry(kKeeperTemplate, "Warehouse")) return stoppedAt("the depot");
        if (!step("the store", [] { return depotWindow() != nullptr && calm(); }, 600)) return stoppedAt("the depot");
        run(20);
        checkNumbers();
        quorvel::NpcDepot* depot = depotWindow();
        quorvel::Packsack* panel = depot->getPacksack();
        std::vector<int> cells;
        for (int i = 0; bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
            quorvel::PropItemDisplay* p = panel->getItem(i);
            if (p == nullptr || !p->unitId || p->count != 1 || p->kind == 5 || handedOverAtArrival(p->name) ||
                depotPack()->countByTemplateId(p->templateId) != 0 || panel->getItemShow(i) == nullptr ||
                !reallyShown(panel->getItemShow(i))) {
                continue;
            }
            cells.push_back(i);
        }
        if (cells.empty()) {
            ++sum.kinds["depot: nothing to store"];
            return;
        }
        const int cell = cells[size_t(pick(int(cells.size())))];
        const quorvel::UnitId id = *panel->getItem(cell)->unitId;
        const std::string name = panel->getItem(cell)->name;
        const size_t bagPieces = bagPack()->getItemCount(), stored = depotPack()->getItemCount();
        lastAction = "the depot's " + name;
        if (!openPiece(panel, cell, id, "the piece's pop-up")) return stoppedAt("the depot");
        // Its pop-up's record goes with the pop-up: kept as text.
        const bool asEquipment = tradePopup()->getDetail()->equipment != nullptr;
        const std::string went = pieceDetail(tradePopup()->getDetail());
        const std::string wentName = pieceDetail(tradePopup()->getDetail(), false);
        lastAction = "the depot's store of " + name;
        if (!tapPopupAction(quorvel::ItemAction::kDepotStore)) {
            ++sum.stopped["the depot: " + name + "'s pop-up offers no store"];
            return;
        }
        ++sum.compared["the bag and the store after a store"];
        if (!until([&] { return !inBag(id) && inDepot(id) && calm(); }, 600)) {
            contradiction("the store of " + name + " left it " + (inBag(id) ? "in" : "out of") + " the bag and " +
                          (inDepot(id) ? "in" : "out of") + " the store (the notice: " + PlaySession::noticeText() + ")");
            return;
        }
        closeAllPopups();
        run(20);
        checkNumbers();
        depot = depotWindow();
        if (depot == nullptr) return;
        std::vector<std::string> found;
        differs(found, "the bag after a store", std::to_string(bagPack()->getItemCount()), "before it, one less",
                std::to_string(bagPieces - 1));
        differs(found, "the store after a store", std::to_string(depotPack()->getItemCount()), "before it, one more",
                std::to_string(stored + 1));
        const int at = cellOf(depot->getDepotGrid(), id);
        differs(found, "the store's panel after a store", at >= 0 ? "shows " + name : "shows no " + name, "the store holds",
                "shows " + name);
        differs(found, "the bag panel after a store", cellOf(depot->getPacksack(), id) >= 0 ? "shows " + name : "empty there",
                "the bag holds", "empty there");
        for (const std::string& f : found) contradiction(f);
        if (at < 0) return;
        ++sum.kinds["depot: stored"];
        lastAction = "the depot's stored " + name;
        if (!openPiece(depot->getDepotGrid(), at, id, "the stored piece's pop-up")) return stoppedAt("the depot");
        found.clear();
        const quorvel::PropItemDetailInfoReponse* storedDetail = tradePopup()->getDetail();
        const bool bothEquipment = asEquipment && storedDetail != nullptr && storedDetail->equipment != nullptr;
        differs(found, "the stored piece's detail", pieceDetail(storedDetail, bothEquipment), "it went as",
                bothEquipment ? went : wentName);
        for (const std::string& f : found) contradiction(f);
        lastAction = "the depot's take-out of " + name;
        if (!tapPopupAction(quorvel::ItemAction::kDepotTake)) {
            ++sum.stopped["the depot: the stored " + name + "'s pop-up offers no take-out"];
            return;
        }
        ++sum.compared["the bag and the store after a take-out"];
        if (!until([&] { return inBag(id) && !inDepot(id) && calm(); }, 600)) {
            contradiction("the take-out of " + name + " left it " + (inBag(id) ? "in" : "out of") + " the bag and " +
                          (inDepot(id) ? "in" : "out of") + " the store (the notice: " + PlaySession::noticeText() + ")");
            return;
        }
        closeAllPopups();
        run(20);
        checkNumbers();
        depot = depotWindow();
        if (depot == nullptr) return;
        ++sum.kinds["depot: taken out"];
        found.clear();
        differs(found, "the bag after a take-out", std::to_string(bagPack()->getItemCount()), "before the store",
                std::to_string(bagPieces));
        differs(found, "the store after a take-out", std::to_string(depotPack()->getItemCount()), "before the store",
                std::to_string(stored));
        for (const std::string& f : found) contradiction(f);
        const int back = cellOf(depot->getPacksack(), id);
        if (back < 0 || !openPiece(depot->getPacksack(), back, id, "the piece's pop-up again")) {
            if (back < 0) contradiction("the bag panel shows no " + name + " after its take-out");
            return;
        }
        found.clear();
        const bool backAsEquipment = asEquipment && tradePopup()->getDetail()->equipment != nullptr;
        differs(found, "the piece's detail after the depot", pieceDetail(tradePopup()->getDetail(), backAsEquipment),
                "it went as", backAsEquipment ? went : wentName);
        for (const std::string& f : found) contradiction(f);
        closeAll();
        checkNumbers();
        checkTrades("after the depot");
    }

    // Rowan's gift, the sample inbox's mail with an attachment: its items
    // and gold come once, by whichever login of the account took them.
    static constexpr const char* kGiftCaption = "A gift for the road";
    std::set<std::string> giftTakenBy;  // accounts
    static quorvel::MailListUI* mailInbox() {
        quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
        quorvel::MailListUI* in = w != nullptr ? w->getInboxPage() : nullptr;
        return in != nullptr && in->getSurface() != nullptr && reallyShown(in->getSurface()) ? in : nullptr;
    }
    static bool giftOpen() {
        quorvel::MailListUI* in = mailInbox();
        quorvel::MailRecord* open = in != nullptr ? in->getOpenMail() : nullptr;
        if (open == nullptr || !open->mailId) return false;
        for (size_t i = 0; i < in->getEntryCount(); ++i) {
            const auto* e = in->getEntry(i);
            if (e->mailId && e->mailId->equals(open->mailId.get())) return e->secondText == kGiftCaption;
        }
        return false;
    }
    // The inbox from the strip's mail icon, or from the main menu's social
    // entry, with the gift open (its row tapped when another mail is).
    bool openTheGift() {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* icon = strip != nullptr ? strip->find("youjian") : nullptr;
        if (icon != nullptr && reallyShown(icon)) {
            tapOn(icon);
        } else if (!tapMenuEntry("4")) {
            return false;
        }
        if (!step("the inbox", [] {
                quorvel::MailListUI* in = mailInbox();
                return in != nullptr && in->getOpenMail() != nullptr && calm();
            }, 600)) {
            return false;
        }
        run(20);
        if (giftOpen()) return true;
        quorvel::MailListUI* in = mailInbox();
        for (size_t i = 0; i < in->getEntryCount(); ++i) {
            if (in->getEntry(i)->secondText != kGiftCaption) continue;
            auto* row = in->getList() != nullptr ? in->getList()->getItemAt(int(i)) : nullptr;
            if (row == nullptr) break;
            play->tapAt(PlaySession::viewPointOf(row));
            return step("the gift opened", [] { return giftOpen() && calm(); }, 600);
        }
        ++sum.kinds["mail: the gift not in the inbox"];
        return false;
    }
    // The bag's pieces of each template an attachment brings.
    static std::map<uint32_t, uint32_t> piecesOf(const std::vector<uint32_t>& templates) {
        std::map<uint32_t, uint32_t> out;
        for (uint32_t t : templates) out[t] = bagPack() != nullptr ? bagPack()->countByTemplateId(t) : 0;
        return out;
    }
    // The gift's TAKE: the items into the bag and the gold into the wallet
    // once; the mail then shows nothing left, on reopening too, where a take
    // again moves nothing.
    void playTheMail() {
        lastAction = "the mail";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!openTheGift()) {
            // A gift deleted earlier is counted, not a stop.
            if (!m_stoppedAt.empty()) stoppedAt("the mail");
            return;
        }
        quorvel::MailRecord* gift = mailInbox()->getOpenMail();
        // A window's random taps may have taken it too: only a gift this
        // play took is known taken.
        const bool taken = gift->getAttachments().empty() && gift->secondNumber == 0;
        ++sum.compared["the gift's attachment against its take"];
        if (!taken && giftTakenBy.count(kAccounts[account].name) != 0) {
            contradiction("the gift, taken by this account, shows its attachment again");
            return;
        }
        std::vector<uint32_t> templates;
        std::map<uint32_t, uint32_t> brings;
        for (const quorvel::PropItemDisplay* p : gift->getAttachments()) {
            templates.push_back(p->templateId);
            brings[p->templateId] += p->count;
        }
        // Taken: what it brought, as it showed before (the sample gift's).
        if (taken) templates = m_giftTemplates;
        const int amount = int(int32_t(gift->secondNumber));
        const int gold = quorvel::g_userData->getGold();
        const std::map<uint32_t, uint32_t> before = piecesOf(templates);
        lastAction = taken ? "the mail's take again" : "the mail's take";
        const uint32_t replies = PlaySession::received(0x4809);
        if (!tapIn("extraction", mailInbox())) return;
        if (!until([replies] { return PlaySession::received(0x4809) > replies; }, 900)) {
            ++sum.stopped["the mail's take: no answer"];
            return;
        }
        // The take asks whether to delete the mail: kept.
        if (!taken) {
            if (until([] { return settledPopUp() != nullptr && settledPopUp()->getCancelButton() != nullptr; }, 240)) {
                play->tapAt(PlaySession::viewPointOf(settledPopUp()->getCancelButton()));
                until([] { return shownPopUp() == nullptr; }, 120);
            } else {
                quorvel::PopUpUI* box = shownPopUp();
                const std::string shownText = box != nullptr && box->getMessageText() != nullptr ? box->getMessageText()->getPlainText() : "";
                contradiction("the gift's take asked nothing of the mail (" +
                              (box != nullptr ? "the box shown: \"" + shownText + "\"" : "no box; the notice: \"" + PlaySession::noticeText() + "\"") +
                              ")");
            }
        }
        std::map<uint32_t, uint32_t> want = before;
        if (!taken) {
            for (const auto& [t, n] : brings) want[t] += n;
        }
        const int wantGold = taken ? gold : gold + amount;
        ++sum.compared[taken ? "the wallet and the bag after a take again" : "the wallet and the bag after a take"];
        if (!until([&] { return piecesOf(templates) == want && quorvel::g_userData->getGold() == wantGold && calm(); }, 600)) {
            std::string bag;
            for (const auto& [t, n] : piecesOf(templates)) {
                bag += " " + std::to_string(t) + ":" + std::to_string(n) + " (wanted " + std::to_string(want[t]) + ")";
            }
            contradiction(std::string(taken ? "a take again" : "the take") + " of the gift: the wallet from " +
                          std::to_string(gold) + " to " + std::to_string(quorvel::g_userData->getGold()) + " (wanted " +
                          std::to_string(wantGold) + "), the bag" + bag);
        }
        if (!taken) {
            giftTakenBy.insert(kAccounts[account].name);
            m_giftTemplates = templates;
        }
        ++sum.kinds[taken ? "mail: taken again, nothing moved" : "mail: the gift taken"];
        run(20);
        checkNumbers();
        if (mailInbox() != nullptr && giftOpen()) {
            quorvel::MailRecord* now = mailInbox()->getOpenMail();
            std::vector<std::string> found;
            differs(found, "the gift's attachments after its take", std::to_string(now->getAttachments().size()),
                    "taken, left", "0");
            for (const std::string& f : found) contradiction(f);
        }
        closeAll();
        checkNumbers();
    }
    std::vector<uint32_t> m_giftTemplates;

    // ---- Social: the friend list, the mail, the team, the legion's contribution

    // What the account's last social plays left, to find again after a
    // login (the world keeps friends, mail, team and legion by account).
    // Each part with the login count it was left at (-1: never seen).
    struct SocialLeft {
        int friendsAt = -1;
        std::set<std::string> friends;                // the friend list's names
        int mailsAt = -1, mapsAt = -1, badgeAt = -1;
        std::vector<std::pair<uint64_t, int>> mails;  // the inbox: id, read
        // The inbox's pages, contents and deletes answered by then.
        uint32_t pagesAt = 0, contentsAt = 0, deletesAt = 0;
        int legionAt = -1;
        int legionFunds = -1, ownContribution = -1;
    };
    // The players of the sample world an add by name finds; Bryn's
    // friend request may add him at any login.
    static constexpr const char* kKnownPlayers[] = {"Rowan", "Mira", "Tobin", "Bryn", "Corin", "Dara"};
    static constexpr const char* kBryn = "Bryn";
    std::map<int, SocialLeft> socialLeft;  // by account index

    static quorvel::FriendListUI* friendsPage() {
        auto* w = dynamic_cast<quorvel::FriendListUI*>(framePage());
        return w != nullptr && w->getListKind() == quorvel::msg::social::kFriends && w->getFoePage() == nullptr ? w : nullptr;
    }
    static std::set<std::string> shownFriendNames(quorvel::FriendListUI* w) {
        std::set<std::string> names;
        for (ui::UEPFileNode* row : w != nullptr ? w->getRows() : std::vector<ui::UEPFileNode*>{}) {
            auto* name = ui::inRow<ui::UEPLabel>(row, "1");
            if (name != nullptr && !name->getText().empty()) names.insert(name->getText());
        }
        return names;
    }
    static std::string listed(const std::set<std::string>& names) {
        return joined(std::vector<std::string>(names.begin(), names.end()));
    }
    // The social frame from the main menu, on one of its tabs.
    bool openSocialTab(const char* tab) {
        if (!tapMenuEntry("4")) return false;
        if (!step("the social frame", [] { return frameWindow() != nullptr && calm(); }, 600)) return false;
        run(10);
        return tapIn(tab, frameWindow());
    }
    // The friend tab, its list as the server last sent it.
    bool openTheFriendList() {
        const uint32_t lists = PlaySession::received(quorvel::msg::social::kFriendListReply);
        if (!openSocialTab("haoyou")) return false;
        return step("the friend list", [lists] {
            return friendsPage() != nullptr && PlaySession::received(quorvel::msg::social::kFriendListReply) > lists && calm();
        }, 600);
    }
    static sg2d::SGNode* optionRow(quorvel::FunctionMenu* menu, int option) {
        if (menu == nullptr) return nullptr;
        const auto& options = menu->getOptions();
        for (size_t i = 0; i < options.size() && i < menu->getRows().size(); ++i) {
            if (options[i].id == option) return menu->getRows()[i]->findChildByName("pindao", true);
        }
        return nullptr;
    }

    // The friend list from the social frame: a player of the world added by
    // name, or a friend removed through his row's pop-up; the list then
    // shows what it did, again after closing and reopening and after a
    // login (what the account's last play left, Bryn's accepted request
    // aside).
    void playTheFriends() {
        lastAction = "the friend list";
        closeAll();
        checkTheMailBadgeAfterALogin();
        if (!inWorld() || sceneKind() != 0 || !openTheFriendList()) return stoppedAt("the friend list");
        run(20);
        std::set<std::string> names = shownFriendNames(friendsPage());
        ++sum.compared["the friend list after a login"];
        SocialLeft& left = socialLeft[account];
        if (left.friendsAt >= 0 && left.friendsAt != sum.logins) {
            std::set<std::string> want = left.friends;
            if (names.count(kBryn) != 0) want.insert(kBryn);
            if (names != want) {
                contradiction("after a login the friend list shows " + listed(names) + ", it was left " + listed(left.friends));
            }
        }
        // The players the world knows; any not a friend may be added.
        std::vector<std::string> strangers;
        for (const char* name : kKnownPlayers) {
            if (names.count(name) == 0) strangers.push_back(name);
        }
        const bool add = !strangers.empty() && (names.empty() || chance(0.5));
        std::string who;
        if (add) {
            who = strangers[size_t(pick(int(strangers.size())))];
            lastAction = "the friend list's add of " + who;
            tapIn("button3", friendsPage());
            if (!step("the name dialog", [] { return dynamic_cast<quorvel::FriendNameInput*>(framePage()) != nullptr; }, 300)) {
                return stoppedAt("the friend list");
            }
            run(10);
            retypeIn("sr", framePage(), who);
            run(5);
            tapIn("button1", framePage());
            names.insert(who);
        } else {
            const std::vector<ui::UEPFileNode*> rows = friendsPage()->getRows();
            if (rows.empty()) return;
            ui::UEPFileNode* row = rows[size_t(pick(int(rows.size())))];
            auto* label = ui::inRow<ui::UEPLabel>(row, "1");
            if (label == nullptr) return;
            who = label->getText();
            lastAction = "the friend list's removal of " + who;
            tapIn("xuanzhong", row);
            if (!step("the friend's pop-up", [] { return optionRow(popup(), quorvel::FunctionMenu::kFriendDelete) != nullptr; }, 300)) {
                return stoppedAt("the friend list");
            }
            run(20);
            tapOn(optionRow(popup(), quorvel::FunctionMenu::kFriendDelete));
            if (!step("the removal's question", [] { return settledPopUp() != nullptr; }, 300)) return stoppedAt("the friend list");
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
            names.erase(who);
        }
        ++sum.kinds[add ? "friend added" : "friend removed"];
        const bool agreed = until([&names] {
            return friendsPage() != nullptr && calm() && shownFriendNames(friendsPage()) == names;
        }, 600);
        ++sum.compared["the friend list after an add or a removal"];
        if (!agreed) {
            contradiction(std::string(add ? "the add of " : "the removal of ") + who + ": the friend list shows " +
                          listed(shownFriendNames(friendsPage())) + ", not " + listed(names) +
                          (PlaySession::noticeText().empty() ? "" : " (the notice: " + PlaySession::noticeText() + ")"));
            names = shownFriendNames(friendsPage());
        }
        checkNumbers();
        // Closed and opened again: the list the world keeps.
        lastAction = "the friend list reopened after " + who;
        closeAll();
        if (!openTheFriendList()) return stoppedAt("the friend list");
        run(20);
        ++sum.compared["the friend list reopened"];
        if (shownFriendNames(friendsPage()) != names) {
            contradiction("reopened, the friend list shows " + listed(shownFriendNames(friendsPage())) + ", it was left " +
                          listed(names));
        }
        left.friends = shownFriendNames(friendsPage());
        left.friendsAt = sum.logins;
        closeAll();
    }

    static quorvel::MailListUI* inboxPage() {
        quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
        return w != nullptr ? w->getInboxPage() : nullptr;
    }
    // The inbox's rows as shown: each mail's id and read mark.
    static std::vector<std::pair<uint64_t, int>> shownMails() {
        std::vector<std::pair<uint64_t, int>> mails;
        quorvel::MailListUI* inbox = inboxPage();
        for (int i = 0; inbox != nullptr && inbox->getList() != nullptr && i < quorvel::MailListUI::kItemsPerPage; ++i) {
            auto* row = dynamic_cast<quorvel::MListItem*>(inbox->getList()->getItemAt(i));
            if (row == nullptr || row->getEntry() == nullptr) break;
            const quorvel::MailListReponse::Entry* e = row->getEntry();
            mails.emplace_back(e->mailId ? e->mailId->toU64() : 0, e->secondByte != 0 ? 1 : 0);
        }
        return mails;
    }
    static std::string mailsText(const std::vector<std::pair<uint64_t, int>>& mails) {
        std::vector<std::string> texts;
        for (const auto& [id, read] : mails) texts.push_back(std::to_string(id & 0xff) + (read ? " read" : " unread"));
        return joined(texts);
    }
    static bool mailBadgeShown() {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        sg2d::SGNode* icon = strip != nullptr ? strip->find("youjian") : nullptr;
        return icon != nullptr && reallyShown(icon);
    }
    // The mail tab of the social frame, its first page in (the first mail
    // opens with it).
    bool openTheInbox() {
        const uint32_t pages = PlaySession::received(quorvel::msg::mail::kListReply);
        if (!openSocialTab("youjian")) return false;
        return step("the inbox", [pages] {
            return inboxPage() != nullptr && PlaySession::received(quorvel::msg::mail::kListReply) > pages && calm();
        }, 600);
    }
    // The inbox against what the last mail play left: a deleted mail stays
    // deleted and a read one read; a mail left unread may show read only
    // where a mail was opened since (the first shown opens whenever the
    // inbox opens), and one left there may be gone only where a delete
    // was answered since.
    void compareMails(const SocialLeft& left, const std::string& when) {
        const std::vector<std::pair<uint64_t, int>> shown = shownMails();
        const bool opened = PlaySession::received(quorvel::msg::mail::kContentReply) != left.contentsAt;
        const bool deleted = PlaySession::received(quorvel::msg::mail::kDeleteReply) != left.deletesAt;
        std::vector<std::string> found;
        std::set<uint64_t> shownIds;
        for (const auto& [id, read] : shown) {
            shownIds.insert(id);
            auto was = std::find_if(left.mails.begin(), left.mails.end(), [id = id](const auto& m) { return m.first == id; });
            if (was == left.mails.end()) {
                found.push_back("mail " + std::to_string(id & 0xff) + " is back");
            } else if (was->second != 0 && read == 0) {
                found.push_back("mail " + std::to_string(id & 0xff) + " is unread again");
            } else if (was->second == 0 && read != 0 && !opened) {
                found.push_back("mail " + std::to_string(id & 0xff) + " is read, unopened");
            }
        }
        for (const auto& m : left.mails) {
            if (shownIds.count(m.first) == 0 && !deleted) found.push_back("mail " + std::to_string(m.first & 0xff) + " is gone, undeleted");
        }
        ++sum.compared["the inbox " + when];
        if (!found.empty()) {
            contradiction(when + " the inbox shows " + mailsText(shown) + ", it was left " + mailsText(left.mails) + ": " + joined(found));
        }
    }
    // After a login, while nothing asked for the inbox since the last mail
    // play left it: the HUD's mail badge is up for the unread mail left.
    void checkTheMailBadgeAfterALogin() {
        SocialLeft& left = socialLeft[account];
        if (left.mailsAt < 0 || left.mailsAt == sum.logins || left.badgeAt == sum.logins ||
            PlaySession::received(quorvel::msg::mail::kListReply) != left.pagesAt || !inWorld()) {
            return;
        }
        left.badgeAt = sum.logins;
        int unread = 0;
        for (const auto& m : left.mails) unread += m.second == 0 ? 1 : 0;
        ++sum.compared["the mail badge after a login"];
        if (mailBadgeShown() != (unread > 0)) {
            contradiction(std::string("after a login the mail badge is ") + (mailBadgeShown() ? "up" : "down") +
                          ", the inbox was left with " + std::to_string(unread) + " unread");
        }
    }

    // The inbox from the social frame: a mail opened (read), and one
    // without attachments (those are the trade's) deleted after its
    // question; the inbox and the HUD's mail badge then agree, after
    // reopening, and after a login the badge tells of the unread left.
    void playTheInbox() {
        lastAction = "the inbox";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        checkTheMailBadgeAfterALogin();
        SocialLeft& left = socialLeft[account];
        if (!openTheInbox()) return stoppedAt("the mail");
        run(20);
        if (left.mailsAt >= 0) {
            compareMails(left, left.mailsAt != sum.logins     ? "after a login"
                               : left.mapsAt != sum.mapChanges ? "after a map change"
                                                               : "later");
        }
        ++sum.compared["the mail badge with the inbox open"];
        if (mailBadgeShown() || quorvel::g_userData->notices().unreadMailCount != 0) {
            contradiction("the inbox is open and the mail badge still tells of unread mail");
        }
        std::vector<std::pair<uint64_t, int>> mails = shownMails();
        if (mails.empty()) {
            ++sum.kinds["mail: the inbox empty"];
        } else {
            // One mail opened.
            const int at = pick(int(mails.size()));
            lastAction = "the mail " + std::to_string(mails[size_t(at)].first & 0xff) + " opened";
            const uint64_t id = mails[size_t(at)].first;
            play->tapAt(PlaySession::viewPointOf(inboxPage()->getList()->getItemAt(at)));
            auto open = [id] {
                quorvel::MailRecord* m = inboxPage() != nullptr ? inboxPage()->getOpenMail() : nullptr;
                return m != nullptr && m->mailId && m->mailId->toU64() == id && calm();
            };
            if (!until(open, 600)) {
                contradiction("the mail tapped did not open");
                closeAll();
                return;
            }
            ++sum.kinds["mail read"];
            mails[size_t(at)].second = 1;
            run(10);
            // Deleted, when it carries nothing to take.
            quorvel::MailRecord* m = inboxPage()->getOpenMail();
            const bool carries = !m->getAttachments().empty() || m->secondNumber != 0 || m->thirdNumber != 0 || m->fourthNumber != 0;
            if (!carries && chance(0.6)) {
                lastAction = "the mail " + std::to_string(id & 0xff) + " deleted";
                const uint32_t deletes = PlaySession::received(quorvel::msg::mail::kDeleteReply);
                tapIn("delete", inboxPage());
                if (!step("the delete's question", [] { return settledPopUp() != nullptr; }, 300)) return stoppedAt("the mail");
                play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
                until([deletes] { return PlaySession::received(quorvel::msg::mail::kDeleteReply) > deletes && calm(); }, 600);
                mails.erase(mails.begin() + at);
                ++sum.kinds["mail deleted"];
                // The list opens the mail that takes the deleted one's place.
                run(20);
                until([] { return calm(); }, 300);
                quorvel::MailRecord* next = inboxPage()->getOpenMail();
                for (auto& [mail, read] : mails) {
                    if (next != nullptr && next->mailId && next->mailId->toU64() == mail) read = 1;
                }
            }
            run(20);
            ++sum.compared["the inbox after reading or deleting"];
            if (shownMails() != mails) {
                contradiction("the inbox shows " + mailsText(shownMails()) + ", after the play " + mailsText(mails));
            }
        }
        checkNumbers();
        lastAction = "the inbox reopened";
        const uint32_t contentsBefore = PlaySession::received(quorvel::msg::mail::kContentReply);
        closeAll();
        if (mailBadgeShown()) contradiction("the inbox closed, the mail badge is up again with nothing new");
        if (!openTheInbox()) return stoppedAt("the mail");
        run(20);
        left.mails = mails;
        left.contentsAt = contentsBefore;
        left.deletesAt = PlaySession::received(quorvel::msg::mail::kDeleteReply);
        compareMails(left, "reopened");
        left.mails = shownMails();
        left.mailsAt = sum.logins;
        left.mapsAt = sum.mapChanges;
        left.contentsAt = PlaySession::received(quorvel::msg::mail::kContentReply);
        left.pagesAt = PlaySession::received(quorvel::msg::mail::kListReply);
        closeAll();
    }

    // The team in the store by role id, the hero's own left out.
    std::set<uint32_t> teamMateIds() {
        std::set<uint32_t> ids;
        if (auto* team = dynamic_cast<quorvel::Team*>(quorvel::g_userData->getTeam())) {
            for (const quorvel::TeamMate* m : team->getMates()) {
                if (m->roleId != uint32_t(world()->getUser()->getRoleId())) ids.insert(m->roleId);
            }
        }
        return ids;
    }
    // The team marks on the map's figures and the minimap's dots against
    // the team; the HUD's heads, where they show, one a mate.
    std::vector<std::string> teamMarksDisagree() {
        std::vector<std::string> found;
        if (!inWorld()) return found;
        const std::set<uint32_t> mates = teamMateIds();
        sg2d::SGMutableArray<quorvel::Unit>* units = world()->getUnits();
        for (size_t i = 0; units != nullptr && i < units->count(); ++i) {
            auto* p = dynamic_cast<quorvel::Player*>(units->objectAtIndex(i));
            if (p == nullptr || p == world()->getUser()) continue;
            const bool mate = mates.count(uint32_t(p->getRoleId())) != 0;
            differs(found, "the team mark of " + p->getName() + " on the map", p->isTeamMate() != 0 ? "a mate" : "no mate",
                    "the team says", mate ? "a mate" : "no mate");
        }
        if (quorvel::TouchSmallMap* minimap = quorvel::TouchSmallMap::current()) {
            for (const auto& dot : minimap->getPlayerMarkers()) {
                const bool mate = mates.count(dot.roleId) != 0;
                differs(found, "the minimap's dot of " + std::to_string(dot.roleId), dot.mate != 0 ? "a mate" : "no mate",
                        "the team says", mate ? "a mate" : "no mate");
            }
        }
        if (quorvel::TeamShow* heads = quorvel::TeamShow::getInstance();
            heads != nullptr && heads->getSurface() != nullptr && reallyShown(heads->getSurface())) {
            size_t shownHeads = 0;
            for (int n = 1; n <= quorvel::TeamShow::kHeads; ++n) {
                qv_uiedit::UEComponent* canvas = heads->getSurface()->findComponent("nk" + std::to_string(n));
                shownHeads += canvas != nullptr && reallyShown(canvas) ? 1 : 0;
            }
            differs(found, "the HUD's team heads", std::to_string(shownHeads), "the team's mates",
                    std::to_string(std::min<size_t>(mates.size(), quorvel::TeamShow::kHeads)));
        }
        return found;
    }
    void checkTeamMarks(const std::string& when) {
        if (!teamMarksDisagree().empty()) until([this] { return teamMarksDisagree().empty(); }, 120);
        for (const std::string& d : teamMarksDisagree()) contradiction(when + ": " + d);
    }
    static quorvel::TeamListUI* teamPage() { return dynamic_cast<quorvel::TeamListUI*>(framePage()); }
    // The HUD panel's team tab, its heads shown.
    void showTheTeamHeads() {
        if (quorvel::TouchTaskTeam* panel = quorvel::TouchTaskTeam::getInstance()) {
            tapIn("duiwu", panel);
            run(20);
        }
    }

    // The team: in Bryn's, left from the social frame's team page (the
    // world disbands it); in none, Bryn asks again at the next login. The
    // team page, the HUD's heads, the figures' marks on the map and the
    // minimap's dots then agree with the team.
    void playTheTeam() {
        lastAction = "the team";
        closeAll();
        checkTheMailBadgeAfterALogin();
        if (!inWorld() || sceneKind() != 0) return;
        showTheTeamHeads();
        checkTeamMarks("the team as it stands");
        checkNumbers();
        if (teamMateIds().empty()) {
            ++sum.kinds["team: in none"];
            return;
        }
        if (!openSocialTab("duiwu")) return stoppedAt("the team");
        if (!step("the team page", [] { return teamPage() != nullptr && !teamPage()->getRows().empty() && calm(); }, 600)) {
            return stoppedAt("the team");
        }
        run(20);
        checkNumbers();
        lastAction = "the team left";
        const uint32_t leaves = PlaySession::received(0xd021);
        tapIn("button1", teamPage());
        if (!until([this, leaves] { return PlaySession::received(0xd021) > leaves && calm() && teamMateIds().empty(); }, 600)) {
            contradiction("the team's leave left " + std::to_string(teamMateIds().size()) + " mates in the team");
        }
        ++sum.kinds["team left"];
        run(30);
        // The team page's rows are compared with the team by checkTeam.
        checkNumbers();
        closeAll();
        showTheTeamHeads();
        checkTeamMarks("after leaving the team");
        checkNumbers();
    }

    static int labelNumber(ui::UEPLabel* label) {
        if (label == nullptr) return -1;
        const std::string text = label->getText();
        if (text.empty()) return -1;
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        return end != nullptr && *end == '\0' ? int(v) : -1;
    }
    template <class T>
    static T* legionChild() {
        quorvel::LegionGetInfo* w = legionWindow();
        if (w == nullptr || w->getChildren() == nullptr) return nullptr;
        for (unsigned i = 0; i < w->getChildrenCount(); ++i) {
            if (auto* c = dynamic_cast<T*>(static_cast<sg2d::SGNode*>(w->getChildren()->objectAtIndex(i)))) return c;
        }
        return nullptr;
    }
    // The legion window's funds, as its information page shows them.
    static int shownFunds() {
        quorvel::LegionGetInfo* w = legionWindow();
        return w != nullptr && w->getSurface() != nullptr ? labelNumber(w->getSurface()->findLabel("5")) : -1;
    }
    // The members page's own row: what the hero gave, as shown.
    int shownOwnContribution() {
        quorvel::LegionMembers* page = legionChild<quorvel::LegionMembers>();
        for (int i = 0; page != nullptr && i < quorvel::LegionMembers::kPerPage; ++i) {
            ui::UEPFileNode* row = page->rowAt(i);
            auto* name = row != nullptr ? ui::inRow<ui::UEPLabel>(row, "1") : nullptr;
            if (name != nullptr && name->getText() == world()->getUser()->getName()) return labelNumber(ui::inRow<ui::UEPLabel>(row, "5"));
        }
        return -1;
    }
    bool openTheLegion() {
        const uint32_t infos = PlaySession::received(quorvel::msg::legion::kInfo);
        if (!tapMenuEntry("9")) return false;
        return step("the legion window", [infos] {
            return legionWindow() != nullptr && PlaySession::received(quorvel::msg::legion::kInfo) > infos && calm() && shownFunds() >= 0;
        }, 600);
    }
    bool showTheMembers() {
        tapIn("cy", legionWindow());
        return step("the legion's members", [this] {
            return legionChild<quorvel::LegionMembers>() != nullptr && calm() && shownOwnContribution() >= 0;
        }, 600);
    }

    // The legion window from the main menu: gold given once through its
    // contribution dialog (the keypad, the question); the wallet, the
    // legion's funds and the members page's own row then rise and fall by
    // that gold, also after reopening and after a login. The sample world
    // lets no member leave Dawnwatch: the player stays.
    void playTheLegionGift() {
        lastAction = "the legion's contribution";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (quorvel::g_userData->legion().legionName.empty()) {
            ++sum.kinds["legion: in none"];
            return;
        }
        if (!openTheLegion()) return stoppedAt("the legion's contribution");
        run(10);
        const int funds = shownFunds();
        if (!showTheMembers()) return stoppedAt("the legion's contribution");
        const int given = shownOwnContribution();
        SocialLeft& left = socialLeft[account];
        if (left.legionAt >= 0 && left.legionAt != sum.logins) {
            ++sum.compared["the legion after a login"];
            if (funds != left.legionFunds || given != left.ownContribution) {
                contradiction("after a login the legion's funds are " + std::to_string(funds) + " and the own row " +
                              std::to_string(given) + ", they were left " + std::to_string(left.legionFunds) + " and " +
                              std::to_string(left.ownContribution));
            }
        }
        const int gold = quorvel::g_userData->getGold();
        const int gift = std::min(gold, 1 + pick(9));
        if (gift < 1) {
            ++sum.kinds["legion: no gold to give"];
            return;
        }
        tapIn("xx", legionWindow());
        if (!step("the information page", [this] { return legionChild<quorvel::LegionMembers>() == nullptr; }, 120)) {
            return stoppedAt("the legion's contribution");
        }
        const uint32_t limits = PlaySession::received(quorvel::msg::legion::kPreContributeReply);
        tapIn("zjgx", legionWindow());
        if (!step("the contribution dialog", [this, limits] {
                return legionChild<quorvel::LegionAddContribute>() != nullptr &&
                       PlaySession::received(quorvel::msg::legion::kPreContributeReply) > limits && calm();
            }, 600)) {
            return stoppedAt("the legion's contribution");
        }
        run(10);
        lastAction = "the legion's contribution of " + std::to_string(gift) + " gold";
        tapIn("gx2", legionChild<quorvel::LegionAddContribute>());
        if (!step("the keypad", [] { return top<quorvel::NumInput>() != nullptr; }, 120)) return stoppedAt("the legion's contribution");
        run(10);
        tapIn(std::to_string(gift), top<quorvel::NumInput>());
        run(5);
        tapIn("enter", top<quorvel::NumInput>());
        if (!step("the gold typed", [this, gift] {
                auto* d = legionChild<quorvel::LegionAddContribute>();
                return d != nullptr && d->getAmount(2) == gift && top<quorvel::NumInput>() == nullptr;
            }, 120)) {
            return stoppedAt("the legion's contribution");
        }
        const uint32_t infos = PlaySession::received(quorvel::msg::legion::kInfo);
        tapIn("qd", legionChild<quorvel::LegionAddContribute>());
        if (!step("the gold's question", [] { return settledPopUp() != nullptr; }, 300)) return stoppedAt("the legion's contribution");
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        const bool done = until([this, infos, gold, gift] {
            return legionChild<quorvel::LegionAddContribute>() == nullptr && PlaySession::received(quorvel::msg::legion::kInfo) > infos &&
                   calm() && quorvel::g_userData->getGold() == gold - gift;
        }, 600);
        ++sum.kinds["legion gold given"];
        ++sum.compared["the legion after a contribution"];
        if (!done) {
            contradiction("the contribution left the dialog " +
                          std::string(legionChild<quorvel::LegionAddContribute>() != nullptr ? "up" : "closed") + " and the wallet at " +
                          std::to_string(quorvel::g_userData->getGold()) + " gold, from " + std::to_string(gold));
        }
        run(20);
        auto agree = [&](const std::string& when) {
            if (shownFunds() != funds + gift) {
                contradiction(when + " the legion's funds read " + std::to_string(shownFunds()) + ", " + std::to_string(funds) +
                              " and the " + std::to_string(gift) + " gold given");
            }
            if (!showTheMembers()) return stoppedAt("the legion's contribution");
            if (shownOwnContribution() != given + gift) {
                contradiction(when + " the own row of the members gave " + std::to_string(shownOwnContribution()) + ", " +
                              std::to_string(given) + " and the " + std::to_string(gift) + " gold given");
            }
            checkNumbers();
        };
        agree("after the contribution");
        lastAction = "the legion window reopened after the contribution";
        closeAll();
        if (!openTheLegion()) return stoppedAt("the legion's contribution");
        run(10);
        agree("reopened");
        left.legionFunds = shownFunds();
        left.ownContribution = shownOwnContribution();
        left.legionAt = sum.logins;
        closeAll();
    }

    // Bryn's questions of the arrival (the team, then the friendship)
    // answered with OK as they come, another box as a player does, until
    // the team's is accepted; false when it never came.
    bool acceptBrynsTeam() {
        for (int i = 0; i < 2400; ++i) {
            quorvel::PopUpUI* box = settledPopUp();
            const std::string command = box != nullptr && box->getOkAction() != nullptr ? box->getOkAction()->getCommand() : "";
            if (command == "team_ok" || command == "friend_ok") {
                play->tapAt(PlaySession::viewPointOf(box->getOkButton()));
                until([box] { return shownPopUp() != box; }, 120);
                if (command == "team_ok" && until([this] { return !teamMateIds().empty(); }, 600)) return true;
                continue;
            }
            if (!answerBox()) frame();
        }
        return false;
    }
    // The snow battle's invitation of the login, declined when it comes (a
    // minute at most): the social plays stay home.
    void declineTheSnowBattle() {
        for (int i = 0; i < 3600; ++i) {
            quorvel::PopUpUI* box = settledPopUp();
            const std::string command = box != nullptr && box->getOkAction() != nullptr ? box->getOkAction()->getCommand() : "";
            if (command == "snowbattle_join_ok" && box->getCancelButton() != nullptr) {
                play->tapAt(PlaySession::viewPointOf(box->getCancelButton()));
                until([box] { return shownPopUp() != box; }, 120);
                return;
            }
            if (!answerBox()) frame();
        }
    }

    // ---- Growth: the skill tree, the stable's boost, the pet cards' upgrade
    static quorvel::SkillDetail* skillDetailShown() {
        quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
        return d != nullptr && d->getDetail() != nullptr && d->getSurface() != nullptr && reallyShown(d->getSurface()) ? d
                                                                                                                  : nullptr;
    }
    static const quorvel::SkillListReponse::Skill* onTheSkillTree(uint32_t skill) {
        quorvel::SkillMenu* tree = skillTree();
        return tree != nullptr && tree->getSkillList() != nullptr ? tree->findSkill(skill) : nullptr;
    }
    // The skill tree's points and levels against its list, and the open
    // detail's level and title against the tree.
    void checkSkillTree(std::vector<std::string>& found) {
        quorvel::SkillMenu* tree = skillTree();
        const quorvel::SkillListReponse* list = tree != nullptr ? tree->getSkillList() : nullptr;
        ui::UESurfaceNode* surface = tree != nullptr ? tree->getSurface() : nullptr;
        if (list == nullptr || surface == nullptr || list->groups.empty() || !reallyShown(surface)) return;
        if (ui::UEPLabel* points = surface->findLabel("tx2"); points != nullptr && reallyShown(points)) {
            differs(found, "the skill tree's points left", points->getText(), "its list", " " + std::to_string(list->headerNumber));
        }
        for (const auto& group : list->groups) {
            for (const auto& skill : group.skills) {
                const int n = quorvel::SkillMenu::slotNumber(skill.carried1, skill.carried2);
                ui::UEPLabel* level = n != 0 ? surface->findLabel("skilllevel" + std::to_string(n)) : nullptr;
                if (skill.carried11 == 0 || level == nullptr || !reallyShown(level)) continue;
                differs(found, "the skill tree's level of " + skill.name, level->getText(), "its list",
                        slash(skill.carried6, skill.carried7));
            }
        }
        if (quorvel::SkillDetail* d = skillDetailShown();
            d != nullptr && !d->isPending() && d->getMode() == quorvel::SkillDetail::kNormalMode) {
            const quorvel::SkillInfoReponse* record = d->getDetail();
            if (const auto* s = tree->findSkill(record->number14)) {
                differs(found, "the skill detail's level of " + s->name, std::to_string(record->level), "the tree",
                        std::to_string(s->carried6));
                // The title is a text run drawn into its label.
                quorvel::TextShow* title = nullptr;
                if (ui::UEPLabel* box = d->getSurface()->findLabel("tx1"); box != nullptr && reallyShown(box)) {
                    walkTree(box, [&title](sg2d::SGNode* n) {
                        if (title == nullptr) title = dynamic_cast<quorvel::TextShow*>(n);
                    });
                }
                if (title != nullptr) {
                    differs(found, "the skill detail's title of " + s->name, title->getPlainText(), "its record",
                            record->name + " " + slash(record->level, record->maxLevel));
                }
            }
        }
    }
    // The HUD's skill pad, the tree closed: a skill of the tree on a slot
    // is one the tree last showed learned (`levels`: its skills' names and
    // levels by id).
    void checkSkillPad(const std::map<uint32_t, std::pair<std::string, int>>& levels) {
        if (quorvel::hud::isSnowBattle() || quorvel::MainUI::getInstance() == nullptr) return;
        std::vector<std::string> found;
        walkTree(quorvel::MainUI::getInstance(), [&](sg2d::SGNode* n) {
            auto* button = dynamic_cast<quorvel::SkillButton*>(n);
            auto* fast = button != nullptr ? dynamic_cast<quorvel::SkillFast*>(button->getFast()) : nullptr;
            if (fast == nullptr || fast->isEmpty() || !reallyShown(button)) return;
            const auto s = levels.find(uint32_t(fast->getId()));
            if (s == levels.end()) return;
            differs(found, "the skill pad's " + s->second.first + " on slot " + std::to_string(button->getSlot()), "learned",
                    "the tree has it", s->second.second != 0 ? "learned" : "unlearned");
        });
        for (const std::string& f : found) contradiction(f);
    }

    // The strip's skill arrow, the tree, a skill's detail and its learn or
    // upgrade: the level moves by the points paid, the wallet stays, and
    // the tree agrees again once closed and reopened.
    // `skillId` and `change` (a detail action) name the skill and its
    // change; unnamed, the seed chooses.
    bool openTheSkillTree() {
        if (!tapMenuEntry("1")) return false;
        if (!step("the character frame", [] { return frameWindow() != nullptr && calm(); }, 300)) return false;
        run(10);
        tapIn("skillbutton", frameWindow());
        return step("the skill tree", [] {
            return skillTree() != nullptr && skillTree()->getSkillList() != nullptr && calm();
        }, 600);
    }
    // A changed skill goes on a quick slot so often (the pad then shows it).
    double padChance = 0.5;
    void putOnThePad(const quorvel::SkillListReponse::Skill& skill) {
        using Detail = quorvel::SkillDetail;
        quorvel::SkillDetail* d = skillDetailShown();
        if (d == nullptr || d->isActionHidden(Detail::kShortcut)) return;
        // The quick slot's button is the layout's own, the others are made by kind.
        sg2d::SGNode* button = PlaySession::widget("but2", d);
        if (button == nullptr || !reallyShown(button) || !tapOn(button)) return;
        lastAction = "the skill " + skill.name + " put on a quick slot";
        if (!step("the quick slots", [] { return dynamic_cast<quorvel::FastShow*>(framePage()) != nullptr && calm(); }, 300)) {
            return stoppedAt("the skill's quick slot");
        }
        run(20);
        const int slot = pick(quorvel::FastShow::kSlots);
        const uint32_t sets = PlaySession::received(quorvel::msg::kQuickSlotSet);
        tapIn("button" + std::to_string(slot + quorvel::FastShow::kFirstButton), framePage());
        if (!until([sets] { return PlaySession::received(quorvel::msg::kQuickSlotSet) > sets && calm(); }, 600)) {
            ++sum.stopped["the skill's quick slot: no answer"];
            return;
        }
        ++sum.kinds["skill on the pad"];
        run(10);
    }
    // The tree's reset, asked and confirmed: every skill back to level 0 and
    // every level's point back, in the tree the reset brings and after
    // reopening.
    void skillTreeReset() {
        lastAction = "the skill tree's reset";
        int levels = 0;
        for (const auto& group : skillTree()->getSkillList()->groups) {
            for (const auto& k : group.skills) levels += k.carried6;
        }
        const int points = skillTree()->getSkillList()->headerNumber;
        const uint32_t resets = PlaySession::received(quorvel::SkillMenu::kResetReply);
        const uint32_t lists = PlaySession::received(quorvel::SkillMenu::kListReply);
        tapIn("resetbutton", skillTree());
        if (!step("the reset's question", [] { return settledPopUp() != nullptr; }, 240)) return stoppedAt("the skill tree's reset");
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        if (!until([resets, lists] {
                return PlaySession::received(quorvel::SkillMenu::kResetReply) > resets &&
                       PlaySession::received(quorvel::SkillMenu::kListReply) > lists && calm();
            }, 900)) {
            ++sum.stopped["the skill tree's reset: no answer or no tree"];
            return;
        }
        run(20);
        ++sum.kinds["skill tree reset"];
        for (int pass = 0; pass < 2; ++pass) {
            if (skillTree() == nullptr) return stoppedAt("the skill tree after its reset");
            int left = 0;
            for (const auto& group : skillTree()->getSkillList()->groups) {
                for (const auto& k : group.skills) left += k.carried6;
            }
            const int now = skillTree()->getSkillList()->headerNumber;
            ++sum.compared["the skill tree after its reset"];
            if (left != 0 || now != points + levels) {
                contradiction(std::string("the skill tree ") + (pass == 0 ? "after its reset" : "reopened after its reset") +
                              " shows " + std::to_string(left) + " levels and " + std::to_string(now) +
                              " points, the reset should leave 0 and " + std::to_string(points + levels));
            }
            if (pass == 0) {
                closeAll();
                if (!openTheSkillTree()) return stoppedAt("the skill tree again");
                run(20);
            }
        }
        checkNumbers();
    }
    static constexpr int kTreeReset = -2;  // `change` that asks the tree's reset
    void playTheSkillTree(uint32_t skillId = 0, int change = -1) {
        lastAction = "the skill tree";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!openTheSkillTree()) return stoppedAt("the skill tree");
        run(20);
        checkNumbers();
        if (change == kTreeReset || (skillId == 0 && change < 0 && chance(0.1))) return skillTreeReset();
        std::vector<quorvel::SkillListReponse::Skill> skills;
        for (const auto& group : skillTree()->getSkillList()->groups) {
            for (const auto& skill : group.skills) {
                if (skill.carried11 != 0 && (skillId == 0 || skill.skillId == skillId)) skills.push_back(skill);
            }
        }
        if (skills.empty()) return;
        const quorvel::SkillListReponse::Skill skill = skills[size_t(pick(int(skills.size())))];
        lastAction = "the skill " + skill.name;
        tapIn("skillicon" + std::to_string(quorvel::SkillMenu::slotNumber(skill.carried1, skill.carried2)), skillTree());
        if (!step("the skill's detail", [&skill] {
                return skillDetailShown() != nullptr && skillDetailShown()->getDetail()->number14 == skill.skillId && calm();
            }, 600)) {
            return stoppedAt("the skill tree");
        }
        run(20);
        checkNumbers();
        using Detail = quorvel::SkillDetail;
        std::vector<int> offered;
        for (int kind : {int(Detail::kLearn), int(Detail::kUpgrade), int(Detail::kConfirmed)}) {
            if (!skillDetailShown()->isActionHidden(kind) && (change < 0 || change == kind)) offered.push_back(kind);
        }
        if (offered.empty()) {
            ++sum.kinds["skill: " + std::string(skill.carried6 == skill.carried7 ? "at its highest" : "nothing to change")];
            return;
        }
        const int kind = offered[size_t(pick(int(offered.size())))];
        sg2d::SGNode* button = nullptr;
        for (int i = 0; i < skillDetailShown()->getButtonCount() && button == nullptr; ++i) {
            auto* b = dynamic_cast<qv_uiedit::UEComponent*>(skillDetailShown()->findActionButton(i));
            if (b != nullptr && b->getUserTag() == kind && reallyShown(b)) button = b;
        }
        if (button == nullptr) return;
        const char* what = kind == Detail::kLearn ? "learn" : kind == Detail::kUpgrade ? "upgrade" : "forget";
        lastAction = std::string("the skill ") + skill.name + "'s " + what;
        const quorvel::SkillListReponse::Skill* was = onTheSkillTree(skill.skillId);
        if (was == nullptr) return;
        const int level = was->carried6;
        const int points = skillTree()->getSkillList()->headerNumber;
        const int gold = quorvel::g_userData->getGold(), diamonds = quorvel::g_userData->getDiamond();
        const uint16_t reply = kind == Detail::kLearn     ? quorvel::msg::skills::kLearnReply
                               : kind == Detail::kUpgrade ? quorvel::msg::skills::kUpgradeReply
                                                          : quorvel::msg::skills::kConfirmedReply;
        const uint32_t replies = PlaySession::received(reply);
        const uint32_t lists = PlaySession::received(quorvel::SkillMenu::kListReply);
        tapOn(button);
        if (kind == Detail::kConfirmed) {
            if (!step("the forget's question", [] { return settledPopUp() != nullptr; }, 240)) return stoppedAt("the skill tree");
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        }
        if (!until([&] { return PlaySession::received(reply) > replies; }, 900)) {
            ++sum.stopped[std::string("the skill's ") + what + ": no answer"];
            return;
        }
        const std::string said = PlaySession::noticeText();
        // An accepted change brings the list again; a refusal says why.
        if (said.empty()) {
            until([lists] { return PlaySession::received(quorvel::SkillMenu::kListReply) > lists && calm(); }, 900);
        }
        run(30);
        const quorvel::SkillListReponse::Skill* now = onTheSkillTree(skill.skillId);
        if (now == nullptr) {
            ++sum.stopped[std::string("the skill's ") + what + ": the tree gone"];
            return;
        }
        const int moved = int(now->carried6) - level;
        const int paid = points - int(skillTree()->getSkillList()->headerNumber);
        if (moved != paid) {
            contradiction(skill.name + "'s " + what + " moved it " + std::to_string(moved) + " levels for " +
                          std::to_string(paid) + " of the tree's points" + (said.empty() ? "" : " (the notice: " + said + ")"));
        }
        if (quorvel::g_userData->getGold() != gold || quorvel::g_userData->getDiamond() != diamonds) {
            contradiction(skill.name + "'s " + what + " took " + std::to_string(gold - quorvel::g_userData->getGold()) +
                          " gold and " + std::to_string(diamonds - quorvel::g_userData->getDiamond()) + " diamonds for points");
        }
        if (moved == 0 && said.empty()) contradiction(skill.name + "'s " + what + " was accepted and moved nothing");
        if (moved == 0) sum.refused[lastAction] = said;
        ++sum.kinds[std::string("skill ") + (moved != 0 ? what : "refused")];
        checkNumbers();
        if (moved != 0 && chance(padChance)) putOnThePad(skill);
        // Closed and opened again: the tree as the change left it.
        const int shownLevel = now->carried6, shownPoints = skillTree()->getSkillList()->headerNumber;
        closeAll();
        if (!openTheSkillTree()) return stoppedAt("the skill tree again");
        run(20);
        const quorvel::SkillListReponse::Skill* again = onTheSkillTree(skill.skillId);
        ++sum.compared["the skill tree reopened"];
        if (again == nullptr || int(again->carried6) != shownLevel || int(skillTree()->getSkillList()->headerNumber) != shownPoints) {
            contradiction("the skill tree reopened shows " + skill.name + " at " +
                          (again != nullptr ? std::to_string(again->carried6) : std::string("nothing")) + " with " +
                          std::to_string(skillTree()->getSkillList()->headerNumber) + " points, the change left " +
                          std::to_string(shownLevel) + " with " + std::to_string(shownPoints));
        }
        checkNumbers();
        std::map<uint32_t, std::pair<std::string, int>> levels;
        for (const auto& group : skillTree()->getSkillList()->groups) {
            for (const auto& k : group.skills) levels[k.skillId] = {k.name, k.carried6};
        }
        closeAll();
        run(10);
        checkSkillPad(levels);
    }

    // The stable's info panel against the selected mount's record: level
    // digits, experience numbers and bar, the four attributes, the power.
    void checkStable(std::vector<std::string>& found) {
        quorvel::CMountsUI* w = stable();
        quorvel::CMounts* panel = w != nullptr ? w->getInfoPanel() : nullptr;
        if (panel == nullptr || w->getSurface() == nullptr || !reallyShown(w->getSurface())) return;
        const quorvel::MountRecord m = w->getSelectedMount();
        if (m.id == 0) return;
        if (ui::UEPCanvas* level = w->getSurface()->findCanvas("level")) {
            sg2d::SGArray* kids = level->getChildren();
            auto* digits = kids != nullptr && kids->count() > 0 ? dynamic_cast<sg2d::SGLabelAtlas*>(kids->objectAtIndex(0)) : nullptr;
            if (digits != nullptr) differs(found, "the stable's level of " + m.name, digits->getString(), "its record", std::to_string(m.level));
        }
        if (quorvel::TextShow* exp = panel->getExpText()) {
            differs(found, "the stable's experience of " + m.name, exp->getPlainText(), "its record", slash(int(m.exp), int(m.expMax)));
        }
        if (ui::UEPCanvas* bar = panel->getExpBar()) {
            const float want = quorvel::mounts::progressLength(panel->getExpBarWidth(), m.exp, m.expMax);
            differs(found, "the stable's experience bar of " + m.name, std::to_string(int(std::lround(bar->getContentSize().width))),
                    "its record", std::to_string(int(std::lround(want))));
        }
        std::vector<std::string> shown, want;
        for (size_t i = 0; i < quorvel::MountRecord::kAttributes; ++i) {
            if (quorvel::TextShow* t = panel->getAttributeText(i)) shown.push_back(t->getPlainText());
            want.push_back(std::to_string(m.attributes[i]) + "(+" + std::to_string(m.attributeBonus[i]) + ")");
        }
        std::sort(shown.begin(), shown.end());
        std::sort(want.begin(), want.end());
        auto joined = [](const std::vector<std::string>& v) {
            std::string s;
            for (const std::string& e : v) s += (s.empty() ? "" : " ") + e;
            return s;
        };
        if (shown.size() == want.size()) differs(found, "the stable's attributes of " + m.name, joined(shown), "its record", joined(want));
        if (quorvel::TextShow* power = panel->getPowerText()) {
            differs(found, "the stable's power of " + m.name, power->getPlainText(), "its record", std::to_string(m.power));
        }
    }
    static const quorvel::MountRecord* stableMount(uint64_t id) {
        quorvel::CMountsUI* w = stable();
        if (w == nullptr) return nullptr;
        for (const quorvel::MountRecord& m : w->getMounts()) {
            if (m.id == id) return &m;
        }
        return nullptr;
    }
    // The activity list's Stable Visit, joined: the stable with its mounts.
    bool openTheStable() {
        if (!joinFromTheActivityList([](const auto& r) { return r.id == kStableActivity; }, 0)) return false;
        return step("the stable", [] { return stable() != nullptr && !stable()->getMounts().empty() && calm(); }, 900);
    }
    // A mount chosen in the stable and fed (the boost, for diamonds): its
    // experience grows by the gain told (or its level goes up), the price
    // leaves the wallet, and the panel, and the stable opened again, agree.
    static constexpr int kBoostPrice = 20;
    void playTheStable() {
        lastAction = "the stable";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!openTheStable()) return stoppedAt("the stable");
        run(20);
        checkNumbers();
        const int count = int(stable()->getMounts().size());
        const int row = pick(count);
        play->tapAt(PlaySession::viewPointOf(stable()->getMountList()->rowCanvas(size_t(row))));
        if (!step("the mount chosen", [row] { return stable()->getMountList()->getSelectedIndex() == row && calm(); }, 300)) {
            return stoppedAt("the stable");
        }
        run(20);
        checkNumbers();
        const quorvel::MountRecord before = stable()->getSelectedMount();
        lastAction = "the stable's boost of " + before.name;
        const int diamonds = quorvel::g_userData->getDiamond();
        tapIn("b2", stable());
        if (!step("the boost's question", [] { return settledPopUp() != nullptr; }, 300)) return stoppedAt("the stable");
        const uint32_t boosts = PlaySession::received(quorvel::msg::mounts::kBoostReply);
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        if (!until([boosts] { return PlaySession::received(quorvel::msg::mounts::kBoostReply) > boosts; }, 900)) {
            ++sum.stopped["the stable's boost: no answer"];
            return;
        }
        const std::string said = PlaySession::noticeText();
        until([] { return calm() && shownPopUp() == nullptr; }, 600);
        run(40);
        const quorvel::MountRecord* after = stableMount(before.id);
        if (after == nullptr) return stoppedAt("the stable's mount gone");
        const int paid = diamonds - quorvel::g_userData->getDiamond();
        const bool grew = after->exp != before.exp || after->level != before.level;
        if (diamonds < kBoostPrice) {
            if (grew || paid != 0) contradiction(before.name + " fed without the diamonds for it");
            sum.refused[lastAction] = said;
            ++sum.kinds["stable boost refused"];
        } else {
            if (paid != kBoostPrice) {
                contradiction(before.name + "'s boost took " + std::to_string(paid) + " diamonds, its price " +
                              std::to_string(kBoostPrice));
            }
            const int gain = stable()->getBoostGain();
            const bool levelled = after->level == before.level + 1 && after->exp + after->expMax >= before.exp;
            if (!(after->level == before.level && after->exp == before.exp + uint32_t(gain)) && !levelled) {
                contradiction(before.name + "'s boost of " + std::to_string(gain) + " left it level " + std::to_string(after->level) +
                              " at " + slash(int(after->exp), int(after->expMax)) + ", from level " + std::to_string(before.level) +
                              " at " + slash(int(before.exp), int(before.expMax)));
            }
            ++sum.kinds["stable boost"];
        }
        checkNumbers();
        // Opened again: the world kept the mount as the boost left it.
        const quorvel::MountRecord left = *after;
        closeAll();
        lastAction = "the stable again after " + before.name + "'s boost";
        if (!openTheStable()) return stoppedAt("the stable again");
        run(20);
        const quorvel::MountRecord* again = stableMount(left.id);
        ++sum.compared["the stable reopened"];
        if (again == nullptr || again->level != left.level || again->exp != left.exp || again->power != left.power ||
            again->attributes != left.attributes) {
            contradiction("the stable reopened shows " + left.name + " at " +
                          (again != nullptr ? "level " + std::to_string(again->level) + " " + slash(int(again->exp), int(again->expMax))
                                            : std::string("nothing")) +
                          ", the boost left level " + std::to_string(left.level) + " " + slash(int(left.exp), int(left.expMax)));
        }
        checkNumbers();
    }
    // The pet card hub from the main menu, filled.
    static bool cardHubFilled() {
        quorvel::PetCardUI* h = hub();
        return h != nullptr && h->getCardList() != nullptr && !h->getCardList()->cards.empty() && !h->isBuilding() &&
               h->isVisible() && calm();
    }
    static const quorvel::PetCardInfo* hubCard(uint64_t id) {
        quorvel::PetCardUI* h = hub();
        if (h == nullptr || h->getCardList() == nullptr) return nullptr;
        for (const auto& c : h->getCardList()->cards) {
            if (c->cardId == id) return c.get();
        }
        return nullptr;
    }
    static std::string cardText(const quorvel::PetCardInfo* c) {
        return c == nullptr ? "gone" : "level " + slash(c->level, c->maxLevel) + " (" + std::to_string(c->rangeMin) + "-" +
                                           std::to_string(c->rangeMax) + ")";
    }
    // A card's detail against the hub's record of it.
    void checkCardDetail(std::vector<std::string>& found) {
        auto* d = top<quorvel::PetCardDetail>();
        if (d == nullptr || d->getResponse() == nullptr || d->isClosing() || d->getDisplayMode() != quorvel::PetCardDetail::kOwnCard) return;
        const quorvel::PetCardInfo* listed = hubCard(d->getCard().cardId);
        if (listed == nullptr) return;
        differs(found, "the pet card detail of " + d->getCard().name, cardText(&d->getCard()), "the hub", cardText(listed));
    }
    // A card's UPGRADE from its detail in the hub: one material ticked in
    // the picker, the preview, the upgrade; the card a level up (within its
    // highest) in the page, its detail and the hub, the material gone from
    // the hub, its price out of the wallet.
    void playThePetCardUpgrade(const std::string& cardName = "") {
        lastAction = "the pet card upgrade";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!tapMenuEntry("3")) return stoppedAt("the pet card upgrade");
        if (!step("the card hub", [] { return cardHubFilled(); }, 600)) {
            if (hub() != nullptr && hub()->getCardList() != nullptr && hub()->getCardList()->cards.empty()) {
                ++sum.kinds["pet cards: none held"];
                return;
            }
            return stoppedAt("the pet card upgrade");
        }
        run(20);
        checkNumbers();
        std::vector<size_t> cells;
        for (size_t i = 0; i < hub()->getCellCount(); ++i) {
            const quorvel::PetCardInfo* c = hub()->getCellCard(i);
            if (c != nullptr && (cardName.empty() || c->name == cardName)) cells.push_back(i);
        }
        if (cells.empty()) return;
        const size_t cell = cells[size_t(pick(int(cells.size())))];
        const quorvel::PetCardInfo card = *hub()->getCellCard(cell);
        lastAction = "the pet card " + card.name + "'s upgrade";
        // The list shows four cards and a half: a card below them is dragged up first.
        play->tapAt(PlaySession::viewPointOf(scrolledIntoView(hub()->getCellIcon(int(cell)))));
        auto detailOf = [id = card.cardId] {
            auto* d = top<quorvel::PetCardDetail>();
            return d != nullptr && d->getResponse() != nullptr && d->getCard().cardId == id && !d->isClosing() && calm();
        };
        if (!step("the card's detail", detailOf, 600)) return stoppedAt("the pet card upgrade");
        run(20);
        checkNumbers();
        tapIn("but4", top<quorvel::PetCardDetail>()->getSurface());
        if (!step("the upgrade page", [] { return top<quorvel::PetCardUpgrade>() != nullptr && calm(); }, 600)) {
            return stoppedAt("the pet card upgrade");
        }
        run(20);
        tapIn("bt1", top<quorvel::PetCardUpgrade>()->getSurface());
        if (!step("the materials", [] {
                auto* w = top<quorvel::PetCardSelect>();
                return w != nullptr && w->isFilled() && w->isVisible() && calm();
            }, 600)) {
            return stoppedAt("the pet card upgrade");
        }
        run(20);
        const auto& offered = top<quorvel::PetCardSelect>()->getCards();
        if (offered.empty()) {
            ++sum.kinds["pet card: no material left"];
            return;
        }
        const int n = pick(int(offered.size()));
        const quorvel::PetCardInfo material = *offered[size_t(n)];
        if (ui::UEPToggleButton* box = quorvel::PetCardSelect::findCellToggle(n)) play->tapAt(PlaySession::viewPointOf(box));
        run(10);
        tapIn("b1", quorvel::PetCardSelect::sharedSurface());
        if (!step("the preview", [] {
                auto* page = top<quorvel::PetCardUpgrade>();
                sg2d::SGNode* b3 = page != nullptr ? PlaySession::widget("b3", page->getSurface()) : nullptr;
                return page != nullptr && page->getMaterials().size() == 1 && b3 != nullptr && reallyShown(b3) && calm();
            }, 600)) {
            return stoppedAt("the pet card upgrade");
        }
        run(20);
        const uint32_t price = top<quorvel::PetCardUpgrade>()->getMaterials().front()->extraValueD;
        const int gold = quorvel::g_userData->getGold();
        lastAction = "the pet card " + card.name + "'s upgrade with " + material.name;
        const uint32_t replies = PlaySession::received(quorvel::msg::pets::kUpConfirmed);
        tapIn("b3", top<quorvel::PetCardUpgrade>()->getSurface());
        // A valuable material asks first.
        for (int i = 0; i < 60 && PlaySession::received(quorvel::msg::pets::kUpConfirmed) == replies; ++i) {
            if (settledPopUp() != nullptr) {
                play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
                break;
            }
            frame();
        }
        if (!until([replies] { return PlaySession::received(quorvel::msg::pets::kUpConfirmed) > replies; }, 900)) {
            ++sum.stopped["the pet card upgrade: no answer"];
            return;
        }
        const std::string said = PlaySession::noticeText();
        until([] { return calm(); }, 600);
        run(40);
        auto* page = top<quorvel::PetCardUpgrade>();
        const quorvel::PetCardInfo* now = page != nullptr ? page->getSelectedCard() : nullptr;
        if (now == nullptr) return stoppedAt("the pet card upgrade's page gone");
        const int paid = gold - quorvel::g_userData->getGold();
        if (now->level == card.level && paid == 0 && !said.empty()) {
            sum.refused[lastAction] = said;
            ++sum.kinds["pet card upgrade refused"];
            return;
        }
        const int want = std::min(int(card.level) + 1, int(card.maxLevel));
        if (now->cardId != card.cardId || int(now->level) != want) {
            contradiction(card.name + "'s upgrade left the page's card " + now->name + " at " + cardText(now) + ", from " +
                          cardText(&card));
        }
        if (paid != int(price)) {
            contradiction(card.name + "'s upgrade took " + std::to_string(paid) + " gold, " + material.name + "'s price " +
                          std::to_string(price));
        }
        ++sum.kinds["pet card upgrade"];
        const quorvel::PetCardInfo upgraded = *now;
        checkNumbers();
        // Back on the detail (asked again) and the hub: they agree with it.
        tapIn("close", page->getSurface());
        if (!step("the detail again", detailOf, 600)) return stoppedAt("the pet card upgrade");
        run(20);
        ++sum.compared["the pet card's detail after its upgrade"];
        if (cardText(&top<quorvel::PetCardDetail>()->getCard()) != cardText(&upgraded)) {
            contradiction("the detail of " + card.name + " after its upgrade reads " +
                          cardText(&top<quorvel::PetCardDetail>()->getCard()) + ", the page " + cardText(&upgraded));
        }
        checkNumbers();
        tapIn("close", top<quorvel::PetCardDetail>()->getSurface());
        if (!step("the hub again", [] { return top<quorvel::PetCardDetail>() == nullptr && cardHubFilled(); }, 600)) {
            return stoppedAt("the pet card upgrade");
        }
        run(20);
        ++sum.compared["the hub after a pet card's upgrade"];
        if (cardText(hubCard(card.cardId)) != cardText(&upgraded)) {
            contradiction("the hub after " + card.name + "'s upgrade shows it " + cardText(hubCard(card.cardId)) + ", the page " +
                          cardText(&upgraded));
        }
        if (hubCard(material.cardId) != nullptr) contradiction("the hub still holds " + material.name + ", spent on " + card.name);
        checkNumbers();
    }

    // ---- Market: Broker Ivo's auction market: a bag piece listed and withdrawn, another seller's listing bought

    // Broker Ivo keeps the market. The listing pop-up's buy and the own
    // listing pop-up's withdrawal are their sources' only actions.
    static constexpr int kBrokerTemplate = 5003;
    static constexpr const char* kMarketEntry = "Auction house";
    static constexpr quorvel::ItemAction kMarketBuyAction = quorvel::ItemAction::kMarketBuy;
    static constexpr quorvel::ItemAction kMarketWithdrawAction = quorvel::ItemAction::kMarketWithdraw;
    static constexpr uint16_t kMarketPublishReply = 0x4001, kMarketOwnReply = 0x4009, kMarketBoughtReply = 0x4007;
    // A piece's detail as a pop-up showed it. A piece one of whose places
    // shows no equipment part (the Plain Coat's bag detail is its compose
    // recipe) is compared by its name there.
    struct MarketSeen {
        std::string full, name;
        bool equipment = false;
    };
    static MarketSeen marketSeen(const quorvel::PropItemDetailInfoReponse* d) {
        return {pieceDetail(d), pieceDetail(d, false), d != nullptr && d->equipment != nullptr};
    }
    void sameDetail(std::vector<std::string>& found, const std::string& place, const MarketSeen& shown,
                    const std::string& source, const MarketSeen& want) {
        const bool both = shown.equipment && want.equipment;
        differs(found, place, both ? shown.full : shown.name, source, both ? want.full : want.name);
    }
    // A piece this session listed, as it went.
    struct MarketListed {
        uint64_t listing = 0, piece = 0;
        std::string name;
        MarketSeen detail;
        int count = 0, price = 0;
        uint32_t templateId = 0;
        bool equipment = false;
    };
    // By account: the pieces listed and not yet withdrawn; the listings
    // withdrawn or bought, which no page may show again.
    std::map<std::string, std::vector<MarketListed>> marketListed;
    std::map<std::string, std::set<uint64_t>> marketGone;
    // The next listing play leaves its piece listed (for a later play, over
    // map changes and logins, to withdraw).
    bool marketKeepListed = false;

    static quorvel::NpcMarket* marketShown() {
        quorvel::NpcMarket* m = quorvel::NpcMarket::getOpen();
        return m != nullptr && m->getFrame() != nullptr && reallyShown(m->getFrame()) ? m : nullptr;
    }
    static qv_uiedit::UEComponent* marketRow(qv::UIScrollView* view, int i) {
        return view != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(i)) : nullptr;
    }
    static std::string marketRowText(qv_uiedit::UEComponent* row, const char* name) {
        return row != nullptr ? figureOf(row->findChildByName(name, true)) : "no row";
    }
    static uint64_t itemIdOf(const quorvel::AuctionItemInfoReponse* r) {
        return r != nullptr && r->getItem() != nullptr && r->getItem()->unitId ? r->getItem()->unitId->toU64() : 0;
    }
    std::string marketAccount() const { return kAccounts[account].name; }

    // The market's gold on both its pages against the wallet.
    void checkMarketGold(quorvel::NpcMarket* m) {
        std::vector<std::string> found;
        for (ui::UESurfaceNode* page : {m->getListingPage(), m->getOwnPage()}) {
            qv_uiedit::UEComponent* gold = page != nullptr ? page->findComponent("m2") : nullptr;
            if (gold == nullptr || !reallyShown(gold)) continue;
            differs(found, "the market's gold", figureOf(gold), "the wallet holds",
                    std::to_string(quorvel::g_userData->getGold()));
        }
        for (const std::string& f : found) contradiction(f);
    }
    // The own rows against what this session listed and withdrew: each
    // listed piece on a row of its own with its price and count, nothing
    // gone shown.
    void checkMarketOwnRows(quorvel::NpcMarket* m, const std::string& when) {
        std::vector<std::string> found;
        for (const MarketListed& l : marketListed[marketAccount()]) {
            int row = -1;
            for (size_t i = 0; i < m->getOwnCount(); ++i) {
                if (m->getOwnListing(i)->listingId.toU64() == l.listing) row = int(i);
            }
            differs(found, "the own listings " + when, row >= 0 ? "show " + l.name : "show no " + l.name,
                    "the session listed", "show " + l.name);
            if (row < 0) continue;
            qv_uiedit::UEComponent* shown = marketRow(m->getOwnScroll(), row);
            differs(found, "the own row's piece " + when, std::to_string(itemIdOf(m->getOwnListing(size_t(row)))),
                    "the piece listed", std::to_string(l.piece));
            differs(found, "the own row's price " + when, marketRowText(shown, "j1"), "listed at", std::to_string(l.price));
            differs(found, "the own row's count " + when, marketRowText(shown, "g1"), "listed", std::to_string(l.count));
        }
        for (size_t i = 0; i < m->getOwnCount(); ++i) {
            ++sum.compared["a gone listing off the own rows " + when];
            if (marketGone[marketAccount()].count(m->getOwnListing(i)->listingId.toU64()) != 0) {
                found.push_back("the own rows " + when + " show the gone " + m->getOwnListing(i)->getItem()->name);
            }
        }
        for (const std::string& f : found) contradiction(f);
    }
    void checkMarketRows(quorvel::NpcMarket* m, const std::string& when) {
        for (size_t i = 0; i < m->getListingCount(); ++i) {
            ++sum.compared["a gone listing off the market's pages " + when];
            if (marketGone[marketAccount()].count(m->getListing(i)->listingId.toU64()) != 0) {
                contradiction("the market's page " + when + " shows the gone " + m->getListing(i)->getItem()->name);
            }
        }
    }

    // Ivo's dialog, its market entry, the listings and the configuration in.
    quorvel::NpcMarket* openTheMarket() {
        if (!openTheEntry(kBrokerTemplate, kMarketEntry)) return nullptr;
        if (!step("the market", [] {
                quorvel::NpcMarket* m = marketShown();
                return m != nullptr && m->getConfig().listingLimit > 0 && calm();
            }, 600)) {
            return nullptr;
        }
        run(20);
        checkMarketGold(marketShown());
        checkMarketRows(marketShown(), "on opening");
        return marketShown();
    }
    // A tab tapped and its list's answer waited for.
    quorvel::NpcMarket* marketTab(bool own) {
        quorvel::NpcMarket* m = marketShown();
        const uint16_t reply = own ? kMarketOwnReply : uint16_t(quorvel::kAuctionList);
        const uint32_t before = PlaySession::received(reply);
        if (m == nullptr || !tapIn(own ? "title2" : "title1", m->getFrame())) return nullptr;
        if (!step(own ? "the own listings" : "the listings", [=] {
                quorvel::NpcMarket* now = marketShown();
                return now != nullptr && PlaySession::received(reply) > before &&
                       reallyShown(own ? now->getOwnPage() : now->getListingPage()) && calm();
            }, 600)) {
            return nullptr;
        }
        run(10);
        checkMarketGold(marketShown());
        if (own) checkMarketOwnRows(marketShown(), "on the own tab");
        if (!own) checkMarketRows(marketShown(), "on the listings tab");
        return marketShown();
    }
    // A row of a list tapped and its pop-up's detail waited for.
    bool openMarketRow(qv::UIScrollView* view, int i, uint64_t piece, const char* what) {
        qv_uiedit::UEComponent* row = marketRow(view, i);
        sg2d::SGNode* touch = row != nullptr ? row->findChildByName("wpwk", true) : nullptr;
        if (touch == nullptr || !tapOn(touch)) {
            ++sum.stopped[std::string("the market: ") + what + " not on screen"];
            return false;
        }
        if (!step(what, [piece] {
                quorvel::ItemDetail* p = tradePopup();
                return p != nullptr && p->getItem() != nullptr && p->getItem()->unitId &&
                       p->getItem()->unitId->toU64() == piece && calm();
            }, 300)) {
            return false;
        }
        run(60);
        return true;
    }
    // The market's bag page from the own tab.
    quorvel::Packsack* marketBagPage() {
        quorvel::NpcMarket* m = marketTab(true);
        if (m == nullptr || !tapIn("bt4", m->getOwnPage())) return nullptr;
        if (!until([] { return marketShown() != nullptr && reallyShown(marketShown()->getBagPage()); }, 60)) return nullptr;
        run(10);
        return marketShown()->getBagPanel();
    }
    // A piece's detail as the market's bag page shows it; none when the
    // own listings are full (the page does not open then).
    std::optional<MarketSeen> marketBagDetail(const quorvel::UnitId& id, const std::string& name) {
        quorvel::NpcMarket* m = marketTab(true);
        if (m != nullptr && m->getOwnCount() >= m->getConfig().listingLimit) {
            ++sum.kinds["market: the bag page shut by full listings"];
            return std::nullopt;
        }
        quorvel::Packsack* panel = marketBagPage();
        const int cell = panel != nullptr ? cellOf(panel, id) : -1;
        if (cell < 0) return MarketSeen{"not on the market's bag page", "not on the market's bag page", false};
        if (!openPiece(panel, cell, id, "the market's bag piece")) return std::nullopt;
        const MarketSeen shown = marketSeen(tradePopup()->getDetail());
        lastAction = "the market's bag piece " + name;
        closeAllPopups();
        if (marketShown() != nullptr) tapIn("close", marketShown()->getFrame());
        run(10);
        return shown;
    }
    // The market closed by its own close (form, bag page, then the window).
    void closeTheMarket() {
        for (int i = 0; i < 4 && marketShown() != nullptr; ++i) {
            closeAllPopups();
            tapIn("close", marketShown()->getFrame());
            run(15);
        }
        closeAll();
        checkNumbers();
    }

    // A bag piece listed from the market's bag page: the fee its form shows
    // paid, the piece out of the bag and on an own row at its price; a
    // listing at no price first refused with why, moving nothing. A piece
    // this account left listed is withdrawn instead.
    void playTheMarketListing() {
        lastAction = "the market";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!marketListed[marketAccount()].empty()) return withdrawFromTheMarket();
        if (openTheMarket() == nullptr) return stoppedAt("the market");
        quorvel::NpcMarket* m = marketTab(true);
        if (m == nullptr) return stoppedAt("the market");
        if (m->getOwnCount() >= m->getConfig().listingLimit) {
            ++sum.kinds["market: the own listings full"];
            return closeTheMarket();
        }
        quorvel::Packsack* panel = marketBagPage();
        if (panel == nullptr) return stoppedAt("the market's bag page");
        std::vector<int> cells;
        for (int i = 0; bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
            quorvel::PropItemDisplay* p = panel->getItem(i);
            if (p == nullptr || !p->unitId || (p->flags & quorvel::PropItemDisplay::kFlagTradable) == 0 ||
                handedOverAtArrival(p->name) || panel->getItemShow(i) == nullptr || !reallyShown(panel->getItemShow(i))) {
                continue;
            }
            cells.push_back(i);
        }
        if (cells.empty()) {
            ++sum.kinds["market: nothing to list"];
            return closeTheMarket();
        }
        const int cell = cells[size_t(pick(int(cells.size())))];
        const quorvel::UnitId id = *panel->getItem(cell)->unitId;
        const std::string name = panel->getItem(cell)->name;
        const int count = panel->getItem(cell)->count;
        const uint32_t templateId = panel->getItem(cell)->templateId;
        const bool equipment = panel->getItem(cell)->kind == 1;
        const size_t pieces = bagPack()->getItemCount();
        lastAction = "the market's listing of " + name;
        if (!openPiece(panel, cell, id, "the piece's pop-up")) return stoppedAt("the market");
        const MarketSeen went = marketSeen(tradePopup()->getDetail());
        if (!tapPopupAction(quorvel::ItemAction::kMarketPick) ||
            !until([] { return marketShown() != nullptr && reallyShown(marketShown()->getPublishForm()) && calm(); }, 120)) {
            ++sum.stopped["the market: " + name + "'s pop-up led to no form"];
            return closeTheMarket();
        }
        run(10);
        m = marketShown();
        const int fee = labelNumber(m->getPublishForm()->findLabel("sxfsz"));
        const int gold = quorvel::g_userData->getGold();
        // At no price: refused, and nothing moves.
        const uint32_t answers = PlaySession::received(kMarketPublishReply);
        tapIn("bt4", m->getPublishForm());
        if (!until([answers] { return PlaySession::received(kMarketPublishReply) > answers && calm(); }, 600)) {
            ++sum.stopped["the market: no answer to a listing at no price"];
            return closeTheMarket();
        }
        run(10);
        std::vector<std::string> found;
        differs(found, "the wallet after a refused listing", std::to_string(quorvel::g_userData->getGold()), "before it",
                std::to_string(gold));
        differs(found, "the bag after a refused listing", inBag(id) ? "holds " + name : "lost " + name, "before it",
                "holds " + name);
        if (PlaySession::noticeText().empty()) found.push_back("a listing at no price was refused without a word");
        for (const std::string& f : found) contradiction(f);
        ++sum.kinds["market: a listing refused"];
        sum.refused["the market at no price"] = PlaySession::noticeText();
        if (fee > gold) {
            ++sum.kinds["market: too little gold for the fee"];
            return closeTheMarket();
        }
        // The price keyed in, then listed.
        const int price = 10 + pick(90);
        if (!tapIn("jszjsr", marketShown()->getPublishForm()) || !typeOnTheKeypad(price)) {
            stoppedAt("the market's price");
            return closeTheMarket();
        }
        run(5);
        lastAction = "the market's listing of " + name + " at " + std::to_string(price);
        const uint32_t owns = PlaySession::received(kMarketOwnReply);
        tapIn("bt4", marketShown()->getPublishForm());
        ++sum.compared["the wallet and the bag after a listing"];
        if (!until([&] {
                return !inBag(id) && quorvel::g_userData->getGold() == gold - fee &&
                       PlaySession::received(kMarketOwnReply) > owns && calm();
            }, 600)) {
            contradiction(name + " listed at " + std::to_string(price) + " for a fee of " + std::to_string(fee) +
                          ": the wallet from " + std::to_string(gold) + " to " +
                          std::to_string(quorvel::g_userData->getGold()) + ", the piece " +
                          (inBag(id) ? "still in the bag" : "gone") + " (the notice: " + PlaySession::noticeText() + ")");
            return closeTheMarket();
        }
        run(20);
        m = marketShown();
        found.clear();
        differs(found, "the bag after a listing", std::to_string(bagPack()->getItemCount()), "before it, one less",
                std::to_string(pieces - 1));
        differs(found, "the market's bag page after a listing", cellOf(m->getBagPanel(), id) >= 0 ? "shows " + name : "empty there",
                "the bag holds", "empty there");
        for (const std::string& f : found) contradiction(f);
        checkNumbers();
        checkMarketGold(m);
        // Its own row: the same piece, at its price.
        tapIn("close", m->getFrame());
        run(10);
        m = marketShown();
        MarketListed listed{0, id.toU64(), name, went, count, price, templateId, equipment};
        int row = -1;
        for (size_t i = 0; m != nullptr && i < m->getOwnCount(); ++i) {
            if (itemIdOf(m->getOwnListing(i)) == listed.piece) row = int(i);
        }
        ++sum.compared["an own row for a listed piece"];
        if (row < 0) {
            contradiction("no own row shows the listed " + name);
            return closeTheMarket();
        }
        listed.listing = m->getOwnListing(size_t(row))->listingId.toU64();
        marketListed[marketAccount()].push_back(listed);
        ++sum.kinds["market: listed"];
        checkMarketOwnRows(m, "after a listing");
        if (openMarketRow(m->getOwnScroll(), row, listed.piece, "the own row's pop-up")) {
            found.clear();
            sameDetail(found, "the listed piece's detail", marketSeen(tradePopup()->getDetail()), "it went as", went);
            for (const std::string& f : found) contradiction(f);
            closeAllPopups();
        }
        if (marketKeepListed || chance(0.4)) return closeTheMarket();
        withdrawFromTheMarket(false);
    }

    // The piece this account left listed withdrawn from its own row's
    // pop-up: the same piece back in the bag, the row gone, the wallet as
    // it was (the fee stays paid); the row stays gone after reopening.
    void withdrawFromTheMarket(bool open = true) {
        MarketListed l = marketListed[marketAccount()].back();
        lastAction = "the market's withdrawal of " + l.name;
        if (open && openTheMarket() == nullptr) return stoppedAt("the market");
        quorvel::NpcMarket* m = marketTab(true);
        if (m == nullptr) return stoppedAt("the market");
        int row = -1;
        for (size_t i = 0; i < m->getOwnCount(); ++i) {
            if (m->getOwnListing(i)->listingId.toU64() == l.listing) row = int(i);
        }
        // A missing row is told by the own rows' check.
        if (row < 0 || !openMarketRow(m->getOwnScroll(), row, l.piece, "the own row's pop-up")) {
            return closeTheMarket();
        }
        const int gold = quorvel::g_userData->getGold();
        const size_t pieces = bagPack()->getItemCount();
        const quorvel::UnitId id = *tradePopup()->getItem()->unitId;
        // A stackable piece may go back onto a stack the bag holds now.
        const uint32_t had = bagPack()->countByTemplateId(l.templateId);
        const bool stacks = !l.equipment && had > 0;
        auto back = [&] { return stacks ? bagPack()->countByTemplateId(l.templateId) == had + uint32_t(l.count) : inBag(id); };
        const uint32_t owns = PlaySession::received(kMarketOwnReply);
        if (!tapPopupAction(kMarketWithdrawAction)) {
            contradiction("the own listing of " + l.name + " offers no withdrawal");
            return closeTheMarket();
        }
        ++sum.compared["the bag and the own rows after a withdrawal"];
        if (!until([&] { return back() && PlaySession::received(kMarketOwnReply) > owns && calm(); }, 600)) {
            contradiction("the withdrawn " + l.name + " is " + (back() ? "in" : "not in") + " the bag, the own listings " +
                          (PlaySession::received(kMarketOwnReply) > owns ? "told again" : "not told again") + ", " +
                          std::to_string(bagPack()->countByTemplateId(l.templateId)) + " of them (" + std::to_string(had) +
                          " before), the piece " + (inBag(id) ? "in" : "not in") + " the bag" +
                          " (the notice: " + PlaySession::noticeText() + ")");
            return closeTheMarket();
        }
        marketListed[marketAccount()].pop_back();
        marketGone[marketAccount()].insert(l.listing);
        ++sum.kinds["market: withdrawn"];
        run(20);
        std::vector<std::string> found;
        differs(found, "the wallet after a withdrawal", std::to_string(quorvel::g_userData->getGold()), "before it",
                std::to_string(gold));
        differs(found, "the bag after a withdrawal", std::to_string(bagPack()->getItemCount()),
                stacks ? "before it" : "before it, one more", std::to_string(stacks ? pieces : pieces + 1));
        for (const std::string& f : found) contradiction(f);
        checkNumbers();
        if (marketShown() != nullptr) checkMarketOwnRows(marketShown(), "after a withdrawal");
        if (!stacks) {
            const std::optional<MarketSeen> shown = marketBagDetail(id, l.name);
            found.clear();
            if (shown) sameDetail(found, "the withdrawn piece's detail", *shown, "it went as", l.detail);
            for (const std::string& f : found) contradiction(f);
        }
        closeTheMarket();
        // Opened again: the row stays gone.
        if (openTheMarket() != nullptr && marketTab(true) != nullptr) ++sum.kinds["market: reopened after a withdrawal"];
        closeTheMarket();
    }

    // Another seller's listing bought from its pop-up: the wallet down by
    // the price its row shows, the piece in the bag once and as its listing
    // described it, the listing gone from the pages. One beyond the wallet
    // first, refused with why, moving nothing.
    void playTheMarketBuy() {
        lastAction = "the market's purchase";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (openTheMarket() == nullptr) return stoppedAt("the market");
        quorvel::NpcMarket* m = marketTab(true);
        if (m == nullptr) return stoppedAt("the market");
        std::set<uint64_t> own;
        for (size_t i = 0; i < m->getOwnCount(); ++i) own.insert(m->getOwnListing(i)->listingId.toU64());
        if ((m = marketTab(false)) == nullptr) return stoppedAt("the market");
        bool refusedOne = false;
        for (uint32_t page = 0; page < 4; ++page) {
            m = marketShown();
            int cheap = -1, dear = -1;
            const int gold = quorvel::g_userData->getGold();
            for (size_t i = 0; i < m->getListingCount(); ++i) {
                const quorvel::AuctionItemInfoReponse* r = m->getListing(i);
                if (own.count(r->listingId.toU64()) != 0 || itemIdOf(r) == 0) continue;
                if (int(r->price) > gold && dear < 0) dear = int(i);
                if (int(r->price) <= gold && cheap < 0) cheap = int(i);
            }
            if (dear >= 0 && !refusedOne) {
                refusedOne = true;
                refuseAMarketPurchase(dear);
                m = marketShown();
                if (m == nullptr) return closeTheMarket();
            }
            if (cheap >= 0) return buyFromTheMarket(cheap);
            if (m->getListingPageNo() + 1 >= m->getListingPageCount()) break;
            const uint32_t pages = PlaySession::received(quorvel::kAuctionList);
            tapIn("p2", m->getListingPage());
            if (!step("the market's next page", [pages] {
                    return PlaySession::received(quorvel::kAuctionList) > pages && marketShown() != nullptr && calm();
                }, 600)) {
                return stoppedAt("the market");
            }
            run(10);
            checkMarketRows(marketShown(), "on a next page");
        }
        ++sum.kinds["market: nothing to buy"];
        closeTheMarket();
    }
    void refuseAMarketPurchase(int row) {
        quorvel::NpcMarket* m = marketShown();
        const quorvel::AuctionItemInfoReponse* r = m->getListing(size_t(row));
        const std::string name = r->getItem()->name;
        lastAction = "the market's purchase of " + name + " beyond the wallet";
        if (!openMarketRow(m->getListingScroll(), row, itemIdOf(r), "the listing's pop-up")) return;
        const int gold = quorvel::g_userData->getGold();
        const size_t pieces = bagPack()->getItemCount();
        const uint32_t answers = PlaySession::received(kMarketBoughtReply);
        if (!tapPopupAction(kMarketBuyAction) ||
            !until([answers] { return PlaySession::received(kMarketBoughtReply) > answers && calm(); }, 600)) {
            ++sum.stopped["the market: no answer to a purchase beyond the wallet"];
            return;
        }
        run(20);
        std::vector<std::string> found;
        differs(found, "the wallet after a refused purchase", std::to_string(quorvel::g_userData->getGold()), "before it",
                std::to_string(gold));
        differs(found, "the bag after a refused purchase", std::to_string(bagPack()->getItemCount()), "before it",
                std::to_string(pieces));
        if (PlaySession::noticeText().empty()) found.push_back("a purchase beyond the wallet was refused without a word");
        for (const std::string& f : found) contradiction(f);
        ++sum.kinds["market: a purchase refused"];
        sum.refused["the market beyond the wallet"] = PlaySession::noticeText();
        closeAllPopups();
        run(10);
    }
    void buyFromTheMarket(int row) {
        quorvel::NpcMarket* m = marketShown();
        const quorvel::AuctionItemInfoReponse* r = m->getListing(size_t(row));
        const std::string name = r->getItem()->name;
        const uint64_t listing = r->listingId.toU64();
        const std::string shownPrice = marketRowText(marketRow(m->getListingScroll(), row), "j1");
        const int price = int(r->price);
        const uint32_t templateId = r->getItem()->templateId;
        const uint32_t count = r->getItem()->count;
        const uint32_t had = bagPack()->countByTemplateId(templateId);
        lastAction = "the market's purchase of " + name;
        std::vector<std::string> found;
        differs(found, "the listing row's price", shownPrice, "its record", std::to_string(price));
        for (const std::string& f : found) contradiction(f);
        if (!openMarketRow(m->getListingScroll(), row, itemIdOf(r), "the listing's pop-up")) return;
        const MarketSeen listed = marketSeen(tradePopup()->getDetail());
        std::set<uint64_t> held;
        for (int i = 0; i < int(bagPack()->getSize()); ++i) {
            quorvel::PropItemDisplay* p = bagPack()->getItem(int16_t(i));
            if (p != nullptr && p->unitId) held.insert(p->unitId->toU64());
        }
        const int gold = quorvel::g_userData->getGold();
        const uint32_t pages = PlaySession::received(quorvel::kAuctionList);
        if (!tapPopupAction(kMarketBuyAction)) {
            contradiction("the listing of " + name + " offers no purchase");
            return closeTheMarket();
        }
        // What came: the bag's new pieces of that name, and stacks grown.
        std::vector<quorvel::UnitId> came;
        auto arrived = [&] {
            came.clear();
            for (int i = 0; i < int(bagPack()->getSize()); ++i) {
                quorvel::PropItemDisplay* p = bagPack()->getItem(int16_t(i));
                if (p != nullptr && p->unitId && held.count(p->unitId->toU64()) == 0) came.push_back(*p->unitId);
            }
            return quorvel::g_userData->getGold() == gold - price && PlaySession::received(quorvel::kAuctionList) > pages &&
                   calm();
        };
        ++sum.compared["the wallet and the bag after a market purchase"];
        if (!until(arrived, 600)) {
            contradiction(name + " bought for " + std::to_string(price) + ": the wallet from " + std::to_string(gold) +
                          " to " + std::to_string(quorvel::g_userData->getGold()) + " (the notice: " +
                          PlaySession::noticeText() + ")");
            return closeTheMarket();
        }
        marketGone[marketAccount()].insert(listing);
        ++sum.kinds["market: bought"];
        run(20);
        checkNumbers();
        checkMarketGold(marketShown());
        if (marketShown() != nullptr) checkMarketRows(marketShown(), "after a purchase");
        found.clear();
        differs(found, "the bag's " + name + " after a market purchase", std::to_string(bagPack()->countByTemplateId(templateId)),
                "before it and the listing's", std::to_string(had + count));
        if (came.size() > 1) found.push_back(name + " bought once came as " + std::to_string(came.size()) + " pieces");
        for (const std::string& f : found) contradiction(f);
        if (came.size() == 1) {
            const std::optional<MarketSeen> shown = marketBagDetail(came[0], name);
            found.clear();
            if (shown) sameDetail(found, "the bought piece's detail", *shown, "its listing", listed);
            for (const std::string& f : found) contradiction(f);
        }
        closeTheMarket();
    }

    // ---- Soul: the blood-soul cards' divining, devour and wear

    // The divining window once its state built it, nothing flying and no
    // answer awaited.
    static quorvel::CDivine* soulWindow() {
        quorvel::CDivine* w = quorvel::CDivine::peekInstance();
        return w != nullptr && w->isBuilt() && w->getCardPack() != nullptr && w->getWornPanel() != nullptr ? w : nullptr;
    }
    static bool soulSettled() {
        quorvel::CDivine* w = soulWindow();
        return w != nullptr && w->getFlyingCount() == 0 && w->getBurst() == nullptr && calm();
    }
    static std::string soulCardText(const quorvel::BloodSoulCard& c) {
        using Card = quorvel::BloodSoulCard;
        return c.name + (c.worn ? " worn in slot " : " in cell ") + std::to_string(c.slot) + " at level " +
               std::to_string(c.level) + " (" + std::to_string(c.exp) + " exp" +
               (c.state == Card::kStateLocked ? ", locked" : c.state == Card::kStateUpgrading ? ", upgrading" : "") + ")";
    }
    // Every card the window shows, by id; a card shown twice is a
    // contradiction of its own.
    using SoulCards = std::map<uint64_t, std::string>;
    SoulCards soulShown(const std::string& when) {
        SoulCards out;
        quorvel::CDivine* w = soulWindow();
        if (w == nullptr) return out;
        std::set<int> cells, slots;
        for (const quorvel::BloodSoulCard& c : w->getCardPack()->getCards()) {
            if (!out.emplace(c.id, soulCardText(c)).second || !cells.insert(c.slot).second) {
                contradiction("the card pack " + when + " shows " + soulCardText(c) + " twice or over another");
            }
        }
        for (const quorvel::BloodSoulCard& c : w->getWornPanel()->getCards()) {
            if (!out.emplace(c.id, soulCardText(c)).second || !slots.insert(c.slot).second) {
                contradiction("the worn cards " + when + " show " + soulCardText(c) + " twice or over another");
            }
        }
        return out;
    }
    void soulCompare(const std::string& place, const SoulCards& shown, int strength, const SoulCards& want,
                     int wantStrength, const std::string& wantPlace) {
        ++sum.compared[place];
        std::vector<std::string> found;
        for (const auto& [id, text] : want) {
            auto it = shown.find(id);
            if (it == shown.end()) {
                found.push_back(text + " gone");
            } else if (it->second != text) {
                found.push_back(it->second + ", not " + text);
            }
        }
        for (const auto& [id, text] : shown) {
            if (want.count(id) == 0) found.push_back(text + " more");
        }
        if (strength != wantStrength) {
            found.push_back("strength " + std::to_string(strength) + ", not " + std::to_string(wantStrength));
        }
        if (!found.empty()) contradiction(place + " against " + wantPlace + ": " + joined(found));
    }
    // The window's gold against the wallet.
    void soulCheckGold(const std::string& when) {
        quorvel::CDivine* w = soulWindow();
        quorvel::TextShow* gold = w != nullptr ? w->getGoldText() : nullptr;
        if (gold == nullptr) return;
        ++sum.compared["the divining window's gold"];
        if (gold->getPlainText() != std::to_string(quorvel::g_userData->getGold())) {
            contradiction("the divining window " + when + " shows " + gold->getPlainText() + " gold, the wallet " +
                          std::to_string(quorvel::g_userData->getGold()));
        }
    }

    // What the last soul play left the window showing, for the account it
    // played, and the card requests sent until then: while no other tap
    // (the session's window tour) sent one, the next opening shows the
    // same, also after a map change or a login again.
    struct SoulLeft {
        int account = -1;
        int requests = -1;
        SoulCards cards;
        int strength = 0;
    };
    SoulLeft soulLeft;
    // The requests of the divining window: the state, a divining, a wear;
    // and every request that changes a card.
    static constexpr uint16_t kSoulInfo = 0x6102, kSoulDivine = 0x6100, kSoulWear = 0x6104;
    static constexpr uint16_t kSoulChanges[] = {kSoulDivine, kSoulWear, 0x6108, 0x610e, 0x6113, 0x6117, 0x6119, 0x611b};
    int soulRequests() {
        int n = 0;
        for (uint16_t type : kSoulChanges) n += play->packetsOf(type);
        return n;
    }
    void soulRemember() {
        quorvel::CDivine* w = soulWindow();
        if (w == nullptr) return;
        soulLeft = {account, soulRequests(), soulShown("as left"), w->getStrength()};
    }

    // The bag's frame, its blood-soul tab, the window built with the
    // world's state; false below the window's level (its notice shown) or
    // when it did not come.
    bool soulOpen(const std::string& what) {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        if (!tapMenuEntry("1")) return stoppedAt(what), false;
        if (!step("the character frame", [] { return frameWindow() != nullptr && calm(); }, 300)) return stoppedAt(what), false;
        run(10);
        const int asked = play->packetsOf(kSoulInfo);
        if (!tapIn("xuehun", frameWindow())) return stoppedAt(what + ": no blood-soul tab"), false;
        until([] { return soulWindow() != nullptr; }, 40);
        if (soulWindow() == nullptr && play->packetsOf(kSoulInfo) == asked) {
            ++sum.kinds["soul: below the divining's level"];
            return false;
        }
        if (!step("the divining window", [] { return soulSettled(); }, 900)) return stoppedAt(what), false;
        run(10);
        skipTheGuide();
        if (!soulSettled()) return stoppedAt(what + ": the guide"), false;
        const SoulCards shown = soulShown("opened");
        if (soulLeft.account == account && soulLeft.requests == soulRequests()) {
            soulCompare("the divining window opened again", shown, soulWindow()->getStrength(), soulLeft.cards,
                        soulLeft.strength, "what the last soul play left");
        }
        soulCheckGold("opened");
        return true;
    }
    // Closed and opened again: the same cards and strength.
    void soulReopen(const std::string& after) {
        quorvel::CDivine* w = soulWindow();
        if (w == nullptr) return;
        const SoulCards left = soulShown(after);
        const int strength = w->getStrength();
        soulLeft.account = -1;
        if (!soulOpen("the divining window again")) return;
        soulCompare("the divining window reopened " + after, soulShown("reopened"), soulWindow()->getStrength(), left,
                    strength, "what it showed");
        soulRemember();
    }
    // A card's detail box, from its pack cell or worn slot.
    bool soulDetailOf(const quorvel::BloodSoulCard& card) {
        quorvel::CDivine* w = soulWindow();
        if (w == nullptr) return false;
        sg2d::SGNode* at = card.worn ? static_cast<sg2d::SGNode*>(w->getWornPanel()->slotOf(card.slot))
                                     : static_cast<sg2d::SGNode*>(w->getCardPack()->cellOf(card.slot));
        if (!tapOn(at)) return false;
        return step("the card's detail box", [id = card.id] {
            quorvel::CDivine* d = soulWindow();
            return d != nullptr && d->getDetailBox() != nullptr && d->getCurrentCard().id == id && calm();
        }, 600);
    }
    bool soulCloseTheBox() {
        quorvel::CDivine* w = soulWindow();
        if (w == nullptr || w->getDetailBox() == nullptr) return true;
        tapIn("close", w->getDetailBox());
        return step("the detail box gone", [] { return soulWindow() != nullptr && soulWindow()->getDetailBox() == nullptr && calm(); }, 300);
    }

    // DIVINE once or five times: the price out of the wallet once (the
    // window's gold with it), the cards new in the pack once, and the
    // pack's refresh, a reopening and the next opening the same; refused
    // (the gold short, the pack full) nothing moves and the notice says why.
    void playTheSoulDivining(int times = 0) {
        lastAction = "the blood-soul divining";
        if (!soulOpen(lastAction)) return;
        quorvel::CDivine* w = soulWindow();
        if (times == 0) times = chance(0.6) ? 1 : 5;
        const SoulCards before = soulShown("before a divining");
        const int gold = quorvel::g_userData->getGold();
        const int price = int(w->getFivePrice() / 5) * times;
        const uint32_t answers = PlaySession::received(quorvel::msg::bloodsoul::kDivineReply);
        const int asked = play->packetsOf(kSoulDivine);
        lastAction = "a blood-soul divining of " + std::to_string(times);
        if (!tapIn(times == 1 ? "kuang1" : "but3", w)) return stoppedAt(lastAction);
        auto answered = [answers] { return PlaySession::received(quorvel::msg::bloodsoul::kDivineReply) > answers; };
        if (!until(answered, 120) && (play->packetsOf(kSoulDivine) == asked || !until(answered, 900))) {
            // The window asks nothing it sees the wallet cannot pay.
            const std::string said = PlaySession::noticeText();
            if (play->packetsOf(kSoulDivine) != asked || said.empty()) return stoppedAt(lastAction + ": no answer");
            sum.refused[lastAction] = said;
            ++sum.kinds["soul divining refused"];
            if (price <= gold) contradiction(lastAction + " refused by the window with " + std::to_string(gold) + " gold for " + std::to_string(price));
            return soulRemember();
        }
        const std::string said = PlaySession::noticeText();
        if (!step("the divined cards landed", [] { return soulSettled(); }, 900)) return stoppedAt(lastAction);
        until([gold] { return quorvel::g_userData->getGold() != gold; }, 120);
        run(20);
        const SoulCards after = soulShown("after a divining");
        const int paid = gold - quorvel::g_userData->getGold();
        std::vector<std::string> added;
        for (const auto& [id, text] : after) {
            if (before.count(id) == 0) added.push_back(text);
        }
        if (added.empty()) {
            if (paid != 0) contradiction(lastAction + " gave nothing and took " + std::to_string(paid) + " gold");
            if (said.empty()) contradiction(lastAction + " gave nothing and said nothing");
            if (after.size() != before.size()) contradiction(lastAction + " gave nothing, yet the pack changed");
            sum.refused[lastAction] = said;
            ++sum.kinds["soul divining refused"];
        } else {
            if (int(added.size()) != times) {
                contradiction(lastAction + " added " + std::to_string(added.size()) + " cards: " + joined(added));
            }
            if (paid != price) {
                contradiction(lastAction + " took " + std::to_string(paid) + " gold for its price " + std::to_string(price));
            }
            if (after.size() != before.size() + added.size()) contradiction(lastAction + " moved cards besides those it gave");
            ++sum.kinds["soul divining"];
        }
        soulCheckGold("after " + lastAction);
        checkNumbers();
        // The pack's refresh: the world's list is the pack shown.
        const uint32_t lists = PlaySession::received(quorvel::msg::bloodsoul::kPackListReply);
        tapIn("but5", w);
        if (!step("the pack list", [lists] {
                return PlaySession::received(quorvel::msg::bloodsoul::kPackListReply) > lists && soulSettled();
            }, 600)) {
            return stoppedAt(lastAction + ": the pack's refresh");
        }
        run(10);
        soulCompare("the card pack refreshed after a divining", soulShown("refreshed"), soulWindow()->getStrength(), after,
                    w->getStrength(), "the pack divined into");
        soulReopen("after a divining");
    }

    // DEVOUR: a card fed from its detail box's devour window, one candidate
    // or all at once: the eaten cards gone from the window, the pack and
    // every list; the fed card's level and experience as the world pushed
    // them in the devour window, the pack or worn slot and its detail box;
    // with nothing to eat refused, nothing moved.
    void playTheSoulDevour(bool all = false, uint64_t fedId = 0) {
        using Card = quorvel::BloodSoulCard;
        lastAction = "the blood-soul devour";
        if (!soulOpen(lastAction)) return;
        quorvel::CDivine* w = soulWindow();
        std::vector<Card> feeders;
        for (const Card& c : w->getCardPack()->getCards()) {
            if (!c.isJunk() && c.state == Card::kStateNormal && (fedId == 0 || c.id == fedId)) feeders.push_back(c);
        }
        for (const Card& c : w->getWornPanel()->getCards()) {
            if (c.state == Card::kStateNormal && (fedId == 0 || c.id == fedId)) feeders.push_back(c);
        }
        if (feeders.empty()) {
            ++sum.kinds["soul: no card to feed"];
            return soulRemember();
        }
        const Card fed = feeders[size_t(pick(int(feeders.size())))];
        lastAction = "the blood-soul devour into " + fed.name;
        if (!soulDetailOf(fed)) return stoppedAt(lastAction);
        run(20);
        tapIn("but1", w->getDetailBox());
        if (!step("the devour window", [] { return soulWindow() != nullptr && soulWindow()->getSwallowWindow() != nullptr && calm(); }, 600)) {
            return stoppedAt(lastAction);
        }
        run(20);
        quorvel::CSwallowUI* devour = w->getSwallowWindow();
        // The candidates keep their icons; every other cell shows empty.
        std::vector<Card> candidates;
        for (const Card& c : devour->getCards()) {
            ui::UEPCanvas* cell = devour->cellOf(c.slot);
            if (cell != nullptr && dynamic_cast<quorvel::ItemShow*>(cell->getChildByTag(c.slot)) != nullptr) candidates.push_back(c);
        }
        const Card card = devour->getCard();
        const SoulCards before = soulShown("before a devour");
        const uint32_t answers = PlaySession::received(quorvel::msg::bloodsoul::kDevourReply);
        const uint32_t details = PlaySession::received(quorvel::msg::bloodsoul::kDetailReply);
        all = all || candidates.empty() || chance(0.3);
        std::set<uint64_t> meant;
        if (all) {
            for (const Card& c : candidates) meant.insert(c.id);
            lastAction += " of every candidate";
            tapIn("but6", devour);
        } else {
            const Card eaten = candidates[size_t(pick(int(candidates.size())))];
            meant.insert(eaten.id);
            lastAction += " of " + eaten.name;
            tapOn(devour->cellOf(eaten.slot));
        }
        if (!until([answers] { return PlaySession::received(quorvel::msg::bloodsoul::kDevourReply) > answers; }, 900)) {
            return stoppedAt(lastAction + ": no answer");
        }
        const std::string said = PlaySession::noticeText();
        until([details] { return PlaySession::received(quorvel::msg::bloodsoul::kDetailReply) > details; }, 120);
        until([] { return calm(); }, 600);
        run(30);
        devour = w->getSwallowWindow();
        if (devour == nullptr) return stoppedAt(lastAction + ": the devour window gone");
        const Card now = devour->getCard();
        const SoulCards after = soulShown("after a devour");
        std::set<uint64_t> gone;
        for (const auto& [id, text] : before) {
            if (after.count(id) == 0) gone.insert(id);
        }
        if (candidates.empty()) {
            if (!gone.empty() || now.level != card.level || now.exp != card.exp) {
                contradiction(lastAction + " with nothing to eat moved " + soulCardText(card) + " to " + soulCardText(now));
            }
            if (said.empty()) contradiction(lastAction + " with nothing to eat said nothing");
            sum.refused["the blood-soul devour with nothing to eat"] = said;
            ++sum.kinds["soul devour refused"];
        } else {
            if (gone != meant) contradiction(lastAction + " took " + std::to_string(gone.size()) + " cards, meant " + std::to_string(meant.size()));
            for (const Card& c : devour->getCards()) {
                if (meant.count(c.id) != 0) contradiction(lastAction + ": the devour window still holds " + c.name);
            }
            const int gained = devour->getGainedExp();
            if (now.level == card.level ? int(now.exp) != int(card.exp) + gained : now.level < card.level || now.exp >= now.expMax) {
                contradiction(lastAction + " gained " + std::to_string(gained) + " exp: " + soulCardText(card) + " became " +
                              soulCardText(now) + " of " + std::to_string(now.expMax));
            }
            ++sum.compared["the devour window against the pack"];
            if (after.count(fed.id) == 0 || after.at(fed.id) != soulCardText(now)) {
                contradiction(lastAction + ": the devour window shows " + soulCardText(now) + ", the divining window " +
                              (after.count(fed.id) != 0 ? after.at(fed.id) : "nothing"));
            }
            ++sum.kinds["soul devour"];
        }
        // The devour window closed; the fed card's detail box agrees.
        tapIn("close", devour);
        if (!step("the devour window gone", [] { return soulWindow() != nullptr && soulWindow()->getSwallowWindow() == nullptr && soulSettled(); }, 600)) {
            return stoppedAt(lastAction);
        }
        run(10);
        const SoulCards shown = soulShown("after the devour window");
        Card listed = fed;
        for (const Card& c : fed.worn ? w->getWornPanel()->getCards() : w->getCardPack()->getCards()) {
            if (c.id == fed.id) listed = c;
        }
        if (!soulDetailOf(listed)) return stoppedAt(lastAction + ": the detail again");
        run(10);
        const Card& detail = w->getCurrentCard();
        ++sum.compared["the fed card's detail box"];
        if (detail.level != now.level || detail.exp != now.exp || (detail.expMax != now.expMax && !candidates.empty())) {
            contradiction("the detail box of " + fed.name + " after " + lastAction + " reads " + soulCardText(detail) + " of " +
                          std::to_string(detail.expMax) + ", the devour window " + soulCardText(now) + " of " +
                          std::to_string(now.expMax));
        }
        soulCloseTheBox();
        soulCompare("the divining window after the detail box", soulShown("after the detail box"), w->getStrength(), shown,
                    w->getStrength(), "after the devour window");
        checkNumbers();
        soulReopen("after a devour");
    }

    // WEAR: a worn card taken off and put on again, or a pack card put on
    // a free slot and taken off again: each move as the world answered
    // (the card where its push put it, the strength the answer named), and
    // back where it began; a refusal moves nothing.
    bool soulWear(const quorvel::BloodSoulCard& card, bool putOn) {
        quorvel::CDivine* w = soulWindow();
        if (w == nullptr) return false;
        const std::string what = (putOn ? "putting on " : "taking off ") + card.name;
        lastAction = "the blood-soul wear: " + what;
        if (!soulDetailOf(card)) return stoppedAt(lastAction), false;
        run(10);
        const SoulCards before = soulShown("before " + what);
        const int strength = w->getStrength();
        const uint32_t answers = PlaySession::received(quorvel::msg::bloodsoul::kWearReply);
        const uint16_t push = putOn ? quorvel::msg::bloodsoul::kWornPush : quorvel::msg::bloodsoul::kPackPush;
        const uint32_t pushes = PlaySession::received(push);
        const int asked = play->packetsOf(kSoulWear);
        tapIn(putOn ? "but0" : "but2", w->getDetailBox());
        if (!until([answers] { return PlaySession::received(quorvel::msg::bloodsoul::kWearReply) > answers; }, 600)) {
            const std::string said = PlaySession::noticeText();
            // The window asks nothing where every open slot is worn.
            if (play->packetsOf(kSoulWear) != asked || said.empty()) return stoppedAt(lastAction + ": no answer"), false;
            sum.refused[lastAction] = said;
            ++sum.kinds["soul wear refused"];
            soulCloseTheBox();
            return false;
        }
        const std::string said = PlaySession::noticeText();
        until([push, pushes] { return PlaySession::received(push) > pushes; }, 120);
        until([] { return calm(); }, 600);
        run(20);
        soulCloseTheBox();
        const SoulCards after = soulShown("after " + what);
        quorvel::CLicensing* worn = w->getWornPanel();
        const bool nowWorn = std::any_of(worn->getCards().begin(), worn->getCards().end(),
                                         [&card](const quorvel::BloodSoulCard& c) { return c.id == card.id; });
        if (nowWorn != putOn) {
            if (after != before || w->getStrength() != strength) contradiction(lastAction + " was refused, yet moved cards or strength");
            if (said.empty()) contradiction(lastAction + " neither moved nor said why");
            sum.refused[lastAction] = said;
            ++sum.kinds["soul wear refused"];
            return false;
        }
        if (after.size() != before.size()) contradiction(lastAction + " changed the number of cards");
        if (w->getStrength() == strength) contradiction(lastAction + " left the strength at " + std::to_string(strength));
        ++sum.kinds[putOn ? "soul card put on" : "soul card taken off"];
        return true;
    }
    void playTheSoulWear() {
        using Card = quorvel::BloodSoulCard;
        lastAction = "the blood-soul wear";
        if (!soulOpen(lastAction)) return;
        quorvel::CDivine* w = soulWindow();
        const SoulCards began = soulShown("before the wear");
        const int strength = w->getStrength();
        std::vector<Card> wornCards = w->getWornPanel()->getCards(), packCards;
        for (const Card& c : w->getCardPack()->getCards()) {
            if (!c.isJunk() && c.state == Card::kStateNormal) packCards.push_back(c);
        }
        const bool slotFree = int(wornCards.size()) < quorvel::CLicensing::openSlots(quorvel::items::playerLevel());
        const bool putOnFirst = slotFree && !packCards.empty() && (wornCards.empty() || chance(0.5));
        if (!putOnFirst && wornCards.empty()) {
            ++sum.kinds["soul: nothing to wear"];
            return soulRemember();
        }
        const Card card = putOnFirst ? packCards[size_t(pick(int(packCards.size())))] : wornCards[size_t(pick(int(wornCards.size())))];
        if (!soulWear(card, putOnFirst)) return soulRemember();
        checkNumbers();
        // And back: the card where it began, the strength as it was.
        Card moved = card;
        for (const Card& c : putOnFirst ? w->getWornPanel()->getCards() : w->getCardPack()->getCards()) {
            if (c.id == card.id) moved = c;
        }
        if (!soulWear(moved, !putOnFirst)) return soulRemember();
        SoulCards back = soulShown("back");
        ++sum.compared["the divining window after a card's wear and back"];
        if (w->getStrength() != strength) {
            contradiction(card.name + " worn and back left the strength at " + std::to_string(w->getStrength()) + ", from " +
                          std::to_string(strength));
        }
        // Taken off and put on again it goes back to its slot when it was
        // the only one free; put on and taken off, to a free cell.
        if (!putOnFirst && back.count(card.id) != 0 && back[card.id] != began.at(card.id) &&
            int(wornCards.size()) == quorvel::CLicensing::openSlots(quorvel::items::playerLevel())) {
            contradiction(card.name + " taken off and put on again shows " + back[card.id] + ", from " + began.at(card.id));
        }
        checkNumbers();
        soulReopen("after a card's wear");
    }

    // ---- Missions and chat: a mission's goal met at its NPC and handed in,
    // a mission taken, the daily board's claim, a line on a channel and a
    // private one to a friend

    // "Tamsin's Word" sends the player to Old Tamsin; the sample missions
    // reward pieces of the Old Blade, shown in their detail's first slot.
    static constexpr uint32_t kQuestTamsinsWord = 103;
    static constexpr const char* kQuestTamsin = "Old Tamsin";
    static constexpr const char* kQuestReward = "Old Blade";
    // What this session's mission plays did, by account: a mission handed
    // in is never listed again, one taken stays taken, a tile claimed
    // stays claimed.
    std::map<std::string, std::set<uint32_t>> questHandedIn, questTaken;
    std::map<std::string, std::set<size_t>> questClaimed;
    int questLines = 0;

    void questCheckTheList(const std::string& when) {
        const std::string who = kAccounts[account].name;
        if (quorvel::missions::taskList() == nullptr) return;
        for (uint32_t id : questHandedIn[who]) {
            ++sum.compared["a handed-in mission off the task list"];
            if (quorvel::missions::findMission(id) != nullptr) {
                contradiction("mission " + std::to_string(id) + ", handed in, is listed again " + when);
            }
        }
        for (uint32_t id : questTaken[who]) {
            if (questHandedIn[who].count(id) != 0) continue;
            ++sum.compared["a taken mission still taken"];
            const quorvel::TaskListNotifyMission* m = quorvel::missions::findMission(id);
            if (m == nullptr || m->firstState != 1) {
                contradiction("mission " + std::to_string(id) + ", taken, is " + (m == nullptr ? "gone" : "offered again") +
                              " " + when);
            }
        }
    }
    static std::vector<quorvel::TaskListNotifyMission*> questMissions() {
        const quorvel::TaskListNotifify* list = quorvel::missions::taskList();
        return list != nullptr ? list->getMissions() : std::vector<quorvel::TaskListNotifyMission*>{};
    }
    static quorvel::TaskListLayer* questWindow() {
        auto* w = dynamic_cast<quorvel::TaskListLayer*>(framePage());
        return w != nullptr && w->getSurface() != nullptr && reallyShown(w->getSurface()) ? w : nullptr;
    }
    // The window's action button once the selected mission's detail came.
    static ui::UEPButton* questAction() {
        quorvel::TaskListLayer* w = questWindow();
        ui::UEPButton* js = w != nullptr ? w->getSurface()->findButton("js") : nullptr;
        return js != nullptr && reallyShown(js) && js->isTouchEnabled() ? js : nullptr;
    }
    static uint32_t questSelectedId() {
        quorvel::TaskListLayer* w = questWindow();
        const quorvel::TaskListNotifyMission* m =
            w != nullptr && w->getMissionDetail() != nullptr ? w->getMissionDetail()->getMission() : nullptr;
        return m != nullptr ? m->missionId : 0;
    }
    // The mission window: the main menu's character frame, its task tab.
    bool questOpenTheWindow() {
        if (!tapMenuEntry("1")) return false;
        if (!step("the character frame", [] { return frameWindow() != nullptr && calm(); }, 300)) return false;
        run(10);
        if (!tapIn("renwu", frameWindow())) {
            m_stoppedAt = "the frame's task tab";
            return false;
        }
        // Its first mission's detail asked (a taken one without a target
        // shows no action button).
        if (!step("the mission window", [] { return questWindow() != nullptr && calm(); }, 600)) return false;
        run(20);
        return true;
    }
    // A mission's row in the window, scrolled into view, or null.
    qv_uiedit::UEComponent* questRow(uint32_t id) {
        quorvel::TaskListLayer* w = questWindow();
        for (int i = 0; w != nullptr && i < w->getShownCount(); ++i) {
            qv_uiedit::UEComponent* r = w->row(i);
            auto* t = r != nullptr ? dynamic_cast<ui::UEPToggleButton*>(r->findChildByName("1", true)) : nullptr;
            auto* m = t != nullptr ? dynamic_cast<quorvel::TaskListNotifyMission*>(t->getUserObject()) : nullptr;
            if (m == nullptr || m->missionId != id || !reallyShown(t)) continue;
            for (sg2d::SGNode* n = t; n != nullptr; n = n->getParent()) {
                if (auto* view = dynamic_cast<qv::UIScrollView*>(n)) {
                    view->scrollToNode(t, 2);
                    break;
                }
            }
            run(2);
            return t;
        }
        return nullptr;
    }
    // The window's mission of that id selected, its detail in.
    bool questSelect(uint32_t id) {
        if (questSelectedId() == id && questAction() != nullptr) return true;
        qv_uiedit::UEComponent* r = questRow(id);
        if (r == nullptr || !tapOn(r)) {
            m_stoppedAt = "the mission window's row of " + std::to_string(id);
            return false;
        }
        return step("the mission's detail", [id] { return questSelectedId() == id && questAction() != nullptr && calm(); }, 600);
    }
    static int questFigure(ui::UESurfaceNode* surface, const char* label) {
        ui::UEPLabel* l = surface != nullptr ? surface->findLabel(label) : nullptr;
        return l != nullptr && reallyShown(l) ? std::atoi(l->getText().c_str()) : 0;
    }
    // The pieces the detail's first reward slot shows.
    static int questRewardPieces(ui::UESurfaceNode* surface) {
        qv_uiedit::UEComponent* slot = surface != nullptr ? surface->findComponent("jl1") : nullptr;
        int pieces = 0;
        if (slot == nullptr || !reallyShown(slot)) return 0;
        walkTree(slot, [&pieces](sg2d::SGNode* n) {
            auto* icon = dynamic_cast<quorvel::ItemShow*>(n);
            if (icon != nullptr && icon->getItemData() != nullptr && pieces == 0) pieces = icon->getItemData()->count;
        });
        return pieces;
    }

    // The tracker's row of Tamsin's Word tapped: the hero walks to Old
    // Tamsin and talks with her, which meets its goal: then the task list,
    // the tracker and the mission window show it reached.
    void questMeetTamsin() {
        const quorvel::TaskListNotifyMission* m = quorvel::missions::findMission(kQuestTamsinsWord);
        if (m == nullptr || m->firstState != 1 || m->fourthState == 0) return;
        quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
        quorvel::ShowMissionNode* row = tracker != nullptr ? tracker->findRow(int(kQuestTamsinsWord)) : nullptr;
        if (row == nullptr || !reallyShown(row)) {
            ++sum.kinds["missions: Tamsin's row not on the tracker"];
            return;
        }
        tracker->scrollToRow(row);
        run(2);
        lastAction = "the tracker's Tamsin's Word";
        tapOn(row);
        if (!step("Old Tamsin's dialog", [] {
                quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
                return menu != nullptr && menu->getNpc() != nullptr && menu->getNpc()->getName() == kQuestTamsin &&
                       menu->isWindowBuilt() && calm();
            }, 3600)) {
            return stoppedAt("the missions");
        }
        ++sum.compared["a talk's mission after the talk"];
        if (!until([] {
                const quorvel::TaskListNotifyMission* t = quorvel::missions::findMission(kQuestTamsinsWord);
                return t != nullptr && t->fourthState == 0;
            }, 300)) {
            contradiction("the talk with Old Tamsin left Tamsin's Word's goal open");
            return;
        }
        ++sum.kinds["missions: a goal met by a talk"];
        run(20);
        checkNumbers();
        closeAll();
    }

    // The mission window's mission, handed in: the wallet up by the gold
    // its detail shows, the hero's experience by its experience, the bag by
    // its reward pieces, once; the mission gone from the list, the window
    // and the tracker. A refusal (a full bag) moves nothing and says why.
    void questHandIn(uint32_t id) {
        if (!questSelect(id)) return stoppedAt("the missions");
        ui::UESurfaceNode* surface = questWindow()->getSurface();
        const std::string name = quorvel::missions::findMission(id) != nullptr ? quorvel::missions::findMission(id)->name : "";
        if (questAction()->getTag() != quorvel::MissionDetailPanel::kHandIn) {
            contradiction(name + ", reached, is offered " + std::to_string(questAction()->getTag()) + " in place of its hand-in");
            return;
        }
        const int gold = quorvel::g_userData->getGold(), pay = questFigure(surface, "jl6");
        const uint32_t exp = world()->getUser()->getExp();
        const int gain = questFigure(surface, "jl5");
        const int level = world()->getUser()->getLevel();
        const int pieces = questRewardPieces(surface);
        const std::string rewardName = kQuestReward;
        const int held = bagPiecesNamed(rewardName);
        const std::string notice = PlaySession::noticeText();
        lastAction = "the mission window's hand-in of " + name;
        tapOn(questAction());
        auto moved = [&] {
            return quorvel::missions::findMission(id) == nullptr && quorvel::g_userData->getGold() == gold + pay &&
                   world()->getUser()->getExp() == exp + uint32_t(gain) && bagPiecesNamed(rewardName) == held + pieces &&
                   calm();
        };
        ++sum.compared["the wallet, the experience and the bag after a hand-in"];
        if (!until(moved, 600)) {
            const std::string said = PlaySession::noticeText();
            if (quorvel::missions::findMission(id) != nullptr && !said.empty() && said != notice) {
                // Refused: nothing moved.
                ++sum.kinds["missions: a hand-in refused"];
                if (quorvel::g_userData->getGold() != gold || world()->getUser()->getExp() != exp ||
                    bagPiecesNamed(rewardName) != held) {
                    contradiction("the refused hand-in of " + name + " (\"" + said + "\") moved the wallet, the experience or the bag");
                }
                return;
            }
            contradiction("the hand-in of " + name + ": " + (quorvel::missions::findMission(id) ? "still listed" : "gone") +
                          ", the wallet from " + std::to_string(gold) + " to " + std::to_string(quorvel::g_userData->getGold()) +
                          " (its detail " + std::to_string(pay) + "), experience from " + std::to_string(exp) + " to " +
                          std::to_string(world()->getUser()->getExp()) + " (" + std::to_string(gain) + "), the " + rewardName +
                          "s from " + std::to_string(held) + " to " + std::to_string(bagPiecesNamed(rewardName)) + " (" +
                          std::to_string(pieces) + ")");
            return;
        }
        questHandedIn[kAccounts[account].name].insert(id);
        ++sum.kinds["missions: handed in"];
        if (world()->getUser()->getLevel() != level) ++sum.kinds["missions: a level up at the hand-in"];
        run(30);
        checkNumbers();
        std::vector<std::string> found;
        differs(found, "the mission window's row after a hand-in", questRow(id) != nullptr ? "shows " + name : "none",
                "the task list", "none");
        quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
        differs(found, "the tracker's row after a hand-in",
                tracker != nullptr && tracker->findRow(int(id)) != nullptr ? "shows " + name : "none", "the task list", "none");
        for (const std::string& f : found) contradiction(f);
    }
    // The mission window's offered mission taken: listed taken, with its
    // goal, in the list, the window and the tracker.
    void questTake(uint32_t id) {
        if (!questSelect(id)) return stoppedAt("the missions");
        const std::string name = quorvel::missions::findMission(id)->name;
        if (questAction()->getTag() != quorvel::MissionDetailPanel::kAccept) {
            contradiction(name + ", offered, has the action " + std::to_string(questAction()->getTag()) + " in place of its accept");
            return;
        }
        const std::string notice = PlaySession::noticeText();
        lastAction = "the mission window's accept of " + name;
        tapOn(questAction());
        ++sum.compared["a mission after its accept"];
        if (!until([id] {
                const quorvel::TaskListNotifyMission* m = quorvel::missions::findMission(id);
                return m != nullptr && m->firstState == 1 && calm();
            }, 600)) {
            const std::string said = PlaySession::noticeText();
            const quorvel::TaskListNotifyMission* m = quorvel::missions::findMission(id);
            if (m != nullptr && m->firstState == 0 && !said.empty() && said != notice) {
                ++sum.kinds["missions: an accept refused"];
                sum.refused["the accept of " + name] = said;
                return;
            }
            contradiction("the accept of " + name + " left it " + (m == nullptr ? "gone" : "offered"));
            return;
        }
        questTaken[kAccounts[account].name].insert(id);
        ++sum.kinds["missions: taken"];
        run(30);
        checkNumbers();
    }

    // The missions as a player plays them: Tamsin's Word's goal met at Old
    // Tamsin, then from the mission window a reached mission handed in and
    // an offered one taken; closed, opened again and compared.
    void questPlayTheMissions() {
        lastAction = "the missions";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        questCheckTheList("at the missions");
        questMeetTamsin();
        if (!inWorld() || sceneKind() != 0) return;
        if (!questOpenTheWindow()) return stoppedAt("the missions");
        run(20);
        checkNumbers();
        std::vector<uint32_t> reached, offered;
        for (const quorvel::TaskListNotifyMission* m : questMissions()) {
            if (m->secondState >= 3 && m->secondState <= 5) continue;
            if (m->firstState == 1 && m->fourthState == 0) reached.push_back(m->missionId);
            if (m->firstState == 0) offered.push_back(m->missionId);
        }
        if (!reached.empty()) questHandIn(reached[size_t(pick(int(reached.size())))]);
        if (questWindow() != nullptr && !offered.empty()) questTake(offered[size_t(pick(int(offered.size())))]);
        if (reached.empty() && offered.empty()) ++sum.kinds["missions: nothing to hand in or take"];
        closeAll();
        questCheckTheList("after the mission window closed");
        // Opened again: the window as the list.
        lastAction = "the mission window reopened";
        if (!questOpenTheWindow()) return stoppedAt("the missions");
        run(20);
        checkNumbers();
        questCheckTheList("in the window opened again");
        closeAll();
    }

    // The daily board from the tracker's row of its mission (or by name
    // where the tracker has none): a ready tile claimed pays its coupons or
    // gold once and shows claimed, a tap again moves nothing; the board
    // opened again shows it claimed, as every later login does.
    static quorvel::DailyTaskUI* questBoard() {
        quorvel::DailyTaskUI* b = quorvel::DailyTaskUI::getInstance(0);
        return b != nullptr && b->getSurface() != nullptr && b->shownTiles() > 0 && reallyShown(b->getSurface()) ? b : nullptr;
    }
    bool questOpenTheBoard() {
        quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
        quorvel::ShowMissionNode* row = nullptr;
        for (const quorvel::TaskListNotifyMission* m : questMissions()) {
            if (m->secondState == 3 && m->firstState == 1 && m->fourthState != 0 && tracker != nullptr) {
                row = tracker->findRow(quorvel::ShowMissionNode::tagOf(m));
            }
        }
        if (row != nullptr && reallyShown(row)) {
            tracker->scrollToRow(row);
            run(2);
            tapOn(row);
        } else {
            openByName(quorvel::missions::kDailyBoard);
        }
        return step("the daily board", [] { return questBoard() != nullptr && calm(); }, 600);
    }
    static std::string questTileText(quorvel::DailyTaskUI* b, size_t n) {
        return n < b->getList().tasks.size() ? "state " + std::to_string(int(b->getList().tasks[n].state)) : "none";
    }
    void questPlayTheDailyBoard() {
        lastAction = "the daily board";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!questOpenTheBoard()) return stoppedAt("the daily board");
        run(20);
        checkNumbers();
        using quorvel::DailyTaskUI;
        std::set<size_t>& claimed = questClaimed[kAccounts[account].name];
        auto checkClaimed = [this, &claimed](const std::string& when) {
            std::vector<std::string> found;
            for (size_t n : claimed) {
                differs(found, "the daily board's claimed tile " + std::to_string(n) + " " + when, questTileText(questBoard(), n),
                        "claimed", "state " + std::to_string(int(DailyTaskUI::kDone)));
            }
            for (const std::string& f : found) contradiction(f);
        };
        checkClaimed("as opened");
        DailyTaskUI* board = questBoard();
        std::vector<size_t> ready;
        for (size_t n = 0; n < board->shownTiles(); ++n) {
            if (board->getList().tasks[n].state == DailyTaskUI::kClaimable) ready.push_back(n);
        }
        if (ready.empty()) {
            ++sum.kinds["daily board: nothing to claim"];
            closeAll();
            return;
        }
        const size_t n = ready[size_t(pick(int(ready.size())))];
        const uint8_t kind = board->getList().tasks[n].reward.kind;
        const int value = int(board->getList().tasks[n].reward.value);
        const int gold = quorvel::g_userData->getGold(), coupons = quorvel::g_userData->getCoupons(),
                  diamonds = quorvel::g_userData->getDiamond();
        // The rewards the board's tiles name: gold (0) and coupons (1).
        const int wantGold = gold + (kind == 0 ? value : 0), wantCoupons = coupons + (kind == 1 ? value : 0);
        const std::string tile = "bt" + std::to_string(n);
        lastAction = "the daily board's claim of tile " + std::to_string(n);
        if (!tapIn(tile, board->getSurface())) return stoppedAt("the daily board");
        ++sum.compared["the wallet after a daily claim"];
        if (!until([&] {
                return questBoard() != nullptr && questBoard()->getList().tasks[n].state == DailyTaskUI::kDone &&
                       quorvel::g_userData->getGold() == wantGold && quorvel::g_userData->getCoupons() == wantCoupons && calm();
            }, 600)) {
            contradiction("the claim of tile " + std::to_string(n) + ": " +
                          (questBoard() != nullptr ? questTileText(questBoard(), n) : "the board gone") + ", gold from " +
                          std::to_string(gold) + " to " + std::to_string(quorvel::g_userData->getGold()) + ", coupons from " +
                          std::to_string(coupons) + " to " + std::to_string(quorvel::g_userData->getCoupons()) +
                          " (its reward: kind " + std::to_string(int(kind)) + ", " + std::to_string(value) + ")");
            return;
        }
        claimed.insert(n);
        ++sum.kinds["daily board: claimed"];
        if (quorvel::g_userData->getDiamond() != diamonds) contradiction("the daily claim moved the diamonds");
        run(90);
        checkNumbers();
        // A tap again on the claimed tile: nothing more.
        lastAction = "the daily board's claimed tile tapped again";
        if (questBoard() != nullptr && tapIn(tile, questBoard()->getSurface())) {
            run(60);
            answerBox();
            ++sum.compared["the wallet after a claimed tile's tap"];
            if (quorvel::g_userData->getGold() != wantGold || quorvel::g_userData->getCoupons() != wantCoupons) {
                contradiction("a tap on the claimed tile " + std::to_string(n) + " paid again");
            }
        }
        closeAll();
        lastAction = "the daily board reopened";
        if (!questOpenTheBoard()) return stoppedAt("the daily board");
        run(20);
        checkClaimed("reopened");
        checkNumbers();
        closeAll();
    }

    // The chat: from the strip's button, a line typed and said on the
    // channel the window talks on (once in the window and on the strip,
    // under the hero's name); then the channel choice's private chat, its
    // partner picked from the friend list it offers (the social frame's
    // friend list, name for name), a line said to him: once in the private
    // tab, not on the World tab; one he cannot hear is refused and stored
    // nowhere.
    static quorvel::ChatRoomUI* questChat() {
        quorvel::ChatRoomUI* c = quorvel::ChatRoomUI::getInstance();
        return c != nullptr && c->getSurface() != nullptr && reallyShown(c->getSurface()) && hudWindow() == c ? c : nullptr;
    }
    static int questStored(const std::string& words, const std::string& name) {
        int n = 0;
        const quorvel::ChatData* store = quorvel::ChatData::current();
        for (const quorvel::ChatMessage* m : store != nullptr ? store->getMessages() : std::vector<const quorvel::ChatMessage*>{}) {
            if (m->text.find(words) != std::string::npos && (name.empty() || m->name == name)) ++n;
        }
        return n;
    }
    static int questShownIn(quorvel::ChatRoomUI* c, const std::string& words) {
        int n = 0;
        for (const quorvel::ChatMessage& m : c->getShown()) n += m.text.find(words) != std::string::npos ? 1 : 0;
        return n;
    }
    static int questOccurrences(const std::string& text, const std::string& words) {
        int n = 0;
        for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + words.size())) ++n;
        return n;
    }
    bool questSay(quorvel::ChatRoomUI* c, const std::string& words) {
        tapOn(c->getInput());
        run(5);
        if (!play->type(words)) return false;
        run(5);
        return tapIn("speak", c);
    }
    // The channel choice from the window's channel button, then a choice.
    bool questChooseChannel(int choice) {
        quorvel::ChatRoomUI* c = questChat();
        if (c == nullptr || !tapIn("channel" + std::to_string(c->getSendChannel()), c)) return false;
        if (!step("the channel choice", [] { return top<quorvel::SelectChannel>() != nullptr && calm(); }, 300)) return false;
        run(10);
        return tapIn(choice == 0 ? std::string("pindao") : "pindao" + std::to_string(choice), top<quorvel::SelectChannel>());
    }
    bool questTab(int tab) {
        quorvel::ChatRoomUI* c = questChat();
        if (c == nullptr || !tapIn("z" + std::to_string(tab + 1), c)) return false;
        return until([tab] { return questChat() != nullptr && questChat()->getTab() == tab; }, 60);
    }
    void questPlayTheChat() {
        lastAction = "the chat";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        const std::string hero = world()->getUser()->getName();
        // The friend list as the social frame shows it.
        if (!openTheFriendList()) return stoppedAt("the chat");
        run(20);
        const std::set<std::string> friends = shownFriendNames(friendsPage());
        std::set<std::string> online;
        const std::string onlineLine = quorvel::UITextLookup::get(quorvel::UITextLookup::kMenu, kFriendOnlineText);
        for (ui::UEPFileNode* row : friendsPage()->getRows()) {
            auto* name = ui::inRow<ui::UEPLabel>(row, "1");
            auto* line = ui::inRow<ui::UEPLabel>(row, "5");
            if (name != nullptr && line != nullptr && line->getText() == onlineLine) online.insert(name->getText());
        }
        closeAll();
        quorvel::TouchChat* strip = quorvel::TouchChat::current();
        if (strip == nullptr || !tapOn(strip->getChatButton())) return stoppedAt("the chat's strip");
        if (!step("the chat window", [] { return questChat() != nullptr && calm(); }, 300)) return stoppedAt("the chat");
        run(10);
        if (!questTab(0)) return stoppedAt("the chat's All tab");
        constexpr int kPrivateChannel = 2;
        if (questChat()->getSendChannel() == kPrivateChannel &&
            (!questChooseChannel(0) || !step("the channel chosen", [] { return questChat() != nullptr; }, 300))) {
            return stoppedAt("the chat's channel");
        }
        // A line on the channel.
        const std::string words = "quest line " + std::to_string(++questLines) + " from " + hero;
        lastAction = "the chat's line on channel " + std::to_string(questChat()->getSendChannel());
        if (!questSay(questChat(), words)) return stoppedAt("the chat's input");
        ++sum.compared["a said line in the chat and on the strip"];
        if (!until([&] { return questStored(words, hero) >= 1 && questChat() != nullptr && questShownIn(questChat(), words) >= 1; }, 300)) {
            contradiction("the line said (\"" + words + "\") came back " + std::to_string(questStored(words, "")) +
                          " times, under the hero's name " + std::to_string(questStored(words, hero)));
        } else {
            run(30);
            std::vector<std::string> found;
            differs(found, "the chat store's said line", std::to_string(questStored(words, "")), "said", "1");
            differs(found, "the chat window's said line", std::to_string(questShownIn(questChat(), words)), "said", "1");
            const std::string stripText = strip->getChatText() != nullptr ? strip->getChatText()->getPlainText() : "";
            differs(found, "the chat strip's said line", std::to_string(questOccurrences(stripText, words)), "said", "1");
            differs(found, "the said line's name on the strip", stripText.find(hero) != std::string::npos ? hero : "no " + hero,
                    "the hero", hero);
            for (const std::string& f : found) contradiction(f);
            ++sum.kinds["chat: a line said"];
        }
        // Private chat: the partner from the friend list the name entry offers.
        lastAction = "the chat's private partner";
        if (!questChooseChannel(kPrivateChannel) ||
            !step("the name entry", [] { return top<quorvel::EnterName>() != nullptr && calm(); }, 300)) {
            return stoppedAt("the chat's private channel");
        }
        run(10);
        tapIn("xuanze", top<quorvel::EnterName>());
        auto picker = [] {
            auto* f = dynamic_cast<quorvel::FriendListUI*>(hudWindow());
            return f != nullptr && f->getSource() == quorvel::FriendListUI::kPickForChat && calm() ? f : nullptr;
        };
        if (!step("the friend picker", [&picker] { return picker() != nullptr; }, 600)) return stoppedAt("the chat's friend picker");
        run(20);
        ++sum.compared["the private chat's friends against the friend list"];
        const std::set<std::string> offered = shownFriendNames(picker());
        if (offered != friends) {
            contradiction("the private chat offers " + listed(offered) + ", the friend list shows " + listed(friends));
        }
        if (offered.empty()) {
            ++sum.kinds["chat: no friend to talk to"];
            closeAll();
            return;
        }
        // Mostly a friend who is online, who hears it.
        std::vector<std::string> choices;
        for (const std::string& f : offered) {
            if (online.count(f) != 0 || chance(0.3)) choices.push_back(f);
        }
        if (choices.empty()) choices.assign(offered.begin(), offered.end());
        const std::string partner = choices[size_t(pick(int(choices.size())))];
        ui::UEPFileNode* pickedRow = nullptr;
        for (ui::UEPFileNode* row : picker()->getRows()) {
            auto* name = ui::inRow<ui::UEPLabel>(row, "1");
            if (name != nullptr && name->getText() == partner) pickedRow = row;
        }
        if (pickedRow == nullptr || !tapIn("xuanzhong", pickedRow)) return stoppedAt("the chat's friend row");
        if (!step("the name picked", [&partner] {
                return top<quorvel::EnterName>() != nullptr && top<quorvel::EnterName>()->getName() == partner && calm();
            }, 300)) {
            return stoppedAt("the chat's name entry after the pick");
        }
        run(10);
        tapIn("queding", top<quorvel::EnterName>());
        if (!step("the private channel", [] {
                return questChat() != nullptr && questChat()->getSendChannel() == kPrivateChannel && calm();
            }, 300)) {
            return stoppedAt("the chat's private channel");
        }
        const std::string privately = "quest word " + std::to_string(++questLines) + " to " + partner;
        const std::string notice = PlaySession::noticeText();
        lastAction = "the chat's private line to " + partner;
        if (!questSay(questChat(), privately)) return stoppedAt("the chat's input");
        const bool hears = online.count(partner) != 0;
        ++sum.compared[hears ? "a private line to an online friend" : "a private line to an offline friend"];
        if (!until([&] {
                return questStored(privately, "") >= 1 || (PlaySession::noticeText() != notice && !PlaySession::noticeText().empty());
            }, 300)) {
            contradiction("the private line to " + partner + " was neither echoed nor refused");
        }
        run(30);
        if (questStored(privately, "") == 0) {
            ++sum.kinds["chat: a private line refused"];
            sum.refused["a private line to " + partner] = PlaySession::noticeText();
            if (hears) contradiction("the private line to " + partner + ", online, was refused: " + PlaySession::noticeText());
        } else {
            ++sum.kinds["chat: a private line said"];
            std::vector<std::string> found;
            differs(found, "the chat store's private line", std::to_string(questStored(privately, partner)), "said to " + partner, "1");
            for (const quorvel::ChatMessage* m : quorvel::ChatData::current()->getMessages()) {
                if (m->text.find(privately) == std::string::npos) continue;
                differs(found, "the private line's channel", std::to_string(m->type), "the private channel",
                        std::to_string(quorvel::chat::kPrivate));
            }
            if (questTab(2)) differs(found, "the private tab's line", std::to_string(questShownIn(questChat(), privately)), "said", "1");
            if (questTab(1)) differs(found, "the World tab's private line", std::to_string(questShownIn(questChat(), privately)), "said privately", "0");
            for (const std::string& f : found) contradiction(f);
        }
        // Back on a channel for all, as the window was found.
        lastAction = "the chat's channel back";
        questTab(0);
        if (questChooseChannel(0)) step("the channel chosen", [] { return questChat() != nullptr && calm(); }, 300);
        closeAll();
        checkNumbers();
    }

    // ---- Enhancement: refining, gem sockets, the gem exchange

    // What a refining level and a set gem add to the hero's combat power
    // in the sample world (the attack its detail shows for each).
    static constexpr int kEnhancePowerPerLevel = 18, kEnhancePowerPerGem = 12;
    static constexpr uint32_t kEnhanceRuby = 5001, kEnhanceTopaz = 5002;
    // The refining levels this session left, by account and piece id: the
    // bag, the worn list, the pop-up and the refining page show them after
    // map changes and logins too.
    std::map<std::string, std::map<uint64_t, int>> enhanceLevels;

    static quorvel::ItemMenuUI* enhanceFrame() { return quorvel::ItemMenuUI::getInstance(); }
    template <class Page>
    static Page* enhancePage() {
        quorvel::ItemMenuUI* f = enhanceFrame();
        return f != nullptr ? dynamic_cast<Page*>(f->getCurrentPage()) : nullptr;
    }
    // A piece of equipment in the bag or the worn list.
    struct EnhancePiece {
        bool worn = false;
        int at = 0;  // its bag cell or worn position
        uint64_t id = 0;
        std::string name;
    };
    static quorvel::PropItemDisplay* enhanceRecord(const EnhancePiece& p) {
        quorvel::Pack* pack = p.worn ? quorvel::g_userData->getEquipItems() : quorvel::g_userData->getPack1Items();
        quorvel::PropItemDisplay* r = pack != nullptr ? pack->getItem(int16_t(p.at)) : nullptr;
        return r != nullptr && r->unitId && r->unitId->toU64() == p.id ? r : nullptr;
    }
    static quorvel::ItemShow* enhanceCell(const EnhancePiece& p) {
        if (p.worn) return wornShown() != nullptr ? wornShown()->getEquipCell(p.at) : nullptr;
        return bagOfTheBag() != nullptr ? bagOfTheBag()->getItemShow(p.at) : nullptr;
    }
    // The equipment the bag shows on its first page and the worn list, named
    // `wanted` where given.
    static std::vector<EnhancePiece> enhancePieces(const std::string& wanted) {
        std::vector<EnhancePiece> out;
        auto add = [&](bool worn, int at, const quorvel::PropItemDisplay* r) {
            if (r == nullptr || !r->unitId || r->kind != 1 || (!wanted.empty() && r->name != wanted)) return;
            EnhancePiece p{worn, at, r->unitId->toU64(), r->name};
            quorvel::ItemShow* cell = enhanceCell(p);
            if (cell != nullptr && reallyShown(cell)) out.push_back(p);
        };
        quorvel::Pack* worn = quorvel::g_userData->getEquipItems();
        for (int p = 1; worn != nullptr && p <= quorvel::EquipShow::kCells; ++p) add(true, p, worn->getItem(int16_t(p)));
        quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
        for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) add(false, i, bag->getItem(int16_t(i)));
        return out;
    }
    // The bag screen from the main menu, its power told.
    bool enhanceOpenTheBag() {
        if (!tapMenuEntry("1")) return false;
        if (!step("the bag with its power", [] {
                return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 1 && wornShown() != nullptr &&
                       wornShown()->getPower() != 0 && calm();
            }, 600)) {
            return false;
        }
        run(20);
        return true;
    }
    // The bag screen's power figure against the one it was told.
    int enhanceShownPower() {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        auto* label = bag != nullptr ? dynamic_cast<ui::UEPLabel*>(PlaySession::widget("shili", bag)) : nullptr;
        if (label == nullptr || wornShown() == nullptr) return -1;
        std::vector<std::string> found;
        differs(found, "the bag screen's power", label->getText(), "the power told",
                std::to_string(wornShown()->getPower()));
        for (const std::string& f : found) contradiction(f);
        return int(wornShown()->getPower());
    }
    // The worn equipment as it weighs the hero: each piece's id and level.
    static std::string enhanceWornWeighed() {
        std::string out;
        quorvel::Pack* worn = quorvel::g_userData->getEquipItems();
        for (int p = 1; worn != nullptr && p <= quorvel::EquipShow::kCells; ++p) {
            const quorvel::PropItemDisplay* r = worn->getItem(int16_t(p));
            if (r != nullptr && r->unitId) out += std::to_string(r->unitId->toU64()) + "+" + std::to_string(r->refineLevel) + ";";
        }
        return out;
    }
    // The power each account's last enhancement left, with the worn
    // equipment it weighed: the same equipment weighs the same after a
    // map change and a login again.
    std::map<std::string, std::pair<std::string, int>> enhancePowerLeft;
    void enhanceCheckPowerKept(const std::string& where) {
        const auto left = enhancePowerLeft.find(kAccounts[account].name);
        if (left == enhancePowerLeft.end() || left->second.first != enhanceWornWeighed() || wornShown() == nullptr) return;
        std::vector<std::string> found;
        differs(found, "the hero's power " + where, std::to_string(wornShown()->getPower()), "the enhancement left",
                std::to_string(left->second.second));
        for (const std::string& f : found) contradiction(f);
    }
    // The power the bag screen settles on against the one wanted.
    void enhanceCheckPower(int want, const std::string& after) {
        ++sum.compared["the hero's power after " + after];
        if (!until([want] { return wornShown() != nullptr && int(wornShown()->getPower()) == want && calm(); }, 300)) {
            contradiction("the bag screen's power after " + after + " reads " +
                          (wornShown() != nullptr ? std::to_string(wornShown()->getPower()) : std::string("nothing")) +
                          ", wanted " + std::to_string(want));
        }
        enhanceShownPower();
        if (wornShown() != nullptr) {
            enhancePowerLeft[kAccounts[account].name] = {enhanceWornWeighed(), int(wornShown()->getPower())};
        }
    }
    // The levels this session left against the records, their cells and,
    // for the piece in the pop-up, its detail.
    void enhanceCheckLevels(const std::string& where) {
        for (const auto& [id, level] : enhanceLevels[kAccounts[account].name]) {
            for (const EnhancePiece& p : enhancePieces("")) {
                if (p.id != id) continue;
                std::vector<std::string> found;
                differs(found, "the " + p.name + "'s refining level " + where, std::to_string(enhanceRecord(p)->refineLevel),
                        "the refining left", std::to_string(level));
                const quorvel::ItemShowData* drawn = enhanceCell(p)->getItemData();
                differs(found, "the " + p.name + "'s cell " + where, drawn != nullptr ? std::to_string(drawn->refineLevel) : "empty",
                        "the refining left", std::to_string(level));
                for (const std::string& f : found) contradiction(f);
            }
        }
    }
    // The bag's page that holds the cell, by its page button.
    bool enhanceShowThePageOf(int cell) {
        const int page = cell / quorvel::Packsack::kCellsPerPage;
        if (bagOfTheBag()->getCurrentPage() == page) return true;
        qv_uiedit::UEComponent* button = nullptr;
        walkTree(quorvel::RoleBag::getInstance(), [&button, page](sg2d::SGNode* n) {
            auto* c = dynamic_cast<qv_uiedit::UEComponent*>(n);
            if (c != nullptr && c->getName() == "but" && c->getUserTag() == page + 1 && button == nullptr) button = c;
        });
        if (button == nullptr || !tapOn(button)) return false;
        if (!step("the bag's page", [page] { return bagOfTheBag()->getCurrentPage() == page && calm(); }, 240)) return false;
        run(20);
        return true;
    }
    // The piece's pop-up from its cell, with its detail.
    bool enhanceOpenPopup(const EnhancePiece& p) {
        if (!p.worn && !enhanceShowThePageOf(p.at)) {
            m_stoppedAt = "the bag's page of the " + p.name;
            return false;
        }
        quorvel::ItemShow* cell = enhanceCell(p);
        if (cell == nullptr || !tapOn(cell)) {
            m_stoppedAt = "the " + p.name + "'s cell";
            return false;
        }
        const uint64_t id = p.id;
        if (!step("the piece's pop-up", [id] {
                quorvel::ItemDetail* d = itemPopup();
                return d != nullptr && d->getItem() != nullptr && d->getItem()->unitId && d->getItem()->unitId->toU64() == id &&
                       calm();
            }, 300)) {
            return false;
        }
        // Past the pop-up's touch guard.
        run(60);
        return true;
    }
    static std::string enhanceSetGems(const quorvel::PropItemDetailInfoReponse* d) {
        std::vector<std::string> names;
        if (d != nullptr && d->equipment) {
            for (const auto& s : d->equipment->sockets) {
                if (s.gemTemplateId != 0) names.push_back(s.gemName);
            }
        }
        std::sort(names.begin(), names.end());
        return joined(names);
    }
    // The pop-up's detail of the piece against its record: name, level and
    // (where given) the gems the inlay page shows set.
    void enhanceCheckDetail(const EnhancePiece& p, int level, const std::string& where, const std::string* gems = nullptr) {
        const quorvel::PropItemDetailInfoReponse* d = itemPopup() != nullptr ? itemPopup()->getDetail() : nullptr;
        if (d == nullptr || !d->equipment) return;
        std::vector<std::string> found;
        differs(found, "the " + p.name + "'s detail " + where, d->name + " +" + std::to_string(d->equipment->refineLevel),
                "its refining", p.name + " +" + std::to_string(level));
        if (gems != nullptr) differs(found, "the " + p.name + "'s set gems in its detail " + where, enhanceSetGems(d), "the inlay page", *gems);
        for (const std::string& f : found) contradiction(f);
    }
    // The pop-up's ENHANCE, the frame on its refining page with the piece's
    // materials.
    bool enhanceOpenTheFrame() {
        sg2d::SGNode* button = popupAction(itemPopup(), quorvel::ItemAction::kEnhance);
        if (button == nullptr || !tapOn(button)) {
            m_stoppedAt = "the pop-up's enhance";
            return false;
        }
        return step("the refining page", [] {
            auto* page = enhancePage<quorvel::ItemRefining>();
            return page != nullptr && page->getMaterials() != nullptr && calm();
        }, 600);
    }
    // The refining page opened saying why it takes nothing of the piece (one
    // the world does not refine): told and counted, the frame closed.
    bool enhanceRefusedAtTheFrame(const std::string& play) {
        const quorvel::RefiningState* state = enhancePage<quorvel::ItemRefining>()->getState();
        if (state == nullptr || state->message.empty()) return false;
        sum.refused[lastAction] = state->message;
        ++sum.kinds[play + ": the piece refused at its page"];
        closeAll();
        return true;
    }
    // The frame closed by its close, the pop-up under it and then the bag
    // again (the pop-up kept when asked).
    bool enhanceCloseTheFrame(bool keepThePopup = false) {
        if (enhanceFrame() != nullptr && !tapIn("close", enhanceFrame())) return false;
        if (!step("the frame closed", [] { return enhanceFrame() == nullptr && calm(); }, 120)) return false;
        run(10);
        if (keepThePopup) return true;
        for (int i = 0; i < 3 && itemPopup() != nullptr; ++i) {
            quorvel::ItemDetail* popup = itemPopup();
            if (!tapIn("close", popup)) break;
            until([popup] { return itemPopup() != popup; }, 60);
        }
        return step("the bag again", [] { return itemPopup() == nullptr && bagOfTheBag() != nullptr && calm(); }, 120);
    }
    // The refining page's figures: its level against the piece's record,
    // the materials the bag holds (the gems, which the gem windows count
    // there too) against the bag.
    void enhanceCheckThePage(const EnhancePiece& p, int level, const std::string& where) {
        std::vector<std::string> found;
        const quorvel::RefiningMaterialsResponse* m = enhancePage<quorvel::ItemRefining>()->getMaterials();
        differs(found, "the refining page's level of the " + p.name + " " + where, std::to_string(m->level), "its refining",
                std::to_string(level));
        for (const auto& material : m->materials) {
            const int held = bagHeld(material.templateId);
            if (held == 0 && material.templateId != kEnhanceRuby && material.templateId != kEnhanceTopaz) continue;
            differs(found, "the refining page's " + material.name + " " + where, std::to_string(material.owned), "the bag holds",
                    std::to_string(held));
        }
        for (const std::string& f : found) contradiction(f);
    }
    // The first number of a text, -1 for none.
    static int enhanceNumberIn(const std::string& text) {
        const size_t at = text.find_first_of("0123456789");
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at);
    }

    // A piece refined from its pop-up's ENHANCE: the refining page's button,
    // the server's question answered (a shortage, a restore). A refine
    // accepted takes the page's price, moves the level at most one step and
    // the worn piece's power by 18 a level; a restore takes the price its
    // question names and keeps the level; a refusal moves nothing. The
    // page asked again, the pop-up, the bag's or worn cell, the page opened
    // again and the bag screen's power agree.
    void playTheEnhanceRefine(const std::string& wanted = "") {
        using quorvel::ItemRefining;
        lastAction = "the refining";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!enhanceOpenTheBag()) return stoppedAt("the refining");
        checkNumbers();
        enhanceCheckLevels("in the bag");
        enhanceCheckPowerKept("as the bag opens");
        const std::vector<EnhancePiece> pieces = enhancePieces(wanted);
        if (pieces.empty()) {
            ++sum.kinds["refining: no piece to refine"];
            return;
        }
        const EnhancePiece p = pieces[size_t(pick(int(pieces.size())))];
        lastAction = "the refining of the " + p.name;
        const int level = enhanceRecord(p)->refineLevel;
        const int power = enhanceShownPower();
        if (!enhanceOpenPopup(p)) return stoppedAt("the refining");
        enhanceCheckDetail(p, level, "before the refine");
        if (!enhanceOpenTheFrame()) return stoppedAt("the refining");
        run(20);
        checkNumbers();
        if (enhanceRefusedAtTheFrame("refining")) return;
        enhanceCheckThePage(p, level, "as it opens");
        ItemRefining* page = enhancePage<ItemRefining>();
        const int gold = quorvel::g_userData->getGold();
        const int cost = int(page->getMaterials()->cost);
        const bool restore = page->getMode() == ItemRefining::kModeDamaged;
        const uint32_t pages = PlaySession::received(quorvel::RefiningMaterialsResponse::kTypeField);
        const uint32_t results = PlaySession::received(quorvel::msg::refining::kRefineResult);
        const uint32_t restored = PlaySession::received(quorvel::msg::refining::kRestoreResult);
        auto answered = [results, restored] {
            return PlaySession::received(quorvel::msg::refining::kRefineResult) > results ||
                   PlaySession::received(quorvel::msg::refining::kRestoreResult) > restored;
        };
        lastAction = std::string("the ") + (restore ? "restore" : "refine") + " of the " + p.name;
        if (!tapIn("jl", page->getSurface())) return stoppedAt("the refining page without its button");
        // The server's question (a shortage, a restore's price) answered.
        int asked = -1;
        const uint32_t questions = PlaySession::received(quorvel::msg::refining::kRestoreQuery);
        int quiet = 0;
        for (int i = 0; i < 600 && !answered() && quiet < 60; ++i) {
            // A restore refused at its question asks nothing more.
            quiet = PlaySession::received(quorvel::msg::refining::kRestoreQuery) > questions && settledPopUp() == nullptr && calm()
                        ? quiet + 1
                        : 0;
            quorvel::PopUpUI* box = settledPopUp();
            if (box != nullptr && (popUpCommand() == "ok" || popUpCommand() == "ok2")) {
                if (popUpCommand() == "ok" && box->getMessageText() != nullptr) {
                    asked = enhanceNumberIn(box->getMessageText()->getPlainText());
                }
                run(20);
                play->tapAt(PlaySession::viewPointOf(box->getOkButton()));
                run(5);
                continue;
            }
            frame();
        }
        if (!until(answered, quiet >= 60 ? 0 : 600)) {
            if (quiet >= 60) {
                // A restore refused at its question.
                ++sum.kinds["refining: restore refused at its question"];
                sum.refused[lastAction] = PlaySession::noticeText();
                return;
            }
            return stoppedAt("the refining: no answer");
        }
        const bool wasRestore = PlaySession::received(quorvel::msg::refining::kRestoreResult) > restored;
        const std::string said = PlaySession::noticeText();
        // An accepted refine or a restore asks the page again.
        const bool again = until([pages] { return PlaySession::received(quorvel::RefiningMaterialsResponse::kTypeField) > pages && calm(); }, 120);
        until([] { return calm(); }, 600);
        run(20);
        page = enhancePage<ItemRefining>();
        if (page == nullptr || page->getMaterials() == nullptr) return stoppedAt("the refining page gone");
        const int paid = gold - quorvel::g_userData->getGold();
        const int now = page->getMaterials()->level;
        const bool accepted = wasRestore ? paid != 0 : again;
        if (!accepted) {
            sum.refused[lastAction] = said;
            ++sum.kinds[wasRestore ? "restore refused" : "refine refused"];
            if (paid != 0 || now != level) {
                contradiction(lastAction + " refused (" + said + ") took " + std::to_string(paid) + " gold and left the level " +
                              std::to_string(now) + ", from " + std::to_string(level));
            }
        } else if (wasRestore) {
            ++sum.kinds["restore"];
            if (paid != asked || now != level) {
                contradiction(lastAction + " took " + std::to_string(paid) + " gold, its question " + std::to_string(asked) +
                              ", and left the level " + std::to_string(now) + ", from " + std::to_string(level));
            }
            if (page->getMode() == ItemRefining::kModeDamaged) contradiction(lastAction + " left the page damaged");
        } else {
            ++sum.kinds[now > level ? "refine: a level up" : now < level ? "refine: a level down" : "refine: no level"];
            if (paid != cost || std::abs(now - level) > 1) {
                contradiction(lastAction + " took " + std::to_string(paid) + " gold, its page " + std::to_string(cost) +
                              ", and left the level " + std::to_string(now) + ", from " + std::to_string(level));
            }
        }
        checkNumbers();
        enhanceLevels[kAccounts[account].name][p.id] = now;
        // The pop-up under the frame, then the bag: both as the page left it.
        if (!enhanceCloseTheFrame(true)) return stoppedAt("the refining's frame");
        enhanceCheckDetail(p, now, "after the refine");
        if (!enhanceCloseTheFrame()) return stoppedAt("the refining's pop-up");
        enhanceCheckLevels("after the refine");
        if (power >= 0) {
            enhanceCheckPower(power + (p.worn ? kEnhancePowerPerLevel * (now - level) : 0), lastAction);
        }
        // Opened again, the pop-up and the page agree.
        lastAction = "the refining page again after the " + p.name + "'s";
        if (!enhanceOpenPopup(p)) return stoppedAt("the refining again");
        enhanceCheckDetail(p, now, "opened again");
        if (!enhanceOpenTheFrame()) return stoppedAt("the refining again");
        run(20);
        enhanceCheckThePage(p, now, "opened again");
        checkNumbers();
        closeAll();
        checkNumbers();
    }

    // The inlay page's set gems by name, sorted, as its detail lists them.
    static std::string enhanceInlaid(const quorvel::MountMaterialResponse* m) {
        std::vector<std::string> names;
        for (const auto& g : m->inlaidGems) names.push_back(g.gem != nullptr ? g.gem->name : "?");
        std::sort(names.begin(), names.end());
        return joined(names);
    }
    // The inlay page's gold against the wallet.
    void enhanceCheckInlayGold(const std::string& where) {
        auto* label = dynamic_cast<ui::UEPLabel*>(PlaySession::widget("jinbi3", enhancePage<quorvel::ItemSet>()->getSurface()));
        if (label == nullptr || !reallyShown(label)) return;
        std::vector<std::string> found;
        differs(found, "the inlay page's gold " + where, label->getText(), "the wallet holds", std::to_string(quorvel::g_userData->getGold()));
        for (const std::string& f : found) contradiction(f);
    }
    // The inlay page of a piece from its pop-up's ENHANCE: a gem of the bag
    // set in a free open socket, or a set one taken out whole (its price
    // asked), or, with no socket free, the next one opened. The bag's gems,
    // the wallet, the page asked again, the piece's detail and the worn
    // piece's power (12 a gem) agree after it.
    void playTheEnhanceGems(const std::string& wanted = "", int choice = -1) {
        using quorvel::ItemSet;
        lastAction = "the gem sockets";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!enhanceOpenTheBag()) return stoppedAt("the gem sockets");
        checkNumbers();
        enhanceCheckLevels("in the bag");
        enhanceCheckPowerKept("as the bag opens");
        const std::vector<EnhancePiece> pieces = enhancePieces(wanted);
        if (pieces.empty()) {
            ++sum.kinds["gems: no piece"];
            return;
        }
        const EnhancePiece p = pieces[size_t(pick(int(pieces.size())))];
        lastAction = "the gem sockets of the " + p.name;
        const int power = enhanceShownPower();
        const int level = enhanceRecord(p)->refineLevel;
        if (!enhanceOpenPopup(p) || !enhanceOpenTheFrame()) return stoppedAt("the gem sockets");
        run(10);
        if (enhanceRefusedAtTheFrame("gems")) return;
        tapIn("setbutton", enhanceFrame());
        if (!step("the inlay page", [] {
                ItemSet* page = enhancePage<ItemSet>();
                return page != nullptr && page->getMaterials() != nullptr && page->getGemPanel() != nullptr && calm();
            }, 600)) {
            return stoppedAt("the gem sockets");
        }
        run(20);
        checkNumbers();
        enhanceCheckInlayGold("as it opens");
        const quorvel::MountMaterialResponse* m = enhancePage<ItemSet>()->getMaterials();
        // The gems it offers are the bag's, with the bag's counts.
        for (const quorvel::PropItemDisplay* gem : m->candidateGems) {
            std::vector<std::string> found;
            differs(found, "the inlay page's count of " + gem->name, std::to_string(gem->count), "the bag holds",
                    std::to_string(bagHeld(gem->templateId)));
            for (const std::string& f : found) contradiction(f);
        }
        std::set<int> taken;
        for (const auto& g : m->inlaidGems) taken.insert(g.socket);
        int free = 0;
        for (int s = 1; s <= m->openSockets && free == 0; ++s) free = taken.count(s) == 0 ? s : 0;
        std::vector<int> can;  // 0 set a gem, 1 take one out, 2 open a socket
        if (free != 0 && !m->candidateGems.empty()) can.push_back(0);
        if (!m->inlaidGems.empty()) can.push_back(1);
        if (free == 0 && m->openSockets < ItemSet::kSockets) can.push_back(2);
        if (choice >= 0) can.erase(std::remove_if(can.begin(), can.end(), [choice](int c) { return c != choice; }), can.end());
        if (can.empty()) {
            ++sum.kinds["gems: nothing to do on the " + p.name];
            closeAll();
            return;
        }
        const int what = can[size_t(pick(int(can.size())))];
        const int gold = quorvel::g_userData->getGold();
        const size_t setBefore = m->inlaidGems.size();
        const int opened = m->openSockets;
        uint32_t gemTemplate = 0;
        int price = 0, held = 0;
        const uint32_t pagesBefore = PlaySession::received(quorvel::msg::gems::kMaterials);
        // The answer of each: the inlay, the take-out, the opening.
        const uint16_t answer[] = {quorvel::msg::gems::kInlaid, quorvel::msg::items::kPerfectDismounted,
                                   quorvel::msg::gems::kSocketsOpened};
        const uint32_t answersBefore = PlaySession::received(answer[what]);
        if (what == 0) {
            quorvel::Packsack* panel = enhancePage<ItemSet>()->getGemPanel();
            std::vector<int> icons;
            for (int i = 0; i < ItemSet::kPanelCells; ++i) {
                if (panel->getItem(i) != nullptr && panel->getItemShow(i) != nullptr && reallyShown(panel->getItemShow(i))) icons.push_back(i);
            }
            if (icons.empty()) return stoppedAt("the inlay page's gem panel, empty");
            const int icon = icons[size_t(pick(int(icons.size())))];
            gemTemplate = panel->getItem(icon)->templateId;
            held = bagHeld(gemTemplate);
            lastAction = "the inlay of a " + panel->getItem(icon)->name + " into the " + p.name;
            tapOn(panel->getItemShow(icon));
            if (!step("the gem's pop-up", [] { return itemPopup() != nullptr && calm(); }, 300)) return stoppedAt("the gem sockets");
            run(60);
            sg2d::SGNode* set = popupAction(itemPopup(), quorvel::ItemAction::kInlay);
            if (set == nullptr || !tapOn(set)) return stoppedAt("the gem's pop-up without its inlay");
        } else if (what == 1) {
            const auto& g = m->inlaidGems[size_t(pick(int(m->inlaidGems.size())))];
            gemTemplate = g.gem->templateId;
            held = bagHeld(gemTemplate);
            lastAction = "a " + g.gem->name + " taken out of the " + p.name;
            tapIn("eq" + std::to_string(g.socket), enhancePage<ItemSet>()->getSurface());
            if (!step("the set gem's pop-up", [] { return itemPopup() != nullptr && calm(); }, 300)) return stoppedAt("the gem sockets");
            run(60);
            sg2d::SGNode* out = popupAction(itemPopup(), quorvel::ItemAction::kUnsocket);
            if (out == nullptr || !tapOn(out)) return stoppedAt("the set gem's pop-up without its take-out");
            if (!step("the take-out's price", [] { return settledPopUp() != nullptr && popUpCommand() == "perfectDismount"; }, 300)) {
                return stoppedAt("the gem sockets");
            }
            if (settledPopUp()->getMessageText() != nullptr) price = enhanceNumberIn(settledPopUp()->getMessageText()->getPlainText());
            run(20);
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        } else {
            lastAction = "a socket opened in the " + p.name;
            tapIn("eq" + std::to_string(opened + 1), enhancePage<ItemSet>()->getSurface());
        }
        // The page asked again after the answer; a refusal asks nothing
        // and leaves the gem's pop-up up.
        const uint16_t answered = answer[what];
        until([answered, answersBefore] { return PlaySession::received(answered) > answersBefore; }, 600);
        until([pagesBefore] { return PlaySession::received(quorvel::msg::gems::kMaterials) > pagesBefore; }, 120);
        const std::string said = PlaySession::noticeText();
        until([] { return calm(); }, 600);
        for (int i = 0; i < 3 && hudWindow() != enhanceFrame() && itemPopup() != nullptr; ++i) {
            quorvel::ItemDetail* popup = itemPopup();
            if (!tapIn("close", popup)) break;
            until([popup] { return itemPopup() != popup && calm(); }, 60);
        }
        until([] { return calm() && enhancePage<ItemSet>() != nullptr && hudWindow() == enhanceFrame(); }, 120);
        run(20);
        ItemSet* page = enhancePage<ItemSet>();
        if (page == nullptr || page->getMaterials() == nullptr) return stoppedAt("the inlay page gone");
        m = page->getMaterials();
        const int paid = gold - quorvel::g_userData->getGold();
        const int moved = int(m->inlaidGems.size()) - int(setBefore);
        const bool changed = moved != 0 || m->openSockets != opened;
        if (!changed) {
            sum.refused[lastAction] = said;
            ++sum.kinds["gems refused"];
            if (paid != 0 || (gemTemplate != 0 && bagHeld(gemTemplate) != held)) {
                contradiction(lastAction + " refused (" + said + ") took " + std::to_string(paid) + " gold, the bag's gems from " +
                              std::to_string(held) + " to " + std::to_string(bagHeld(gemTemplate)));
            }
        } else if (what == 0) {
            ++sum.kinds["gem set"];
            if (moved != 1 || paid != 0 || bagHeld(gemTemplate) != held - 1) {
                contradiction(lastAction + ": the page " + std::to_string(moved) + " gems more, " + std::to_string(paid) +
                              " gold paid, the bag's from " + std::to_string(held) + " to " + std::to_string(bagHeld(gemTemplate)));
            }
        } else if (what == 1) {
            ++sum.kinds["gem taken out"];
            if (moved != -1 || paid != price || bagHeld(gemTemplate) != held + 1) {
                contradiction(lastAction + ": the page " + std::to_string(-moved) + " gems fewer, " + std::to_string(paid) +
                              " gold paid (asked " + std::to_string(price) + "), the bag's from " + std::to_string(held) + " to " +
                              std::to_string(bagHeld(gemTemplate)));
            }
        } else {
            ++sum.kinds["socket opened"];
            if (m->openSockets != opened + 1 || moved != 0 || paid <= 0) {
                contradiction(lastAction + ": " + std::to_string(m->openSockets) + " open from " + std::to_string(opened) + ", " +
                              std::to_string(paid) + " gold paid");
            }
        }
        checkNumbers();
        enhanceCheckInlayGold("after the change");
        const std::string gems = enhanceInlaid(m);
        // The pop-up under the frame and the bag: as the page left it.
        if (!enhanceCloseTheFrame(true)) return stoppedAt("the gem sockets' frame");
        if (itemPopup() != nullptr && itemPopup()->getItem() != nullptr && itemPopup()->getItem()->unitId &&
            itemPopup()->getItem()->unitId->toU64() == p.id) {
            enhanceCheckDetail(p, level, "after the sockets", &gems);
        }
        if (!enhanceCloseTheFrame()) return stoppedAt("the gem sockets' pop-up");
        if (power >= 0) enhanceCheckPower(power + (p.worn ? kEnhancePowerPerGem * moved : 0), lastAction);
        // Opened again: the detail lists the gems the page showed.
        lastAction = "the " + p.name + "'s detail after its sockets";
        if (!enhanceOpenPopup(p)) return stoppedAt("the gem sockets again");
        enhanceCheckDetail(p, level, "opened again", &gems);
        closeAll();
        checkNumbers();
    }

    // A Ruby of the bag exchanged from its pop-up's EXCHANGE: a target
    // picked in the picker, one exchanged. The rubies leave the bag once,
    // the target comes into it once, the gold a unit leaves the wallet,
    // and the terms asked again count what the bag holds; refused, nothing
    // moves.
    void playTheEnhanceExchange() {
        using quorvel::ItemExchange;
        lastAction = "the gem exchange";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!enhanceOpenTheBag()) return stoppedAt("the gem exchange");
        checkNumbers();
        quorvel::Pack* bag = bagPack();
        int cell = -1;
        for (int i = 0; bag != nullptr && i < int(bag->getSize()) && cell < 0; ++i) {
            const quorvel::PropItemDisplay* r = bag->getItem(int16_t(i));
            quorvel::ItemShow* icon = bagOfTheBag()->getItemShow(i);
            if (r != nullptr && r->templateId == kEnhanceRuby && icon != nullptr && reallyShown(icon)) cell = i;
        }
        if (cell < 0) {
            ++sum.kinds["gem exchange: no ruby on the bag's page"];
            return;
        }
        const EnhancePiece ruby{false, cell, bag->getItem(int16_t(cell))->unitId->toU64(), "Ruby"};
        if (!enhanceOpenPopup(ruby)) return stoppedAt("the gem exchange");
        if (!tapIn("but10", itemPopup())) {
            ++sum.kinds["gem exchange: the ruby's pop-up offers none"];
            closeAll();
            return;
        }
        auto window = [] {
            ItemExchange* w = ItemExchange::getInstance();
            return w != nullptr && w->getInfo() != nullptr && hudWindow() == w && calm() ? w : nullptr;
        };
        if (!step("the exchange's terms", [window] { return window() != nullptr; }, 600)) return stoppedAt("the gem exchange");
        run(20);
        checkNumbers();
        auto checkTerms = [this, window](const std::string& when) {
            std::vector<std::string> found;
            const auto* info = window()->getInfo();
            differs(found, "the exchange's rubies " + when, std::to_string(info->sourceGem.count), "the bag holds",
                    std::to_string(bagHeld(info->sourceGem.templateId)));
            for (const auto& t : info->targets) {
                differs(found, "the exchange's count of " + t.name + " " + when, std::to_string(t.count), "the bag holds",
                        std::to_string(bagHeld(t.templateId)));
            }
            for (const std::string& f : found) contradiction(f);
        };
        checkTerms("as it opens");
        const auto* info = window()->getInfo();
        if (info->targets.empty()) return stoppedAt("the exchange without a target");
        const size_t target = size_t(pick(int(info->targets.size())));
        const uint32_t source = info->sourceGem.templateId, wanted = info->targets[target].templateId;
        const std::string name = info->targets[target].name;
        const int price = int(info->goldPerUnit);
        tapIn("baoshi2", window());
        auto picker = [] { return quorvel::ItemExchangeGemSelect::getInstance(); };
        if (!step("the exchange's picker", [picker, target] { return picker() != nullptr && picker()->getIcon(target) != nullptr && calm(); },
                  300)) {
            return stoppedAt("the gem exchange");
        }
        run(20);
        tapOn(picker()->getIcon(target));
        if (!step("the target's pop-up", [name] { return itemPopup() != nullptr && itemPopup()->getDetail()->name == name && calm(); }, 300)) {
            return stoppedAt("the gem exchange");
        }
        run(60);
        sg2d::SGNode* choose = popupAction(itemPopup(), quorvel::ItemAction::kGemTarget);
        if (choose == nullptr || !tapOn(choose)) return stoppedAt("the target's pop-up without its choice");
        if (!step("the target chosen", [window, picker] { return window() != nullptr && picker() == nullptr; }, 300)) {
            return stoppedAt("the gem exchange");
        }
        run(20);
        const int gold = quorvel::g_userData->getGold(), rubies = bagHeld(source), got = bagHeld(wanted);
        lastAction = "the exchange of a ruby for a " + name;
        const uint32_t terms = PlaySession::received(quorvel::msg::gems::kExchangeInfo);
        const uint32_t exchanged = PlaySession::received(quorvel::msg::gems::kExchanged);
        tapIn("hc", window());
        until([exchanged] { return PlaySession::received(quorvel::msg::gems::kExchanged) > exchanged; }, 600);
        const bool again = until([terms] { return PlaySession::received(quorvel::msg::gems::kExchangeInfo) > terms; }, 120);
        const std::string said = PlaySession::noticeText();
        until([] { return calm(); }, 600);
        run(20);
        const int paid = gold - quorvel::g_userData->getGold();
        const int spent = rubies - bagHeld(source), came = bagHeld(wanted) - got;
        if (!again) {
            sum.refused[lastAction] = said;
            ++sum.kinds["gem exchange refused"];
            if (paid != 0 || spent != 0 || came != 0) {
                contradiction(lastAction + " refused (" + said + ") took " + std::to_string(paid) + " gold, " + std::to_string(spent) +
                              " rubies and gave " + std::to_string(came));
            }
        } else {
            ++sum.kinds["gem exchanged"];
            if (paid != price || spent != 1 || came != 1) {
                contradiction(lastAction + " took " + std::to_string(paid) + " gold (its terms " + std::to_string(price) + "), " +
                              std::to_string(spent) + " rubies and gave " + std::to_string(came));
            }
            if (window() != nullptr) checkTerms("after the exchange");
        }
        checkNumbers();
        closeAll();
        checkNumbers();
    }

    // ---- Mounts: the stable's training, evolution, inheritance and riding
    // The sample world's prices: a gold roll, the live evolution's
    // diamonds (the page tells them too).
    static constexpr int kMountsRollGold = 500;
    // What this session's plays left of each account's mounts, by id: the
    // quality and the trained bonuses (which the boosts do not move) are
    // the same in the stable after a map change and a login again.
    std::map<std::string, std::map<uint64_t, quorvel::MountRecord>> mountsLeft;

    static quorvel::MountsInherit* mountsInheritance() { return dynamic_cast<quorvel::MountsInherit*>(hudWindow()); }
    static std::string mountsNumbers(const quorvel::MountRecord& m) {
        std::string out = m.name + " quality " + std::to_string(m.quality) + ",";
        for (size_t i = 0; i < quorvel::MountRecord::kAttributes; ++i) {
            out += " " + std::to_string(m.attributes[i]) + "(+" + std::to_string(m.attributeBonus[i]) + ")";
        }
        return out + ", power " + std::to_string(m.power);
    }
    // The first text drawn under a node ("" when none).
    static std::string mountsTextIn(sg2d::SGNode* n) {
        std::string out;
        bool found = false;
        walkTree(n, [&](sg2d::SGNode* c) {
            auto* t = dynamic_cast<quorvel::TextShow*>(c);
            if (t != nullptr && !found) {
                out = t->getPlainText();
                found = true;
            }
        });
        return out;
    }
    static std::string mountsLabel(const char* name, sg2d::SGNode* in) {
        auto* label = dynamic_cast<ui::UEPLabel*>(PlaySession::widget(name, in));
        return label != nullptr ? label->getText() : "";
    }
    void mountsRemember() {
        if (stable() == nullptr) return;
        for (const quorvel::MountRecord& m : stable()->getMounts()) mountsLeft[kAccounts[account].name][m.id] = m;
    }
    // The stable's rows against their records (name, level, the icon's
    // quality frame, the riding text), the records against what this
    // session's plays left, and the ridden mount against the hero on the
    // map.
    void mountsCheckTheStable(const std::string& when) {
        quorvel::CMountsUI* w = stable();
        if (w == nullptr || w->getMountList() == nullptr) return;
        ++sum.compared["the stable " + when];
        // Counted by what is compared, told with the mount and the moment.
        auto compare = [this, &when](const char* what, const std::string& mount, const std::string& shown, const std::string& want) {
            ++sum.compared[std::string("the stable's ") + what];
            if (shown != want) contradiction("the stable's " + std::string(what) + " of " + mount + " " + when + " reads " + shown + ", wanted " + want);
        };
        const auto& left = mountsLeft[kAccounts[account].name];
        const quorvel::MountRecord* ridden = nullptr;
        for (size_t i = 0; i < w->getMounts().size(); ++i) {
            const quorvel::MountRecord& m = w->getMounts()[i];
            if (m.riding == 1) {
                if (ridden != nullptr) contradiction("the stable " + when + " has " + ridden->name + " and " + m.name + " ridden");
                ridden = &m;
            }
            ui::UEPCanvas* row = w->getMountList()->rowCanvas(int(i));
            if (row == nullptr) continue;
            using quorvel::MountsList;
            const int at = int(i);
            compare("row", m.name,
                    mountsTextIn(row->getChildByTag(at + MountsList::kNameTag)) + " " +
                        mountsTextIn(row->getChildByTag(at + MountsList::kLevelBoxTag)),
                    m.name + " Lv." + std::to_string(m.level));
            sg2d::SGNode* head = row->getChildByTag(at + MountsList::kHeadTag);
            auto* icon = head != nullptr ? dynamic_cast<quorvel::ItemShow*>(head->getChildByTag(at + MountsList::kHeadTag)) : nullptr;
            if (icon != nullptr && icon->getItemData() != nullptr) {
                compare("row's quality frame", m.name, std::to_string(icon->getItemData()->quality), std::to_string(m.quality));
            }
            const auto was = left.find(m.id);
            if (was == left.end()) continue;
            // The boosts' level-ups move the attributes and the power.
            quorvel::MountRecord want = was->second, shown = m;
            want.attributes = shown.attributes = {};
            want.power = shown.power = 0;
            compare("quality and bonuses", m.name, mountsNumbers(shown), mountsNumbers(want));
        }
        quorvel::User* me = world() != nullptr ? world()->getUser() : nullptr;
        if (me != nullptr) {
            compare("ridden mount against the hero's horse", ridden != nullptr ? ridden->name : "no mount",
                    std::to_string(me->getHorseId()), ridden != nullptr ? std::to_string(ridden->horseId) : "0");
        }
    }
    // The stable, opened from the activity list (the one just opened again
    // by the last play, when it is still the window shown).
    bool mountsOpen(const std::string& when) {
        const bool shown = stable() != nullptr && hudWindow() == stable() && stable()->getSurface() != nullptr &&
                           reallyShown(stable()->getSurface()) && shownPopUp() == nullptr && calm();
        if (!shown) {
            closeAll();
            if (!openTheStable()) return false;
        }
        run(20);
        mountsCheckTheStable(when);
        checkNumbers();
        return true;
    }
    bool mountsChoose(int row) {
        if (stable() == nullptr || stable()->getMountList() == nullptr || !tapOn(stable()->getMountList()->rowCanvas(row))) {
            m_stoppedAt = "the mount's row";
            return false;
        }
        if (!step("the mount chosen", [row] { return stable()->getMountList()->getSelectedIndex() == row && calm(); }, 300)) return false;
        run(20);
        return true;
    }
    // The row of the named mount, or a row picked when no name is given.
    int mountsRow(const char* name, const std::vector<quorvel::MountRecord>& all) {
        if (name == nullptr) return pick(int(all.size()));
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].name == name) return int(i);
        }
        return -1;
    }
    // The training page's bars as their numbers read ("40/100": 40).
    static std::vector<int> mountsBars(quorvel::CMountsMore* page) {
        std::vector<int> out;
        for (int i = 0; i < quorvel::CMountsMore::kBars; ++i) {
            const std::string t = mountsTextIn(page->barPart(i, "max"));
            out.push_back(t.empty() ? -1 : std::atoi(t.c_str()));
        }
        return out;
    }
    quorvel::CMountsMore* mountsOpenThePage() {
        if (!tapIn("b3", stable())) {
            m_stoppedAt = "the training button";
            return nullptr;
        }
        if (!step("the training page", [] { return stable()->getTrainingPage() != nullptr && calm(); }, 600)) return nullptr;
        run(20);
        quorvel::CMountsMore* page = stable()->getTrainingPage();
        ++sum.compared["the training page's gold"];
        if (mountsTextIn(PlaySession::widget("shuliang", page)) != std::to_string(quorvel::g_userData->getGold())) {
            contradiction("the training page's gold reads " + mountsTextIn(PlaySession::widget("shuliang", page)) + ", the wallet " +
                          std::to_string(quorvel::g_userData->getGold()));
        }
        return page;
    }
    bool mountsClosePage(quorvel::MenuController* page, const std::function<bool()>& gone) {
        if (!tapIn("close", page)) return false;
        return step("the page closed", [gone] { return gone() && calm(); }, 120);
    }
    // A mount trained for gold: the roll paid once (or refused short of the
    // gold, nothing taken), then kept (the bars, the bonuses and the power
    // move by it) or dropped (nothing moves); the page, the panel, the
    // page opened again and the stable opened again agree.
    void mountsPlayTheTraining(const char* name = nullptr, int keep = -1) {
        lastAction = "the stable's training";
        if (!inWorld() || sceneKind() != 0) return;
        if (!mountsOpen("as a training begins")) return stoppedAt(lastAction);
        if (!mountsChoose(mountsRow(name, stable()->getMounts()))) return stoppedAt(lastAction);
        const quorvel::MountRecord before = stable()->getSelectedMount();
        lastAction = "the training of " + before.name;
        quorvel::CMountsMore* page = mountsOpenThePage();
        if (page == nullptr) return stoppedAt(lastAction);
        const std::vector<int> bars = mountsBars(page);
        const int gold = quorvel::g_userData->getGold();
        const uint32_t rolls = PlaySession::received(quorvel::msg::mounts::kTrainReply);
        if (!tapIn("b1", page)) return stoppedAt(lastAction + ": the gold roll");
        if (!until([rolls] { return PlaySession::received(quorvel::msg::mounts::kTrainReply) > rolls; }, 900)) {
            ++sum.stopped[lastAction + ": no answer"];
            return;
        }
        until([] { return calm(); }, 300);
        run(20);
        page = stable() != nullptr ? stable()->getTrainingPage() : nullptr;
        if (page == nullptr) return stoppedAt(lastAction + ": the page gone");
        const quorvel::CMountsMore::Result& r = page->getResult();
        const bool rolled = r.changes.size() == bars.size() && r.bases.size() == bars.size();
        if (gold < kMountsRollGold) {
            if (quorvel::g_userData->getGold() != gold) contradiction(lastAction + " without the gold took some");
            sum.refused[lastAction] = PlaySession::noticeText();
            ++sum.kinds["mount training refused"];
            closeAll();
            return;
        }
        if (quorvel::g_userData->getGold() != gold - kMountsRollGold) {
            contradiction(lastAction + "'s roll took " + std::to_string(gold - quorvel::g_userData->getGold()) + " gold, its price " +
                          std::to_string(kMountsRollGold));
        }
        if (!rolled) return stoppedAt(lastAction + ": no roll shown");
        std::vector<int> want = bars;
        std::vector<int> bases(r.bases.begin(), r.bases.end());
        ++sum.compared["the training roll's bases"];
        if (bases != bars) contradiction(lastAction + "'s roll on " + joinedInts(bases) + ", the page's bars " + joinedInts(bars));
        if (keep < 0) keep = chance(0.6) ? 1 : 0;
        quorvel::MountRecord wantMount = before;
        if (keep == 1) {
            const uint32_t notices = PlaySession::received(quorvel::msg::mounts::kUpdated);
            if (!tapIn("b4", page)) return stoppedAt(lastAction + ": the keep");
            if (!until([notices] { return PlaySession::received(quorvel::msg::mounts::kUpdated) > notices && calm(); }, 600)) {
                contradiction(lastAction + "'s keep told the stable nothing of the mount");
            }
            run(30);
            int moved = 0;
            for (size_t i = 0; i < bars.size(); ++i) {
                want[i] = bars[i] + r.changes[i];
                const int bonus = std::max(0, int(before.attributeBonus[i]) + r.changes[i]);
                moved += bonus - int(before.attributeBonus[i]);
                wantMount.attributeBonus[i] = uint16_t(bonus);
            }
            wantMount.power = uint32_t(std::max(0, int(before.power) + moved));
            ++sum.kinds["mount training kept"];
        } else {
            ++sum.kinds["mount training dropped"];
        }
        if (!mountsClosePage(page, [] { return stable() != nullptr && stable()->getTrainingPage() == nullptr; })) {
            return stoppedAt(lastAction);
        }
        run(20);
        checkNumbers();
        const quorvel::MountRecord* now = stableMount(before.id);
        ++sum.compared["the mount after its training"];
        if (now == nullptr || mountsNumbers(*now) != mountsNumbers(wantMount)) {
            contradiction(lastAction + " left " + (now != nullptr ? mountsNumbers(*now) : "nothing") + ", wanted " +
                          mountsNumbers(wantMount));
        }
        mountsRemember();
        // The page again: the bars as the training left them.
        page = mountsOpenThePage();
        if (page == nullptr) return stoppedAt(lastAction + ": the page again");
        ++sum.compared["the training page opened again"];
        if (mountsBars(page) != want) {
            contradiction("the training page of " + before.name + " opened again shows " + joinedInts(mountsBars(page)) +
                          ", the training left " + joinedInts(want));
        }
        mountsClosePage(page, [] { return stable() != nullptr && stable()->getTrainingPage() == nullptr; });
        if (!mountsOpen("opened again after the training")) return stoppedAt("the stable again");
    }
    static std::string joinedInts(const std::vector<int>& v) {
        std::string s;
        for (int e : v) s += (s.empty() ? "" : " ") + std::to_string(e);
        return s;
    }
    // A mount that can evolve (level 55, below its top quality) evolved
    // from its page: the diamonds and materials the page shows taken once
    // and the quality one up in the panel, the row and the page opened
    // again; or refused with why, moving nothing. A mount at its top
    // stage offers no evolution.
    void mountsPlayTheEvolution() {
        lastAction = "the stable's evolution";
        if (!inWorld() || sceneKind() != 0) return;
        if (!mountsOpen("as an evolution begins")) return stoppedAt(lastAction);
        int row = -1;
        const auto& all = stable()->getMounts();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].level >= 55 && row < 0) row = int(i);
        }
        if (row < 0) {
            ++sum.kinds["mount evolution: no mount of level 55"];
            return;
        }
        if (!mountsChoose(row)) return stoppedAt(lastAction);
        const quorvel::MountRecord before = stable()->getSelectedMount();
        lastAction = "the evolution of " + before.name;
        qv_uiedit::UEComponent* b8 = PlaySession::widget("b8", stable());
        const bool offered = b8 != nullptr && reallyShown(b8);
        if (offered != (before.quality < before.maxQuality)) {
            contradiction("the stable " + std::string(offered ? "offers" : "does not offer") + " the evolution of " + before.name +
                          " at quality " + std::to_string(before.quality) + " of " + std::to_string(before.maxQuality));
        }
        if (!offered) {
            ++sum.kinds["mount evolution: at the top stage"];
            return;
        }
        if (!tapIn("b8", stable())) return stoppedAt(lastAction);
        if (!step("the evolution page", [] { return stable()->getEvolvePage() != nullptr && calm(); }, 600)) return stoppedAt(lastAction);
        run(20);
        quorvel::CMountsEvolveUI* page = stable()->getEvolvePage();
        // The page's materials ("owned/needed") and price against the wallet.
        auto materials = [](sg2d::SGNode* p) {
            std::vector<std::pair<int, int>> out;
            for (int n = 1; n <= 3; ++n) {
                const std::string t = mountsLabel(("cll" + std::to_string(n)).c_str(), p);
                if (t.empty()) continue;
                out.emplace_back(std::atoi(t.c_str()), std::atoi(t.c_str() + t.find('/') + 1));
            }
            return out;
        };
        const auto held = materials(page);
        const int price = std::atoi(mountsLabel("goldshowed", page).c_str());
        const int diamonds = quorvel::g_userData->getDiamond();
        std::vector<std::string> found;
        differs(found, "the evolution page's diamonds", mountsLabel("goldshowed2", page), "the wallet", std::to_string(diamonds));
        for (const std::string& f : found) contradiction(f);
        bool enough = diamonds >= price;
        for (const auto& [owned, needed] : held) enough = enough && owned >= needed;
        const uint32_t results = PlaySession::received(quorvel::msg::mounts::kEvolveReply);
        if (!tapIn("b4", page)) return stoppedAt(lastAction + ": evolve");
        if (!until([results] { return PlaySession::received(quorvel::msg::mounts::kEvolveReply) > results; }, 900)) {
            ++sum.stopped[lastAction + ": no answer"];
            return;
        }
        until([] { return calm(); }, 300);
        run(30);
        const quorvel::MountRecord* now = stableMount(before.id);
        if (now == nullptr) return stoppedAt(lastAction + ": the mount gone");
        if (stable()->getEvolvePage() != nullptr) {
            // Refused: the notice or the top-up offer says why.
            quorvel::PopUpUI* box = shownPopUp();
            const std::string said = box != nullptr && box->getMessageText() != nullptr ? box->getMessageText()->getPlainText()
                                                                                        : PlaySession::noticeText();
            if (enough) contradiction(lastAction + " refused with the diamonds and materials its page shows: " + said);
            if (quorvel::g_userData->getDiamond() != diamonds || mountsNumbers(*now) != mountsNumbers(before)) {
                contradiction(lastAction + " refused moved " + mountsNumbers(*now) + " from " + mountsNumbers(before) + ", " +
                              std::to_string(quorvel::g_userData->getDiamond()) + " diamonds from " + std::to_string(diamonds));
            }
            sum.refused[lastAction] = said;
            ++sum.kinds["mount evolution refused"];
            closeAll();
            return;
        }
        if (!enough) contradiction(lastAction + " done without the diamonds or materials its page shows");
        quorvel::MountRecord want = before;
        want.quality = uint8_t(before.quality + 1);
        want.power = now->power;
        ++sum.compared["the mount after its evolution"];
        if (quorvel::g_userData->getDiamond() != diamonds - price || mountsNumbers(*now) != mountsNumbers(want) ||
            now->power < before.power) {
            contradiction(lastAction + " left " + mountsNumbers(*now) + " and " + std::to_string(quorvel::g_userData->getDiamond()) +
                          " diamonds, wanted " + mountsNumbers(want) + " and " + std::to_string(diamonds - price) +
                          " (power from " + std::to_string(before.power) + ")");
        }
        ++sum.kinds["mount evolution"];
        checkNumbers();
        mountsRemember();
        // The page again, where there is a next stage: the materials taken once.
        b8 = PlaySession::widget("b8", stable());
        if (b8 != nullptr && reallyShown(b8) && tapIn("b8", stable()) &&
            step("the evolution page again", [] { return stable()->getEvolvePage() != nullptr && calm(); }, 600)) {
            run(20);
            auto again = materials(stable()->getEvolvePage());
            std::vector<std::pair<int, int>> wantHeld = held;
            for (auto& [owned, needed] : wantHeld) owned -= needed;
            ++sum.compared["the evolution page opened again"];
            if (again != wantHeld) {
                std::string a, b;
                for (const auto& [o, n] : again) a += " " + slash(o, n);
                for (const auto& [o, n] : wantHeld) b += " " + slash(o, n);
                contradiction("the evolution page of " + before.name + " opened again shows the materials" + a + ", wanted" + b);
            }
        }
        if (!mountsOpen("opened again after the evolution")) return stoppedAt("the stable again");
    }
    // One mount's training passed onto another: the preview's option paid
    // once (or refused before it is sent, short of the gold), the taker's
    // attributes up by the changes it showed, the giver's bonuses spent;
    // a giver with nothing to pass on is refused with why. The inheritance
    // window's own side, the stable and the stable opened again agree.
    void mountsPlayTheInheritance(const char* giverName = nullptr, const char* takerName = nullptr) {
        lastAction = "the stable's inheritance";
        if (!inWorld() || sceneKind() != 0) return;
        if (!mountsOpen("as an inheritance begins")) return stoppedAt(lastAction);
        if (!mountsChoose(mountsRow(giverName, stable()->getMounts()))) return stoppedAt(lastAction);
        const quorvel::MountRecord giver = stable()->getSelectedMount();
        if (!tapIn("b5", stable())) return stoppedAt(lastAction + ": its button");
        if (!step("the inheritance window", [] { return mountsInheritance() != nullptr && calm(); }, 300)) return stoppedAt(lastAction);
        run(20);
        quorvel::MountsInherit* w = mountsInheritance();
        if (w->getOtherMounts().empty()) return stoppedAt(lastAction + ": no other mount");
        const int takerRow = mountsRow(takerName, w->getOtherMounts());
        if (takerRow < 0) return stoppedAt(lastAction + ": the taker");
        const quorvel::MountRecord taker = w->getOtherMounts()[size_t(takerRow)];
        lastAction = giver.name + "'s inheritance to " + taker.name;
        const uint32_t previews = PlaySession::received(0x6018);
        if (!tapOn(w->getMountList()->rowCanvas(takerRow))) return stoppedAt(lastAction + ": the taker's row");
        if (!until([previews] { return PlaySession::received(0x6018) > previews && calm(); }, 600)) return stoppedAt(lastAction + ": the preview");
        run(20);
        if (w->getOptions().size() <= size_t(w->getKind())) return stoppedAt(lastAction + ": no option");
        const quorvel::MountInheritOption option = w->getOptions()[size_t(w->getKind())];
        const int gold = quorvel::g_userData->getGold(), diamonds = quorvel::g_userData->getDiamond();
        if (!tapIn("bt1", w)) return stoppedAt(lastAction + ": inherit");
        if (!until([] { return settledPopUp() != nullptr; }, 120)) return stoppedAt(lastAction + ": the confirmation");
        const uint32_t results = PlaySession::received(0x6016);
        // The confirmation gone, then the answer or the window's own box.
        quorvel::PopUpUI* asked = settledPopUp();
        asked->retain();
        play->tapAt(PlaySession::viewPointOf(asked->getOkButton()));
        until([asked] { return shownPopUp() != asked; }, 120);
        asked->release();
        until([results] { return settledPopUp() != nullptr || PlaySession::received(0x6016) > results; }, 600);
        if (popUpCommand() == quorvel::MountsInherit::kLossOk) {
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        } else if (popUpCommand() == quorvel::MountsInherit::kNoGold || popUpCommand() == quorvel::MountsInherit::kChargeOk) {
            // Short of the price: the window says so and sends nothing.
            const std::string said = settledPopUp()->getMessageText() != nullptr ? settledPopUp()->getMessageText()->getPlainText() : "";
            if (gold >= int(option.goldCost) && diamonds >= int(option.diamondCost)) {
                contradiction(lastAction + " refused with the price in the wallet: " + said);
            }
            sum.refused[lastAction] = said;
            ++sum.kinds["mount inheritance refused: the price"];
            closeAll();
            return;
        }
        if (!until([results] { return PlaySession::received(0x6016) > results && calm(); }, 900)) {
            ++sum.stopped[lastAction + ": no answer"];
            return;
        }
        run(30);
        w = mountsInheritance();
        if (w == nullptr) return stoppedAt(lastAction + ": the window gone");
        const quorvel::MountRecord* g = stableMount(giver.id);
        const quorvel::MountRecord* t = stableMount(taker.id);
        if (g == nullptr || t == nullptr) return stoppedAt(lastAction + ": a mount gone");
        const bool done = w->getOptions().empty();
        quorvel::MountRecord wantGiver = giver, wantTaker = taker;
        if (done) {
            int passed = 0, spent = 0;
            for (size_t i = 0; i < quorvel::MountRecord::kAttributes; ++i) {
                wantTaker.attributes[i] = uint16_t(int(taker.attributes[i]) + option.changes[i]);
                passed += option.changes[i];
                spent += giver.attributeBonus[i];
                wantGiver.attributeBonus[i] = 0;
            }
            wantTaker.power = uint32_t(int(taker.power) + passed);
            wantGiver.power = uint32_t(std::max(0, int(giver.power) - spent));
            if (quorvel::g_userData->getGold() != gold - int(option.goldCost) ||
                quorvel::g_userData->getDiamond() != diamonds - int(option.diamondCost)) {
                contradiction(lastAction + " took " + std::to_string(gold - quorvel::g_userData->getGold()) + " gold and " +
                              std::to_string(diamonds - quorvel::g_userData->getDiamond()) + " diamonds, its price " +
                              std::to_string(option.goldCost) + " and " + std::to_string(option.diamondCost));
            }
            ++sum.kinds["mount inheritance"];
        } else {
            if (quorvel::g_userData->getGold() != gold || quorvel::g_userData->getDiamond() != diamonds) {
                contradiction(lastAction + " refused took from the wallet");
            }
            sum.refused[lastAction] = PlaySession::noticeText();
            ++sum.kinds["mount inheritance refused"];
        }
        ++sum.compared["the mounts after an inheritance"];
        for (const auto& [shown, want] : {std::make_pair(g, &wantGiver), std::make_pair(t, &wantTaker)}) {
            if (mountsNumbers(*shown) != mountsNumbers(*want)) {
                contradiction(lastAction + " left " + mountsNumbers(*shown) + ", wanted " + mountsNumbers(*want));
            }
        }
        // The window's own side: the giver as the stable now has it.
        std::vector<std::string> found;
        static const int kOwnLine[4] = {0, 2, 1, 3};
        for (int i = 0; i < 4; ++i) {
            const int a = kOwnLine[i];
            differs(found, "the inheritance window's line s" + std::to_string(i + 1), mountsLabel(("s" + std::to_string(i + 1)).c_str(), w),
                    "the giver's record", std::to_string(g->attributes[size_t(a)]) + "(+" + std::to_string(g->attributeBonus[size_t(a)]) + ")");
        }
        for (const std::string& f : found) contradiction(f);
        mountsRemember();
        tapIn("close", w);
        if (!step("the stable again", [] { return mountsInheritance() == nullptr && stable() != nullptr && calm(); }, 120)) {
            return stoppedAt(lastAction);
        }
        if (!mountsOpen("opened again after the inheritance")) return stoppedAt("the stable again");
    }
    // A mount ridden or got off: the list's mark, the ride buttons and the
    // hero on the map agree, and so does the stable opened again.
    void mountsPlayTheRide(const char* name = nullptr) {
        lastAction = "the stable's ride";
        if (!inWorld() || sceneKind() != 0) return;
        if (!mountsOpen("as a ride begins")) return stoppedAt(lastAction);
        if (!mountsChoose(mountsRow(name, stable()->getMounts()))) return stoppedAt(lastAction);
        const quorvel::MountRecord m = stable()->getSelectedMount();
        const bool off = m.riding == 1;
        lastAction = (off ? "getting off " : "riding ") + m.name;
        const uint32_t rides = PlaySession::received(quorvel::msg::mounts::kRideReply);
        if (!tapIn(off ? "b4" : "b1", stable())) return stoppedAt(lastAction + ": its button");
        const uint16_t horse = off ? 0 : m.horseId;
        const bool settled = until([rides, horse] {
            quorvel::User* me = world() != nullptr ? world()->getUser() : nullptr;
            return PlaySession::received(quorvel::msg::mounts::kRideReply) > rides && calm() && me != nullptr && me->getHorseId() == horse;
        }, 600);
        run(20);
        const quorvel::MountRecord* now = stableMount(m.id);
        ++sum.compared["the stable after a ride"];
        if (!settled || now == nullptr || now->riding != (off ? 0 : 1)) {
            contradiction(lastAction + ": the stable marks it " + (now != nullptr && now->riding == 1 ? "ridden" : "not ridden") +
                          ", the hero's horse " + std::to_string(world() != nullptr && world()->getUser() != nullptr ? world()->getUser()->getHorseId() : 0));
        }
        qv_uiedit::UEComponent* rideButton = PlaySession::widget("b1", stable());
        if (rideButton != nullptr && reallyShown(rideButton) == !off) {
            contradiction("after " + lastAction + " the stable " + (off ? "offers no ride" : "still offers the ride"));
        }
        ++sum.kinds[off ? "mount got off" : "mount ridden"];
        mountsCheckTheStable("after " + lastAction);
        if (!mountsOpen("opened again after a ride")) return stoppedAt("the stable again");
    }

    // ---- Manor: a seed sown, a crop harvested, a friend's fields watered, the insect game

    // The manor window once its record and panel came.
    static quorvel::ManorUI* manorWindow() {
        quorvel::ManorUI* w = quorvel::ManorUI::getCurrent();
        return w != nullptr && w->getSurface() != nullptr && w->getPanel() != nullptr && w->getBaseData() != nullptr &&
                       w->getPanel()->getFields() != nullptr
                   ? w
                   : nullptr;
    }
    static bool manorShows(int view) {
        quorvel::ManorUI* w = manorWindow();
        return w != nullptr && w->getViewState() == view && w->getPanel()->getFields()->count() == 10 && calm();
    }
    template <class Field>
    static Field* manorFieldOf(int index) {
        quorvel::ManorUI* w = manorWindow();
        sg2d::SGArray* fields = w != nullptr ? w->getPanel()->getFields() : nullptr;
        for (unsigned i = 0; fields != nullptr && i < fields->count(); ++i) {
            auto* f = dynamic_cast<Field*>(fields->objectAtIndex(i));
            if (f != nullptr && f->getIndex() == index) return f;
        }
        return nullptr;
    }
    static quorvel::ManorFieldSelf* manorOwnField(int index) { return manorFieldOf<quorvel::ManorFieldSelf>(index); }
    static bool manorRipe(const quorvel::ManorFieldSelf* f) {
        return f != nullptr && f->isPlanted() && f->getSeed() != nullptr && f->getSeed()->getRemaining() <= 0;
    }
    // The experience the window's shared labels show ("120/400").
    static std::string manorShownExp() {
        quorvel::ManorUI* w = manorWindow();
        auto* text = w != nullptr ? dynamic_cast<ui::UEPCanvas*>(w->getSurface()->findComponent("expshow")) : nullptr;
        return text != nullptr && text->getCenterLabel() != nullptr ? text->getCenterLabel()->getString() : "<none>";
    }
    // The pieces of that name the client's bag holds.

    // What the own manor showed, with the moment it showed it, so that a
    // crop's time is compared as it ran on since.
    struct ManorPlot {
        std::string crop;  // "" when not planted; the lock text after '#' when locked
        float left = 0;
    };
    struct ManorSeen {
        int account = -1;
        int requests = -1;
        std::map<int, ManorPlot> fields;
        uint32_t exp = 0;
        int plays = 0;
        Clock::time_point at;
    };
    ManorSeen manorLeft;
    // The friends whose fields this account watered: never offered again.
    std::map<std::string, std::set<uint32_t>> manorWatered;
    // The requests that change the manor: open, sow, harvest, water, enter
    // the game, its score.
    static constexpr uint16_t kManorChanges[] = {0x6305, 0x6307, 0x630b, 0x630e, 0x6312, 0x6313};
    static constexpr uint16_t kManorInfo = 0xd046, kManorSown = 0x6308, kManorHarvested = 0x630c,
                              kManorWatered = 0xd04a, kManorGameReply = 0xd072, kManorReduced = 0xd073;
    // A crop's time may differ by this much between two places: the frames
    // between a reply and its reading, the world's whole seconds.
    static constexpr float kManorSlack = 3.0f;
    int manorRequests() {
        int n = 0;
        for (uint16_t type : kManorChanges) n += play->packetsOf(type);
        return n;
    }
    ManorSeen manorShown() {
        ManorSeen s;
        s.account = account;
        s.requests = manorRequests();
        s.at = Clock::now();
        quorvel::ManorUI* w = manorWindow();
        if (w == nullptr || w->getViewState() != quorvel::ManorUI::kOwnView) return s;
        for (int i = 1; i <= 10; ++i) {
            const quorvel::ManorFieldSelf* f = manorOwnField(i);
            if (f == nullptr) continue;
            ManorPlot m;
            if (!f->getLockText().empty()) {
                m.crop = "#" + f->getLockText();
            } else if (f->isPlanted() && f->getSeed() != nullptr) {
                m.crop = f->getSeed()->getName();
                m.left = f->getSeed()->getRemaining();
            }
            s.fields[i] = m;
        }
        s.exp = w->getBaseData()->getExp();
        s.plays = w->getBaseData()->getPlaysLeft();
        return s;
    }
    static std::string manorFieldText(int i, const ManorPlot& f) {
        if (f.crop.empty()) return "field " + std::to_string(i) + " empty";
        if (f.crop[0] == '#') return "field " + std::to_string(i) + " locked " + f.crop.substr(1);
        return "field " + std::to_string(i) + " " + f.crop + " with " + std::to_string(int(f.left + 0.5f)) + " s left";
    }
    // The own manor against what it showed before: each field's crop, its
    // time run on since, the experience and the plays.
    void manorCompare(const std::string& place, const ManorSeen& now, const ManorSeen& then) {
        ++sum.compared[place];
        const float ran = std::chrono::duration<float>(now.at - then.at).count();
        std::vector<std::string> found;
        for (const auto& [i, was] : then.fields) {
            auto it = now.fields.find(i);
            if (it == now.fields.end()) continue;
            const ManorPlot& is = it->second;
            const float want = std::max(0.0f, was.left - ran);
            if (is.crop != was.crop || std::fabs(is.left - want) > kManorSlack) {
                ManorPlot w = was;
                w.left = want;
                found.push_back(manorFieldText(i, is) + ", not " + manorFieldText(i, w));
            }
        }
        if (now.exp != then.exp) found.push_back("experience " + std::to_string(now.exp) + ", not " + std::to_string(then.exp));
        if (now.plays != then.plays) found.push_back(std::to_string(now.plays) + " plays left, not " + std::to_string(then.plays));
        if (!found.empty()) contradiction(place + ": " + joined(found));
    }
    void manorCheckLabels(const std::string& when) {
        quorvel::ManorUI* w = manorWindow();
        if (w == nullptr) return;
        ++sum.compared["the manor's experience label"];
        const std::string want = std::to_string(w->getBaseData()->getExp()) + "/" + std::to_string(w->getBaseData()->getExpMax());
        if (manorShownExp() != want) contradiction("the manor " + when + " labels " + manorShownExp() + ", its record " + want);
    }
    void manorRemember() {
        if (manorShows(quorvel::ManorUI::kOwnView)) manorLeft = manorShown();
    }

    // The window on top, the main menu's state, a server wait and a box.
    static std::string homelandMissedBy() {
        quorvel::MenuController* top = hudWindow();
        quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
        quorvel::TopMessage* wait = quorvel::TopMessage::getInstance();
        quorvel::PopUpUI* box = shownPopUp();
        std::string out = std::string("on top ") + (top != nullptr ? typeid(*top).name() : "nothing");
        out += menu == nullptr ? ", no menu" : menu->isSlidIn() ? ", the menu in" : ", the menu moving";
        if (quorvel::MainMenuUI::getSlidingOut() != nullptr) out += ", a menu sliding out";
        if (wait != nullptr && wait->isWaiting()) out += ", a server wait";
        if (box != nullptr && box->getMessageText() != nullptr) out += ", the box \"" + box->getMessageText()->getPlainText() + "\"";
        return out;
    }
    // The warning table's entry with the homeland's level.
    static constexpr int kHomeLandLevelText = 544;
    // The main menu's homeland, its manor entry, the own manor built; false
    // below the homeland's level (its notice shown) or when it did not come.
    bool manorOpen(const std::string& what) {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        // The menu refuses the homeland below its level, with a box.
        const int homeLevel = std::atoi(quorvel::UITextLookup::get(quorvel::UITextLookup::kWarning, kHomeLandLevelText).c_str());
        if (world()->getUser()->getLevel() < homeLevel) {
            ++sum.kinds["manor: below the homeland's level"];
            return false;
        }
        // A fallen hero's revival box takes the menu's taps.
        if (world()->getUser()->isDead()) {
            ++sum.kinds["manor: the hero fallen"];
            return false;
        }
        if (!tapMenuEntry("5")) return stoppedAt(what), false;
        // As long as the manor's own wait: the hub waits for the world's
        // answer, slow when the world's events run beside it. A tap that
        // opened nothing (on a loaded machine, after the insect game) is
        // made once more, as a player would, and counted.
        auto hub = [] { return dynamic_cast<quorvel::HomeLand*>(hudWindow()) != nullptr; };
        if (!step("the homeland", hub, 900)) {
            // What stood there instead is named, to find why the tap
            // opened nothing.
            ++sum.kinds["manor: the homeland's entry tapped again (" + homelandMissedBy() + ")"];
            closeAll();
            if (!tapMenuEntry("5") || !step("the homeland", hub, 900)) return stoppedAt(what), false;
            m_stoppedAt.clear();
        }
        run(10);
        if (!tapIn("zy", hudWindow())) return stoppedAt(what + ": no manor entry"), false;
        if (!step("the own manor", [] { return manorShows(quorvel::ManorUI::kOwnView); }, 900)) return stoppedAt(what), false;
        run(10);
        skipTheGuide();
        if (!manorShows(quorvel::ManorUI::kOwnView)) return stoppedAt(what + ": the guide"), false;
        manorCheckLabels("opened");
        if (manorLeft.account == account && manorLeft.requests == manorRequests()) {
            manorCompare("the manor opened again", manorShown(), manorLeft);
        }
        return true;
    }
    void manorClose() {
        if (quorvel::ManorUI* w = manorWindow()) tapIn("close", w);
        until([] { return quorvel::ManorUI::getCurrent() == nullptr; }, 120);
        closeAll();
    }
    // Closed and opened again: the fields, the experience and the plays as
    // they were, the crops' times run on.
    void manorReopen(const std::string& after) {
        if (!manorShows(quorvel::ManorUI::kOwnView)) return;
        const ManorSeen left = manorShown();
        manorLeft.account = -1;
        manorClose();
        if (!manorOpen("the manor again")) return;
        manorCompare("the manor reopened " + after, manorShown(), left);
        manorRemember();
    }
    // The box whose OK runs that command, answered; false when none came.
    bool manorAnswer(const std::string& command, bool ok) {
        auto box = [command] {
            quorvel::PopUpUI* b = settledPopUp();
            return b != nullptr && b->getOkAction() != nullptr && b->getOkAction()->getCommand() == command ? b : nullptr;
        };
        if (!until([&] { return box() != nullptr; }, 300)) return false;
        ui::UEPButton* button = ok ? box()->getOkButton() : box()->getCancelButton();
        if (button == nullptr || !tapOn(button)) return false;
        return until([&] { return box() == nullptr; }, 120);
    }
    void manorWait(float seconds) {
        const auto end = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (Clock::now() < end) frame();
    }
    // A refusal's red notice, waited for.
    std::string manorNotice(const std::string& before) {
        std::string said;
        const auto end = Clock::now() + std::chrono::seconds(3);
        while (Clock::now() < end && ((said = PlaySession::noticeText()).empty() || said == before)) frame();
        return said;
    }

    // A seed sown on a free field from the seed chooser: one seed fewer in
    // the chooser's list next time, the field showing the crop and its
    // whole growth, also reopened; a seed with none left refused, nothing
    // sown.
    // What the seed chooser showed last, by account: the manor requests
    // sent until then and each seed's count (one fewer after a sowing).
    struct ManorSeeds {
        int requests = -1;
        std::map<std::string, int> counts;
    };
    std::map<std::string, ManorSeeds> manorSeedsLeft;
    void manorPlayTheSowing(int wantField = 0, const std::string& wantSeed = "") {
        lastAction = "the manor's sowing";
        if (!manorOpen(lastAction)) return;
        int index = wantField;
        for (int i = 1; index == 0 && i <= 10; ++i) {
            const quorvel::ManorFieldSelf* f = manorOwnField(i);
            if (f != nullptr && f->getLockText().empty() && !f->isPlanted()) index = i;
        }
        if (index == 0) {
            ++sum.kinds["manor: no free field to sow"];
            return manorReopen("with no free field");
        }
        const ManorSeen before = manorShown();
        lastAction = "the seed chooser of field " + std::to_string(index);
        if (!tapIn("t" + std::to_string(index), manorWindow())) return stoppedAt(lastAction);
        if (!step("the seeds", [] {
                quorvel::ManorSeedSelect* c = quorvel::ManorSeedSelect::getCurrent();
                return c != nullptr && c->getSeedCount() > 0 && c->getSeedIcon(int(c->getSeedCount()) - 1) != nullptr && calm();
            }, 600)) {
            return stoppedAt(lastAction);
        }
        quorvel::ManorSeedSelect* chooser = quorvel::ManorSeedSelect::getCurrent();
        ManorSeeds& seeds = manorSeedsLeft[kAccounts[account].name];
        std::map<std::string, int>& last = seeds.counts;
        // Another tap (the session's window tour) may have sown since.
        if (seeds.requests != manorRequests()) last.clear();
        std::vector<size_t> held, none;
        for (size_t i = 0; i < chooser->getSeedCount(); ++i) {
            const quorvel::PropItemDisplay* s = chooser->getSeed(i);
            auto it = last.find(s->name);
            if (it != last.end()) ++sum.compared["the seed chooser's counts"];
            if (it != last.end() && it->second != s->count) {
                contradiction("the seed chooser shows " + std::to_string(s->count) + " " + s->name + ", after the sowing before it " +
                              std::to_string(it->second));
            }
            (s->count > 0 ? held : none).push_back(i);
        }
        // The seed asked for, else one held, else (none held) one of none.
        size_t k = held.empty() ? none.front() : held[size_t(pick(int(held.size())))];
        for (size_t i = 0; i < chooser->getSeedCount(); ++i) {
            if (chooser->getSeed(i)->name == wantSeed) k = i;
        }
        const std::string seedName = chooser->getSeed(k)->name;
        const int count = chooser->getSeed(k)->count;
        const uint32_t seedId = chooser->getSeed(k)->templateId;
        for (size_t i = 0; i < chooser->getSeedCount(); ++i) last[chooser->getSeed(i)->name] = chooser->getSeed(i)->count;
        lastAction = "a " + seedName + " sown on field " + std::to_string(index);
        if (!tapOn(chooser->getSeedIcon(int(k)))) return stoppedAt(lastAction);
        if (!step("the seed's detail", [] {
                auto* d = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
                return d != nullptr && d->getDetail() != nullptr && d->takesTaps() &&
                       popupAction(d, quorvel::ItemAction::kSeedPlant) != nullptr && calm();
            }, 600)) {
            return stoppedAt(lastAction);
        }
        run(20);
        const std::string noticeBefore = PlaySession::noticeText();
        const uint32_t sown = PlaySession::received(kManorSown);
        if (!tapOn(popupAction(dynamic_cast<quorvel::ItemDetail*>(hudWindow()), quorvel::ItemAction::kSeedPlant))) {
            return stoppedAt(lastAction + ": the plant button");
        }
        if (!until([sown] { return PlaySession::received(kManorSown) > sown && calm(); }, 900)) return stoppedAt(lastAction + ": no answer");
        closeAllPopupsOverTheManor();
        until([] { return manorShows(quorvel::ManorUI::kOwnView); }, 240);
        run(10);
        const ManorSeen after = manorShown();
        const ManorPlot field = after.fields.count(index) != 0 ? after.fields.at(index) : ManorPlot{};
        if (count == 0) {
            const std::string said = manorNotice(noticeBefore);
            sum.refused["the manor's sowing of a seed with none left"] = said;
            ++sum.kinds["manor: a sowing refused"];
            if (said.empty()) contradiction(lastAction + " with none left refused without a word");
            if (!field.crop.empty()) contradiction(lastAction + " with none left, yet the field shows " + manorFieldText(index, field));
            manorCompare("the manor after a refused sowing", after, before);
            seeds.requests = manorRequests();
        } else {
            ++sum.kinds["manor: sown"];
            last[seedName] = count - 1;
            seeds.requests = manorRequests();
            const quorvel::ManorFieldSelf* f = manorOwnField(index);
            if (field.crop.empty() || f == nullptr || f->getSeed() == nullptr || f->getSeed()->getSeedId() != seedId) {
                contradiction(lastAction + ": the field shows " + manorFieldText(index, field));
            } else if (std::fabs(field.left - float(f->getSeed()->getTotalTime())) > kManorSlack) {
                contradiction(lastAction + ": " + manorFieldText(index, field) + " of its " +
                              std::to_string(f->getSeed()->getTotalTime()) + " s growth");
            }
            // Nothing else moved.
            ManorSeen want = before;
            want.fields[index] = field;
            manorCompare("the manor after a sowing", after, want);
        }
        manorCheckLabels("after " + lastAction);
        checkNumbers();
        manorRemember();
        manorReopen("after a sowing");
    }
    // The seed chooser and its detail closed by their own controls.
    void closeAllPopupsOverTheManor() {
        for (int i = 0; i < 3 && quorvel::ManorUI::getCurrent() != nullptr && hudWindow() != quorvel::ManorUI::getCurrent(); ++i) {
            if (auto* d = dynamic_cast<quorvel::ItemDetail*>(hudWindow())) {
                tapIn("close", d);
            } else if (quorvel::ManorSeedSelect* c = quorvel::ManorSeedSelect::getCurrent()) {
                c->close();
            } else {
                break;
            }
            run(20);
        }
    }

    // A ripe crop harvested by its tap (or a growing one ripened for
    // diamonds): its crops in the bag once, the experience the harvest
    // names, the field free; the harvest of every ripe field then asked,
    // refused when none is ripe, nothing moved.
    void manorPlayTheHarvest(bool now = false) {
        lastAction = "the manor's harvest";
        if (!manorOpen(lastAction)) return;
        std::vector<int> ripe, growing;
        for (int i = 1; i <= 10; ++i) {
            const quorvel::ManorFieldSelf* f = manorOwnField(i);
            if (manorRipe(f)) ripe.push_back(i);
            else if (f != nullptr && f->isPlanted()) growing.push_back(i);
        }
        const bool paid = now || ripe.empty();
        if (paid && growing.empty()) {
            ++sum.kinds["manor: nothing to harvest"];
            return manorReopen("with nothing to harvest");
        }
        const int index = paid ? growing[size_t(pick(int(growing.size())))] : ripe[size_t(pick(int(ripe.size())))];
        const std::string crop = manorOwnField(index)->getSeed()->getName();
        const ManorSeen before = manorShown();
        const int held = bagPiecesNamed(crop), diamonds = quorvel::g_userData->getDiamond(), gold = quorvel::g_userData->getGold();
        const uint32_t harvests = PlaySession::received(kManorHarvested);
        const std::string noticeBefore = PlaySession::noticeText();
        lastAction = "the " + crop + " of field " + std::to_string(index) + (paid ? " harvested now" : " harvested");
        if (!tapIn("t" + std::to_string(index), manorWindow())) return stoppedAt(lastAction);
        if (paid && !manorAnswer("immediateHarvestOK", true)) return stoppedAt(lastAction + ": the price's question");
        if (!until([harvests] { return PlaySession::received(kManorHarvested) > harvests && calm(); }, 900)) {
            return stoppedAt(lastAction + ": no answer");
        }
        constexpr int kYield = 3, kHarvestExp = 20, kNowPrice = 10;
        until([&] { return bagPiecesNamed(crop) >= held + kYield || manorOwnField(index)->isPlanted(); }, 180);
        run(30);
        const ManorSeen after = manorShown();
        if (manorOwnField(index) != nullptr && manorOwnField(index)->isPlanted()) {
            // Refused (the bag full, the diamonds short): nothing moved, and why.
            const std::string said = manorNotice(noticeBefore);
            sum.refused[lastAction] = said;
            ++sum.kinds["manor: a harvest refused"];
            if (said.empty()) contradiction(lastAction + " refused without a word");
            if (bagPiecesNamed(crop) != held || quorvel::g_userData->getDiamond() != diamonds || quorvel::g_userData->getGold() != gold) {
                contradiction(lastAction + " refused moved the bag or the wallet");
            }
            manorCompare("the manor after a refused harvest", after, before);
            return manorRemember();
        }
        ++sum.kinds[paid ? "manor: harvested now" : "manor: harvested"];
        ++sum.compared["the bag after a harvest"];
        if (bagPiecesNamed(crop) != held + kYield) {
            contradiction(lastAction + " brought " + std::to_string(bagPiecesNamed(crop) - held) + " " + crop + " into the bag, its text " +
                          std::to_string(kYield));
        }
        if (after.fields.count(index) == 0 || !after.fields.at(index).crop.empty()) {
            contradiction(lastAction + ": the field not free after it");
        }
        if (after.exp != before.exp + kHarvestExp) {
            contradiction(lastAction + ": experience " + std::to_string(after.exp) + " after " + std::to_string(before.exp));
        }
        const int wantDiamonds = diamonds - (paid ? kNowPrice : 0);
        if (quorvel::g_userData->getDiamond() != wantDiamonds || quorvel::g_userData->getGold() != gold) {
            contradiction(lastAction + ": the wallet " + std::to_string(quorvel::g_userData->getGold()) + " gold " +
                          std::to_string(quorvel::g_userData->getDiamond()) + " diamonds, not " + std::to_string(gold) + " and " +
                          std::to_string(wantDiamonds));
        }
        ManorSeen want = before;
        want.fields[index] = ManorPlot{};
        want.exp = after.exp;
        manorCompare("the manor after a harvest", after, want);
        manorCheckLabels("after " + lastAction);
        checkNumbers();
        manorRemember();
        manorHarvestAll();
        manorReopen("after a harvest");
    }
    // HARVEST ALL: its price asked, then every ripe field harvested, or
    // refused with none ripe.
    void manorHarvestAll() {
        if (!manorShows(quorvel::ManorUI::kOwnView)) return;
        int ripe = 0;
        for (int i = 1; i <= 10; ++i) ripe += manorRipe(manorOwnField(i));
        const ManorSeen before = manorShown();
        const int gold = quorvel::g_userData->getGold();
        std::map<std::string, int> held;
        for (const auto& [i, f] : before.fields) {
            if (!f.crop.empty() && f.crop[0] != '#') held[f.crop] = bagPiecesNamed(f.crop);
        }
        lastAction = "the manor's harvest of every ripe field";
        const uint32_t harvests = PlaySession::received(kManorHarvested);
        const std::string noticeBefore = PlaySession::noticeText();
        if (!tapIn("button2", manorWindow())) return stoppedAt(lastAction);
        // Its price asked first, in an answer of its own.
        if (!manorAnswer("harvestAll_ok", true)) return stoppedAt(lastAction + ": its question");
        if (!until([harvests] { return PlaySession::received(kManorHarvested) > harvests + 1 && calm(); }, 900)) {
            return stoppedAt(lastAction + ": no answer");
        }
        run(30);
        const ManorSeen after = manorShown();
        if (ripe == 0) {
            const std::string said = manorNotice(noticeBefore);
            sum.refused[lastAction + " with none ripe"] = said;
            ++sum.kinds["manor: harvest refused"];
            if (said.empty()) contradiction(lastAction + " with none ripe refused without a word");
            if (quorvel::g_userData->getGold() != gold) contradiction(lastAction + " refused took " + std::to_string(gold - quorvel::g_userData->getGold()) + " gold");
            for (const auto& [crop, n] : held) {
                if (bagPiecesNamed(crop) != n) contradiction(lastAction + " refused moved the bag's " + crop);
            }
            manorCompare("the manor after a refused harvest", after, before);
        } else {
            ++sum.kinds["manor: harvested every ripe field"];
        }
        manorRemember();
    }

    // A friend's manor from the list: its smoking fields watered by a tap
    // (the experience theirs, five a field, ours), then nothing left to
    // water; a friend watered before refuses the tap, nothing moved; home
    // again with the experience kept.
    void manorPlayTheWatering(uint32_t wantFriend = 0) {
        lastAction = "a friend's manor";
        if (!manorOpen(lastAction)) return;
        quorvel::ManorFriendList* list = manorWindow()->getFriendList();
        if (!step("the friends", [list] { return !list->getEntries().empty() && calm(); }, 600)) return stoppedAt(lastAction);
        // The rows at the list's top, which the list shows whole.
        constexpr size_t kRowsSeen = 3;
        std::vector<uint32_t> ids;
        for (const auto& e : list->getEntries()) {
            if (ids.size() < kRowsSeen && list->findItem(e.friendId) != nullptr && reallyShown(list->findItem(e.friendId))) {
                ids.push_back(e.friendId);
            }
        }
        if (ids.empty()) return stoppedAt(lastAction + ": no friend's row shown");
        const uint32_t id = wantFriend != 0 ? wantFriend : ids[size_t(pick(int(ids.size())))];
        const ManorSeen home = manorShown();
        const std::string name = list->findItem(id) != nullptr ? list->findItem(id)->getName() : std::to_string(id);
        lastAction = name + "'s manor";
        if (!tapOn(list->findItem(id))) return stoppedAt(lastAction + ": the row");
        if (!step("the friend's manor", [] { return manorShows(quorvel::ManorUI::kFriendView); }, 900)) return stoppedAt(lastAction);
        run(10);
        std::vector<int> smoking;
        for (int i = 1; i <= 10; ++i) {
            const auto* f = manorFieldOf<quorvel::ManorFieldFriend>(i);
            if (f != nullptr && f->getCanWater()) smoking.push_back(i);
        }
        const bool watered = manorWatered[kAccounts[account].name].count(id) != 0;
        ++sum.compared["a friend's fields against the waterings before"];
        if (watered && !smoking.empty()) contradiction(lastAction + " offers " + std::to_string(smoking.size()) + " fields to water again");
        int at = smoking.empty() ? 0 : smoking.front();
        for (int i = 1; at == 0 && i <= 10; ++i) {
            const auto* f = manorFieldOf<quorvel::ManorFieldFriend>(i);
            if (f != nullptr && f->getState() == quorvel::ManorFieldFriend::kPlanted) at = i;
        }
        if (at == 0) return stoppedAt(lastAction + ": no planted field");
        const uint32_t exp = manorWindow()->getBaseData()->getExp();
        const uint32_t answers = PlaySession::received(kManorWatered);
        const std::string noticeBefore = PlaySession::noticeText();
        lastAction = name + "'s field " + std::to_string(at) + " watered";
        if (!tapIn("t" + std::to_string(at), manorWindow())) return stoppedAt(lastAction);
        if (!until([answers] { return PlaySession::received(kManorWatered) > answers && calm(); }, 900)) {
            return stoppedAt(lastAction + ": no answer");
        }
        run(30);
        constexpr uint32_t kWaterExp = 5;
        const uint32_t gained = manorWindow()->getBaseData()->getExp() - exp;
        if (smoking.empty()) {
            const std::string said = manorNotice(noticeBefore);
            sum.refused["a friend's fields watered again"] = said;
            ++sum.kinds["manor: watering refused"];
            if (said.empty()) contradiction(lastAction + " again refused without a word");
            if (gained != 0) contradiction(lastAction + " again gave " + std::to_string(gained) + " experience");
        } else {
            ++sum.kinds["manor: a friend's fields watered"];
            manorWatered[kAccounts[account].name].insert(id);
            std::vector<std::string> found;
            for (int i : smoking) {
                const auto* f = manorFieldOf<quorvel::ManorFieldFriend>(i);
                if (f == nullptr || f->getCanWater() || f->getReducedSeconds() == 0) found.push_back("field " + std::to_string(i) + " not watered");
            }
            if (gained != kWaterExp * smoking.size()) {
                found.push_back(std::to_string(gained) + " experience for " + std::to_string(smoking.size()) + " fields");
            }
            if (!found.empty()) contradiction(lastAction + ": " + joined(found));
        }
        manorCheckLabels("at " + name + "'s");
        const uint32_t kept = manorWindow()->getBaseData()->getExp();
        lastAction = "home from " + name + "'s manor";
        if (!tapIn("back", manorWindow())) return stoppedAt(lastAction);
        if (!step("home", [] { return manorShows(quorvel::ManorUI::kOwnView); }, 900)) return stoppedAt(lastAction);
        run(10);
        ManorSeen want = home;
        want.exp = kept;
        manorCompare("the own manor after a friend's", manorShown(), want);
        manorCheckLabels("home again");
        checkNumbers();
        manorRemember();
        manorReopen("after a friend's manor");
    }

    // PLAY: a free play spent (or, none left, one paid for or declined),
    // the insects tapped until the game ends, its result taken: the own
    // manor again, the score reported once, the growing fields it speeds
    // up shown sooner and so again on reopening.
    void manorPlayTheGame(bool pay = false) {
        lastAction = "the manor's insect game";
        if (!manorOpen(lastAction)) return;
        constexpr int kPlayPrice = 5;
        const ManorSeen before = manorShown();
        const int diamonds = quorvel::g_userData->getDiamond();
        const uint32_t games = PlaySession::received(kManorGameReply);
        const int reports = play->packetsOf(0x6313);
        if (!tapIn("zcz", manorWindow())) return stoppedAt(lastAction);
        bool paid = false;
        auto shown = [games] {
            quorvel::PopUpUI* b = settledPopUp();
            const std::string cmd = b != nullptr && b->getOkAction() != nullptr ? b->getOkAction()->getCommand() : "";
            return cmd == "gameRule" || cmd == "enterGameConfirm" || PlaySession::received(kManorGameReply) > games;
        };
        if (!until(shown, 600)) return stoppedAt(lastAction + ": no answer");
        quorvel::PopUpUI* box = settledPopUp();
        if (box != nullptr && box->getOkAction() != nullptr && box->getOkAction()->getCommand() == "enterGameConfirm") {
            if (!pay || quorvel::g_userData->getDiamond() < kPlayPrice) {
                manorAnswer("enterGameConfirm", false);
                ++sum.kinds["manor: no free play, declined"];
                run(20);
                manorCompare("the manor after a declined play", manorShown(), before);
                if (quorvel::g_userData->getDiamond() != diamonds) contradiction("a declined play took diamonds");
                return manorRemember();
            }
            paid = true;
            if (!manorAnswer("enterGameConfirm", true)) return stoppedAt(lastAction + ": the paid play");
        }
        if (!manorAnswer("gameRule", true)) return stoppedAt(lastAction + ": the rules");
        if (quorvel::g_userData->getDiamond() != diamonds - (paid ? kPlayPrice : 0)) {
            contradiction(lastAction + (paid ? " paid" : " free") + " took " + std::to_string(diamonds - quorvel::g_userData->getDiamond()) +
                          " diamonds");
        }
        const int playsAfter = manorWindow() != nullptr ? manorWindow()->getBaseData()->getPlaysLeft() : -1;
        if (!paid && playsAfter != before.plays - 1) {
            contradiction(lastAction + ": " + std::to_string(playsAfter) + " plays left after one of " + std::to_string(before.plays));
        }
        // The insects tapped as they come, until the result.
        const auto giveUp = Clock::now() + std::chrono::seconds(90);
        int kills = 0;
        while (Clock::now() < giveUp && settledPopUp() == nullptr) {
            quorvel::ManorFieldGame* insect = nullptr;
            for (int i = 1; insect == nullptr && i <= 10; ++i) {
                auto* f = manorFieldOf<quorvel::ManorFieldGame>(i);
                if (f != nullptr && f->hasInsect()) insect = f;
            }
            if (insect != nullptr && tapIn("t" + std::to_string(insect->getIndex()), manorWindow())) ++kills;
            run(6);
        }
        const uint32_t reduced = PlaySession::received(kManorReduced);
        if (!manorAnswer("gameResult", true)) return stoppedAt(lastAction + ": the result");
        if (!until([reduced] { return PlaySession::received(kManorReduced) > reduced && manorShows(quorvel::ManorUI::kOwnView); }, 900)) {
            return stoppedAt(lastAction + ": the score's answer");
        }
        // The time taken off floats over its fields for two seconds.
        manorWait(2.5f);
        ++sum.kinds[paid ? "manor: a paid game played" : "manor: a game played"];
        if (play->packetsOf(0x6313) != reports + 1) {
            contradiction(lastAction + " reported its score " + std::to_string(play->packetsOf(0x6313) - reports) + " times");
        }
        sum.kinds["manor: insects tapped"] += kills;
        checkNumbers();
        manorRemember();
        manorReopen("after a game");
    }

    // ---- Rewards: the daily sign-in, the login days, the online gift, a
    // gift code, the lottery wheel and the activity points page, each
    // claimed as a player does and compared where it shows: the claimed
    // mark in its list (also after reopening, a map change and a login
    // again), the goods in the bag once, the wallet as it was.
    struct RewardsKept {
        std::set<uint32_t> signedIn;      // the sign-in rewards claimed, by id
        bool dayClaimed = false;          // a login day claimed
        bool giftClaimed = false;         // the online gift claimed
        bool codeUsed = false;            // the good gift code paid
        std::string points;               // the activity points page as first seen
    };
    std::map<std::string, RewardsKept> rewardsKept;
    static constexpr const char* kRewardsGoodCode = "QV-2026";
    static constexpr const char* kRewardsWrongCode = "QV-0000";
    RewardsKept& rewardsOfTheAccount() { return rewardsKept[kAccounts[account].name]; }

    // Every item the bag holds, summed: what a claim that names no item adds.
    static int rewardsBagTotal() {
        quorvel::Pack* bag = quorvel::g_userData != nullptr ? quorvel::g_userData->getPack1Items() : nullptr;
        int n = 0;
        for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) {
            if (const quorvel::PropItemDisplay* r = bag->getItem(int16_t(i))) n += r->count;
        }
        return n;
    }
    template <class P>
    static P* rewardsPage() {
        quorvel::GetRewardMainUI* hub = quorvel::GetRewardMainUI::getCurrent();
        P* page = hub != nullptr && hub->getPages() != nullptr ? dynamic_cast<P*>(hub->getPages()->getCurrentMenu()) : nullptr;
        return page != nullptr && calm() ? page : nullptr;
    }
    static qv_uiedit::UEComponent* rewardsIn(sg2d::SGNode* row, const char* name) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(row);
        return c != nullptr ? c->findChildByName(name, true) : nullptr;
    }
    // The hub from the HUD's rewards button, on the page of that tab.
    template <class P>
    bool rewardsOpenTheHub(const char* tab, const std::function<bool(P*)>& ready) {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(0);
        if (button == nullptr || !tapOn(button)) return false;
        if (!step("the rewards hub", [] { return rewardsPage<quorvel::JiangliUI>() != nullptr; }, 600)) return false;
        run(10);
        if (!tapIn(tab, quorvel::GetRewardMainUI::getCurrent())) return false;
        return step("the hub's page", [ready] { P* p = rewardsPage<P>(); return p != nullptr && ready(p); }, 600);
    }

    static sg2d::SGNode* rewardsSignInRow(int i) {
        quorvel::SignIn* p = rewardsPage<quorvel::SignIn>();
        return p != nullptr ? p->getRewardView()->getContentByTag(quorvel::SignIn::kRowTag + i) : nullptr;
    }
    void rewardsCheckTheSignIn(const std::string& when) {
        quorvel::SignIn* page = rewardsPage<quorvel::SignIn>();
        if (page == nullptr) return;
        std::vector<std::string> found;
        const auto& rewards = page->getRewards();
        for (size_t i = 0; i < rewards.size() && i < size_t(quorvel::SignIn::kShownRewards); ++i) {
            if (rewardsOfTheAccount().signedIn.count(rewards[i].id) == 0) continue;
            ++sum.compared["a claimed sign-in reward in its row"];
            differs(found, "the claimed sign-in reward " + std::to_string(rewards[i].id) + " " + when,
                    std::to_string(int(rewards[i].state)), "claimed", "2");
            if (reallyShown(rewardsIn(rewardsSignInRow(int(i)), "lq"))) {
                found.push_back("the claimed sign-in reward " + std::to_string(rewards[i].id) + " " + when + " offers its claim again");
            }
        }
        for (const std::string& f : found) contradiction(f);
    }
    void rewardsPlayTheSignIn() {
        lastAction = "the sign-in page";
        auto rows = [](quorvel::SignIn* p) { return p->getRewardRowCount() == int(std::min<size_t>(p->getRewards().size(), 5)) &&
                                                    !p->getRewards().empty(); };
        if (!rewardsOpenTheHub<quorvel::SignIn>("qiandao", rows)) return stoppedAt("the sign-in page");
        run(20);
        checkNumbers();
        rewardsCheckTheSignIn("as the page opens");
        const auto rewards = rewardsPage<quorvel::SignIn>()->getRewards();
        std::vector<size_t> claimable;
        for (size_t i = 0; i < rewards.size() && i < 5; ++i) {
            if (rewards[i].state == 1) claimable.push_back(i);
        }
        if (claimable.empty()) {
            ++sum.kinds["sign-in: nothing to claim"];
            closeAll();
            return;
        }
        const size_t i = claimable[size_t(pick(int(claimable.size())))];
        const quorvel::SignInReward r = rewards[i];
        const int held = bagHeld(r.itemId), gold = quorvel::g_userData->getGold(), diamonds = quorvel::g_userData->getDiamond();
        lastAction = "the sign-in reward " + std::to_string(r.id) + "'s claim";
        if (!tapOn(rewardsIn(rewardsSignInRow(int(i)), "lq"))) return stoppedAt("the sign-in claim");
        ++sum.compared["the bag after a sign-in claim"];
        const bool claimed = until([&] {
            quorvel::SignIn* p = rewardsPage<quorvel::SignIn>();
            return p != nullptr && i < p->getRewards().size() && p->getRewards()[i].state == 2 &&
                   bagHeld(r.itemId) == held + int(r.count);
        }, 600);
        run(30);
        if (!claimed || bagHeld(r.itemId) != held + int(r.count)) {
            contradiction(lastAction + ": the bag holds " + std::to_string(bagHeld(r.itemId)) + " of item " +
                          std::to_string(r.itemId) + ", " + std::to_string(held) + " before and the reward's " + std::to_string(r.count));
            closeAll();
            return;
        }
        if (quorvel::g_userData->getGold() != gold || quorvel::g_userData->getDiamond() != diamonds) {
            contradiction(lastAction + " moved the wallet");
        }
        rewardsOfTheAccount().signedIn.insert(r.id);
        ++sum.kinds["sign-in: claimed"];
        checkNumbers();
        rewardsCheckTheSignIn("after its claim");
        closeAll();
        lastAction = "the sign-in page reopened";
        if (!rewardsOpenTheHub<quorvel::SignIn>("qiandao", rows)) return stoppedAt("the sign-in page");
        run(20);
        rewardsCheckTheSignIn("reopened");
        if (bagHeld(r.itemId) != held + int(r.count)) contradiction("reopened, the sign-in reward's item moved in the bag");
        closeAll();
    }

    // The login days from the strip's login icon: the claimable day's
    // claim, its items into the bag once, its mark shown from then on.
    static quorvel::LoginRewardUI* rewardsDays() {
        quorvel::LoginRewardUI* w = quorvel::LoginRewardUI::getCurrent();
        return w != nullptr && w->isVisible() && w->getRowCount() > 0 && calm() ? w : nullptr;
    }
    static sg2d::SGNode* rewardsDayClaim(size_t i) {
        quorvel::LoginRewardUI* w = rewardsDays();
        ui::UEPFileNode* row = w != nullptr ? w->getRow(i) : nullptr;
        ui::UEPButton* claim = row != nullptr ? row->findButton("lq") : nullptr;
        return claim != nullptr && claim->getName() == quorvel::LoginRewardUI::kClaimName && reallyShown(claim) ? claim : nullptr;
    }
    bool rewardsOpenTheDays() {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        if (strip == nullptr || !tapIn("dl", strip)) return false;
        return step("the login days", [] { return rewardsDays() != nullptr; }, 600);
    }
    void rewardsCheckTheDays(const std::string& when) {
        quorvel::LoginRewardUI* w = rewardsDays();
        if (w == nullptr || !rewardsOfTheAccount().dayClaimed) return;
        ++sum.compared["the login days after a claim"];
        for (int i = 0; i < w->getRowCount(); ++i) {
            if (rewardsDayClaim(size_t(i)) != nullptr) contradiction("the login days " + when + " offer day " + std::to_string(i + 1) + "'s claim again");
        }
    }
    void rewardsPlayTheLoginDays() {
        lastAction = "the login days";
        if (!rewardsOpenTheDays()) {
            ++sum.kinds["login days: no icon on the strip"];
            closeAll();
            return;
        }
        run(20);
        checkNumbers();
        rewardsCheckTheDays("as they open");
        quorvel::LoginRewardUI* w = rewardsDays();
        int day = -1;
        for (int i = 0; w != nullptr && i < w->getRowCount() && day < 0; ++i) {
            if (rewardsDayClaim(size_t(i)) != nullptr) day = i;
        }
        if (day < 0) {
            ++sum.kinds["login days: nothing to claim"];
            closeAll();
            return;
        }
        const int total = rewardsBagTotal(), gold = quorvel::g_userData->getGold();
        lastAction = "the login day " + std::to_string(day + 1) + "'s claim";
        if (!tapOn(rewardsDayClaim(size_t(day)))) return stoppedAt("the login day's claim");
        ++sum.compared["the bag after a login day's claim"];
        const bool claimed = until([day, total] { return rewardsDays() != nullptr && rewardsDayClaim(size_t(day)) == nullptr &&
                                                          rewardsBagTotal() > total; }, 600);
        run(30);
        const int came = rewardsBagTotal() - total;
        if (!claimed) {
            contradiction(lastAction + ": the claim still offered or nothing came into the bag (" + std::to_string(came) + ")");
            closeAll();
            return;
        }
        if (quorvel::g_userData->getGold() != gold) contradiction(lastAction + " moved the gold");
        rewardsOfTheAccount().dayClaimed = true;
        ++sum.kinds["login days: claimed"];
        checkNumbers();
        closeAll();
        lastAction = "the login days reopened";
        if (rewardsOpenTheDays()) {
            run(20);
            rewardsCheckTheDays("reopened");
            if (rewardsBagTotal() != total + came) contradiction("the login days reopened moved the bag");
        }
        closeAll();
    }

    // The online gift from the strip's gift icon: asked until it is ready,
    // its claim, the gift's item into the bag once, the next gift counting.
    static quorvel::OnLineBigReward* rewardsGifts() {
        quorvel::OnLineBigReward* w = quorvel::OnLineBigReward::getInstance();
        return w != nullptr && !w->getGifts().empty() && w->getCurrentBlock() != nullptr && calm() ? w : nullptr;
    }
    static sg2d::SGNode* rewardsGiftClaim() {
        quorvel::OnLineBigReward* w = rewardsGifts();
        ui::UEPButton* claim = w != nullptr ? w->getCurrentBlock()->findButton("qd") : nullptr;
        return claim != nullptr && reallyShown(claim) ? claim : nullptr;
    }
    bool rewardsOpenTheGifts() {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        if (strip == nullptr || !tapIn("lb2", strip)) return false;
        return step("the online gifts", [] { return rewardsGifts() != nullptr; }, 600);
    }
    void rewardsPlayTheOnlineGift() {
        lastAction = "the online gifts";
        // The world tells the gift ready on a later ask: a player opens the
        // bag twice before giving up.
        for (int ask = 0; ask < 2 && rewardsGiftClaim() == nullptr; ++ask) {
            if (!rewardsOpenTheGifts()) return stoppedAt("the online gifts");
            run(30);
        }
        checkNumbers();
        quorvel::OnLineBigReward* w = rewardsGifts();
        if (w == nullptr) return stoppedAt("the online gifts");
        const auto gifts = w->getGifts();
        const auto current = std::find_if(gifts.begin(), gifts.end(), [](const quorvel::OnLineGiftInfo& g) {
            return g.giftState == quorvel::OnLineGiftInfo::kCurrent;
        });
        if (rewardsOfTheAccount().giftClaimed) {
            ++sum.compared["the online gift after its claim"];
            if (rewardsGiftClaim() != nullptr) contradiction("the online gift claimed before offers its claim again");
        }
        if (rewardsGiftClaim() == nullptr || current == gifts.end()) {
            ++sum.kinds["online gift: counting"];
            closeAll();
            return;
        }
        const size_t n = size_t(current - gifts.begin());
        const quorvel::OnLineGiftInfo gift = *current;
        const int held = bagHeld(gift.itemId);
        lastAction = "the online gift " + gift.itemName + "'s claim";
        if (!tapOn(rewardsGiftClaim())) return stoppedAt("the online gift's claim");
        ++sum.compared["the bag after the online gift's claim"];
        const bool claimed = until([&] {
            quorvel::OnLineBigReward* g = rewardsGifts();
            return g != nullptr && n < g->getGifts().size() && g->getGifts()[n].giftState != quorvel::OnLineGiftInfo::kCurrent &&
                   bagHeld(gift.itemId) == held + int(gift.count) &&
                   quorvel::MailRepair::getOnlineGiftPhase() == quorvel::MailRepair::kGiftCounting;
        }, 600);
        run(30);
        if (!claimed || bagHeld(gift.itemId) != held + int(gift.count)) {
            contradiction(lastAction + ": the bag holds " + std::to_string(bagHeld(gift.itemId)) + " " + gift.itemName + ", " +
                          std::to_string(held) + " before and the gift's " + std::to_string(gift.count));
            closeAll();
            return;
        }
        rewardsOfTheAccount().giftClaimed = true;
        ++sum.kinds["online gift: claimed"];
        checkNumbers();
        closeAll();
        lastAction = "the online gifts reopened";
        if (rewardsOpenTheGifts()) {
            run(30);
            ++sum.compared["the online gift after its claim"];
            if (rewardsGiftClaim() != nullptr) contradiction("the online gifts reopened offer the claimed gift again");
            if (bagHeld(gift.itemId) != held + int(gift.count)) contradiction("the online gifts reopened moved the bag");
        }
        closeAll();
    }

    // A gift code typed on the hub's gift code page: the good one pays once
    // (something into the bag, the answer said), again or a wrong one is
    // refused with why and moves nothing.
    void rewardsPlayTheGiftCode(int which = -1) {
        lastAction = "the gift code page";
        auto page = [](quorvel::CDKeyExchange* p) { return p->getInputField() != nullptr && p->getTipLabel() != nullptr; };
        if (!rewardsOpenTheHub<quorvel::CDKeyExchange>("cdkey", page)) return stoppedAt("the gift code page");
        run(20);
        checkNumbers();
        const bool good = which < 0 ? pick(2) == 0 : which == 0;
        const std::string code = good ? kRewardsGoodCode : kRewardsWrongCode;
        quorvel::CDKeyExchange* p = rewardsPage<quorvel::CDKeyExchange>();
        if (!tapOn(p->getInputField())) return stoppedAt("the gift code's field");
        run(5);
        sg2d::SGGLViewTextInput* input = sg2d::SGGLViewTextInput::sharedTextInput();
        if (input->getOverlay() == nullptr) return stoppedAt("the gift code's keyboard");
        input->getOverlay()->setContent("");
        if (!play->type(code)) return stoppedAt("the gift code typed");
        run(5);
        const int total = rewardsBagTotal(), gold = quorvel::g_userData->getGold(), diamonds = quorvel::g_userData->getDiamond();
        const uint32_t answers = PlaySession::received(0x4c0d);
        const bool pays = good && !rewardsOfTheAccount().codeUsed;
        lastAction = "the gift code " + code;
        if (!tapIn("button1", rewardsPage<quorvel::CDKeyExchange>())) return stoppedAt("the gift code's button");
        if (!until([answers] { return PlaySession::received(0x4c0d) > answers && rewardsPage<quorvel::CDKeyExchange>() != nullptr; }, 600)) {
            return stoppedAt("the gift code's answer");
        }
        run(30);
        const std::string said = rewardsPage<quorvel::CDKeyExchange>()->getTipLabel()->getText();
        const int came = rewardsBagTotal() - total;
        ++sum.compared["the bag after a gift code"];
        if (said.empty()) contradiction(lastAction + " was answered without a word");
        if (quorvel::g_userData->getGold() != gold || quorvel::g_userData->getDiamond() != diamonds) {
            contradiction(lastAction + " moved the wallet");
        }
        if (pays) {
            if (came <= 0) contradiction(lastAction + " (\"" + said + "\") brought nothing into the bag");
            rewardsOfTheAccount().codeUsed = true;
            ++sum.kinds["gift code: paid"];
        } else {
            if (came != 0) contradiction(lastAction + ", refused (\"" + said + "\"), moved the bag by " + std::to_string(came));
            sum.refused[lastAction] = said;
            ++sum.kinds[good ? "gift code: used already" : "gift code: wrong"];
        }
        checkNumbers();
        closeAll();
    }

    // The lottery wheel from the homeland hub: its play is the Wheel block's.
    void rewardsPlayTheWheel() { wheelPlayTheSpin(); }

    // The activity points page: its boxes and activities as the account
    // first saw them, again after reopening, a map change and a login again.
    static std::string rewardsPointsShown(quorvel::CActiveUI* p) {
        std::string s;
        for (const auto& b : p->getBoxes()) s += "box " + std::to_string(b.threshold) + ":" + std::to_string(int(b.state)) + " ";
        for (const auto& a : p->getActivities()) {
            s += a.name + " " + std::to_string(int(a.done)) + "/" + std::to_string(int(a.total)) + ":" + std::to_string(a.points) + ":" +
                 std::to_string(int(a.state)) + " ";
        }
        return s;
    }
    void rewardsPlayThePoints() {
        lastAction = "the activity points page";
        auto ready = [](quorvel::CActiveUI* p) { return !p->getActivities().empty(); };
        if (!rewardsOpenTheHub<quorvel::CActiveUI>("hyd", ready)) return stoppedAt("the activity points page");
        run(20);
        checkNumbers();
        const std::string shown = rewardsPointsShown(rewardsPage<quorvel::CActiveUI>());
        std::string& kept = rewardsOfTheAccount().points;
        if (kept.empty()) {
            kept = shown;
        } else {
            ++sum.compared["the activity points page against its last opening"];
            if (shown != kept) contradiction("the activity points page shows " + shown + "; it showed " + kept);
        }
        ++sum.kinds["activity points: opened"];
        closeAll();
    }

    void rewardsPlayOne() {
        switch (pick(6)) {
            case 0: rewardsPlayTheSignIn(); break;
            case 1: rewardsPlayTheLoginDays(); break;
            case 2: rewardsPlayTheOnlineGift(); break;
            case 3: rewardsPlayTheGiftCode(); break;
            case 4: rewardsPlayTheWheel(); break;
            default: rewardsPlayThePoints(); break;
        }
    }

    // ---- Crafting: gem and equipment composition, awakening, repair and rename

    static constexpr uint32_t kCraftEmerald = 5003, kCraftPlainCoat = 1301, kCraftGuardCoat = 1302;
    // The first bag cell that holds the template, as a piece to tap; none
    // with an id of 0.
    static EnhancePiece craftBagCellOf(uint32_t templateId) {
        quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
        for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) {
            const quorvel::PropItemDisplay* r = bag->getItem(int16_t(i));
            if (r != nullptr && r->unitId && r->templateId == templateId) return EnhancePiece{false, i, r->unitId->toU64(), r->name};
        }
        return EnhancePiece{};
    }
    static quorvel::ItemComp* craftGemWindow() {
        auto* w = dynamic_cast<quorvel::ItemComp*>(hudWindow());
        return w != nullptr && w->getInfo() != nullptr && w->getInfo()->sourceGem != nullptr ? w : nullptr;
    }
    static std::string craftLabel(sg2d::SGNode* in, const std::string& name) {
        auto* label = dynamic_cast<ui::UEPLabel*>(PlaySession::widget(name, in));
        return label != nullptr ? label->getText() : "(none)";
    }
    // The gem composition's terms against the bag and the wallet: the
    // source gems it counts, the needed counts and the gold of one.
    void craftCheckGemTerms(const std::string& when) {
        quorvel::ItemComp* w = craftGemWindow();
        if (w == nullptr) return;
        const quorvel::GemCompInfoResponse* info = w->getInfo();
        std::vector<std::string> found;
        differs(found, "the gem composition's " + info->sourceGem->name + " " + when, std::to_string(info->sourceGem->count),
                "the bag holds", std::to_string(bagHeld(info->sourceGem->templateId)));
        differs(found, "the gem composition's source line " + when, craftLabel(w->getSurface(), "bssy2"), "its terms",
                slash(int(info->sourceGem->count), int(info->sourcePerComposition) * w->getCount()));
        differs(found, "the gem composition's gold " + when, craftLabel(w->getSurface(), "feiyong1"), "its terms",
                std::to_string(info->goldPerComposition * w->getCount()));
        for (const std::string& f : found) contradiction(f);
    }

    // A gem of the bag composed from its pop-up's COMPOSE, one at a time: the
    // terms' source gems leave the bag once, the result comes into it once,
    // the terms' gold leaves the wallet once and the second material (held
    // outside the bag) one less in the terms asked again; refused, nothing
    // moves and the notice says why. Closed, the window takes its pop-up and
    // the bag's cells count what the world holds.
    void craftPlayTheGemCompose(uint32_t templateId = kEnhanceRuby) {
        lastAction = "the gem composition";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!enhanceOpenTheBag()) return stoppedAt("the gem composition");
        checkNumbers();
        const EnhancePiece gem = craftBagCellOf(templateId);
        if (gem.id == 0) {
            ++sum.kinds["gem composition: no gem in the bag"];
            return;
        }
        lastAction = "the composition of the " + gem.name;
        if (!enhanceOpenPopup(gem)) return stoppedAt("the gem composition");
        sg2d::SGNode* compose = popupAction(itemPopup(), quorvel::ItemAction::kGemCompose);
        if (compose == nullptr) {
            ++sum.kinds["gem composition: the pop-up offers none"];
            closeAll();
            return;
        }
        const uint32_t termsAsked = PlaySession::received(quorvel::msg::gems::kCompInfo);
        if (!tapOn(compose)) return stoppedAt("the gem composition's button");
        // A refused terms query closes nothing: the notice says why.
        if (!until([termsAsked] { return PlaySession::received(quorvel::msg::gems::kCompInfo) > termsAsked && calm(); }, 600)) {
            m_stoppedAt = "its terms";
            return stoppedAt("the gem composition");
        }
        run(20);
        if (craftGemWindow() == nullptr) {
            sum.refused[lastAction + "'s terms"] = PlaySession::noticeText();
            ++sum.kinds["gem composition: terms refused"];
            closeAll();
            return;
        }
        checkNumbers();
        craftCheckGemTerms("as it opens");
        const quorvel::GemCompInfoResponse* info = craftGemWindow()->getInfo();
        const uint32_t source = info->sourceGem->templateId, result = info->resultGem != nullptr ? info->resultGem->templateId : 0;
        const int each = info->sourcePerComposition, price = int(info->goldPerComposition);
        const int extraEach = info->extraPerComposition;
        const int extraHeld = info->extraMaterial != nullptr ? int(info->extraMaterial->count) : 0;
        const std::string resultName = info->resultGem != nullptr ? info->resultGem->name : "?";
        const int gold = quorvel::g_userData->getGold(), sources = bagHeld(source), results = bagHeld(result);
        const size_t resultRecords = craftRecordsOf(result);
        const uint32_t composed = PlaySession::received(quorvel::msg::gems::kComposed);
        const uint32_t terms = PlaySession::received(quorvel::msg::gems::kCompInfo);
        lastAction = "the composition of " + std::to_string(each) + " " + gem.name + " into a " + resultName;
        if (!tapIn("hc", craftGemWindow()->getSurface())) return stoppedAt("the gem composition without its button");
        if (!until([composed] { return PlaySession::received(quorvel::msg::gems::kComposed) > composed; }, 600)) {
            m_stoppedAt = "its answer";
            return stoppedAt("the gem composition");
        }
        // An accepted one asks the terms again.
        const bool again = until([terms] { return PlaySession::received(quorvel::msg::gems::kCompInfo) > terms; }, 120);
        const std::string said = PlaySession::noticeText();
        until([] { return calm(); }, 600);
        run(20);
        const int paid = gold - quorvel::g_userData->getGold();
        const int spent = sources - bagHeld(source), came = bagHeld(result) - results;
        if (!again) {
            sum.refused[lastAction] = said;
            ++sum.kinds["gem composition refused"];
            if (paid != 0 || spent != 0 || came != 0) {
                contradiction(lastAction + " refused (" + said + ") took " + std::to_string(paid) + " gold, " + std::to_string(spent) +
                              " gems and gave " + std::to_string(came));
            }
        } else {
            ++sum.kinds["gem composed"];
            if (paid != price || spent != each || came != 1) {
                contradiction(lastAction + " took " + std::to_string(paid) + " gold (its terms " + std::to_string(price) + "), " +
                              std::to_string(spent) + " gems (its terms " + std::to_string(each) + ") and gave " +
                              std::to_string(came));
            }
            // Onto its stack or into one new cell, not twice.
            if (craftRecordsOf(result) > resultRecords + 1) {
                contradiction(lastAction + ": the " + resultName + " came into " +
                              std::to_string(craftRecordsOf(result) - resultRecords) + " new cells");
            }
            if (craftGemWindow() != nullptr) {
                craftCheckGemTerms("after the composition");
                const auto* now = craftGemWindow()->getInfo();
                std::vector<std::string> found;
                differs(found, "the gem composition's second material after it",
                        std::to_string(now->extraMaterial != nullptr ? int(now->extraMaterial->count) : 0), "before it, less its terms",
                        std::to_string(extraHeld - extraEach));
                differs(found, "the gem composition's count after it", std::to_string(craftGemWindow()->getCount()), "a new count", "1");
                for (const std::string& f : found) contradiction(f);
            }
        }
        checkNumbers();
        // Its close takes the hidden pop-up: the bag again.
        if (craftGemWindow() != nullptr && !tapIn("close", craftGemWindow()->getSurface())) return stoppedAt("the gem composition's close");
        if (!step("the bag after the composition", [] { return itemPopup() == nullptr && hudWindow() != nullptr && bagOfTheBag() != nullptr && calm(); }, 240)) {
            return stoppedAt("the gem composition");
        }
        run(20);
        checkNumbers();
        closeAll();
        checkNumbers();
    }
    static size_t craftRecordsOf(uint32_t templateId) {
        quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
        size_t n = 0;
        for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) {
            const quorvel::PropItemDisplay* r = bag->getItem(int16_t(i));
            n += r != nullptr && r->templateId == templateId ? 1 : 0;
        }
        return n;
    }

    // A box of the play's own (its OK command one of `commands`) answered
    // with OK, others a player meets on the way answered as they come;
    // the command answered, "" when none came.
    std::string craftBoxWords;  // the words of the box answered last
    std::string craftAnswerOwnBox(const std::set<std::string>& commands, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            quorvel::PopUpUI* box = settledPopUp();
            if (box != nullptr && commands.count(popUpCommand()) != 0 && box->getOkButton() != nullptr && reallyShown(box->getOkButton())) {
                const std::string command = popUpCommand();
                craftBoxWords = box->getMessageText() != nullptr ? box->getMessageText()->getPlainText() : "";
                run(20);
                lastTap = "the box \"" + command + "\", its OK";
                box->retain();
                play->tapAt(PlaySession::viewPointOf(box->getOkButton()));
                until([box] { return shownPopUp() != box; }, 120);
                box->release();
                run(5);
                return command;
            }
            if (box == nullptr || !answerBox()) frame();
        }
        return "";
    }
    static quorvel::ComposeEquip* craftChoice() { return dynamic_cast<quorvel::ComposeEquip*>(hudWindow()); }
    // Where the session holds the piece of that id: the bag's cell, the
    // worn position, or nowhere.
    static std::string craftWhereIs(uint64_t id) {
        for (quorvel::Pack* pack : {quorvel::g_userData->getPack1Items(), quorvel::g_userData->getEquipItems()}) {
            for (int i = 0; pack != nullptr && i <= int(pack->getSize()); ++i) {
                const quorvel::PropItemDisplay* r = pack->getItem(int16_t(i));
                if (r != nullptr && r->unitId && r->unitId->toU64() == id) {
                    return (pack == quorvel::g_userData->getEquipItems() ? "worn at " : "in cell ") + std::to_string(i);
                }
            }
        }
        return "nowhere";
    }

    // The Plain Coat composed from its pop-up's COMPOSE with a material its
    // recipe lists: chosen in the material choice (two or more) or asked of
    // the one, its gems freed first where the recipe asks it (their price
    // once), confirmed where asked. The recipe's price leaves the wallet
    // once, the coat and the material leave the bag or the body, the
    // recipe's result lies in the coat's cell with the name and quality the
    // recipe showed, in its cell and in its own detail; the bag screen's
    // power is the one told. Refused, nothing moves.
    void craftPlayTheEquipCompose(int candidate = -1) {
        lastAction = "the equipment composition";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!enhanceOpenTheBag()) return stoppedAt("the equipment composition");
        checkNumbers();
        const EnhancePiece coat = craftBagCellOf(kCraftPlainCoat);
        if (coat.id == 0) {
            ++sum.kinds["equipment composition: no coat in the bag"];
            return;
        }
        lastAction = "the composition of the " + coat.name;
        if (!enhanceOpenPopup(coat)) return stoppedAt("the equipment composition");
        const quorvel::PropItemDetailInfoReponse* recipe = itemPopup()->getDetail();
        sg2d::SGNode* compose = popupAction(itemPopup(), quorvel::ItemAction::kCompose);
        if (!recipe->composeBlock || compose == nullptr) {
            ++sum.kinds["equipment composition: the coat offers none"];
            closeAll();
            return;
        }
        struct Material {
            uint64_t id;
            std::string name, where;
            uint32_t gemFree;
        };
        std::vector<Material> materials;
        for (const auto& c : recipe->composeBlock->candidates) {
            const uint64_t id = c.uid ? c.uid->toU64() : 0;
            materials.push_back({id, c.name, craftWhereIs(id), c.gemFreeCost});
            std::vector<std::string> found;
            differs(found, "the recipe's " + c.name + "'s place", c.location == 1 ? "the bag" : "worn", "the session holds it",
                    craftWhereIs(id).rfind("in cell", 0) == 0 ? "the bag" : craftWhereIs(id) == "nowhere" ? "nowhere" : "worn");
            for (const std::string& f : found) contradiction(f);
        }
        const std::string resultName = recipe->composeBlock->targetName;
        const uint32_t resultTemplate = recipe->composeBlock->targetTemplateId;
        const int resultQuality = recipe->composeBlock->targetQuality, price = int(recipe->composeBlock->cost);
        const int gold = quorvel::g_userData->getGold();
        const int power = enhanceShownPower();
        const uint32_t composed = PlaySession::received(quorvel::msg::items::kComposed);
        const uint32_t freed = PlaySession::received(quorvel::msg::items::kGemsFreed);
        if (!tapOn(compose)) return stoppedAt("the coat's compose");
        if (materials.empty()) {
            // Nothing to compose with: told why, nothing sent.
            run(30);
            sum.refused[lastAction] = PlaySession::noticeText();
            ++sum.kinds["equipment composition: no material held"];
            closeAll();
            return;
        }
        const size_t chosen = candidate >= 0 && size_t(candidate) < materials.size() ? size_t(candidate) : size_t(pick(int(materials.size())));
        const Material m = materials[materials.size() >= 2 ? chosen : 0];
        lastAction = "the composition of the " + coat.name + " with the " + m.name + " (" + m.where + ")";
        // Chosen in the material choice: its cell, its pop-up's choice.
        auto choose = [this, &materials, chosen, &m]() -> bool {
            if (materials.size() < 2) return tapOn(popupAction(itemPopup(), quorvel::ItemAction::kCompose));
            if (!until([] { return craftChoice() != nullptr && calm(); }, 300)) return false;
            run(20);
            if (!tapOn(craftChoice()->getCell(int(chosen)))) return false;
            const uint64_t id = m.id;
            if (!until([id] {
                    quorvel::ItemDetail* d = itemPopup();
                    return d != nullptr && d->getItem() != nullptr && d->getItem()->unitId && d->getItem()->unitId->toU64() == id && calm();
                }, 300)) {
                return false;
            }
            run(60);
            return tapOn(popupAction(itemPopup(), quorvel::ItemAction::kConfirmChosen));
        };
        if (materials.size() >= 2 && !choose()) {
            m_stoppedAt = "the material's choice";
            return stoppedAt("the equipment composition");
        }
        int freePaid = 0;
        std::string answered = craftAnswerOwnBox({"gemfree", "ok", "cegem"}, m.gemFree > 0 || materials.size() < 2 ? 240 : 60);
        if (answered == "gemfree") {
            if (!until([freed] { return PlaySession::received(quorvel::msg::items::kGemsFreed) > freed; }, 600)) {
                m_stoppedAt = "the gems' freeing";
                return stoppedAt("the equipment composition");
            }
            until([] { return calm(); }, 600);
            run(30);
            freePaid = gold - quorvel::g_userData->getGold();
            ++sum.kinds[freePaid == int(m.gemFree) ? "equipment composition: gems freed" : "equipment composition: gems' freeing refused"];
            if (freePaid != 0 && freePaid != int(m.gemFree)) {
                contradiction(lastAction + ": freeing its gems took " + std::to_string(freePaid) + " gold, the recipe said " +
                              std::to_string(m.gemFree));
            }
            if (freePaid == 0) {
                sum.refused[lastAction + "'s gems"] = PlaySession::noticeText();
                closeAll();
                checkNumbers();
                return;
            }
            // Chosen again: free of gems now, it goes on to the confirmation.
            if (!(materials.size() >= 2 ? choose() : tapOn(popupAction(itemPopup(), quorvel::ItemAction::kCompose)))) {
                m_stoppedAt = "the material chosen again";
                return stoppedAt("the equipment composition");
            }
            answered = craftAnswerOwnBox({"gemfree", "ok", "cegem"}, 60);
            if (answered == "gemfree") contradiction(lastAction + ": its gems asked again after they were freed");
        }
        if (!until([composed] { return PlaySession::received(quorvel::msg::items::kComposed) > composed; }, 600)) {
            m_stoppedAt = "the composition's answer";
            return stoppedAt("the equipment composition");
        }
        const std::string said = PlaySession::noticeText();
        until([] { return calm(); }, 600);
        run(30);
        const int paid = gold - freePaid - quorvel::g_userData->getGold();
        const bool done = craftWhereIs(coat.id) == "nowhere";
        std::vector<std::string> found;
        if (!done) {
            sum.refused[lastAction] = said;
            ++sum.kinds["equipment composition refused"];
            differs(found, "the wallet after a refused composition", std::to_string(paid), "nothing taken", "0");
            differs(found, "the refused composition's material", craftWhereIs(m.id), "where it was", m.where);
        } else {
            ++sum.kinds["equipment composed"];
            differs(found, "the gold an equipment composition took", std::to_string(paid), "the recipe's price", std::to_string(price));
            differs(found, "the composed material", craftWhereIs(m.id), "gone", "nowhere");
            const quorvel::PropItemDisplay* r = bagPack()->getItem(int16_t(coat.at));
            differs(found, "the coat's cell after the composition",
                    r != nullptr ? r->name + " q" + std::to_string(r->quality) + " #" + std::to_string(r->templateId) : "empty",
                    "the recipe's result", resultName + " q" + std::to_string(resultQuality) + " #" + std::to_string(resultTemplate));
            differs(found, "the composition's results in the bag", std::to_string(craftRecordsOf(resultTemplate)), "one", "1");
        }
        for (const std::string& f : found) contradiction(f);
        found.clear();
        checkNumbers();
        if (!done) {
            closeAll();
            return;
        }
        // Back in the bag: the cell draws it, the power is the one told,
        // and its own detail names it as the recipe did.
        for (int i = 0; i < 3 && itemPopup() != nullptr; ++i) {
            quorvel::ItemDetail* popup = itemPopup();
            if (!tapIn("close", popup)) break;
            until([popup] { return itemPopup() != popup; }, 60);
        }
        if (!step("the bag after the composition", [] { return itemPopup() == nullptr && bagOfTheBag() != nullptr && calm(); }, 240)) {
            return stoppedAt("the equipment composition");
        }
        run(20);
        if (power >= 0) enhanceShownPower();
        const EnhancePiece result{false, coat.at, bagPack()->getItem(int16_t(coat.at))->unitId->toU64(), resultName};
        lastAction = "the " + resultName + "'s detail after its composition";
        if (!enhanceOpenPopup(result)) return stoppedAt("the composed piece");
        const quorvel::PropItemDetailInfoReponse* d = itemPopup()->getDetail();
        differs(found, "the composed piece's detail", d->name + " q" + std::to_string(d->quality), "the recipe's result",
                resultName + " q" + std::to_string(resultQuality));
        for (const std::string& f : found) contradiction(f);
        closeAll();
        checkNumbers();
    }

    // ---- Crafting: the repair from the strip's wear icon, the rename by the Name Scroll
    static constexpr uint32_t kCraftNameScroll = 9101;
    static bool craftWearShown() {
        qv_uiedit::UEComponent* wear = quorvel::MailRepair::getInstance() != nullptr
                                           ? PlaySession::widget("naijiu", quorvel::MailRepair::getInstance())
                                           : nullptr;
        return wear != nullptr && reallyShown(wear);
    }
    // Each account's repair done: the wear icon stays away after it, after
    // a map change and a login again too.
    std::set<std::string> craftRepaired;
    void craftCheckWearKept(const std::string& where) {
        if (craftRepaired.count(kAccounts[account].name) == 0) return;
        std::vector<std::string> found;
        differs(found, "the wear icon " + where, craftWearShown() ? "shown" : "gone", "the repair made", "gone");
        for (const std::string& f : found) contradiction(f);
    }

    // The worn equipment repaired from the strip's wear icon: asked away
    // from a smith, the go box walks the hero to Merchant Hale and the icon
    // asked again names the price; its OK takes that price once and the
    // wear icon goes, for good. A repair refused (short of the gold) takes
    // nothing and says why.
    void craftPlayTheRepair() {
        using quorvel::msg::itemservices::kRepaired;
        lastAction = "the repair";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        craftCheckWearKept("as the repair begins");
        if (!craftWearShown()) {
            ++sum.kinds["repair: nothing worn"];
            return;
        }
        const int gold = quorvel::g_userData->getGold();
        const uint32_t repaired = PlaySession::received(kRepaired);
        int asked = -1;
        bool walked = false;
        for (int round = 0; round < 2 && asked < 0; ++round) {
            // Come to the smith, his dialog opens: its Repair asks the price.
            auto smith = [] {
                quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
                return menu != nullptr && menu->isWindowBuilt() ? menu->findEntryButton("Repair") : nullptr;
            };
            if (walked) until([smith] { return smith() != nullptr && calm(); }, 300);
            if (walked && smith() != nullptr) {
                run(20);
                if (!tapOn(smith())) return stoppedAt("the smith's repair");
            } else if (!craftWearShown() || !tapIn("naijiu", quorvel::MailRepair::getInstance())) {
                return stoppedAt("the repair's wear icon");
            }
            const std::string command = craftAnswerOwnBox({"repairok", "findRepairNPC"}, 600);
            if (command.empty()) {
                // Refused at its question: told why.
                sum.refused[lastAction + "'s question"] = PlaySession::noticeText();
                ++sum.kinds["repair: refused at its question"];
                return;
            }
            if (command == "findRepairNPC") {
                lastAction = "the walk to the smith for the repair";
                walked = true;
                run(30);
                standStill();
                ++sum.kinds["repair: walked to the smith"];
                lastAction = "the repair";
                continue;
            }
            asked = enhanceNumberIn(craftBoxWords);
        }
        if (asked < 0) return stoppedAt("the repair without its price");
        if (!until([repaired] { return PlaySession::received(kRepaired) > repaired; }, 600)) {
            m_stoppedAt = "its answer";
            return stoppedAt("the repair");
        }
        const std::string said = PlaySession::noticeText();
        until([] { return calm(); }, 600);
        run(30);
        const int paid = gold - quorvel::g_userData->getGold();
        std::vector<std::string> found;
        if (craftWearShown()) {
            sum.refused[lastAction] = said;
            ++sum.kinds["repair refused"];
            differs(found, "the gold a refused repair took", std::to_string(paid), "nothing", "0");
        } else {
            ++sum.kinds[walked ? "repaired after the walk" : "repaired"];
            differs(found, "the gold the repair took", std::to_string(paid), "its question", std::to_string(asked));
            craftRepaired.insert(kAccounts[account].name);
        }
        for (const std::string& f : found) contradiction(f);
        checkNumbers();
        // Asked again, nothing is left to repair.
        run(60);
        craftCheckWearKept("after the repair");
    }

    // The hero's names this session gave, by account and role, with the
    // server logins answered when it was given: the world names the hero so
    // from the next login on (a return to the role selection is none).
    std::map<std::string, std::pair<std::string, uint32_t>> craftNames;
    std::string craftNameNow(const std::string& before) {
        const auto given = craftNames.find(std::string(kAccounts[account].name) + "/" + std::to_string(roleIndex));
        if (given == craftNames.end()) return before;
        return PlaySession::received(quorvel::msg::kServerLoginReply) > given->second.second ? given->second.first : before;
    }
    std::map<std::string, std::string> craftNamesBefore;  // the name each role had before its rename
    static quorvel::ModifyName* craftRenameDialog() {
        if (auto* d = dynamic_cast<quorvel::ModifyName*>(hudWindow())) return d;
        return dynamic_cast<quorvel::ModifyName*>(framePage());
    }
    // The name the hero has where it is named: the hero, its panel, the
    // character window's line (when up), against the name the rename left.
    void craftCheckTheName(const std::string& where) {
        const std::string key = std::string(kAccounts[account].name) + "/" + std::to_string(roleIndex);
        if (craftNames.count(key) == 0 || !inWorld()) return;
        const std::string want = craftNameNow(craftNamesBefore[key]);
        std::vector<std::string> found;
        differs(found, "the hero's name " + where, world()->getUser()->getName(), "the rename left", want);
        differs(found, "the role selection's name " + where, roleName, "the rename left", want);
        quorvel::TouchHeroIcon* hero = quorvel::MainUI::getInstance()->getHeroIcon();
        ui::UEPLabel* panel = hero != nullptr && hero->getSurface() != nullptr ? hero->getSurface()->findLabel("mingzi") : nullptr;
        if (panel != nullptr) differs(found, "the hero panel's name " + where, panel->getText(), "the rename left", want);
        for (const std::string& f : found) contradiction(f);
    }

    // The Name Scroll used from its pop-up: the rename dialog takes a name
    // of a player's choosing (sometimes one the world refuses: empty, one of
    // another player, or one with markup) and sends it. A name refused keeps
    // the dialog with the world's why, the scroll and the hero's name; an
    // accepted one closes the dialog and uses the scroll up once, and from
    // the next login on the role selection, the hero and its panel bear it
    // (until then, and over a map change, the name it had).
    void craftPlayTheRename(int kind = -1) {
        using quorvel::msg::itemservices::kRenamed;
        lastAction = "the rename";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        craftCheckTheName("as the rename begins");
        if (!enhanceOpenTheBag()) return stoppedAt("the rename");
        checkNumbers();
        const EnhancePiece scroll = craftBagCellOf(kCraftNameScroll);
        if (scroll.id == 0) {
            ++sum.kinds["rename: no scroll"];
            return;
        }
        if (!enhanceOpenPopup(scroll)) return stoppedAt("the rename");
        sg2d::SGNode* use = popupAction(itemPopup(), quorvel::ItemAction::kUse);
        if (use == nullptr || !tapOn(use)) return stoppedAt("the scroll's use");
        if (!step("the rename dialog", [] { return craftRenameDialog() != nullptr && calm(); }, 300)) return stoppedAt("the rename");
        run(20);
        // 0 a name of its own, 1 none, 2 another player's, 3 markup.
        if (kind < 0) kind = chance(0.5) ? 0 : 1 + pick(3);
        const std::string before = world()->getUser()->getName();
        // Rowan is a player the world knows (a friend of the sample roles).
        const std::string names[] = {"Vel" + std::to_string(10 + pick(90)), "", "Rowan", "<b>x</b>"};
        const std::string name = names[kind];
        lastAction = "the rename to \"" + name + "\"";
        const size_t scrolls = craftRecordsOf(kCraftNameScroll);
        const uint32_t answered = PlaySession::received(kRenamed);
        retypeIn("sr", craftRenameDialog(), name);
        run(5);
        const std::string typed = craftRenameDialog()->getInputField() != nullptr ? craftRenameDialog()->getInputField()->getText() : "";
        if (!tapIn("button1", craftRenameDialog()->getSurface())) return stoppedAt("the rename dialog without its button");
        std::vector<std::string> found;
        if (typed.empty()) {
            // Nothing typed: the hint says why, nothing goes.
            run(30);
            ++sum.kinds["rename: nothing typed"];
            differs(found, "the rename answers to an empty name", std::to_string(PlaySession::received(kRenamed) - answered), "none sent", "0");
            differs(found, "the rename dialog's why for an empty name", craftRenameDialog() != nullptr ? craftLabel(craftRenameDialog()->getSurface(), "tx0") : "(closed)",
                    "its hint", quorvel::items::text(0, 1104));
            for (const std::string& f : found) contradiction(f);
            closeAll();
            return;
        }
        if (!until([answered] { return PlaySession::received(kRenamed) > answered; }, 600)) {
            m_stoppedAt = "its answer";
            return stoppedAt("the rename");
        }
        until([] { return calm(); }, 600);
        run(30);
        if (craftRenameDialog() != nullptr) {
            const std::string why = craftLabel(craftRenameDialog()->getSurface(), "tx0");
            sum.refused[lastAction] = why;
            ++sum.kinds["rename refused"];
            differs(found, "the hero's name after a refused rename", world()->getUser()->getName(), "as before", before);
            differs(found, "the scrolls after a refused rename", std::to_string(craftRecordsOf(kCraftNameScroll)), "as before",
                    std::to_string(scrolls));
            if (why.empty()) contradiction(lastAction + ": refused without a why");
            for (const std::string& f : found) contradiction(f);
            closeAll();
            return;
        }
        ++sum.kinds["renamed"];
        if (kind != 0) contradiction(lastAction + ": a name the world should refuse was taken");
        const std::string key = std::string(kAccounts[account].name) + "/" + std::to_string(roleIndex);
        if (craftNames.count(key) == 0) craftNamesBefore[key] = before;
        craftNames[key] = {typed, PlaySession::received(quorvel::msg::kServerLoginReply)};
        differs(found, "the scrolls after the rename", std::to_string(craftRecordsOf(kCraftNameScroll)), "one used up",
                std::to_string(scrolls - 1));
        for (const std::string& f : found) contradiction(f);
        closeAll();
        checkNumbers();
        craftCheckTheName("after the rename");
    }
    // ---- Crafting: the awakening page
    static quorvel::ItemWake* craftWakePage() {
        auto* page = enhancePage<quorvel::ItemWake>();
        return page != nullptr && page->getMaterials() != nullptr ? page : nullptr;
    }
    static std::string craftRecordText(const quorvel::WakeEquipRecord& r) {
        std::string out;
        for (const auto& l : r.lines) out += l.name + " " + std::to_string(l.valueA) + ";";
        for (const auto& l : r.rangeLines) out += l.name + " " + std::to_string(l.valueA) + "-" + std::to_string(l.valueB) + ";";
        return out;
    }
    // What the awakening page shows of a piece: its level, direction, the
    // attributes now and the materials held (each material once).
    struct CraftWake {
        int level = -1, direction = 0;
        std::string now;
        std::map<uint32_t, uint32_t> held;
    };
    static CraftWake craftWakeShown(const quorvel::WakeMaterialsResponse* m) {
        CraftWake w{m->header.level, m->header.currentDirection, craftRecordText(m->current), {}};
        for (const auto& list : m->materials) {
            for (const auto& mat : list) w.held[mat.templateId] = mat.owned;
        }
        return w;
    }
    // The awakenings this session left, by account and piece.
    std::map<std::string, std::map<uint64_t, CraftWake>> craftWakes;
    void craftCheckWake(const EnhancePiece& p, const std::string& where) {
        const auto& mine = craftWakes[kAccounts[account].name];
        const auto left = mine.find(p.id);
        if (left == mine.end() || craftWakePage() == nullptr) return;
        const CraftWake shown = craftWakeShown(craftWakePage()->getMaterials());
        std::vector<std::string> found;
        differs(found, "the " + p.name + "'s awakening level " + where, std::to_string(shown.level), "the awakening left",
                std::to_string(left->second.level));
        differs(found, "the " + p.name + "'s awakening direction " + where, std::to_string(shown.direction), "the awakening left",
                std::to_string(left->second.direction));
        differs(found, "the " + p.name + "'s awakened attributes " + where, shown.now, "the awakening left", left->second.now);
        for (const std::string& f : found) contradiction(f);
    }
    bool craftOpenTheWakePage() {
        if (!tapIn("enchantbutton", enhanceFrame())) {
            m_stoppedAt = "the frame's awakening tab";
            return false;
        }
        return step("the awakening page", [] { return craftWakePage() != nullptr && calm(); }, 600);
    }

    // A piece that awakens (the worn Iron Sword, the bag's Ember Blade)
    // awakened from its pop-up's ENHANCE and the frame's awakening tab: the
    // first awakening as it comes, a later one along a direction chosen
    // (the current one a level up, another a change of direction at the
    // level), its question answered. Accepted, the direction's materials
    // are spent once, the level and direction move as the question said
    // and the attributes now are the preview the page showed; refused (the
    // direction's why, lacking materials), nothing moves. The page opened
    // again shows what the awakening left.
    void craftPlayTheAwakening(const std::string& wanted = "", int choice = -1) {
        lastAction = "the awakening";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!enhanceOpenTheBag()) return stoppedAt("the awakening");
        checkNumbers();
        std::vector<EnhancePiece> pieces;
        for (const EnhancePiece& p : enhancePieces(wanted)) {
            const quorvel::PropItemDisplay* r = enhanceRecord(p);
            if (r != nullptr && (r->flags & 0x8000) != 0 && (r->flags & 0x40000) != 0) pieces.push_back(p);
        }
        if (pieces.empty()) {
            ++sum.kinds["awakening: no piece"];
            return;
        }
        const EnhancePiece p = pieces[size_t(pick(int(pieces.size())))];
        lastAction = "the awakening of the " + p.name;
        const int power = enhanceShownPower();
        if (!enhanceOpenPopup(p) || !enhanceOpenTheFrame() || !craftOpenTheWakePage()) return stoppedAt("the awakening");
        run(20);
        checkNumbers();
        craftCheckWake(p, "as the page opens");
        const quorvel::WakeMaterialsResponse* m = craftWakePage()->getMaterials();
        const CraftWake before = craftWakeShown(m);
        const int attackBefore = before.level > 0 ? craft2Attack(m->current) : 0;
        // The first awakening takes no direction (direction 1's terms).
        const int d = before.level == 0 ? 0 : choice > 0 ? choice : 1 + pick(quorvel::WakeMaterialsResponse::kDirections);
        const int terms = d == 0 ? 0 : d - 1;
        const std::string refusal = m->refusals[size_t(terms)];
        std::map<uint32_t, uint32_t> needed;
        bool enough = true;
        for (const auto& mat : m->materials[size_t(terms)]) {
            needed[mat.templateId] = mat.needed;
            enough = enough && mat.owned >= mat.needed;
        }
        const std::string preview = craftRecordText(m->directions[size_t(terms)]);
        const bool along = d == 0 || d == before.direction || before.direction == quorvel::ItemWake::kAnyDirection || before.direction == 0;
        if (d != 0 && !tapIn("nk2" + std::to_string(d + 1), craftWakePage()->getSurface())) return stoppedAt("the awakening's direction");
        run(10);
        lastAction = "the awakening of the " + p.name + (d == 0 ? " (the first)" : " along direction " + std::to_string(d));
        const uint32_t awakened = PlaySession::received(quorvel::msg::wake::kAwakenReply);
        const uint32_t states = PlaySession::received(quorvel::WakeMaterialsResponse::kTypeField);
        if (!tapIn("jxbut", craftWakePage()->getSurface())) return stoppedAt("the awakening's button");
        const std::string command = d == 0 && refusal.empty() && enough ? "" : craftAnswerOwnBox({"wake_ok", "wakeupnomatials"}, refusal.empty() ? 240 : 60);
        const bool sent = until([awakened] { return PlaySession::received(quorvel::msg::wake::kAwakenReply) > awakened; },
                                command == "wake_ok" || (d == 0 && refusal.empty() && enough) ? 600 : 60);
        const std::string said = PlaySession::noticeText();
        const bool again = sent && until([states] { return PlaySession::received(quorvel::WakeMaterialsResponse::kTypeField) > states; }, 120);
        until([] { return calm(); }, 600);
        run(20);
        if (craftWakePage() == nullptr) return stoppedAt("the awakening page gone");
        CraftWake after = craftWakeShown(craftWakePage()->getMaterials());
        const std::string nowInFull = craft2WakeText(craftWakePage()->getMaterials()->current);
        const int attackAfter = after.level > 0 ? craft2Attack(craftWakePage()->getMaterials()->current) : 0;
        std::vector<std::string> found;
        if (!again) {
            sum.refused[lastAction] = !refusal.empty() ? refusal : command == "wakeupnomatials" ? "(lacking materials)" : said;
            ++sum.kinds[!refusal.empty() ? "awakening: the direction refused" : !enough ? "awakening: materials lacking" : "awakening refused"];
            if (!refusal.empty() || !enough) differs(found, "the awakening requests sent when refused at the page", sent ? "one" : "none", "nothing sent", "none");
            differs(found, "the awakening level after a refusal", std::to_string(after.level), "as before", std::to_string(before.level));
            for (const auto& [id, n] : before.held) {
                differs(found, "the awakening materials after a refusal", std::to_string(after.held[id]), "as before", std::to_string(n));
            }
        } else {
            ++sum.kinds[d == 0 ? "awakened (the first)" : along ? "awakened a level up" : "awakened into another direction"];
            if (!refusal.empty() || !enough) contradiction(lastAction + ": sent though the page " + (refusal.empty() ? "lacked the materials" : "had its why: " + refusal));
            differs(found, "the awakening level after it", std::to_string(after.level), along ? "a level up" : "the level kept",
                    std::to_string(before.level + (along ? 1 : 0)));
            differs(found, "the awakening direction after it", std::to_string(after.direction), "the one chosen", std::to_string(d == 0 ? before.direction : d));
            differs(found, "the awakened attributes after it", after.now, "the page's preview", preview);
            for (const auto& [id, n] : before.held) {
                const uint32_t want = n - (needed.count(id) != 0 ? needed[id] : 0);
                differs(found, "the awakening materials after it", std::to_string(after.held[id]), "less the direction's terms", std::to_string(want));
            }
            craftWakes[kAccounts[account].name][p.id] = after;
        }
        for (const std::string& f : found) contradiction(f);
        checkNumbers();
        // The pop-up under the frame lists the awakening the page shows now
        // (none before the first), and a worn piece weighs the hero by the
        // attack it adds.
        if (!enhanceCloseTheFrame(true)) return stoppedAt("the awakening's frame");
        craft2CheckWakeInDetail(p, after.level > 0 ? nowInFull : "", "after the awakening");
        if (!enhanceCloseTheFrame()) return stoppedAt("the awakening's pop-up");
        if (power >= 0) enhanceCheckPower(power + (p.worn ? attackAfter - attackBefore : 0), lastAction);
        lastAction = "the awakening page again after the " + p.name + "'s";
        if (!enhanceOpenPopup(p) || !enhanceOpenTheFrame() || !craftOpenTheWakePage()) return stoppedAt("the awakening again");
        run(20);
        craftCheckWake(p, "opened again");
        if (!enhanceCloseTheFrame(true)) return stoppedAt("the awakening page again");
        craft2CheckWakeInDetail(p, after.level > 0 ? nowInFull : "", "opened again");
        closeAll();
        checkNumbers();
    }
    // The awakening page of the piece opened and compared (after a map
    // change or a login again).
    void craftCheckTheWakeKept(const std::string& wanted, const std::string& where) {
        closeAll();
        if (!inWorld() || sceneKind() != 0 || !enhanceOpenTheBag()) return;
        const std::vector<EnhancePiece> pieces = enhancePieces(wanted);
        if (pieces.empty()) return;
        lastAction = "the " + wanted + "'s awakening " + where;
        if (!enhanceOpenPopup(pieces.front()) || !enhanceOpenTheFrame() || !craftOpenTheWakePage()) return stoppedAt("the awakening kept");
        run(20);
        craftCheckWake(pieces.front(), where);
        closeAll();
    }

    // ---- Shops: the mystery shop, the purchase orders, the coin exchange, the cash shop

    // Broker Ivo's other two entries; the replies each play waits for.
    static constexpr const char* kShopsOrdersEntry = "Purchase orders";
    static constexpr const char* kShopsCoinsEntry = "Coin exchange";
    static constexpr uint16_t kShopsMysteryList = 0x7b01, kShopsMysteryBought = 0x7b03, kShopsMysteryRenewed = 0x7b05;
    static constexpr uint16_t kShopsCoinList = 0xd045, kShopsCoinOwn = 0xd044, kShopsCoinBought = 0x4038;
    static constexpr uint16_t kShopsSupplied = 0x401d, kShopsPublished = 0x4013, kShopsOwnOrders = 0xd040;
    static constexpr uint16_t kShopsOrders = 0xd041, kShopsCatalogue = 0x400b;
    static constexpr uint16_t kShopsCashBought = 0x4e07, kShopsGiftSent = 0x4e09;
    // The mystery shop's currency marks ("3", "4", "5"), as the wallet holds them.
    enum ShopsCurrency { kShopsDiamonds = 0, kShopsGold = 1, kShopsCoupons = 2 };

    struct ShopsWallet {
        int gold = 0, diamonds = 0, coupons = 0;
        bool operator==(const ShopsWallet& o) const { return gold == o.gold && diamonds == o.diamonds && coupons == o.coupons; }
        int of(int currency) const { return currency == kShopsGold ? gold : currency == kShopsDiamonds ? diamonds : coupons; }
        ShopsWallet less(int currency, int price) const {
            ShopsWallet w = *this;
            (currency == kShopsGold ? w.gold : currency == kShopsDiamonds ? w.diamonds : w.coupons) -= price;
            return w;
        }
        std::string text() const {
            return std::to_string(gold) + " gold, " + std::to_string(diamonds) + " diamonds, " + std::to_string(coupons) +
                   " coupons";
        }
    };
    static ShopsWallet shopsWallet() {
        quorvel::UserData* u = quorvel::g_userData;
        return {u->getGold(), u->getDiamond(), int(u->getCoupons())};
    }
    // The wallet and what else a success moves, waited for, then held a
    // second: a second take would come within it.
    bool shopsMovedOnce(const ShopsWallet& want, const std::function<bool()>& moved, const std::string& what) {
        ++sum.compared[what];
        if (until([&] { return shopsWallet() == want && moved() && calm(); }, 600)) run(60);
        if (shopsWallet() == want && moved()) return true;
        contradiction(what + ": the wallet " + shopsWallet().text() + ", wanted " + want.text() +
                      (moved() ? "" : ", the goods not moved as said") + " (the notice: " + PlaySession::noticeText() + ")");
        return false;
    }
    // A refusal: the notice says why, and neither the wallet nor the goods moved.
    bool shopsRefusedWhole(const ShopsWallet& was, const std::function<bool()>& unchanged, const std::string& what) {
        ++sum.compared[what];
        run(60);
        const std::string said = PlaySession::noticeText();
        if (!(shopsWallet() == was) || !unchanged()) {
            contradiction(what + " moved: the wallet " + shopsWallet().text() + ", was " + was.text() + " (the notice: " +
                          said + ")");
            return false;
        }
        if (said.empty()) contradiction(what + " said nothing of why");
        return true;
    }
    // The box a tap asked, answered with its OK.
    bool shopsConfirm(const char* command) {
        auto asked = [command] {
            quorvel::PopUpUI* box = settledPopUp();
            return box != nullptr && box->getOkAction() != nullptr && (command == nullptr || box->getOkAction()->getCommand() == command)
                       ? box
                       : nullptr;
        };
        if (!until([&] { return asked() != nullptr; }, 120)) return false;
        play->tapAt(PlaySession::viewPointOf(asked()->getOkButton()));
        return true;
    }

    // An action of the item pop-up on top of the HUD.
    static sg2d::SGNode* shopsAction(quorvel::ItemAction action) { return runtest::popupAction(int(action)); }

    // -- the mystery shop
    static quorvel::MysteryShop* shopsMystery() {
        auto* s = dynamic_cast<quorvel::MysteryShop*>(hudWindow());
        return s != nullptr && s->getSurface() != nullptr && !s->isClosing() ? s : nullptr;
    }
    struct ShopsOffer {
        bool onSale = false, sold = false;
        int currency = -1, price = 0;
        std::string name;
    };
    // The offers as the shop shows them: their buy button or sold mark,
    // currency mark, price and goods line.
    static std::vector<ShopsOffer> shopsOffers(quorvel::MysteryShop* s) {
        std::vector<ShopsOffer> out;
        for (int n = 1; s != nullptr && n < 10; ++n) {
            auto* node = ui::childOfKind<ui::UEPFileNode>(s->getSurface(), std::to_string(n));
            auto* line = node != nullptr ? dynamic_cast<ui::UEPLabel*>(node->findChildByName("1", true)) : nullptr;
            if (line == nullptr || line->getText().empty()) break;
            auto shows = [node](const char* name) {
                auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node->findChildByName(name, true));
                return c != nullptr && c->isVisible();
            };
            ShopsOffer o;
            o.onSale = shows("7");
            o.sold = shows("8");
            o.currency = shows("3") ? kShopsDiamonds : shows("4") ? kShopsGold : shows("5") ? kShopsCoupons : -1;
            auto* price = dynamic_cast<ui::UEPLabel*>(node->findChildByName("6", true));
            o.price = price != nullptr ? std::atoi(price->getText().c_str()) : 0;
            const std::string& text = line->getText();
            o.name = text.substr(0, text.find(" X "));
            out.push_back(o);
        }
        return out;
    }
    static std::string shopsSoldMarks(const std::vector<ShopsOffer>& offers) {
        std::string s;
        for (const ShopsOffer& o : offers) s += o.sold && !o.onSale ? 'S' : !o.sold && o.onSale ? '-' : '?';
        return s;
    }
    // What this account's shop showed when a play left it, and the
    // purchases and renewals sent by then (any tap of the shop's buttons,
    // the random windows' too).
    struct ShopsMysteryLeft {
        std::string marks;
        int free = -1;
        int sent = -1;
    };
    std::map<std::string, ShopsMysteryLeft> shopsMysteryLeft;
    int shopsMysterySent() { return play->packetsOf(0x7b02) + play->packetsOf(0x7b04); }
    // The shop as it opens against the shop as it was left.
    void shopsCompareMystery(const std::string& when) {
        quorvel::MysteryShop* s = shopsMystery();
        auto left = shopsMysteryLeft.find(kAccounts[account].name);
        if (s == nullptr || left == shopsMysteryLeft.end() || left->second.sent != shopsMysterySent()) return;
        std::vector<std::string> found;
        differs(found, "the mystery shop's sold marks " + when, shopsSoldMarks(shopsOffers(s)), "as left", left->second.marks);
        differs(found, "the mystery shop's free renewals " + when, std::to_string(s->getFreeRenewals()), "as left",
                std::to_string(left->second.free));
        for (const std::string& f : found) contradiction(f);
    }
    void shopsLeaveMystery() {
        if (quorvel::MysteryShop* s = shopsMystery()) {
            shopsMysteryLeft[kAccounts[account].name] = {shopsSoldMarks(shopsOffers(s)), s->getFreeRenewals(), shopsMysterySent()};
        }
    }
    // The strip's SHOP icon, or the homeland's mystery-shop entry.
    bool shopsOpenMystery(const std::string& when) {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        const uint32_t lists = PlaySession::received(kShopsMysteryList);
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* icon = strip != nullptr ? strip->find("smsd") : nullptr;
        if (icon != nullptr && reallyShown(icon)) {
            tapOn(icon);
        } else {
            const int homeLevel = std::atoi(quorvel::UITextLookup::get(quorvel::UITextLookup::kWarning, kHomeLandLevelText).c_str());
            if (world()->getUser()->getLevel() < homeLevel || world()->getUser()->isDead()) {
                ++sum.kinds["mystery shop: the homeland shut"];
                return false;
            }
            if (!tapMenuEntry("5")) return false;
            if (!step("the homeland", [] { return dynamic_cast<quorvel::HomeLand*>(hudWindow()) != nullptr && calm(); }, 300)) {
                return false;
            }
            run(10);
            if (!tapIn("gc", hudWindow())) return false;
        }
        if (!until([lists] { return shopsMystery() != nullptr && PlaySession::received(kShopsMysteryList) > lists && calm(); },
                   600)) {
            ++sum.kinds["mystery shop: not open to the hero"];
            closeAll();
            return false;
        }
        run(20);
        shopsCompareMystery(when);
        return true;
    }
    // An offer on sale bought through its confirmation: its price once in
    // its currency, its box in the bag once, its sold mark shown; beyond
    // the wallet (or a full bag) refused whole with why. Now and then the
    // list renewed instead (free when the shop offers it). Then the shop
    // closed and opened again, as it was left.
    void shopsPlayTheMystery(int wanted = -1, bool renew = false, bool reopen = true) {
        lastAction = "the mystery shop";
        if (!shopsOpenMystery("on opening")) return;
        quorvel::MysteryShop* s = shopsMystery();
        std::vector<ShopsOffer> offers = shopsOffers(s);
        std::vector<int> onSale;
        for (size_t i = 0; i < offers.size(); ++i) {
            if (offers[i].onSale) onSale.push_back(int(i));
        }
        if (renew || onSale.empty() || (wanted < 0 && chance(0.15))) {
            shopsRenewTheMystery();
        } else {
            const int n = wanted >= 0 && std::count(onSale.begin(), onSale.end(), wanted) ? wanted
                                                                                          : onSale[size_t(pick(int(onSale.size())))];
            shopsBuyTheMystery(n, offers[size_t(n)]);
        }
        checkNumbers();
        shopsLeaveMystery();
        if (shopsMystery() != nullptr) tapIn("close", shopsMystery());
        until([] { return shopsMystery() == nullptr; }, 60);
        closeAll();
        // Opened again: as it was left.
        if (reopen && shopsOpenMystery("opened again")) {
            ++sum.kinds["mystery shop: opened again"];
            tapIn("close", shopsMystery());
        }
        closeAll();
        checkNumbers();
    }
    void shopsBuyTheMystery(int n, const ShopsOffer& offer) {
        const ShopsWallet was = shopsWallet();
        const int boxes = bagPiecesNamed(offer.name);
        lastAction = "the mystery shop's " + offer.name;
        auto* node = ui::childOfKind<ui::UEPFileNode>(shopsMystery()->getSurface(), std::to_string(n + 1));
        sg2d::SGNode* buy = node != nullptr ? node->findChildByName("7", true) : nullptr;
        if (buy == nullptr || !tapOn(buy)) return stoppedAt("the mystery shop's buy button");
        const uint32_t replies = PlaySession::received(kShopsMysteryBought);
        if (!shopsConfirm(quorvel::MysteryShop::kBuy)) return stoppedAt("the mystery shop's question");
        if (!until([replies] { return PlaySession::received(kShopsMysteryBought) > replies && calm(); }, 600)) {
            ++sum.stopped["the mystery shop's purchase: no answer"];
            return;
        }
        run(10);
        if (shopsWallet() == was && bagPiecesNamed(offer.name) == boxes) {
            if (!shopsRefusedWhole(was, [&] { return bagPiecesNamed(offer.name) == boxes; }, "a refused mystery purchase")) return;
            const bool full = lower(PlaySession::noticeText()).find("full") != std::string::npos;
            if (was.of(offer.currency) >= offer.price && !full) {
                contradiction("the mystery shop's " + offer.name + ", shown on sale for " + std::to_string(offer.price) +
                              " the wallet holds, refused: " + PlaySession::noticeText());
            }
            std::vector<ShopsOffer> now = shopsOffers(shopsMystery());
            if (size_t(n) < now.size() && !now[size_t(n)].onSale) contradiction("a refused mystery purchase shows its offer sold");
            ++sum.kinds[full ? "mystery shop: the bag full" : "mystery shop: too poor"];
            return;
        }
        if (!shopsMovedOnce(was.less(offer.currency, offer.price),
                            [&] { return bagPiecesNamed(offer.name) == boxes + 1; }, "the wallet and the bag after a mystery purchase")) {
            return;
        }
        std::vector<ShopsOffer> now = shopsMystery() != nullptr ? shopsOffers(shopsMystery()) : std::vector<ShopsOffer>{};
        std::vector<std::string> found;
        differs(found, "the bought mystery offer", size_t(n) < now.size() && now[size_t(n)].sold && !now[size_t(n)].onSale ? "sold" : "on sale",
                "bought", "sold");
        for (const std::string& f : found) contradiction(f);
        ++sum.kinds["mystery shop: bought"];
    }
    void shopsRenewTheMystery() {
        quorvel::MysteryShop* s = shopsMystery();
        const bool free = s->getCountdown() <= 0 && s->getFreeRenewals() > 0;
        const ShopsWallet was = shopsWallet();
        const int freeLeft = s->getFreeRenewals();
        lastAction = free ? "the mystery shop's free renewal" : "the mystery shop's paid renewal";
        if (!tapIn(free ? "b1" : "b2", s->getSurface())) return stoppedAt("the mystery shop's renewal button");
        const uint32_t replies = PlaySession::received(kShopsMysteryRenewed), lists = PlaySession::received(kShopsMysteryList);
        if (!shopsConfirm(free ? quorvel::MysteryShop::kFreeRefresh : quorvel::MysteryShop::kPaidRefresh)) {
            return stoppedAt("the mystery shop's renewal question");
        }
        if (!until([replies] { return PlaySession::received(kShopsMysteryRenewed) > replies && calm(); }, 600)) {
            ++sum.stopped["the mystery shop's renewal: no answer"];
            return;
        }
        run(10);
        if (!free && shopsWallet() == was) {
            shopsRefusedWhole(was, [] { return true; }, "a refused paid renewal");
            ++sum.kinds["mystery shop: renewal refused"];
            return;
        }
        // A free renewal costs nothing; a paid one diamonds alone.
        const ShopsWallet now = shopsWallet();
        ++sum.compared[free ? "the wallet after a free renewal" : "the wallet after a paid renewal"];
        if (free ? !(now == was) : (now.diamonds >= was.diamonds || now.gold != was.gold || now.coupons != was.coupons)) {
            contradiction(std::string(free ? "a free" : "a paid") + " renewal: the wallet " + now.text() + ", was " + was.text());
        }
        // Renewed: the list asked again shows every offer on sale, a free
        // renewal fewer (a free one) or the renewal's price paid.
        if (!until([lists] { return PlaySession::received(kShopsMysteryList) > lists && shopsMystery() != nullptr && calm(); }, 600)) {
            ++sum.stopped["the mystery shop's renewed list"];
            return;
        }
        run(10);
        std::vector<std::string> found;
        std::string marks = shopsSoldMarks(shopsOffers(shopsMystery()));
        differs(found, "the mystery shop's offers after a renewal", marks, "renewed", std::string(marks.size(), '-'));
        differs(found, "the mystery shop's free renewals after a renewal", std::to_string(shopsMystery()->getFreeRenewals()),
                free ? "one spent of" : "none spent of", std::to_string(free ? freeLeft - 1 : freeLeft));
        for (const std::string& f : found) contradiction(f);
        ++sum.kinds[free ? "mystery shop: renewed free" : "mystery shop: renewed paid"];
    }

    // -- the coin exchange
    static quorvel::CoinExchange* shopsCoins() {
        auto* w = dynamic_cast<quorvel::CoinExchange*>(npcStackTop());
        return w != nullptr && w->getMarketPage() != nullptr && w->getOwnPage() != nullptr ? w : nullptr;
    }
    // The gold and diamonds shown on both its pages against the wallet.
    void shopsCheckCoinLabels(const std::string& when) {
        quorvel::CoinExchange* w = shopsCoins();
        if (w == nullptr) return;
        std::vector<std::string> found;
        for (ui::UESurfaceNode* page : {w->getMarketPage(), w->getOwnPage()}) {
            for (const auto& [name, diamonds] : {std::pair<const char*, bool>{"n2", false}, {"m2", true}}) {
                qv_uiedit::UEComponent* c = page->findComponent(name);
                if (c == nullptr || figureOf(c).empty()) continue;
                differs(found, std::string("the coin exchange's ") + (diamonds ? "diamonds " : "gold ") + when, figureOf(c),
                        "the wallet holds", std::to_string(diamonds ? quorvel::g_userData->getDiamond() : quorvel::g_userData->getGold()));
            }
        }
        for (const std::string& f : found) contradiction(f);
    }
    // The offers of a list as its rows show them: (gold, diamonds).
    static std::vector<std::pair<int, int>> shopsCoinRows(qv::UIScrollView* list, size_t n) {
        std::vector<std::pair<int, int>> out;
        for (size_t i = 0; list != nullptr && i < n; ++i) {
            auto* row = dynamic_cast<qv_uiedit::UEComponent*>(list->getContentByTag(int(i)));
            out.push_back({row != nullptr ? std::atoi(figureOf(row->findChildByName("12", true)).c_str()) : -1,
                           row != nullptr ? std::atoi(figureOf(row->findChildByName("32", true)).c_str()) : -1});
        }
        return out;
    }
    bool shopsCoinTab(bool own) {
        quorvel::CoinExchange* w = shopsCoins();
        const uint16_t reply = own ? kShopsCoinOwn : kShopsCoinList;
        const uint32_t before = PlaySession::received(reply);
        if (w == nullptr || !tapIn(own ? "title2" : "title1", w->getFrame())) return false;
        if (!step(own ? "the own coin offers" : "the coin offers",
                  [=] { return shopsCoins() != nullptr && PlaySession::received(reply) > before && calm(); }, 600)) {
            return false;
        }
        run(10);
        shopsCheckCoinLabels(own ? "on the own tab" : "on the market tab");
        return true;
    }
    // Another's offer bought: its diamonds paid and its gold given once,
    // the wallet on both pages; the account's own offer refused whole with
    // why; beyond the diamonds refused too.
    void shopsPlayTheCoins(bool othersOnly = false) {
        lastAction = "the coin exchange";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!openTheEntry(kBrokerTemplate, kShopsCoinsEntry)) return stoppedAt("the coin exchange");
        if (!step("the coin offers", [] { return shopsCoins() != nullptr && shopsCoins()->getMaxOwnOffers() > 0 && calm(); }, 600)) {
            return stoppedAt("the coin exchange");
        }
        run(20);
        shopsCheckCoinLabels("on opening");
        if (!shopsCoinTab(true)) return stoppedAt("the coin exchange's own tab");
        const std::vector<std::pair<int, int>> own = shopsCoinRows(shopsCoins()->getOwnList(), shopsCoins()->getOfferCount());
        if (!shopsCoinTab(false)) return stoppedAt("the coin exchange's market tab");
        const size_t count = shopsCoins()->getOfferCount();
        const std::vector<std::pair<int, int>> market = shopsCoinRows(shopsCoins()->getMarketList(), count);
        if (market.empty()) {
            ++sum.kinds["coin exchange: nothing offered"];
            return closeTheCoins();
        }
        std::vector<size_t> rows;
        for (size_t r = 0; r < market.size(); ++r) {
            if (!othersOnly || std::find(own.begin(), own.end(), market[r]) == own.end()) rows.push_back(r);
        }
        if (rows.empty()) {
            ++sum.kinds["coin exchange: none of another's"];
            return closeTheCoins();
        }
        const size_t i = rows[size_t(pick(int(rows.size())))];
        const auto [gold, diamonds] = market[i];
        const bool ownOffer = std::find(own.begin(), own.end(), market[i]) != own.end();
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(shopsCoins()->getMarketList()->getContentByTag(int(i)));
        sg2d::SGNode* touch = row != nullptr ? row->findChildByName("wpwk", true) : nullptr;
        lastAction = "the coin exchange's offer of " + std::to_string(gold) + " gold for " + std::to_string(diamonds) + " diamonds";
        if (touch == nullptr || !tapOn(touch)) return stoppedAt("the coin exchange's row");
        const ShopsWallet was = shopsWallet();
        const uint32_t replies = PlaySession::received(kShopsCoinBought), lists = PlaySession::received(kShopsCoinList);
        if (!shopsConfirm("buyconfirm")) return stoppedAt("the coin exchange's question");
        if (!until([replies] { return PlaySession::received(kShopsCoinBought) > replies && calm(); }, 600)) {
            ++sum.stopped["the coin exchange's purchase: no answer"];
            return;
        }
        run(10);
        if (ownOffer || was.diamonds < diamonds) {
            shopsRefusedWhole(was, [] { return true; }, ownOffer ? "the own coin offer's purchase" : "a coin offer beyond the diamonds");
            ++sum.kinds[ownOffer ? "coin exchange: the own offer refused" : "coin exchange: too few diamonds"];
            return closeTheCoins();
        }
        ShopsWallet want = was.less(kShopsDiamonds, diamonds);
        want.gold += gold;
        if (!shopsMovedOnce(want, [] { return true; }, "the wallet after a coin purchase")) return closeTheCoins();
        ++sum.kinds["coin exchange: bought"];
        // The market's first page again, the offer off it.
        if (until([lists] { return PlaySession::received(kShopsCoinList) > lists && calm(); }, 600)) {
            run(10);
            std::vector<std::string> found;
            differs(found, "the coin offers after a purchase", std::to_string(shopsCoins() != nullptr ? shopsCoins()->getOfferCount() : 0),
                    "before it, one less", std::to_string(count - 1));
            for (const std::string& f : found) contradiction(f);
        }
        shopsCheckCoinLabels("after a purchase");
        if (shopsCoinTab(true)) shopsCheckCoinLabels("on the own tab after a purchase");
        closeTheCoins();
    }
    void closeTheCoins() {
        for (int i = 0; i < 3 && shopsCoins() != nullptr; ++i) {
            tapIn("close", shopsCoins()->getFrame());
            run(15);
        }
        closeAll();
        checkNumbers();
    }

    // -- the purchase orders
    static quorvel::NpcSupply* shopsOrders() { return dynamic_cast<quorvel::NpcSupply*>(npcStackTop()); }
    static std::string shopsOrderLabel(qv::UIScrollView* list, int i, const char* name) {
        auto* row = list != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(list->getContentByTag(i)) : nullptr;
        return row != nullptr ? figureOf(row->findChildByName(name, true)) : std::string();
    }
    // The own page's gold against the wallet.
    void shopsCheckOrderGold(const std::string& when) {
        quorvel::NpcSupply* w = shopsOrders();
        qv_uiedit::UEComponent* gold = w != nullptr && w->getOwnPage() != nullptr ? w->getOwnPage()->findComponent("m2") : nullptr;
        if (gold == nullptr || !reallyShown(gold)) return;
        std::vector<std::string> found;
        differs(found, "the purchase orders' gold " + when, figureOf(gold), "the wallet holds", std::to_string(quorvel::g_userData->getGold()));
        for (const std::string& f : found) contradiction(f);
    }
    // What this account's order lists showed when a play left them (item,
    // count wanted, price a row), and the publishes, supplies and cancels
    // sent by then: opened again with none sent since, they show the same.
    struct ShopsOrdersLeft {
        std::string market, own;
        int sent = -1;
    };
    std::map<std::string, ShopsOrdersLeft> shopsOrdersLeft;
    int shopsOrdersSent() { return play->packetsOf(0x4012) + play->packetsOf(0x401c) + play->packetsOf(0x401a); }
    static std::string shopsRowsText(qv::UIScrollView* list) {
        std::string text;
        for (int i = 0; !shopsOrderLabel(list, i, "e1").empty(); ++i) {
            text += "[" + shopsOrderLabel(list, i, "e1") + " " + shopsOrderLabel(list, i, "g1") + " at " +
                    shopsOrderLabel(list, i, "j1") + "]";
        }
        return text;
    }
    void shopsCompareOrders(bool own, const std::string& when) {
        auto left = shopsOrdersLeft.find(kAccounts[account].name);
        quorvel::NpcSupply* w = shopsOrders();
        if (w == nullptr || left == shopsOrdersLeft.end() || left->second.sent != shopsOrdersSent()) return;
        const std::string& was = own ? left->second.own : left->second.market;
        if (was.empty()) return;
        std::vector<std::string> found;
        differs(found, std::string(own ? "the own orders " : "the orders ") + when,
                shopsRowsText(own ? w->getOwnScroll() : w->getOrderScroll()), "as left", was);
        for (const std::string& f : found) contradiction(f);
    }
    void shopsLeaveOrders(bool ownSeen) {
        quorvel::NpcSupply* w = shopsOrders();
        if (w == nullptr) return;
        ShopsOrdersLeft& left = shopsOrdersLeft[kAccounts[account].name];
        const bool same = left.sent == shopsOrdersSent();
        left.market = shopsRowsText(w->getOrderScroll());
        if (ownSeen) left.own = shopsRowsText(w->getOwnScroll());
        else if (!same) left.own.clear();
        left.sent = shopsOrdersSent();
    }
    // The orders opened, then the own tab, each against how it was left.
    void shopsCheckOrdersKept(const std::string& when) {
        lastAction = "the purchase orders " + when;
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!openTheEntry(kBrokerTemplate, kShopsOrdersEntry)) return stoppedAt("the purchase orders");
        if (!step("the orders", [] { return shopsOrders() != nullptr && shopsOrders()->getCategoryCount() > 0 && calm(); }, 600)) {
            return stoppedAt("the purchase orders");
        }
        run(20);
        shopsCompareOrders(false, when);
        const uint32_t owns = PlaySession::received(kShopsOwnOrders);
        if (tapIn("title2", shopsOrders()->getFrame()) &&
            step("the own orders", [owns] { return shopsOrders() != nullptr && PlaySession::received(kShopsOwnOrders) > owns && calm(); })) {
            run(10);
            shopsCompareOrders(true, when);
            shopsCheckOrderGold(when);
        }
        for (int i = 0; i < 4 && shopsOrders() != nullptr; ++i) {
            tapIn("close", shopsOrders()->getFrame());
            run(15);
        }
        closeAll();
    }
    // Another's order supplied from the bag (one piece, or more than the
    // bag holds: refused whole with why); or an order published for a
    // catalogue item (its prepayment and fee, as the form shows them,
    // paid once; the order among the own ones).
    void shopsPlayTheOrders(int which = -1) {
        lastAction = "the purchase orders";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!openTheEntry(kBrokerTemplate, kShopsOrdersEntry)) return stoppedAt("the purchase orders");
        if (!step("the orders", [] { return shopsOrders() != nullptr && shopsOrders()->getCategoryCount() > 0 && calm(); }, 600)) {
            return stoppedAt("the purchase orders");
        }
        run(20);
        shopsCompareOrders(false, "on opening");
        if (which < 0) which = pick(2);
        if (which == 0) {
            shopsSupply();
        } else {
            shopsPublish();
        }
        run(10);
        shopsLeaveOrders(which == 1 && shopsOrders() != nullptr && reallyShown(shopsOrders()->getOwnPage()));
        for (int i = 0; i < 4 && shopsOrders() != nullptr; ++i) {
            closeAllPopups();
            tapIn("close", shopsOrders()->getFrame());
            run(15);
        }
        closeAll();
        checkNumbers();
    }
    void shopsSupply() {
        quorvel::NpcSupply* w = shopsOrders();
        std::vector<int> held;
        for (int i = 0; i < int(w->getOrderCount()); ++i) {
            if (bagPiecesNamed(shopsOrderLabel(w->getOrderScroll(), i, "e1")) > 0) held.push_back(i);
        }
        if (held.empty()) {
            ++sum.kinds["purchase orders: nothing to supply"];
            return;
        }
        const int i = held[size_t(pick(int(held.size())))];
        const std::string name = shopsOrderLabel(w->getOrderScroll(), i, "e1");
        const int wanted = std::atoi(shopsOrderLabel(w->getOrderScroll(), i, "g1").c_str());
        const int price = std::atoi(shopsOrderLabel(w->getOrderScroll(), i, "j1").c_str());
        const size_t orders = w->getOrderCount();
        lastAction = "the purchase order for " + name;
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(w->getOrderScroll()->getContentByTag(i));
        if (row == nullptr || !tapOn(row)) return stoppedAt("the order's row");
        if (!step("the supply pop-up", [] { return shopsAction(quorvel::ItemAction::kSupplyDeliver) != nullptr && calm(); }, 300)) {
            return stoppedAt("the purchase orders");
        }
        run(60);
        // The order's item by its template, as the world takes it.
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        const uint32_t templateId = popup != nullptr && popup->getItem() != nullptr ? popup->getItem()->templateId : 0;
        const int pieces = bagHeld(templateId);
        // Mostly one piece; now and then more than the bag holds.
        const bool tooMany = chance(0.25) || pieces == 0;
        const int count = tooMany ? pieces + 1 : 1;
        const ShopsWallet was = shopsWallet();
        const uint32_t replies = PlaySession::received(kShopsSupplied);
        tapOn(shopsAction(quorvel::ItemAction::kSupplyDeliver));
        if (!typeOnTheKeypad(count)) return stoppedAt("the supply's keypad");
        if (!until([replies] { return PlaySession::received(kShopsSupplied) > replies && calm(); }, 600)) {
            ++sum.stopped["the supply: no answer"];
            return;
        }
        run(10);
        if (count > pieces || count > wanted) {
            shopsRefusedWhole(was, [&] { return bagHeld(templateId) == pieces; }, "a supply beyond the bag");
            ++sum.kinds["purchase orders: supply refused"];
            return;
        }
        ShopsWallet want = was;
        want.gold += count * price;
        if (!shopsMovedOnce(want, [&] { return bagHeld(templateId) == pieces - count; }, "the wallet and the bag after a supply")) return;
        ++sum.kinds["purchase orders: supplied"];
        closeAllPopups();
        run(20);
        w = shopsOrders();
        if (w == nullptr) return;
        std::vector<std::string> found;
        if (wanted > count) {
            differs(found, "the supplied order's count", shopsOrderLabel(w->getOrderScroll(), i, "g1"), "it wanted, less the supply",
                    std::to_string(wanted - count));
        } else {
            differs(found, "the orders after the last supply", std::to_string(w->getOrderCount()), "before, one less",
                    std::to_string(orders - 1));
        }
        for (const std::string& f : found) contradiction(f);
    }
    void shopsPublish() {
        quorvel::NpcSupply* w = shopsOrders();
        const uint32_t owns = PlaySession::received(kShopsOwnOrders);
        if (!tapIn("title2", w->getFrame()) ||
            !step("the own orders", [owns] { return shopsOrders() != nullptr && PlaySession::received(kShopsOwnOrders) > owns && calm(); })) {
            return stoppedAt("the purchase orders' own tab");
        }
        run(10);
        shopsCheckOrderGold("on the own tab");
        shopsCompareOrders(true, "on the own tab");
        int ownRows = 0;
        while (!shopsOrderLabel(shopsOrders()->getOwnScroll(), ownRows, "e1").empty()) ++ownRows;
        const uint32_t catalogues = PlaySession::received(kShopsCatalogue);
        const ShopsWallet was = shopsWallet();
        if (!tapIn("bt4", shopsOrders()->getOwnPage())) return stoppedAt("the own orders' publish button");
        if (!until([catalogues] { return PlaySession::received(kShopsCatalogue) > catalogues && calm(); }, 300)) {
            // The own orders are at their most: told so, nothing moved.
            shopsRefusedWhole(was, [] { return true; }, "a publish beyond the most orders");
            ++sum.kinds["purchase orders: own orders full"];
            return;
        }
        run(20);
        quorvel::Packsack* grid = shopsOrders()->getCatalogueBag();
        std::vector<int> cells;
        for (int c = 0; grid != nullptr && c < quorvel::NpcSupply::kCataloguePageSize; ++c) {
            if (grid->getItem(c) != nullptr && grid->getItemShow(c) != nullptr && reallyShown(grid->getItemShow(c))) cells.push_back(c);
        }
        if (cells.empty()) return stoppedAt("the catalogue");
        const int cell = cells[size_t(pick(int(cells.size())))];
        const std::string name = grid->getItem(cell)->name;
        lastAction = "the purchase order published for " + name;
        tapOn(grid->getItemShow(cell));
        // The catalogue pop-up's choice opens the publishing form.
        if (!step("the catalogue pop-up", [] { return shopsAction(quorvel::ItemAction::kAuctionSelect) != nullptr && calm(); }, 300)) {
            return stoppedAt("the purchase orders");
        }
        run(60);
        tapOn(shopsAction(quorvel::ItemAction::kAuctionSelect));
        if (!until([] { return shopsOrders() != nullptr && reallyShown(shopsOrders()->getPublishForm()) && calm(); }, 120)) {
            return stoppedAt("the publishing form");
        }
        run(10);
        const int count = 1 + pick(3), price = 10 + pick(40);
        if (!tapIn("jsslsr", shopsOrders()->getPublishForm()) || !typeOnTheKeypad(count)) return stoppedAt("the form's count");
        run(10);
        if (!tapIn("jszjsr", shopsOrders()->getPublishForm()) || !typeOnTheKeypad(price)) return stoppedAt("the form's price");
        run(10);
        ui::UESurfaceNode* form = shopsOrders()->getPublishForm();
        const int prepayment = std::atoi(figureOf(form->findComponent("yzfysz")).c_str());
        const int fee = std::atoi(figureOf(form->findComponent("sxfsz")).c_str());
        std::vector<std::string> found;
        differs(found, "the form's prepayment", std::to_string(prepayment), "count times price", std::to_string(count * price));
        for (const std::string& f : found) contradiction(f);
        const uint32_t replies = PlaySession::received(kShopsPublished);
        const uint32_t ownLists = PlaySession::received(kShopsOwnOrders);
        if (!tapIn("bt4", form)) return stoppedAt("the form's publish button");
        if (!until([replies] { return PlaySession::received(kShopsPublished) > replies && calm(); }, 600)) {
            ++sum.stopped["the publish: no answer"];
            return;
        }
        run(10);
        if (was.gold < prepayment + fee) {
            shopsRefusedWhole(was, [] { return true; }, "a publish beyond the gold");
            ++sum.kinds["purchase orders: publish refused"];
            return;
        }
        if (!shopsMovedOnce(was.less(kShopsGold, prepayment + fee), [] { return true; }, "the wallet after a publish")) return;
        ++sum.kinds["purchase orders: published"];
        if (!until([ownLists] { return PlaySession::received(kShopsOwnOrders) > ownLists && calm(); }, 600)) return;
        run(20);
        found.clear();
        const int last = ownRows;
        differs(found, "the own orders after a publish", shopsOrderLabel(shopsOrders()->getOwnScroll(), last, "e1") + " " +
                                                             shopsOrderLabel(shopsOrders()->getOwnScroll(), last, "g1") + " at " +
                                                             shopsOrderLabel(shopsOrders()->getOwnScroll(), last, "j1"),
                "published", name + " " + std::to_string(count) + " at " + std::to_string(price));
        for (const std::string& f : found) contradiction(f);
        shopsCheckOrderGold("after a publish");
    }

    // -- the cash shop
    static quorvel::Shopping* shopsCash() {
        auto* shop = dynamic_cast<quorvel::Shopping*>(hudWindow());
        quorvel::ShoppingItemList* list = shop != nullptr ? shop->getItemList() : nullptr;
        return list != nullptr && list->getHotGoods() != nullptr && list->getPageGoods() != nullptr ? shop : nullptr;
    }
    // The cash shop under its pop-ups.
    static quorvel::MenuController* shopsStackShop() {
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
            if (auto* shop = dynamic_cast<quorvel::Shopping*>(m); shop != nullptr && shop->getItemList() != nullptr &&
                                                                   shop->getItemList()->getHotGoods() != nullptr) {
                return shop;
            }
        }
        return nullptr;
    }
    static int fashionPieces(const std::string& name) {
        quorvel::Pack* bag = quorvel::g_userData != nullptr ? quorvel::g_userData->getPack2Items() : nullptr;
        int n = 0;
        for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) {
            const quorvel::PropItemDisplay* p = bag->getItem(int16_t(i));
            if (p != nullptr && p->name == name) n += p->count;
        }
        return n;
    }
    void shopsCheckBalance(const std::string& when) {
        quorvel::Shopping* shop = shopsCash();
        ui::UEPLabel* balance = shop != nullptr && shop->getSurface() != nullptr ? shop->getSurface()->findLabel("balanceshow") : nullptr;
        if (balance == nullptr || !reallyShown(balance)) return;
        std::vector<std::string> found;
        differs(found, "the cash shop's balance " + when, balance->getText(), "the wallet holds", std::to_string(quorvel::g_userData->getDiamond()));
        for (const std::string& f : found) contradiction(f);
    }
    // The first hot goods' pop-up: bought (its price in diamonds once,
    // the goods in the fashion bag once), or given to the sample friend
    // (its price once); beyond the diamonds refused whole with why.
    void shopsPlayTheCashShop(int which = -1) {
        lastAction = "the cash shop";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!tapMenuEntry("7") || !step("the cash shop's goods", [] { return shopsCash() != nullptr && calm(); }, 600)) {
            return stoppedAt("the cash shop");
        }
        run(20);
        shopsCheckBalance("on opening");
        if (which < 0) which = pick(2);
        if (!tapOn(PlaySession::widget("1", PlaySession::widget("goods1", shopsCash())))) return stoppedAt("the cash shop's goods");
        if (!step("the goods' pop-up", [] {
                auto* p = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
                return p != nullptr && p->getDetail() != nullptr && calm();
            }, 300)) {
            return stoppedAt("the cash shop");
        }
        run(60);
        const std::string name = dynamic_cast<quorvel::ItemDetail*>(hudWindow())->getDetail()->name;
        if (which == 0) {
            shopsBuyInTheCashShop(name);
        } else {
            shopsGiveFromTheCashShop(name);
        }
        for (int i = 0; i < 3 && dynamic_cast<quorvel::Shopping*>(hudWindow()) == nullptr && hudWindow() != nullptr; ++i) {
            tapIn("close", hudWindow());
            run(15);
        }
        shopsCheckBalance("after the pop-up");
        closeAll();
        checkNumbers();
    }
    void shopsBuyInTheCashShop(const std::string& name) {
        sg2d::SGNode* buy = shopsAction(quorvel::ItemAction::kBuy);
        if (buy == nullptr) return stoppedAt("the cash shop's pop-up without a purchase");
        const ShopsWallet was = shopsWallet();
        const int pieces = fashionPieces(name);
        const uint32_t replies = PlaySession::received(kShopsCashBought);
        lastAction = "the cash shop's purchase of " + name;
        tapOn(buy);
        // A count asked on the keypad, a question asked in a box: one, yes.
        for (int i = 0; i < 600 && PlaySession::received(kShopsCashBought) == replies; ++i) {
            if (topOf<quorvel::NumInput>() != nullptr) {
                typeOnTheKeypad(1);
            } else if (settledPopUp() != nullptr && settledPopUp()->getOkAction() != nullptr) {
                play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
                run(10);
            }
            frame();
        }
        if (!until([replies] { return PlaySession::received(kShopsCashBought) > replies && calm(); }, 60)) {
            ++sum.stopped["the cash shop's purchase: no answer"];
            return;
        }
        run(10);
        if (shopsWallet() == was) {
            shopsRefusedWhole(was, [&] { return fashionPieces(name) == pieces; }, "a cash purchase beyond the diamonds");
            ++sum.kinds["cash shop: too few diamonds"];
            return;
        }
        // Its price as the hot goods list it.
        int price = -1;
        if (quorvel::Shopping* shop = dynamic_cast<quorvel::Shopping*>(shopsStackShop())) {
            for (const auto& g : shop->getItemList()->getHotGoods()->goods) {
                if (g.name == name && price < 0) price = int(g.currentPrice);
            }
        }
        if (price < 0) price = was.diamonds - quorvel::g_userData->getDiamond();
        if (!shopsMovedOnce(was.less(kShopsDiamonds, price), [&] { return fashionPieces(name) == pieces + 1; },
                            "the wallet and the fashion bag after a cash purchase")) {
            return;
        }
        ++sum.kinds["cash shop: bought"];
    }
    void shopsGiveFromTheCashShop(const std::string& name) {
        sg2d::SGNode* give = shopsAction(quorvel::ItemAction::kGift);
        if (give == nullptr) return stoppedAt("the cash shop's pop-up without a gift");
        const auto gift = [] { return top<quorvel::SendInput>(); };
        tapOn(give);
        if (!step("the gift dialog", [gift] { return gift() != nullptr && gift()->isVisible() && calm(); }, 300)) {
            return stoppedAt("the cash shop");
        }
        run(20);
        const int price = std::atoi(gift()->getSurface()->findLabel("sxfsz")->getText().c_str());
        // FRIENDS: the sample friend picked from the list.
        if (!tapIn("insert", gift()) || !step("the friend list", [] {
                auto* list = top<quorvel::FriendListUI>();
                return list != nullptr && !list->getRows().empty() && calm();
            }, 600)) {
            return stoppedAt("the gift's friend list");
        }
        run(20);
        tapOn(top<quorvel::FriendListUI>()->getRows()[0]);
        if (!until([gift] { return gift() != nullptr && hudWindow() == gift() && calm(); }, 120)) return stoppedAt("the gift's friend");
        run(10);
        const ShopsWallet was = shopsWallet();
        const uint32_t replies = PlaySession::received(kShopsGiftSent);
        lastAction = "the cash shop's gift of " + name;
        if (!tapIn("bt4", gift())) return stoppedAt("the gift's SEND");
        if (!until([replies] { return PlaySession::received(kShopsGiftSent) > replies && calm(); }, 600)) {
            ++sum.stopped["the gift: no answer"];
            return;
        }
        run(10);
        if (was.diamonds < price) {
            shopsRefusedWhole(was, [] { return true; }, "a gift beyond the diamonds");
            ++sum.kinds["cash shop: gift refused"];
            if (gift() != nullptr) tapIn("close", gift());
            return;
        }
        if (!shopsMovedOnce(was.less(kShopsDiamonds, price), [gift] { return gift() == nullptr; }, "the wallet after a gift")) return;
        ++sum.kinds["cash shop: gift sent"];
    }

    // -- the NPC shop's quick sale
    // The quick sale's options as the dialog names them: 1 the grey
    // items (any kind), 2 to 4 the plain, fine and rare gear.
    static bool shopsQuickSells(const quorvel::PropItemDisplay& p, const std::set<int>& options) {
        if (options.count(1) != 0 && p.quality == 0) return true;
        if (p.kind != 1) return false;
        return (options.count(2) != 0 && p.quality == 1) || (options.count(3) != 0 && p.quality == 2) ||
               (options.count(4) != 0 && p.quality >= 3);
    }
    static ui::UESurfaceNode* shopsQuickDialog() {
        ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
        return decoder != nullptr ? decoder->findSurfaceByName(quorvel::NpcTradeUI::kQuickSaleLayout) : nullptr;
    }
    // Trader Brisk's quick sale of the chosen options (none: refused on
    // the spot): what they name out of the bag and their price into the
    // wallet once, the shop's gold with it; with nothing of that kind
    // refused whole with why. (The world's trader takes coupons for the
    // rest of the login after it, so it is played last.)
    void shopsPlayTheQuickSale(const std::set<int>& options) {
        lastAction = "the NPC shop's quick sale";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!openTheEntry(kTraderTemplate, "Shop")) return stoppedAt("the quick sale");
        if (!step("the shop's goods", [] { return npcShop() != nullptr && calm(); }, 600)) return stoppedAt("the quick sale");
        run(20);
        if (!tapIn("kuaisuchushou", npcShop()->getSurface()) ||
            !until([] { return shopsQuickDialog() != nullptr; }, 60)) {
            return stoppedAt("the quick sale's dialog");
        }
        run(10);
        for (int n : options) tapIn("button" + std::to_string(n), shopsQuickDialog());
        run(10);
        // What it names, by piece: its stack and price.
        std::map<uint64_t, int> going;
        int price = 0;
        for (int i = 0; bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
            const quorvel::PropItemDisplay* p = bagPack()->getItem(int16_t(i));
            if (p == nullptr || !p->unitId || !shopsQuickSells(*p, options)) continue;
            going[p->unitId->toU64()] = p->count;
            price += int(p->unitPrice) * int(p->count);
        }
        const size_t pieces = bagPack()->getItemCount();
        const ShopsWallet was = shopsWallet();
        const uint32_t replies = PlaySession::received(0x260a);
        const int asked = play->packetsOf(0x2609);
        if (!tapIn("button5", shopsQuickDialog())) return stoppedAt("the quick sale's button");
        if (options.empty()) {
            run(30);
            ++sum.compared["a quick sale of nothing chosen"];
            if (play->packetsOf(0x2609) != asked) contradiction("a quick sale of nothing chosen was sent");
            if (shopsQuickDialog() == nullptr) contradiction("a quick sale of nothing chosen closed its dialog");
            if (PlaySession::noticeText().empty()) contradiction("a quick sale of nothing chosen said nothing");
            ++sum.kinds["quick sale: nothing chosen"];
            tapIn("close", shopsQuickDialog());
            run(10);
        } else if (!until([replies] { return PlaySession::received(0x260a) > replies && calm(); }, 600)) {
            ++sum.stopped["the quick sale: no answer"];
            return;
        } else if (going.empty()) {
            shopsRefusedWhole(was, [pieces] { return bagPack()->getItemCount() == pieces; }, "a quick sale of nothing held");
            ++sum.kinds["quick sale: nothing of that kind"];
        } else {
            ShopsWallet want = was;
            want.gold += price;
            auto gone = [&] {
                for (const auto& [id, n] : going) {
                    for (int i = 0; i < int(bagPack()->getSize()); ++i) {
                        const quorvel::PropItemDisplay* p = bagPack()->getItem(int16_t(i));
                        if (p != nullptr && p->unitId && p->unitId->toU64() == id) return false;
                    }
                }
                return bagPack()->getItemCount() == pieces - going.size();
            };
            if (shopsMovedOnce(want, gone, "the wallet and the bag after a quick sale")) {
                for (const auto& [id, n] : going) soldPieces[kAccounts[account].name].insert(id);
                ++sum.kinds["quick sale: sold"];
            }
            ++sum.compared["the quick sale's dialog after its answer"];
            if (shopsQuickDialog() != nullptr) contradiction("the quick sale's dialog stays after its answer");
        }
        checkTrades("after the quick sale");
        closeAll();
        checkNumbers();
        checkTrades("after the shop closed");
    }

    // ---- Crafting II: engraving, fashion composition
    static constexpr uint32_t kCraft2Dagger = 1202;
    // An awakening record in full: every line's name and both values.
    static std::string craft2WakeText(const quorvel::WakeEquipRecord& r) {
        std::string out;
        for (const auto& l : r.lines) out += l.name + " " + std::to_string(l.valueA) + "/" + std::to_string(l.valueB) + ";";
        for (const auto& l : r.rangeLines) out += l.name + " " + std::to_string(l.valueA) + "-" + std::to_string(l.valueB) + ";";
        for (const auto& t : r.textLines) out += t + ";";
        return out;
    }
    // The attack an awakening record adds, as its lines show it.
    static int craft2Attack(const quorvel::WakeEquipRecord& r) {
        for (const auto& l : r.lines) {
            if (l.name == "Attack") return int(l.valueB);
        }
        return 0;
    }
    // Each account's awakened pieces as their details last listed them.
    std::map<std::string, std::map<uint64_t, std::string>> craft2WakeListed;
    // The pop-up's detail of the piece lists the awakening `want` (none
    // when empty), once its detail came again.
    void craft2CheckWakeInDetail(const EnhancePiece& p, const std::string& want, const std::string& where) {
        auto listed = [] {
            const quorvel::PropItemDetailInfoReponse* d = itemPopup() != nullptr ? itemPopup()->getDetail() : nullptr;
            if (d == nullptr || !d->equipment) return std::string("(no detail)");
            return d->equipment->awakening ? craft2WakeText(*d->equipment->awakening) : std::string();
        };
        until([&listed, &want] { return listed() == want && calm(); }, 300);
        std::vector<std::string> found;
        differs(found, "the " + p.name + "'s awakening in its detail " + where, listed().empty() ? "none" : listed(),
                "the awakening page", want.empty() ? "none" : want);
        for (const std::string& f : found) contradiction(f);
        craft2WakeListed[kAccounts[account].name][p.id] = want;
    }
    // The piece's awakening as its detail lists it, against what it
    // listed last (after a map change or a login again).
    void craft2CheckTheWakeListed(const std::string& wanted, const std::string& where) {
        closeAll();
        if (!inWorld() || sceneKind() != 0 || !enhanceOpenTheBag()) return;
        const std::vector<EnhancePiece> pieces = enhancePieces(wanted);
        if (pieces.empty()) return;
        const auto& mine = craft2WakeListed[kAccounts[account].name];
        const auto left = mine.find(pieces.front().id);
        if (left == mine.end()) return;
        lastAction = "the " + wanted + "'s detail " + where;
        if (!enhanceOpenPopup(pieces.front())) return stoppedAt("the awakening listed");
        craft2CheckWakeInDetail(pieces.front(), left->second, where);
        closeAll();
    }

    static quorvel::ItemLettering* craft2Lettering() {
        auto* w = dynamic_cast<quorvel::ItemLettering*>(hudWindow());
        return w != nullptr && w->getSurface() != nullptr ? w : nullptr;
    }
    // The extra lines of the pop-up's detail (where an engraving shows).
    static std::string craft2ExtraLines() {
        const quorvel::PropItemDetailInfoReponse* d = itemPopup() != nullptr ? itemPopup()->getDetail() : nullptr;
        if (d == nullptr || !d->equipment) return "(no detail)";
        std::vector<std::string> lines;
        for (const auto& l : d->equipment->extraLines) lines.push_back(l.text);
        return joined(lines);
    }
    // The engravings this session left: each account's pieces' extra lines.
    std::map<std::string, std::map<uint64_t, std::string>> craft2Engraved;
    static EnhancePiece craft2Dagger() {
        for (const EnhancePiece& p : enhancePieces("")) {
            const quorvel::PropItemDisplay* r = enhanceRecord(p);
            if (r != nullptr && r->templateId == kCraft2Dagger) return p;
        }
        return EnhancePiece{};
    }
    // The dagger's pop-up (bag or worn) against the engraving left.
    void craft2CheckEngravingKept(const std::string& where) {
        const auto& mine = craft2Engraved[kAccounts[account].name];
        if (mine.empty()) return;
        closeAll();
        if (!inWorld() || sceneKind() != 0 || !enhanceOpenTheBag()) return;
        const EnhancePiece p = craft2Dagger();
        const auto left = mine.find(p.id);
        if (p.id == 0 || left == mine.end()) return;
        lastAction = "the " + p.name + "'s engraving " + where;
        if (!enhanceOpenPopup(p)) return stoppedAt("the engraving kept");
        std::vector<std::string> found;
        differs(found, "the " + p.name + "'s engraving in its detail " + where, craft2ExtraLines(), "the engraving left", left->second);
        for (const std::string& f : found) contradiction(f);
        closeAll();
    }

    // The Runed Dagger (in the bag or worn) engraved from its pop-up's
    // ENGRAVE: a text of a player's (or none), the world's question naming
    // the price answered. Accepted, that price leaves the wallet once, the
    // window closes and the pop-up's detail shows the engraving, the cell
    // still holds the dagger; opened again the detail still shows it.
    // Refused (no text, short of the gold), nothing moves and the notice
    // says why. `kind`: 0 a text, 1 none.
    void craft2PlayTheEngraving(int kind = -1) {
        using quorvel::msg::itemservices::kEngraved;
        lastAction = "the engraving";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!enhanceOpenTheBag()) return stoppedAt("the engraving");
        checkNumbers();
        const EnhancePiece p = craft2Dagger();
        if (p.id == 0) {
            ++sum.kinds["engraving: no dagger"];
            return;
        }
        lastAction = "the engraving of the " + p.name;
        const std::string where = craftWhereIs(p.id);
        if (!enhanceOpenPopup(p)) return stoppedAt("the engraving");
        const std::string linesBefore = craft2ExtraLines();
        // ENGRAVE is the layout's own button.
        auto* engrave = dynamic_cast<qv_uiedit::UEComponent*>(PlaySession::widget("but8", itemPopup()));
        if (engrave == nullptr || engrave->getUserTag() != int(quorvel::ItemAction::kEngrave) || !reallyShown(engrave)) {
            contradiction("the " + p.name + "'s pop-up offers no engraving");
            closeAll();
            return;
        }
        if (!tapOn(engrave)) return stoppedAt("the pop-up's engrave");
        if (!step("the engraving window", [] { return craft2Lettering() != nullptr && calm(); }, 300)) return stoppedAt("the engraving");
        run(20);
        if (kind < 0) kind = chance(0.8) ? 0 : 1;
        const std::string text = kind == 1 ? "" : "Vel" + std::to_string(10 + pick(90));
        lastAction = "the engraving of \"" + text + "\" on the " + p.name + " (" + where + ")";
        retypeIn("sr", craft2Lettering(), text);
        run(5);
        const int gold = quorvel::g_userData->getGold();
        const uint32_t answered = PlaySession::received(kEngraved);
        if (!tapIn("button1", craft2Lettering()->getSurface())) return stoppedAt("the engraving without its button");
        std::vector<std::string> found;
        if (text.empty()) {
            // Nothing typed: told why, nothing sent.
            run(30);
            sum.refused[lastAction] = PlaySession::noticeText();
            ++sum.kinds["engraving: nothing typed"];
            differs(found, "the engraving answers to no text", std::to_string(PlaySession::received(kEngraved) - answered), "none sent", "0");
            differs(found, "the engraving's why for no text", PlaySession::noticeText(), "its notice", quorvel::items::text(0, 1106));
            for (const std::string& f : found) contradiction(f);
            closeAll();
            return;
        }
        if (!until([answered] { return PlaySession::received(kEngraved) > answered; }, 600)) {
            m_stoppedAt = "its question";
            return stoppedAt("the engraving");
        }
        // The question names the price; a refusal comes in its place.
        const std::string command = craftAnswerOwnBox({"lettering_ok"}, 120);
        const int asked = command.empty() ? -1 : enhanceNumberIn(craftBoxWords);
        if (!command.empty() && !until([answered] { return PlaySession::received(kEngraved) > answered + 1; }, 600)) {
            m_stoppedAt = "its answer";
            return stoppedAt("the engraving");
        }
        const std::string said = PlaySession::noticeText();
        until([] { return calm(); }, 600);
        run(30);
        const int paid = gold - quorvel::g_userData->getGold();
        if (craft2Lettering() != nullptr) {
            sum.refused[lastAction] = said;
            ++sum.kinds[command.empty() ? "engraving refused at its question" : "engraving refused"];
            differs(found, "the gold a refused engraving took", std::to_string(paid), "nothing", "0");
            if (said.empty()) contradiction(lastAction + ": refused without a why");
            // Closed, the pop-up under it shows the dagger as it was.
            if (tapIn("close", craft2Lettering()->getSurface()) &&
                until([] { return craft2Lettering() == nullptr && itemPopup() != nullptr && calm(); }, 240)) {
                differs(found, "the " + p.name + "'s detail after a refused engraving", craft2ExtraLines(), "as before", linesBefore);
            }
        } else {
            ++sum.kinds["engraved"];
            if (asked < 0) contradiction(lastAction + ": engraved with no price asked");
            differs(found, "the gold the engraving took", std::to_string(paid), "its question", std::to_string(asked));
            const std::string engraved = "\"" + text + "\"";
            until([engraved] { return craft2ExtraLines().find(engraved) != std::string::npos && calm(); }, 300);
            differs(found, "the engraving in the " + p.name + "'s detail", craft2ExtraLines().find(engraved) != std::string::npos ? "shown" : craft2ExtraLines(),
                    "the text engraved", "shown");
            differs(found, "the engraved " + p.name + "'s place", craftWhereIs(p.id), "where it was", where);
            craft2Engraved[kAccounts[account].name][p.id] = craft2ExtraLines();
        }
        for (const std::string& f : found) contradiction(f);
        const bool engraved = craft2Engraved[kAccounts[account].name].count(p.id) != 0;
        closeAll();
        checkNumbers();
        // Opened again: the detail as the engraving left it.
        if (engraved) craft2CheckEngravingKept("opened again");
        checkNumbers();
    }

    static quorvel::FashionComp* craft2Window() {
        quorvel::FashionComp* w = quorvel::FashionComp::getInstance();
        return w != nullptr && w->getSurface() != nullptr && w->getRecord() != nullptr ? w : nullptr;
    }
    static constexpr uint32_t kCraft2Robe = 6001;
    // The robe's record where the session holds it: the fashion bag's cell
    // or the worn position, -1 when neither.
    static const quorvel::PropItemDisplay* craft2Robe(bool& worn, int& at) {
        worn = false;
        at = -1;
        quorvel::Pack* bag = quorvel::g_userData->getPack2Items();
        for (int i = 0; bag != nullptr && i < int(bag->getSize()); ++i) {
            const quorvel::PropItemDisplay* r = bag->getItem(int16_t(i));
            if (r != nullptr && r->unitId && r->templateId == kCraft2Robe) return at = i, r;
        }
        quorvel::Pack* on = quorvel::g_userData->getEquipItems();
        for (int p = kFashionFirst; on != nullptr && p <= kFashionLast; ++p) {
            const quorvel::PropItemDisplay* r = on->getItem(int16_t(p));
            if (r != nullptr && r->unitId && r->templateId == kCraft2Robe) return worn = true, at = p, r;
        }
        return nullptr;
    }
    // The levels each account's robe was composed to.
    std::map<std::string, int> craft2RobeLevel;
    void craft2CheckRobeKept(const std::string& where) {
        const auto left = craft2RobeLevel.find(kAccounts[account].name);
        if (left == craft2RobeLevel.end()) return;
        bool worn = false;
        int at = -1;
        const quorvel::PropItemDisplay* r = craft2Robe(worn, at);
        std::vector<std::string> found;
        differs(found, "the robe's level " + where, r != nullptr ? std::to_string(r->refineLevel) : "no robe", "the composition left",
                std::to_string(left->second));
        for (const std::string& f : found) contradiction(f);
    }
    // The fashion bag's page of the bag screen.
    bool craft2OpenTheFashionBag() {
        if (!tapMenuEntry("1")) return false;
        if (!step("the bag", [] { return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 1; }, 300)) return false;
        run(10);
        tapIn("uitabview1", quorvel::RoleBag::getInstance());
        if (!step("the fashion page", [] {
                return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 2 && wornShown()->getTab() == 2 && calm();
            }, 240)) {
            return false;
        }
        run(20);
        return true;
    }
    bool craft2OpenTheRobe() {
        bool worn = false;
        int at = -1;
        if (craft2Robe(worn, at) == nullptr) return false;
        sg2d::SGNode* cell = worn ? static_cast<sg2d::SGNode*>(wornShown()->getFashionCell(at)) : bagOfTheBag()->getItemShow(at);
        if (!tapOn(cell)) return false;
        if (!step("the robe's pop-up", [] { return itemPopup() != nullptr && calm(); }, 300)) return false;
        run(60);
        return true;
    }

    // The Festival Robe composed from its pop-up's COMPOSE: the materials
    // window opened, some of the fashion bag's candidates ticked, applied
    // and composed (a precious one's question answered). The pieces chosen
    // leave the fashion bag once, the robe's level and experience are the
    // ones its level table promised, the result tip comes with a level
    // gained; closed, the pop-up's detail shows the level and attributes
    // the window shows and the robe's cell that level. At the highest
    // level, or with nothing to feed it, refused with why: nothing moves.
    void craft2PlayTheFashionComposition(int ticks = -1) {
        lastAction = "the fashion composition";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!craft2OpenTheFashionBag()) return stoppedAt("the fashion composition");
        checkNumbers();
        craft2CheckRobeKept("as the composition begins");
        if (!craft2OpenTheRobe()) {
            ++sum.kinds["fashion composition: no robe"];
            closeAll();
            return;
        }
        sg2d::SGNode* compose = popupAction(itemPopup(), quorvel::ItemAction::kFashionCompose);
        if (compose == nullptr) {
            contradiction("the robe's pop-up offers no composition");
            closeAll();
            return;
        }
        if (!tapOn(compose)) return stoppedAt("the robe's compose");
        if (!step("the fashion composition window", [] { return craft2Window() != nullptr && calm(); }, 600)) {
            return stoppedAt("the fashion composition");
        }
        run(20);
        quorvel::FashionComp* w = craft2Window();
        const int level = w->getRecord()->level();
        const uint32_t exp = w->getRecord()->exp();
        std::vector<std::string> found;
        bool wornRobe = false;
        int robeAt = -1;
        const quorvel::PropItemDisplay* held = craft2Robe(wornRobe, robeAt);
        differs(found, "the fashion composition's robe level", std::to_string(level), "the robe's record",
                held != nullptr ? std::to_string(held->refineLevel) : "no robe");
        for (const std::string& f : found) contradiction(f);
        found.clear();
        const uint32_t materialsAsked = PlaySession::received(quorvel::msg::gems::kFashionMaterials);
        if (!tapIn("dkuang", w->getSurface())) return stoppedAt("the fashion composition's materials");
        until([materialsAsked, w] { return (PlaySession::received(quorvel::msg::gems::kFashionMaterials) > materialsAsked || w->getRecord()->atMaxLevel()) && calm(); }, 600);
        run(20);
        w = craft2Window();
        if (w == nullptr) return stoppedAt("the fashion composition window gone");
        if (w->getSelectWindow() == nullptr) {
            // At the highest level or with nothing to feed it: told why.
            sum.refused[lastAction] = PlaySession::noticeText();
            ++sum.kinds[w->getRecord()->atMaxLevel() ? "fashion composition: at the highest level" : "fashion composition: no material"];
            if (PlaySession::noticeText().empty()) contradiction(lastAction + ": refused without a why");
            differs(found, "the robe's level after a refused composition", std::to_string(w->getRecord()->level()), "as before",
                    std::to_string(level));
            for (const std::string& f : found) contradiction(f);
            closeAll();
            checkNumbers();
            return;
        }
        quorvel::FashionCompSelect* select = w->getSelectWindow();
        const auto& candidates = w->getRecord()->candidates();
        const int n = int(candidates.size());
        if (ticks < 0) ticks = 1 + pick(n);
        for (int i = 0; i < std::min(ticks, n); ++i) {
            tapOn(PlaySession::widget("an", select->rowOf(i)));
            run(5);
        }
        if (!tapIn("b1", select->getSurface())) return stoppedAt("the materials' confirm");
        if (!step("the materials applied", [w] { return quorvel::FashionComp::getInstance() == w && w->getSelectWindow() == nullptr && calm(); }, 240)) {
            return stoppedAt("the fashion composition");
        }
        run(20);
        const quorvel::FashionRecord* r = w->getRecord();
        std::vector<quorvel::UnitId> chosen;
        bool precious = false;
        for (const auto& c : r->candidates()) {
            if (!c.selected) continue;
            chosen.push_back(c.id);
            precious = precious || quorvel::FashionRecord::warns(c);
        }
        const int64_t fed = r->selectedExp;
        const int gained = r->levelsGained;
        int64_t paidFor = 0;
        for (int k = 0; k < gained && k < int(r->levelExp().size()); ++k) paidFor += r->levelExp()[size_t(k)];
        const int levelWanted = std::min(level + gained, r->maxLevel());
        const int64_t expWanted = gained == 0 ? int64_t(exp) + fed : fed - paidFor;
        lastAction = "the fashion composition of the robe with " + std::to_string(chosen.size()) + " pieces (" + std::to_string(fed) + " exp)";
        if (chosen.empty()) {
            ++sum.kinds["fashion composition: nothing ticked"];
            closeAll();
            return;
        }
        const uint32_t composed = PlaySession::received(quorvel::FashionComposedReply::kType);
        const uint32_t infos = PlaySession::received(quorvel::msg::gems::kFashionInfo);
        if (!tapIn("jl", w->getSurface())) return stoppedAt("the fashion composition's button");
        if (precious && craftAnswerOwnBox({"comp"}, 240).empty()) {
            m_stoppedAt = "the precious material's question";
            return stoppedAt("the fashion composition");
        }
        if (!until([composed] { return PlaySession::received(quorvel::FashionComposedReply::kType) > composed; }, 600) ||
            !until([infos] { return PlaySession::received(quorvel::msg::gems::kFashionInfo) > infos && calm(); }, 600)) {
            m_stoppedAt = "its answer";
            return stoppedAt("the fashion composition");
        }
        run(30);
        w = craft2Window();
        if (w == nullptr) return stoppedAt("the fashion composition window gone after it");
        ++sum.kinds[w->getRecord()->level() > level ? "fashion composed a level up" : "fashion composed"];
        differs(found, "the robe's level after the composition", std::to_string(w->getRecord()->level()), "its level table",
                std::to_string(levelWanted));
        if (!w->getRecord()->atMaxLevel()) {
            differs(found, "the robe's experience after the composition", std::to_string(w->getRecord()->exp()), "its level table",
                    std::to_string(expWanted));
        }
        for (const quorvel::UnitId& id : chosen) {
            differs(found, "a fed piece after the composition", inFashionBag(id) ? "in the fashion bag" : "gone", "spent", "gone");
        }
        for (const auto& c : w->getRecord()->candidates()) {
            for (const quorvel::UnitId& id : chosen) {
                if (c.id == id) contradiction(lastAction + ": a fed piece still offered");
            }
        }
        const int levelNow = w->getRecord()->level();
        std::string shownAttributes;
        for (const auto& a : w->getRecord()->attributes()) shownAttributes += a.name + ":" + std::to_string(a.value) + ";";
        // The result tip with a level gained, closed by its own button.
        if (levelNow > level) {
            if (!until([w] { return w->getTip() != nullptr && hudWindow() == w->getTip() && calm(); }, 300)) {
                contradiction(lastAction + ": a level gained without its result tip");
            } else {
                run(20);
                tapIn("b1", w->getTip());
                until([w] { return hudWindow() == w && calm(); }, 240);
            }
        }
        for (const std::string& f : found) contradiction(f);
        found.clear();
        craft2RobeLevel[kAccounts[account].name] = levelNow;
        // Closed: the pop-up's detail and the robe's cell as the window left it.
        if (!tapIn("close", w->getSurface())) return stoppedAt("the fashion composition's close");
        if (!step("the robe's pop-up again", [] { return quorvel::FashionComp::getInstance() == nullptr && itemPopup() != nullptr && calm(); }, 240)) {
            return stoppedAt("the fashion composition");
        }
        auto detailed = [] {
            const quorvel::PropItemDetailInfoReponse* d = itemPopup() != nullptr ? itemPopup()->getDetail() : nullptr;
            if (d == nullptr || !d->equipment) return std::string("(no detail)");
            std::string out = "+" + std::to_string(d->equipment->plusLevel) + " ";
            for (const auto& a : d->equipment->intAttributes) out += a.name + ":" + std::to_string(a.value) + ";";
            return out;
        };
        const std::string want = "+" + std::to_string(levelNow) + " " + shownAttributes;
        until([&detailed, &want] { return detailed() == want && calm(); }, 300);
        differs(found, "the composed robe's detail", detailed(), "the composition window", want);
        bool worn = false;
        int at = -1;
        const quorvel::PropItemDisplay* robe = craft2Robe(worn, at);
        differs(found, "the composed robe's record", robe != nullptr ? std::to_string(robe->refineLevel) : "no robe", "the composition window",
                std::to_string(levelNow));
        quorvel::ItemShow* cell = robe == nullptr ? nullptr : worn ? wornShown()->getFashionCell(at) : bagOfTheBag()->getItemShow(at);
        differs(found, "the composed robe's cell", cell != nullptr && cell->getItemData() != nullptr ? std::to_string(cell->getItemData()->refineLevel) : "empty",
                "the composition window", std::to_string(levelNow));
        for (const std::string& f : found) contradiction(f);
        closeAll();
        checkNumbers();
    }
    // The robe's level against the composition's, in the fashion bag (after
    // a map change or a login again).
    void craft2CheckTheRobeKept(const std::string& where) {
        closeAll();
        if (!inWorld() || sceneKind() != 0 || craft2RobeLevel.count(kAccounts[account].name) == 0) return;
        if (!craft2OpenTheFashionBag()) return stoppedAt("the robe kept");
        craft2CheckRobeKept(where);
        closeAll();
    }

    // ---- Wheel: a spin of the lottery wheel to its end: its cost once (a
    // free spin or its coupons), its prize in the bag once, the coupons alike
    // in every window that shows them, and the wheel's counters as the
    // account left them, reopened, after a map change and a login again

    static constexpr int kWheelSpinPrice = 100;
    // The spins today and free spins the account's wheel showed last.
    std::map<std::string, std::string> wheelCountersLeft;
    static quorvel::RouletteUI* wheelShown() {
        quorvel::RouletteUI* w = top<quorvel::RouletteUI>();
        return w != nullptr && w->getWheel().size() > 0 && calm() ? w : nullptr;
    }
    static int wheelCounter(quorvel::RouletteUI* w, const char* name) {
        ui::UEPLabel* l = w->getSurface() != nullptr ? w->getSurface()->findLabel(name) : nullptr;
        return l != nullptr && !l->getText().empty() ? std::atoi(l->getText().c_str()) : -1;
    }
    static std::string wheelCounters(quorvel::RouletteUI* w) {
        return "spins today " + std::to_string(wheelCounter(w, "tx1")) + ", free spins " + std::to_string(wheelCounter(w, "tx2"));
    }
    // Every window up that shows the coupons, against the wallet: the bag
    // screen's count, the NPC shop's, and the wheel's third counter once its
    // light stands (it shows the counters a spin brought when it stops).
    void wheelCheckTheCoupons(const std::string& when) {
        const std::string held = std::to_string(quorvel::g_userData->getCoupons());
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
            auto* wheel = dynamic_cast<quorvel::RouletteUI*>(m);
            const bool shop = dynamic_cast<quorvel::NpcTradeUI*>(m) != nullptr;
            walkTree(m, [&](sg2d::SGNode* n) {
                auto* label = dynamic_cast<ui::UEPLabel*>(n);
                if (label == nullptr || !reallyShown(label)) return;
                const std::string& name = label->getName();
                if (name != "liquanshowed" && !(shop && name == "diamondshowed4") &&
                    !(wheel != nullptr && name == "tx3" && !wheel->getSpin().isSpinning())) {
                    return;
                }
                ++sum.compared["the coupons in a window that shows them"];
                if (label->getText() != held) {
                    contradiction(std::string(typeid(*m).name()) + "'s " + name + " reads " + label->getText() + " coupons " + when +
                                  ", the wallet holds " + held);
                }
            });
        }
    }
    // The wheel from the homeland hub, its ring in, or null (counted when the
    // hub keeps it from the hero).
    quorvel::RouletteUI* wheelOpen() {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return nullptr;
        runtest::openByName(quorvel::MenuOpeners::kHomeLand);
        if (!step("the homeland hub", [] { return top<quorvel::HomeLand>() != nullptr && calm(); }, 600)) {
            stoppedAt("the wheel");
            return nullptr;
        }
        run(10);
        const uint32_t opens = PlaySession::received(0x6d01);
        if (!tapIn("zp", top<quorvel::HomeLand>())) {
            stoppedAt("the homeland's wheel button");
            return nullptr;
        }
        if (!step("the wheel", [opens] { return wheelShown() != nullptr || (PlaySession::received(0x6d01) == opens && calm() &&
                                                                            top<quorvel::HomeLand>() != nullptr && !PlaySession::noticeText().empty()); }, 600) ||
            wheelShown() == nullptr) {
            ++sum.kinds["wheel: not open to the hero"];
            closeAll();
            return nullptr;
        }
        run(20);
        checkNumbers();
        return wheelShown();
    }
    // The wheel's counters against what the account's wheel showed last
    // (reopened, after a map change, after a login again); then kept.
    void wheelAgainstTheLastOpening(quorvel::RouletteUI* wheel, const std::string& when) {
        const std::string shown = wheelCounters(wheel);
        auto kept = wheelCountersLeft.find(kAccounts[account].name);
        if (kept != wheelCountersLeft.end()) {
            ++sum.compared["the wheel's counters against the account's last wheel"];
            if (shown != kept->second) contradiction("the wheel " + when + " shows " + shown + "; the account's last showed " + kept->second);
        }
        wheelCountersLeft[kAccounts[account].name] = shown;
        wheelCheckTheCoupons("on the wheel " + when);
    }
    // The bag screen after a spin: its cells as the bag holds them (the
    // prize's among them) and the coupons the wheel showed.
    void wheelCheckTheBag(uint32_t prize) {
        lastAction = "the bag after a spin of the wheel";
        closeAll();
        if (!tapMenuEntry("1")) return stoppedAt("the bag after a spin");
        if (!step("the bag", [] { return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 1 && calm(); }, 300)) {
            return stoppedAt("the bag after a spin");
        }
        run(20);
        checkNumbers();
        wheelCheckTheCoupons("in the bag after a spin");
        int cells = 0;
        for (int i = 0; i < int(bagPack()->getSize()); ++i) {
            const quorvel::PropItemDisplay* p = bagOfTheBag()->getItem(i);
            cells += p != nullptr && p->templateId == prize ? p->count : 0;
        }
        ++sum.compared["the bag screen's prizes of the wheel"];
        if (cells != bagHeld(prize)) {
            contradiction("the bag screen shows " + std::to_string(cells) + " of prize " + std::to_string(prize) + ", the bag holds " +
                          std::to_string(bagHeld(prize)));
        }
        closeAll();
    }
    void wheelPlayTheSpin() {
        lastAction = "the lottery wheel";
        quorvel::RouletteUI* wheel = wheelOpen();
        if (wheel == nullptr) return;
        wheelAgainstTheLastOpening(wheel, "opened");
        const std::vector<quorvel::RouletteReward> ring = wheel->getWheel();
        std::map<uint32_t, int> held;
        for (const quorvel::RouletteReward& r : ring) held[r.id] = bagHeld(r.id);
        const int coupons = quorvel::g_userData->getCoupons(), gold = quorvel::g_userData->getGold();
        const int today = wheelCounter(wheel, "tx1"), free = wheelCounter(wheel, "tx2");
        const uint32_t spins = PlaySession::received(0x6d03);
        lastAction = "a spin of the wheel";
        if (!tapIn("anniu", wheel)) return stoppedAt("the wheel's spin");
        if (!until([spins] { return PlaySession::received(0x6d03) > spins; }, 600)) return stoppedAt("the spin's answer");
        run(5);
        wheel = wheelShown();
        // What came into the bag of the ring's prizes, and what should have.
        auto bagMoved = [&ring, &held](int slot) {
            std::string moved;
            for (size_t i = 0; i < ring.size(); ++i) {
                const int want = held.at(ring[i].id) + (int(i) + 1 == slot ? int(ring[i].count) : 0);
                if (bagHeld(ring[i].id) != want) {
                    moved += " " + ring[i].name + " " + std::to_string(bagHeld(ring[i].id)) + " (wanted " + std::to_string(want) + ")";
                }
            }
            return moved;
        };
        if (wheel == nullptr || !wheel->getSpin().isSpinning()) {
            const std::string said = PlaySession::noticeText();
            sum.refused[lastAction] = said;
            ++sum.kinds["wheel: spin refused"];
            if (quorvel::g_userData->getCoupons() != coupons) contradiction("refused (" + said + "), took coupons");
            if (const std::string moved = bagMoved(0); !moved.empty()) contradiction("refused (" + said + "), moved the bag:" + moved);
            // Refused with a free spin or the coupons for one, and room in the bag.
            if ((free > 0 || coupons >= kWheelSpinPrice) && bagPack()->getItemCount() < bagPack()->getSize()) {
                contradiction("refused (" + said + ") with " + std::to_string(free) + " free spins and " +
                              std::to_string(coupons) + " coupons");
            }
            if (wheel != nullptr) wheelAgainstTheLastOpening(wheel, "after a refused spin");
            closeAll();
            return;
        }
        if (!until([] { return wheelShown() != nullptr && !wheelShown()->getSpin().isSpinning(); }, 3000)) return stoppedAt("the spin's stop");
        wheel = wheelShown();
        const int slot = wheel->getSpin().getSlot();
        ++sum.compared["the coupons after a spin"];
        const int paid = coupons - quorvel::g_userData->getCoupons();
        const int price = free > 0 ? 0 : kWheelSpinPrice;
        if (paid != price) {
            contradiction("took " + std::to_string(paid) + " coupons with " + std::to_string(free) + " free spins, wanted " +
                          std::to_string(price));
        }
        if (quorvel::g_userData->getGold() != gold) contradiction("moved the gold");
        if (slot < 1 || slot > int(ring.size())) {
            contradiction("stopped on slot " + std::to_string(slot) + " of a ring of " + std::to_string(ring.size()));
            closeAll();
            return;
        }
        ++sum.kinds[paid == 0 ? "wheel: a free spin" : "wheel: a paid spin"];
        const quorvel::RouletteReward won = ring[size_t(slot - 1)];
        // The prize's push came with the spin's answer: in by the stop.
        ++sum.compared["the bag after a spin"];
        if (const std::string moved = bagMoved(slot); !moved.empty()) {
            contradiction("won " + won.name + " x" + std::to_string(int(won.count)) + "; the bag:" + moved);
        }
        if (!until([] { return obtainedPopup() != nullptr; }, 120)) contradiction("its prize was not announced");
        const std::string want = "spins today " + std::to_string(today + 1) + ", free spins " + std::to_string(std::max(0, free - 1));
        ++sum.compared["the wheel's counters after a spin"];
        if (wheelCounters(wheel) != want) contradiction("the wheel shows " + wheelCounters(wheel) + ", wanted " + want);
        wheelCountersLeft[kAccounts[account].name] = wheelCounters(wheel);
        run(30);
        checkNumbers();
        wheelCheckTheCoupons("after a spin");
        // The bag screen; the next opening of the wheel compares its counters
        // with these.
        wheelCheckTheBag(won.id);
    }

    // ---- Well: a wish (one or ten) at the wishing well to its end: the
    // wishes counted once, its prizes in the bag once by template, no price
    // taken, and the well's counts as the account left them, reopened, after
    // a map change and a login again

    // The well's counts the account's well showed last.
    // The well's counts as the account's last opening showed them, and the
    // wishes sent by then: a window's random taps may wish too, and a count
    // is compared only while no wish went out since.
    struct WellLeft {
        std::string counts;
        int wishesSent = 0;
    };
    std::map<std::string, WellLeft> wellCountsLeft;
    void wellRemember(const std::string& counts) {
        wellCountsLeft[kAccounts[account].name] = {counts, play->packetsOf(quorvel::msg::wish::kWish)};
    }
    static quorvel::TreviFountain* wellShown() {
        quorvel::TreviFountain* w = top<quorvel::TreviFountain>();
        return w != nullptr && w->getSurface() != nullptr && !w->getCards().empty() && calm() ? w : nullptr;
    }
    static quorvel::WishTen* wellTenShown(quorvel::TreviFountain* well) {
        for (unsigned i = 0; well != nullptr && i < well->getChildrenCount(); ++i) {
            if (auto* t = dynamic_cast<quorvel::WishTen*>(static_cast<sg2d::SGNode*>(well->getChildren()->objectAtIndex(i)))) return t;
        }
        return nullptr;
    }
    // The counts as the well holds them, with what its counter and its
    // milestones' marks show; a shown figure that disagrees is told here.
    std::string wellCounts(quorvel::TreviFountain* well, const std::string& when) {
        const quorvel::WishCounts& c = well->getCounts();
        ui::UEPLabel* counter = well->getSurface()->findLabel("dqcsnum");
        ++sum.compared["the well's counter against its counts"];
        if (counter == nullptr || counter->getText() != std::to_string(c.currentCount)) {
            contradiction("the well's counter reads " + (counter != nullptr ? counter->getText() : "nothing") + " " + when +
                          ", its counts " + std::to_string(c.currentCount));
        }
        std::string reached;
        for (const quorvel::WishItem& m : well->getMilestones()) {
            reached += m.reached ? "+" : "-";
            if (m.reached != (c.currentCount >= m.threshold)) {
                contradiction("the well's milestone " + m.name + " (at " + std::to_string(m.threshold) + ") " +
                              (m.reached ? "reached" : "not reached") + " at " + std::to_string(c.currentCount) + " wishes " + when);
            }
        }
        return "wishes " + std::to_string(c.currentCount) + " of " + std::to_string(c.maxCount) + ", to the next gift " +
               std::to_string(c.infoA) + ", gifts " + std::to_string(c.infoB) + ", milestones " + reached;
    }
    void wellAgainstTheLastOpening(quorvel::TreviFountain* well, const std::string& when) {
        const std::string shown = wellCounts(well, when);
        auto kept = wellCountsLeft.find(kAccounts[account].name);
        if (kept != wellCountsLeft.end() && kept->second.wishesSent == play->packetsOf(quorvel::msg::wish::kWish)) {
            ++sum.compared["the well's counts against the account's last well"];
            if (shown != kept->second.counts) {
                contradiction("the well " + when + " shows " + shown + "; the account's last showed " + kept->second.counts);
            }
        }
        wellRemember(shown);
    }
    // The bag's pieces by template.
    static std::map<uint32_t, int> wellBagByTemplate() {
        std::map<uint32_t, int> held;
        for (int i = 0; bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
            if (const quorvel::PropItemDisplay* p = bagPack()->getItem(int16_t(i))) held[p->templateId] += p->count;
        }
        return held;
    }
    static std::string wellBagMoved(const std::map<uint32_t, int>& want) {
        std::map<uint32_t, int> now = wellBagByTemplate(), all = want;
        all.insert(now.begin(), now.end());
        std::string moved;
        for (const auto& [t, _n] : all) {
            const int w = want.count(t) != 0 ? want.at(t) : 0, h = now.count(t) != 0 ? now.at(t) : 0;
            if (w != h) moved += " item " + std::to_string(t) + " " + std::to_string(h) + " (wanted " + std::to_string(w) + ")";
        }
        return moved;
    }
    // The well joined from the activity list (HUD button 1), its cards in,
    // or null.
    quorvel::TreviFountain* wellOpen() {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return nullptr;
        if (!joinFromTheActivityList([](const auto& r) { return r.name == "Wishing Well"; }, 1)) {
            stoppedAt("the well");
            return nullptr;
        }
        if (!step("the well", [] { return wellShown() != nullptr; }, 900)) {
            stoppedAt("the well");
            return nullptr;
        }
        run(20);
        checkNumbers();
        return wellShown();
    }
    // The well opened and closed again: its counts as the account left them.
    void wellCheckTheCountsKept(const std::string& when) {
        lastAction = "the wishing well " + when;
        if (quorvel::TreviFountain* well = wellOpen()) wellAgainstTheLastOpening(well, when);
        closeAll();
    }
    // One wish (ten 0) or ten (1), or either at random (the long session's).
    void wellPlayTheWish(int ten = -1) {
        lastAction = "the wishing well";
        quorvel::TreviFountain* well = wellOpen();
        if (well == nullptr) return;
        wellAgainstTheLastOpening(well, "opened");
        const bool many = ten < 0 ? chance(0.5) : ten != 0;
        const int wishes = many ? 10 : 1;
        const std::map<uint32_t, int> held = wellBagByTemplate();
        const int gold = quorvel::g_userData->getGold(), diamonds = quorvel::g_userData->getDiamond(),
                  coupons = quorvel::g_userData->getCoupons();
        const int count = well->getCounts().currentCount;
        const uint32_t answers = PlaySession::received(quorvel::msg::wish::kWishReply);
        lastAction = many ? "ten wishes at the well" : "a wish at the well";
        if (!tapIn(many ? "b2" : "b1", well)) return stoppedAt("the well's wish");
        if (!until([answers] { return PlaySession::received(quorvel::msg::wish::kWishReply) > answers; }, 600)) {
            return stoppedAt("the wish's answer");
        }
        run(5);
        well = top<quorvel::TreviFountain>();
        if (well == nullptr) return contradiction("the well closed on the wish's answer");
        auto priceTaken = [&]() {
            std::string took;
            if (quorvel::g_userData->getGold() != gold) took += " gold " + std::to_string(gold - quorvel::g_userData->getGold());
            if (quorvel::g_userData->getDiamond() != diamonds) took += " diamonds " + std::to_string(diamonds - quorvel::g_userData->getDiamond());
            if (quorvel::g_userData->getCoupons() != coupons) took += " coupons " + std::to_string(coupons - quorvel::g_userData->getCoupons());
            return took;
        };
        if (well->getCounts().currentCount == count && !well->isRevealing() && wellTenShown(well) == nullptr) {
            const std::string said = PlaySession::noticeText();
            sum.refused[lastAction] = said;
            ++sum.kinds["well: wish refused"];
            if (said.empty()) contradiction("refused, saying nothing");
            run(30);
            if (const std::string took = priceTaken(); !took.empty()) contradiction("refused (" + said + "), took" + took);
            if (const std::string moved = wellBagMoved(held); !moved.empty()) contradiction("refused (" + said + "), moved the bag:" + moved);
            // Refused with a free cell for every prize.
            if (int(bagPack()->getSize()) - int(bagPack()->getItemCount()) >= wishes) {
                contradiction("refused (" + said + ") with " + std::to_string(bagPack()->getSize() - bagPack()->getItemCount()) +
                              " free cells for " + std::to_string(wishes) + " prizes");
            }
            if (wellShown() != nullptr) wellAgainstTheLastOpening(wellShown(), "after a refused wish");
            closeAll();
            return;
        }
        ++sum.kinds[many ? "well: ten wishes" : "well: one wish"];
        const std::vector<quorvel::WishItem> prizes = well->getResults();
        if (int(prizes.size()) != wishes) contradiction(std::to_string(wishes) + " wishes brought " + std::to_string(prizes.size()) + " prizes");
        std::map<uint32_t, int> want = held;
        std::string won;
        for (const quorvel::WishItem& p : prizes) {
            want[p.itemId] += p.count;
            won += " " + p.name + " x" + std::to_string(p.count);
        }
        // The prizes' pushes follow the answer.
        until([&want] { return wellBagMoved(want).empty(); }, 120);
        ++sum.compared["the bag after a wish"];
        if (const std::string moved = wellBagMoved(want); !moved.empty()) contradiction("won" + won + "; the bag:" + moved);
        ++sum.compared["the wallet after a wish"];
        if (const std::string took = priceTaken(); !took.empty()) contradiction("the well takes no price, took" + took);
        ++sum.compared["the well's wishes after a wish"];
        if (well->getCounts().currentCount != count + wishes) {
            contradiction("the well counts " + std::to_string(well->getCounts().currentCount) + " wishes after " + std::to_string(wishes) +
                          " more on " + std::to_string(count));
        }
        if (many) {
            if (!until([&well] { return wellTenShown(well) != nullptr && wellTenShown(well)->isRevealed(); }, 900)) {
                return stoppedAt("the ten wishes' prizes");
            }
            quorvel::WishTen* shown = wellTenShown(well);
            std::string listed;
            for (const quorvel::WishRewardInfo& r : shown->getItems()) listed += " " + r.name + " x" + std::to_string(r.count);
            ++sum.compared["the ten-wish window's prizes"];
            if (listed != won) contradiction("the ten-wish window lists" + listed + ", the wish won" + won);
            run(20);
            if (!tapIn("b1", shown->getSurface()) || !until([&well] { return wellTenShown(well) == nullptr; }, 120)) {
                return stoppedAt("the ten wishes' window closed");
            }
        } else if (!until([&well] { return !well->isRevealing(); }, 900)) {
            return stoppedAt("the wish's card");
        }
        if (!until([] { return wellShown() != nullptr; }, 300)) return stoppedAt("the well after a wish");
        wellRemember(wellCounts(wellShown(), "after a wish"));
        run(20);
        checkNumbers();
        wheelCheckTheCoupons("at the well after a wish");
        // The bag screen: its cells as the bag holds them.
        closeAll();
        lastAction = "the bag after a wish at the well";
        if (!tapMenuEntry("1")) return stoppedAt("the bag after a wish");
        if (!step("the bag", [] { return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 1 && calm(); }, 300)) {
            return stoppedAt("the bag after a wish");
        }
        run(20);
        checkNumbers();
        wheelCheckTheCoupons("in the bag after a wish");
        for (const auto& [t, n] : want) {
            if (std::none_of(prizes.begin(), prizes.end(), [t = t](const quorvel::WishItem& p) { return p.itemId == t; })) continue;
            int cells = 0;
            for (int i = 0; i < int(bagPack()->getSize()); ++i) {
                const quorvel::PropItemDisplay* p = bagOfTheBag()->getItem(i);
                cells += p != nullptr && p->templateId == t ? p->count : 0;
            }
            ++sum.compared["the bag screen's prizes of the well"];
            if (cells != n) contradiction("the bag screen shows " + std::to_string(cells) + " of item " + std::to_string(t) + ", wanted " + std::to_string(n));
        }
        closeAll();
    }

    // ---- Caravan: the caravan run, the quiz
    // The caravan run from the homeland hub's trade run to its end: a route
    // chosen, the run set out (it takes nothing), its time kept on the road
    // reopened, after a map change and a login again, the settlement paid
    // once (its text's gold the wallet's move; a second arrival, the leave
    // and the road reopened pay nothing), a start below the run's level
    // refused with why; and the hub's quiz to its end: its answers counted
    // once (a second tap on a question moves nothing), the world's
    // experience the summary's figure, the quiz reopened after its end
    // moving nothing, the experience kept after a map change and a login
    // again.

    // The account's run as its road showed it last: under way or not, and
    // when it ends on the session's clock.
    struct CaravanLeft {
        bool travelling = false;
        Clock::time_point ends;
    };
    std::map<std::string, CaravanLeft> caravanLeft;
    // The seconds a run's time may stand off between two windows or two
    // readings of one (a second's tick, an answer's way).
    static constexpr float kCaravanSlack = 3.0f;
    static float caravanSecondsTo(Clock::time_point t) {
        return std::chrono::duration<float>(t - Clock::now()).count();
    }
    static quorvel::RunBusiness* caravanRoad() {
        quorvel::RunBusiness* road = top<quorvel::RunBusiness>();
        return road != nullptr && road->getRunState() >= 0 && calm() ? road : nullptr;
    }
    // The gold, diamonds, coupons and bag pieces, as one line to compare.
    std::string caravanHoldings() {
        int pieces = 0;
        for (int i = 0; bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
            if (const quorvel::PropItemDisplay* p = bagPack()->getItem(int16_t(i))) pieces += p->count;
        }
        return "gold " + std::to_string(quorvel::g_userData->getGold()) + ", diamonds " + std::to_string(quorvel::g_userData->getDiamond()) +
               ", coupons " + std::to_string(quorvel::g_userData->getCoupons()) + ", bag pieces " + std::to_string(pieces);
    }
    // The homeland hub, or null.
    quorvel::HomeLand* caravanHub(const std::string& what) {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return nullptr;
        if (world()->getUser()->isDead()) {
            ++sum.kinds["caravan: the hero fallen"];
            return nullptr;
        }
        runtest::openByName(quorvel::MenuOpeners::kHomeLand);
        if (!step("the homeland hub", [] { return top<quorvel::HomeLand>() != nullptr && calm(); }, 600)) {
            stoppedAt(what);
            return nullptr;
        }
        run(10);
        return top<quorvel::HomeLand>();
    }
    // The road's run against what the account's road showed last; then kept.
    void caravanAgainstTheLast(quorvel::RunBusiness* road, const std::string& when) {
        const bool under = road->getRunState() == 1;
        const std::string& name = kAccounts[account].name;
        auto kept = caravanLeft.find(name);
        if (kept != caravanLeft.end()) {
            ++sum.compared["the road's run against the account's last"];
            const float want = caravanSecondsTo(kept->second.ends);
            if (kept->second.travelling != under) {
                contradiction("the road " + when + (under ? " counts a run down" : " shows no run") + "; the account's last " +
                              (kept->second.travelling ? "had one under way" : "had none"));
            } else if (under && std::fabs(road->getRunSeconds() - want) > kCaravanSlack) {
                contradiction("the road " + when + " counts " + std::to_string(int(road->getRunSeconds())) + " s; the run had " +
                              std::to_string(int(want)) + " s left");
            }
        }
        // The own cart travels while the run does, with the run's time.
        const std::string own = world()->getUser()->getName();
        const auto& carts = road->getCarts();
        const auto cart = std::find_if(carts.begin(), carts.end(), [&own](const quorvel::RunBusinessCart& c) { return c.ownerName == own; });
        ++sum.compared["the road's own cart against its run"];
        if ((cart != carts.end()) != under) {
            contradiction("the road " + when + (under ? " counts a run down without the own cart" : " shows the own cart with no run"));
        } else if (under && std::fabs(cart->remainingSeconds - road->getRunSeconds()) > kCaravanSlack) {
            contradiction("the own cart " + when + " has " + std::to_string(int(cart->remainingSeconds)) + " s left, the run " +
                          std::to_string(int(road->getRunSeconds())));
        }
        ++sum.compared["the road's start button against its run"];
        if (shown(PlaySession::widget("ksps", road)) == under) {
            contradiction(std::string("the road ") + when + (under ? " offers a start while a run is under way" : " offers no start"));
        }
        caravanLeft[name] = {under, Clock::now() + std::chrono::milliseconds(int(road->getRunSeconds() * 1000))};
    }
    // The road from the hub's trade run, its run compared; null when the
    // hub refused it (below its level: nothing moved, the reason shown).
    quorvel::RunBusiness* caravanRoadOpen(const std::string& when) {
        quorvel::HomeLand* hub = caravanHub("the caravan " + when);
        if (hub == nullptr) return nullptr;
        const std::string held = caravanHoldings();
        const uint32_t roads = PlaySession::received(quorvel::msg::caravan::kRoadReply);
        if (!tapIn("ps", hub)) return stoppedAt("the hub's trade run"), nullptr;
        if (world()->getUser()->getLevel() < quorvel::HomeLand::kTradeRunLevel) {
            if (!until([] { return settledPopUp() != nullptr; }, 120)) {
                contradiction("the trade run below its level said nothing");
                return nullptr;
            }
            const std::string said = settledPopUp()->getMessageText() != nullptr ? settledPopUp()->getMessageText()->getPlainText() : "";
            sum.refused["the caravan below its level"] = said;
            ++sum.kinds["caravan: refused below its level"];
            if (said.empty()) contradiction("the trade run below its level refused with an empty box");
            answerBox();
            run(30);
            if (PlaySession::received(quorvel::msg::caravan::kRoadReply) != roads || top<quorvel::RunBusiness>() != nullptr) {
                contradiction("the trade run below its level opened the road");
            }
            if (caravanHoldings() != held) contradiction("the refused trade run moved " + held + " to " + caravanHoldings());
            closeAll();
            return nullptr;
        }
        if (!step("the road", [] { return caravanRoad() != nullptr || (top<quorvel::HomeLand>() != nullptr && calm() &&
                                                                       !PlaySession::noticeText().empty()); }, 600)) {
            return stoppedAt("the caravan " + when), nullptr;
        }
        if (caravanRoad() == nullptr) {
            // The hero's state keeps him here (a queued event): said in red.
            sum.refused["the caravan"] = PlaySession::noticeText();
            ++sum.kinds["caravan: the hero may not go"];
            closeAll();
            return nullptr;
        }
        run(10);
        checkNumbers();
        caravanAgainstTheLast(caravanRoad(), when);
        return caravanRoad();
    }
    // From the open road: the route map, a route (-1: any) chosen, the run
    // set out; it takes nothing, and the road reopened counts it down.
    bool caravanStart(int route) {
        lastAction = "a caravan run set out";
        quorvel::RunBusiness* road = caravanRoad();
        if (road == nullptr || road->getRunState() != 0) return false;
        if (!tapIn("ksps", road)) return stoppedAt("the road's start"), false;
        if (!step("the route map", [] {
                quorvel::RunBusinessUI* m = quorvel::RunBusinessUI::getCurrent();
                return m != nullptr && !m->getRoutes().empty() && calm();
            }, 600)) {
            return stoppedAt("the route map"), false;
        }
        run(10);
        quorvel::RunBusinessUI* map = quorvel::RunBusinessUI::getCurrent();
        if (route < 0) route = pick(int(map->getRoutes().size()));
        if (route != map->getSelectedIndex()) {
            if (!tapOn(map->card(route))) return stoppedAt("the route card"), false;
            if (!step("the route chosen", [route] {
                    return quorvel::RunBusinessUI::getCurrent() != nullptr && quorvel::RunBusinessUI::getCurrent()->getSelectedIndex() == route;
                }, 120)) {
                return stoppedAt("the route map"), false;
            }
        }
        const std::string held = caravanHoldings();
        const uint32_t countdowns = PlaySession::received(quorvel::msg::caravan::kCountdown);
        if (!tapIn("ksps", quorvel::RunBusinessUI::getCurrent())) return stoppedAt("the route map's start"), false;
        if (!step("the run's countdown", [countdowns] {
                return PlaySession::received(quorvel::msg::caravan::kCountdown) > countdowns && quorvel::RunBusinessUI::getCurrent() == nullptr &&
                       calm();
            }, 600)) {
            return stoppedAt("the run set out"), false;
        }
        quorvel::GameMenu* hud = quorvel::GameScene::currentHud();
        const uint32_t seconds = hud != nullptr ? hud->getRunBusinessCountdown() : 0;
        ++sum.kinds["caravan: a run set out"];
        ++sum.compared["the wallet and the bag after setting out"];
        if (caravanHoldings() != held) contradiction("setting out moved " + held + " to " + caravanHoldings());
        if (seconds == 0) contradiction("set out, the HUD counts no run down");
        caravanLeft[kAccounts[account].name] = {true, Clock::now() + std::chrono::seconds(seconds)};
        run(10);
        checkNumbers();
        // The road reopened: the run under way with its time.
        return caravanRoadOpen("reopened after setting out") != nullptr;
    }
    // The run under way brought to its end (the world's run clock moved on):
    // the settlement's gold in the wallet once; its leave, a second arrival
    // and the road reopened pay nothing more.
    void caravanSettle() {
        lastAction = "a caravan run's settlement";
        const auto kept = caravanLeft.find(kAccounts[account].name);
        if (kept == caravanLeft.end() || !kept->second.travelling) return;
        closeAll();
        const int gold = quorvel::g_userData->getGold();
        const uint32_t settlements = PlaySession::received(quorvel::msg::caravan::kSettlement);
        const int seconds = std::max(1, int(std::ceil(caravanSecondsTo(kept->second.ends))) + 5);
        const std::string advance = R"({"do": "world", "op": "module", "module": "world_caravan", "what": "advance", "seconds": )" +
                                    std::to_string(seconds) + "}";
        if (!play->gameServer()->act(advance)) return stoppedAt("the run's clock moved on");
        if (!until([] { return top<quorvel::RunBusinessResult>() != nullptr; }, 600)) return stoppedAt("the settlement");
        caravanLeft[kAccounts[account].name] = {false, Clock::now()};
        // The gold its text tells, which the money push brings after it.
        std::string plain;
        bool inTag = false;
        for (char c : top<quorvel::RunBusinessResult>()->getText()) {
            if (c == '<' || c == '>') inTag = c == '<';
            else if (!inTag) plain += c;
        }
        const size_t digits = plain.find_first_of("0123456789");
        const int earned = digits == std::string::npos ? 0 : std::atoi(plain.c_str() + digits);
        until([gold, earned] { return quorvel::g_userData->getGold() == gold + earned; }, 120);
        ++sum.kinds["caravan: a run settled"];
        ++sum.compared["the settlement's gold against the wallet"];
        if (PlaySession::received(quorvel::msg::caravan::kSettlement) != settlements + 1) {
            contradiction("one arrival brought " + std::to_string(PlaySession::received(quorvel::msg::caravan::kSettlement) - settlements) +
                          " settlements");
        }
        if (earned <= 0 || quorvel::g_userData->getGold() != gold + earned) {
            contradiction("the settlement (" + plain + ") moved the gold from " + std::to_string(gold) + " to " +
                          std::to_string(quorvel::g_userData->getGold()));
        }
        run(10);
        checkNumbers();
        const int paid = quorvel::g_userData->getGold();
        if (!tapIn("b4", top<quorvel::RunBusinessResult>())) return stoppedAt("the settlement's leave");
        if (!step("the settlement left", [] { return top<quorvel::RunBusinessResult>() == nullptr && calm(); }, 600)) {
            return stoppedAt("the settlement");
        }
        // The clock moved on again: no run, no second settlement.
        if (!play->gameServer()->act(advance)) return stoppedAt("the run's clock moved on again");
        run(60);
        ++sum.compared["the wallet after the settlement's leave and a second arrival"];
        if (PlaySession::received(quorvel::msg::caravan::kSettlement) != settlements + 1 || quorvel::g_userData->getGold() != paid) {
            contradiction("after the leave the gold moved from " + std::to_string(paid) + " to " + std::to_string(quorvel::g_userData->getGold()) +
                          ", settlements " + std::to_string(PlaySession::received(quorvel::msg::caravan::kSettlement) - settlements));
        }
        if (caravanRoadOpen("reopened after the settlement") != nullptr && quorvel::g_userData->getGold() != paid) {
            contradiction("the road reopened after the settlement moved the gold from " + std::to_string(paid) + " to " +
                          std::to_string(quorvel::g_userData->getGold()));
        }
        closeAll();
    }
    // The long session's run: set out and settled, or a run a stopped play
    // left under way settled.
    void caravanPlayTheRun() {
        lastAction = "the caravan run";
        quorvel::RunBusiness* road = caravanRoadOpen("opened");
        if (road == nullptr) return;
        if (road->getRunState() == 0 && !caravanStart(-1)) {
            closeAll();
            return;
        }
        caravanSettle();
    }

    // The hero's experience the quiz left, with the experience and level
    // pushes received then: while none came since, the hero has it still.
    struct QuizLeft {
        uint32_t exp = 0;
        uint32_t pushes = 0;
    };
    std::map<std::string, QuizLeft> quizLeft;
    static uint32_t quizExpPushes() {
        return PlaySession::received(quorvel::msg::kExperienceGained) + PlaySession::received(quorvel::msg::kLevelUp);
    }
    std::string quizWho() { return std::string(kAccounts[account].name) + "/" + roleName; }
    void quizCheckTheExperienceKept(const std::string& when) {
        const auto kept = quizLeft.find(quizWho());
        if (!inWorld() || kept == quizLeft.end() || kept->second.pushes != quizExpPushes()) return;
        ++sum.compared["the hero's experience against what the quiz left"];
        if (world()->getUser()->getExp() != kept->second.exp) {
            contradiction("the hero has " + std::to_string(world()->getUser()->getExp()) + " experience " + when + ", the quiz left " +
                          std::to_string(kept->second.exp));
        }
    }
    static quorvel::ActivityAnswer* quizWindow() { return quorvel::ActivityAnswer::getInstance(0); }
    static quorvel::PopUpUI* quizConfirmation() {
        quorvel::PopUpUI* box = settledPopUp();
        return box != nullptr && box->getOkAction() != nullptr && box->getOkAction()->getCommand() == "ok" && quizWindow() != nullptr
                   ? box
                   : nullptr;
    }
    // The hub's quiz opened to its confirmation, or false (counted).
    bool quizOpen(const std::string& when) {
        quorvel::HomeLand* hub = caravanHub("the quiz " + when);
        if (hub == nullptr) return false;
        quizCheckTheExperienceKept(when);
        if (!tapIn("dt", hub)) return stoppedAt("the hub's quiz"), false;
        if (!until([] { return quizConfirmation() != nullptr || (quizWindow() == nullptr && calm()); }, 900) || quizConfirmation() == nullptr) {
            sum.refused["the quiz " + when] = PlaySession::noticeText();
            ++sum.kinds["quiz: not opened"];
            closeAll();
            return false;
        }
        return true;
    }
    // The quiz reopened after its end and left at its confirmation: nothing
    // sent, nothing moved.
    void quizReopenAndLeave(const std::string& when) {
        lastAction = "the quiz reopened " + when;
        const uint32_t exp = world()->getUser()->getExp(), results = PlaySession::received(quorvel::msg::quiz::kResultReply);
        if (!quizOpen(when)) return;
        play->tapAt(PlaySession::viewPointOf(quizConfirmation()->getCancelButton()));
        if (!until([] { return quizWindow() == nullptr && settledPopUp() == nullptr; }, 300)) return stoppedAt("the quiz left at its confirmation");
        run(30);
        ++sum.kinds["quiz: reopened and left"];
        ++sum.compared["the quiz reopened and left"];
        if (world()->getUser()->getExp() != exp || PlaySession::received(quorvel::msg::quiz::kResultReply) != results) {
            contradiction("left at its confirmation, the quiz moved the experience from " + std::to_string(exp) + " to " +
                          std::to_string(world()->getUser()->getExp()));
        }
        closeAll();
    }
    // One quiz: every question answered (quit 0), or quit after the first
    // (1), or either (-1); each answer tapped twice (the second moves
    // nothing). The world's experience is the summary's and the record's.
    void quizPlayTheQuiz(int quit = -1) {
        lastAction = "the hub's quiz";
        if (quit < 0) quit = chance(0.3) ? 1 : 0;
        const uint32_t exp = world()->getUser()->getExp();
        const uint32_t results = PlaySession::received(quorvel::msg::quiz::kResultReply);
        if (!quizOpen("opened")) return;
        const std::string held = caravanHoldings();
        play->tapAt(PlaySession::viewPointOf(quizConfirmation()->getOkButton()));
        // The window gone, or its result sent (its answer may come, and the
        // window go, within the frame that sends it).
        auto over = [results] {
            return quizWindow() == nullptr || quizWindow()->isResultSent() ||
                   PlaySession::received(quorvel::msg::quiz::kResultReply) > results;
        };
        for (int question = 0;; ++question) {
            lastAction = "the quiz's question " + std::to_string(question + 1);
            if (!until([&over] { return over() || quizWindow()->getState() == quorvel::ActivityAnswer::kAnswering; }, 1800)) {
                return stoppedAt("the quiz's next question");
            }
            if (over()) break;
            // A box the world sends meanwhile (a timed offer) lies over the
            // quiz: answered as a player does (its OK may take him away).
            if (settledPopUp() != nullptr && reallyShown(settledPopUp()) && answerBox()) {
                --question;
                continue;
            }
            if (quit == 1 && question == 1) {
                if (!tapIn("close", quizWindow())) return stoppedAt("the quiz's close");
                const std::string ok = ui::SimpleMessageBox::shared()->getOkButtonName();
                if (!until([ok] { return PlaySession::widget(ok) != nullptr; }, 120)) return stoppedAt("the quiz's quit question");
                play->tapAt(PlaySession::viewPointOf(PlaySession::widget(ok)));
                until(over, 300);
                break;
            }
            const auto* set = quizWindow()->getQuestions();
            const int options = int(std::min<size_t>(4, set->questions[size_t(quizWindow()->getQuestionIndex())].options.size()));
            const int choice = pick(options), again = pick(options);
            const int index = quizWindow()->getQuestionIndex();
            static constexpr const char* kBlocks[] = {"a", "b", "c", "d"};
            ui::UEPFileNode* block = quizWindow()->getSurface()->findFileNode(kBlocks[choice]);
            if (block == nullptr || !tapOn(block)) return stoppedAt("the quiz's answer");
            if (!until([index, &over] { return over() || quizWindow()->getQuestionIndex() != index; }, 120)) {
                return stoppedAt("the quiz's answer taken");
            }
            // The same question tapped again while its effect plays.
            const quorvel::QuizRecord taken = quorvel::QuizRecord::current();
            const int missed = quizWindow() != nullptr ? quizWindow()->getMissedCount() : 0;
            if (quizWindow() != nullptr && quizWindow()->getState() != quorvel::ActivityAnswer::kAnswering) {
                if (ui::UEPFileNode* second = quizWindow()->getSurface()->findFileNode(kBlocks[again])) tapOn(second);
                until([&over] { return over(); }, 2);
                ++sum.compared["a quiz question answered again"];
                const quorvel::QuizRecord now = quorvel::QuizRecord::current();
                if (quizWindow() != nullptr && (quizWindow()->getQuestionIndex() != index + 1 || now.rightCount != taken.rightCount ||
                                                now.experienceTotal != taken.experienceTotal || quizWindow()->getMissedCount() != missed)) {
                    contradiction("a second tap on question " + std::to_string(index + 1) + " moved the quiz to question " +
                                  std::to_string(quizWindow()->getQuestionIndex() + 1) + ", " + std::to_string(now.rightCount) + " right, " +
                                  std::to_string(now.experienceTotal) + " experience (were " + std::to_string(taken.rightCount) + ", " +
                                  std::to_string(taken.experienceTotal) + ")");
                }
            }
        }
        lastAction = "the quiz's result";
        if (quizWindow() == nullptr && !until([results] { return PlaySession::received(quorvel::msg::quiz::kResultReply) > results; }, 120)) {
            // Gone with the map before its end (an offer taken meanwhile):
            // nothing reported, nothing gained.
            ++sum.kinds["quiz: left with the map before its end"];
            if (world()->getUser()->getExp() != exp) contradiction("a quiz left before its end moved the experience");
            closeAll();
            return;
        }
        if (!until([results] { return PlaySession::received(quorvel::msg::quiz::kResultReply) > results; }, 1200)) {
            return stoppedAt("the quiz's result");
        }
        const quorvel::QuizRecord record = quorvel::QuizRecord::current();
        if (!until([] { return quizWindow() == nullptr && settledPopUp() != nullptr; }, 300)) {
            contradiction("the quiz's result showed no summary");
            closeAll();
            return;
        }
        const std::string summary = settledPopUp()->getMessageText() != nullptr ? settledPopUp()->getMessageText()->getPlainText() : "";
        ++sum.kinds[quit == 1 ? "quiz: quit after a question" : "quiz: every question answered"];
        ++sum.compared["the quiz's summary against the experience"];
        const uint32_t gained = world()->getUser()->getExp() - exp;
        if (gained != record.experienceTotal) {
            contradiction("the quiz counted " + std::to_string(record.experienceTotal) + " experience, the hero gained " + std::to_string(gained));
        }
        if (summary.find(std::to_string(record.experienceTotal)) == std::string::npos ||
            summary.find(std::to_string(int(record.rightCount))) == std::string::npos) {
            contradiction("the quiz's summary \"" + summary + "\" against " + std::to_string(int(record.rightCount)) + " right and " +
                          std::to_string(record.experienceTotal) + " experience");
        }
        if (caravanHoldings() != held) contradiction("the quiz moved " + held + " to " + caravanHoldings());
        quizLeft[quizWho()] = {world()->getUser()->getExp(), quizExpPushes()};
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        run(20);
        checkNumbers();
        // Reopened after its end: nothing more.
        quizReopenAndLeave("after its end");
    }

    // ---- Arena: the arena queue, the battlefield queue, the robot challenge, the rankings
    // Herald Varro's queues: joined, shown queued in his menu (only the way
    // out) and in nothing of the HUD's fights, left, kept over a map change
    // and ended by a login again; his quartermaster's arena shop, whose
    // purchase moves the arena points the character window's Arena line
    // shows. The hall of heroes' challenge: its fee paid once, the challenge
    // counted once, the result's points and title on its pages, kept after
    // reopening and a login again; a challenge refused (none left, too
    // poor) moves nothing and says why. Trader Brisk's hall of champions:
    // the power ranking's own row and line against the hero and the bag
    // screen's power, a page turned and back showing the same rows.

    static constexpr int kArenaHerald = 5008, kArenaTrader = 5005;
    // A queue window's rows by their tags: its first entry, the way out, help.
    static constexpr int kArenaEntryRow = 0, kArenaLeaveRow = 50, kArenaHelpRow = 51;
    static constexpr const char* kArenaShopGoods = "Arena Sigil";
    // The hall of heroes' mission in the tracker, and its fight's scene.
    static constexpr int kArenaHallMission = 106;
    static constexpr uint8_t kArenaHallFightKind = 10;
    // The sample hall's fee, as its question says it.
    static constexpr int kArenaHallFee = 20;

    // The row button of that tag in an NPC-frame list, or null.
    static qv_uiedit::UEComponent* arenaRow(ui::UESurfaceNode* surface, int tag) { return npcFrameRowButton(surface, tag); }
    // The arena menu's (arena) or the battlefield list's surface, its rows in.
    static ui::UESurfaceNode* arenaQueueWindow(bool arena) {
        ui::UESurfaceNode* s = nullptr;
        if (arena) {
            if (auto* m = dynamic_cast<quorvel::PvpMenuList*>(npcStackTop())) s = m->getSurface();
        } else if (auto* l = dynamic_cast<quorvel::BattlefieldList*>(npcStackTop())) {
            s = l->getSurface();
        }
        return arenaRow(s, kArenaHelpRow) != nullptr ? s : nullptr;
    }
    // The last request of that type as sent, in hex.
    std::string arenaLastSent(uint16_t type) {
        std::string hex;
        for (const qvtest::StandinFrame& f : play->gameServer()->frames()) {
            if (f.kind == "packet" && f.type == type) hex = f.hex;
        }
        return " [" + hex + "]";
    }
    static const char* arenaName(bool arena) { return arena ? "the arena" : "the battlefield"; }

    // The queues as this session last knew them, by account: queued or
    // not, for the login it knew (a login again ends them), the questions
    // heard and the joins and leaves sent by then (one sent elsewhere, by a
    // window the session tapped through, leaves the queue unknown).
    struct ArenaQueue {
        bool known = false, queued = false;
        int login = -1, sent = 0;
        uint32_t questions = 0;
    };
    std::map<std::string, ArenaQueue> arenaQueues[2];
    static uint16_t arenaQuestionType(bool arena) { return arena ? quorvel::msg::kArenaEntryNotice : 0x5c02; }
    int arenaSent(bool arena) {
        return arena ? play->packetsOf(0x5c19) + play->packetsOf(0x5c21) : play->packetsOf(0x5c00) + play->packetsOf(0x5c0d);
    }
    ArenaQueue& arenaQueue(bool arena) {
        ArenaQueue& q = arenaQueues[arena ? 1 : 0][kAccounts[account].name];
        // A login again ends the queue; a question heard takes the player
        // out of it (a fight was found), and one heard out of it is told.
        if (q.known && q.login != sum.logins) q.queued = false;
        const uint32_t heard = PlaySession::received(arenaQuestionType(arena));
        if (q.known && heard > q.questions && q.login == sum.logins) {
            if (!q.queued && q.sent == arenaSent(arena)) contradiction(std::string(arenaName(arena)) + "'s question came out of its queue");
            q.queued = false;
        }
        if (q.sent != arenaSent(arena)) q.known = false;
        q.questions = heard;
        q.login = sum.logins;
        return q;
    }
    void arenaKnow(bool arena, bool queued) {
        ArenaQueue& q = arenaQueue(arena);
        q.known = true;
        q.queued = queued;
        q.sent = arenaSent(arena);
    }
    // The herald's menu or list opened from his dialog, or null.
    ui::UESurfaceNode* arenaOpen(bool arena) {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return nullptr;
        if (!openTheEntry(kArenaHerald, arena ? "Arena" : "Battlefields")) {
            stoppedAt(arenaName(arena) + std::string("'s window"));
            return nullptr;
        }
        if (!step(arena ? "the arena menu" : "the battlefield list", [arena] { return arenaQueueWindow(arena) != nullptr && calm(); },
                  600)) {
            stoppedAt(arenaName(arena) + std::string("'s window"));
            return nullptr;
        }
        run(10);
        return arenaQueueWindow(arena);
    }
    // What the window shows of the queue (1 queued: only the way out; 0 the
    // entry to join; -1 both or neither, told) against what the session
    // knows, and no fight's panel up for a queue.
    int arenaCheckShown(bool arena, const std::string& when) {
        ui::UESurfaceNode* s = arenaQueueWindow(arena);
        const bool out = arenaRow(s, kArenaLeaveRow) != nullptr, in = arenaRow(s, kArenaEntryRow) != nullptr;
        const std::string what = std::string(arenaName(arena)) + "'s " + (arena ? "menu" : "list") + " " + when;
        if (out == in) {
            contradiction(what + " offers " + (out ? "both the queue and the way out" : "neither the queue nor the way out"));
            return -1;
        }
        ArenaQueue& q = arenaQueue(arena);
        if (q.known) {
            ++sum.compared[std::string(arenaName(arena)) + "'s queue in its window against the one left"];
            if (q.queued != out) contradiction(what + (out ? " shows the queue joined" : " shows no queue") + ", the player " +
                                               (q.queued ? "joined it" : "was out of it"));
        }
        ++sum.compared["the fights' panels while only queued"];
        if (quorvel::BattlefieldInfoUI::getInstance() != nullptr || quorvel::PvpArenaStateFollow::getInstance() != nullptr) {
            contradiction(what + ": a fight's panel is up on the home map");
        }
        arenaKnow(arena, out);
        return out ? 1 : 0;
    }
    // The queue joined from the open window: its wait told and put away.
    bool arenaJoin(bool arena) {
        const uint16_t answer = arena ? 0x5c20 : 0x5c01;
        const uint32_t answers = PlaySession::received(answer);
        lastAction = std::string(arenaName(arena)) + "'s queue joined";
        const int joins = play->packetsOf(arena ? 0x5c19 : 0x5c00);
        if (!tapOn(arenaRow(arenaQueueWindow(arena), kArenaEntryRow))) return stoppedAt("the queue's entry"), false;
        // The list's own checks (the team's leader, the level) refuse
        // before anything is sent, saying why.
        std::string said;
        until([&] {
            if (const std::string n = PlaySession::noticeText(); !n.empty()) said = n;
            return play->packetsOf(arena ? 0x5c19 : 0x5c00) > joins || !said.empty();
        }, 120);
        if (play->packetsOf(arena ? 0x5c19 : 0x5c00) == joins) {
            sum.refused[lastAction] = said;
            ++sum.kinds[std::string(arenaName(arena)) + ": queue refused by its window"];
            if (said.empty()) contradiction("the queue's entry tapped: nothing sent, nothing said");
            arenaCheckShown(arena, "after a queue it refused");
            return false;
        }
        if (!step("the queue's answer", [answer, answers] {
                return PlaySession::received(answer) > answers && settledPopUp() != nullptr && calm();
            }, 600)) {
            return stoppedAt(lastAction), false;
        }
        run(10);
        const std::string command = popUpCommand();
        if (command != "queue_join") {
            sum.refused[lastAction] = settledPopUp()->getMessageText() != nullptr ? settledPopUp()->getMessageText()->getPlainText() : "";
            ++sum.kinds[std::string(arenaName(arena)) + ": queue refused"];
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
            until([] { return shownPopUp() == nullptr; }, 120);
            arenaCheckShown(arena, "after a refused queue");
            return false;
        }
        ++sum.compared["the queue's window closed on its wait"];
        if (arenaQueueWindow(arena) != nullptr) contradiction(std::string(arenaName(arena)) + "'s window stays over the queue's wait");
        arenaKnow(arena, true);
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        until([] { return shownPopUp() == nullptr; }, 120);
        ++sum.kinds[std::string(arenaName(arena)) + ": queue joined"];
        return true;
    }
    // The queue left from the open window (it shows only the way out).
    bool arenaLeave(bool arena) {
        const uint16_t answer = arena ? 0x5c22 : 0x5c0e;
        const uint32_t answers = PlaySession::received(answer);
        lastAction = std::string(arenaName(arena)) + "'s queue left";
        if (!tapOn(arenaRow(arenaQueueWindow(arena), kArenaLeaveRow))) return stoppedAt("the queue's way out"), false;
        if (!step("the way out's answer", [answer, answers] { return PlaySession::received(answer) > answers && calm(); }, 600)) {
            return stoppedAt(lastAction), false;
        }
        run(10);
        const std::string said = PlaySession::noticeText();
        ++sum.compared["the queue's window closed as it was left"];
        if (!until([arena] { return arenaQueueWindow(arena) == nullptr; }, 60)) {
            contradiction(std::string(arenaName(arena)) + "'s window stays after leaving its queue (" + said + ")");
        }
        if (said.empty()) contradiction(std::string(arenaName(arena)) + "'s queue left, saying nothing");
        arenaKnow(arena, false);
        ++sum.kinds[std::string(arenaName(arena)) + ": queue left"];
        return true;
    }
    // The window reopened: the queue as the player left it.
    bool arenaReopen(bool arena, const std::string& when) {
        lastAction = std::string(arenaName(arena)) + "'s window " + when;
        if (arenaOpen(arena) == nullptr) return false;
        return arenaCheckShown(arena, when) >= 0;
    }
    // A queue joined and left (then: 0 at once, 1 after a map change, 2 a
    // login again ends it); reopened after each, it shows what was left.
    void arenaPlayTheQueue(bool arena, int then = -1) {
        if (then < 0) then = chance(0.7) ? 0 : 1;
        lastAction = std::string(arenaName(arena)) + "'s queue";
        if (arenaOpen(arena) == nullptr) return;
        const int shown = arenaCheckShown(arena, "opened");
        if (shown < 0) return closeAll();
        if (shown == 1 && !arenaLeave(arena)) return closeAll();
        if (shown == 1 && !arenaReopen(arena, "after leaving a queue found joined")) return closeAll();
        if (!arenaJoin(arena)) return closeAll();
        checkNumbers();
        if (then == 1) {
            towerFloor();
            settleDown();
        } else if (then == 2) {
            loseTheLink();
            settleDown();
        }
        const char* when = then == 0 ? "after joining" : then == 1 ? "after a map change" : "after a login again";
        if (!arenaReopen(arena, when)) return closeAll();
        if (arenaRow(arenaQueueWindow(arena), kArenaLeaveRow) != nullptr) {
            if (!arenaLeave(arena)) return closeAll();
            if (!arenaReopen(arena, "after leaving")) return closeAll();
        }
        closeAll();
        checkNumbers();
    }

    // The quartermaster's arena shop: the arena points it shows against
    // the store's; an Arena Sigil bought for its points, which the shop,
    // the store and the character window's Arena line then show less by
    // its price; too few points: refused, nothing moved.
    static ui::UEPLabel* arenaShopPoints() {
        quorvel::NpcTradeUI* shop = npcShop();
        ui::UEPLabel* l = shop != nullptr ? dynamic_cast<ui::UEPLabel*>(PlaySession::widget("jjcjf", shop)) : nullptr;
        return l != nullptr && !l->getText().empty() ? l : nullptr;
    }
    // The character window's Arena line against the points wanted.
    void arenaCheckTheArenaLine(int want, const std::string& when) {
        closeAll();
        if (!tapMenuEntry("1") || !step("the character frame", [] { return frameWindow() != nullptr && calm(); }, 300)) {
            return stoppedAt("the character window " + when);
        }
        run(10);
        tapIn("shuxing", frameWindow());
        if (!step("the character window", [] {
                return attributePage() != nullptr && attributePage()->getAttributeReply() != nullptr && calm();
            }, 600)) {
            return stoppedAt("the character window " + when);
        }
        run(10);
        checkNumbers();
        ui::UEPLabel* line = attributePage()->getSurface()->findLabel("jjjf");
        std::vector<std::string> found;
        differs(found, "the character window's Arena line " + when, line != nullptr ? line->getText() : "(none)",
                "the arena shop's balance", std::to_string(want));
        for (const std::string& f : found) contradiction(f);
        closeAll();
    }
    void arenaPlayTheShop() {
        lastAction = "the arena shop";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!openTheEntry(kArenaHerald, "Quartermaster")) return stoppedAt("the arena shop");
        if (!step("the arena shop's goods", [] { return npcShop() != nullptr && arenaShopPoints() != nullptr && calm(); }, 600)) {
            return stoppedAt("the arena shop");
        }
        run(20);
        checkNumbers();
        const int points = std::atoi(arenaShopPoints()->getText().c_str());
        std::vector<std::string> found;
        differs(found, "the arena shop's points", arenaShopPoints()->getText(), "the store's",
                std::to_string(quorvel::g_userData->getArenaPoints()));
        quorvel::PropItemDisplay* goods = nullptr;
        quorvel::ItemShow* icon = npcShop()->findGoodsIcon(kArenaShopGoods, &goods);
        if (icon == nullptr || goods == nullptr) return stoppedAt(std::string("the arena shop without ") + kArenaShopGoods);
        const int held = bagPiecesNamed(kArenaShopGoods), gold = quorvel::g_userData->getGold();
        tapOn(icon);
        if (!step("the goods' pop-up", [] { return tradePopup() != nullptr && calm(); }, 300)) return stoppedAt("the arena shop");
        run(60);
        // The points a piece, as the pop-up's price section gives them.
        const quorvel::PropItemDetailInfoReponse* detail = tradePopup()->getDetail();
        const int price = detail->pointsPrice.amount != 0 ? int(detail->pointsPrice.amount) : int(detail->price);
        lastAction = std::string("the arena shop's purchase of an ") + kArenaShopGoods;
        const int asked = play->packetsOf(0x2602);
        if (!tapPopupAction(quorvel::ItemAction::kBuyFromNpc)) return stoppedAt("the arena shop's pop-up without a purchase");
        // A question of the price, where one comes, answered yes.
        if (until([] { return settledPopUp() != nullptr; }, 60)) {
            run(10);
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        }
        const int want = points >= price ? points - price : points;
        auto moved = [&] {
            return quorvel::g_userData->getArenaPoints() == want && arenaShopPoints() != nullptr &&
                   arenaShopPoints()->getText() == std::to_string(want) && bagPiecesNamed(kArenaShopGoods) == held + (points >= price ? 1 : 0) &&
                   calm();
        };
        const bool done = until(moved, 600);
        run(20);
        ++sum.compared["the arena points, the shop's and the bag after an arena purchase"];
        if (!done || !moved() || quorvel::g_userData->getGold() != gold) {
            contradiction(std::string("an ") + kArenaShopGoods + " for " + std::to_string(price) + " of " + std::to_string(points) +
                          " points: the store holds " + std::to_string(quorvel::g_userData->getArenaPoints()) + ", the shop shows " +
                          (arenaShopPoints() != nullptr ? arenaShopPoints()->getText() : "nothing") + ", the bag " +
                          std::to_string(bagPiecesNamed(kArenaShopGoods)) + " (had " + std::to_string(held) + "), gold " +
                          std::to_string(quorvel::g_userData->getGold()) + " (had " + std::to_string(gold) + "), " +
                          std::to_string(play->packetsOf(0x2602) - asked) + " purchases sent (the notice: " + PlaySession::noticeText() + ")" +
                          arenaLastSent(0x2602));
        }
        if (points < price) {
            sum.refused[lastAction] = PlaySession::noticeText();
            ++sum.kinds["arena shop: too few points"];
            if (PlaySession::noticeText().empty()) contradiction("too few points, refused saying nothing");
        } else {
            ++sum.kinds["arena shop: bought"];
        }
        closeAllPopups();
        run(10);
        checkNumbers();
        arenaCheckTheArenaLine(want, "after the arena shop");
    }

    // ---- the hall of heroes
    // The hall, wherever it stands on the HUD's stack (a tip the world
    // sends on the way home may lie over it).
    static quorvel::PKRobotManage* arenaHall() {
        for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
            if (auto* hall = dynamic_cast<quorvel::PKRobotManage*>(m)) return hall;
        }
        return nullptr;
    }
    // The windows over the hall closed by their own close buttons.
    bool arenaUncoverTheHall() {
        for (int i = 0; i < 3 && arenaHall() != nullptr && hudWindow() != arenaHall(); ++i) {
            quorvel::MenuController* over = hudWindow();
            if (!tapIn("close", over) || !until([over] { return hudWindow() != over; }, 120)) return false;
            run(10);
        }
        return arenaHall() != nullptr && hudWindow() == arenaHall();
    }
    static quorvel::PKRobotInfoUI* arenaRobotInfo() { return dynamic_cast<quorvel::PKRobotInfoUI*>(hudWindow()); }
    static quorvel::PKRobotChallenge* arenaChallengePage() {
        quorvel::PKRobotManage* f = arenaHall();
        quorvel::PKRobotChallenge* p = f != nullptr ? f->getChallengePage() : nullptr;
        return p != nullptr && p->getList() != nullptr && p->getSurface() != nullptr ? p : nullptr;
    }
    // What the hall's three pages show of the player, as read: the
    // challenges left and the title (the challenge page), the points and
    // title of the defence page's and the ranking's own lines, the own row's
    // points and its place.
    struct HallSeen {
        std::string left, title, defencePoints, defenceTitle, rankingPoints, rowPoints, rowPlace;
        std::string text() const {
            return left + " challenges left, " + title + "; the defence page's " + defencePoints + " " + defenceTitle +
                   "; the ranking's " + rankingPoints + ", its own row " + rowPoints + " at " + rowPlace;
        }
    };
    std::map<std::string, HallSeen> arenaHallLeft;
    static std::string arenaLabel(sg2d::SGNode* in, const char* name) {
        auto* l = in != nullptr ? dynamic_cast<ui::UEPLabel*>(PlaySession::widget(name, in)) : nullptr;
        return l != nullptr ? l->getText() : "(none)";
    }
    // The hall opened from the tracker's mission, on its challenge page.
    bool arenaOpenTheHall() {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
        sg2d::SGNode* row = tracker != nullptr ? tracker->findRow(kArenaHallMission) : nullptr;
        if (row == nullptr || !reallyShown(row)) {
            ++sum.kinds["hall of heroes: its mission not in the tracker"];
            return false;
        }
        play->tapAt(PlaySession::viewPointOf(row, 0.5f, 0.5f));
        if (!step("the hall of heroes", [] { return arenaChallengePage() != nullptr && calm(); }, 600)) {
            return stoppedAt("the hall of heroes"), false;
        }
        run(10);
        return true;
    }
    // The three pages read in turn (the hall open), then back on the first.
    std::optional<HallSeen> arenaReadTheHall() {
        HallSeen seen;
        if (!arenaUncoverTheHall()) return stoppedAt("the hall under another window"), std::nullopt;
        quorvel::PKRobotChallenge* c = arenaChallengePage();
        if (c == nullptr) return std::nullopt;
        seen.left = arenaLabel(c->getSurface(), "cs");
        seen.title = arenaLabel(c->getSurface(), "junxian");
        ++sum.compared["the hall's challenge page against its list"];
        if (seen.left != std::to_string(c->getList()->challengeCount) || seen.title != c->getList()->selfInfo.title) {
            contradiction("the challenge page shows " + seen.left + " and " + seen.title + ", its list " +
                          std::to_string(c->getList()->challengeCount) + " and " + c->getList()->selfInfo.title);
        }
        if (!tapIn("fangshou", arenaHall()) || !step("the defence records", [] {
                quorvel::PKRobotDefend* p = arenaHall() != nullptr ? arenaHall()->getDefendPage() : nullptr;
                return p != nullptr && p->getList() != nullptr && p->getSurface() != nullptr && calm();
            })) {
            return stoppedAt("the hall's defence records"), std::nullopt;
        }
        run(10);
        seen.defencePoints = arenaLabel(arenaHall()->getDefendPage()->getSurface(), "tx2");
        seen.defenceTitle = arenaLabel(arenaHall()->getDefendPage()->getSurface(), "tx1");
        if (!tapIn("paihang", arenaHall()) || !step("the hall's ranking", [] {
                quorvel::PKRobotRankingList* p = arenaHall() != nullptr ? arenaHall()->getRankingPage() : nullptr;
                return p != nullptr && p->getList() != nullptr && p->getSurface() != nullptr && calm();
            })) {
            return stoppedAt("the hall's ranking"), std::nullopt;
        }
        run(10);
        quorvel::PKRobotRankingList* r = arenaHall()->getRankingPage();
        seen.rankingPoints = arenaLabel(r->getSurface(), "tx2");
        const auto& entries = r->getList()->entries;
        const int32_t own = r->getList()->selfInfo.rank;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].rank != own) continue;
            ++sum.compared["the hall's ranking's own row against the hero"];
            if (entries[i].name != world()->getUser()->getName()) {
                contradiction("the hall's ranking's own row names " + entries[i].name + ", the hero is " + world()->getUser()->getName());
            }
            seen.rowPoints = arenaLabel(hallRankingRow(r, i), "5");
            seen.rowPlace = std::to_string(i + 1) + " of " + std::to_string(entries.size());
        }
        // Ordered by points: the own row among them where its points place it.
        for (size_t i = 1; i < entries.size(); ++i) {
            if (entries[i].points > entries[i - 1].points) {
                contradiction("the hall's ranking lists " + entries[i].name + " (" + std::to_string(entries[i].points) + ") below " +
                              entries[i - 1].name + " (" + std::to_string(entries[i - 1].points) + ")");
            }
        }
        if (!tapIn("tiaozhan", arenaHall()) || !step("the challenge page again", [] { return arenaChallengePage() != nullptr && calm(); })) {
            // The frame's first tab may carry another name: the hall is closed and opened again.
            if (!arenaOpenTheHall()) return std::nullopt;
        }
        run(10);
        return seen;
    }
    void arenaCompareTheHall(const HallSeen& seen, const HallSeen& want, const std::string& when) {
        ++sum.compared["the hall of heroes " + std::string(when.rfind("after a", 0) == 0 ? "as left" : "after a challenge")];
        if (seen.text() != want.text()) contradiction("the hall " + when + " shows " + seen.text() + "; wanted " + want.text());
    }
    void arenaCheckTheHallKept(const std::string& when) {
        lastAction = "the hall of heroes " + when;
        auto left = arenaHallLeft.find(kAccounts[account].name);
        if (!arenaOpenTheHall()) return;
        std::optional<HallSeen> seen = arenaReadTheHall();
        if (seen && left != arenaHallLeft.end()) arenaCompareTheHall(*seen, left->second, when);
        if (seen) arenaHallLeft[kAccounts[account].name] = *seen;
        closeAll();
    }
    // A challenge of the first robot through its info window and the fee's
    // question: won, its fee taken once (the wallet in every window), the
    // challenge counted once, the result's points and title on the pages;
    // refused (none left, short of the fee): nothing moved, and why said.
    void arenaPlayTheChallenge() {
        lastAction = "the hall of heroes";
        if (!arenaOpenTheHall()) return;
        std::optional<HallSeen> before = arenaReadTheHall();
        if (!before || arenaChallengePage() == nullptr) return closeAll();
        auto left = arenaHallLeft.find(kAccounts[account].name);
        if (left != arenaHallLeft.end()) arenaCompareTheHall(*before, left->second, "after a reopening");
        arenaHallLeft[kAccounts[account].name] = *before;
        const int gold = quorvel::g_userData->getGold(), diamonds = quorvel::g_userData->getDiamond();
        const int challenges = int(arenaChallengePage()->getList()->challengeCount);
        const uint32_t points = arenaChallengePage()->getList()->selfInfo.points;
        lastAction = "a robot's info in the hall";
        if (!tapIn("zy", arenaChallengePage()->panel(0)) || !step("the robot's info", [] { return arenaRobotInfo() != nullptr && calm(); })) {
            return stoppedAt("the robot's info"), closeAll();
        }
        run(20);
        lastAction = "a robot challenged";
        const uint32_t results = PlaySession::received(quorvel::msg::heroes::kResult), refusals = PlaySession::received(0xd034);
        // No challenge left: refused before its fee is asked.
        if (!tapIn("qd", arenaRobotInfo()) || !step("the fee's question", [refusals] {
                return (popUpCommand() == quorvel::PKRobotInfoUI::kFeeCommand && settledPopUp() != nullptr) ||
                       PlaySession::received(0xd034) > refusals;
            })) {
            return stoppedAt("the challenge's fee question"), closeAll();
        }
        run(10);
        if (PlaySession::received(0xd034) == refusals) {
            play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
            if (!step("the challenge's answer", [results, refusals] {
                    return PlaySession::received(quorvel::msg::heroes::kResult) > results || PlaySession::received(0xd034) > refusals;
                }, 900)) {
                return stoppedAt("the challenge's answer"), closeAll();
            }
        }
        if (PlaySession::received(0xd034) > refusals) {
            run(10);
            const std::string said = PlaySession::noticeText();
            sum.refused[lastAction] = said;
            ++sum.kinds[challenges == 0 ? "hall: refused, no challenge left" : "hall: refused, too poor"];
            ++sum.compared["a refused challenge"];
            if (said.empty()) contradiction("a challenge refused, saying nothing");
            if (challenges > 0 && gold >= kArenaHallFee) {
                contradiction("a challenge refused (" + said + ") with " + std::to_string(challenges) + " left and " + std::to_string(gold) + " gold");
            }
            run(30);
            if (quorvel::g_userData->getGold() != gold || quorvel::g_userData->getDiamond() != diamonds) {
                contradiction("a refused challenge took " + std::to_string(gold - quorvel::g_userData->getGold()) + " gold");
            }
            // The next opening compares the hall with what it showed.
            closeAll();
            return;
        }
        if (challenges == 0 || gold < kArenaHallFee) {
            contradiction("a challenge taken with " + std::to_string(challenges) + " left and " + std::to_string(gold) + " gold");
        }
        if (!step("the fight's result", [] {
                return quorvel::PKRobotResult::getInstance() != nullptr && quorvel::PKRobotResult::getInstance()->getResult() != nullptr &&
                       arenaHall() == nullptr;
            }, 900)) {
            return stoppedAt("the hall's fight"), closeAll();
        }
        ++sum.mapChanges;
        ++sum.kinds["hall: challenged"];
        run(20);
        checkNumbers();
        const quorvel::PKRobotResultResponse* told = quorvel::PKRobotResult::getInstance()->getResult();
        struct {
            uint32_t ownPoints;
            int32_t ownChange;
            std::string newTitle;
        } const result{told->ownPoints, told->ownChange, told->newTitle};
        ++sum.compared["the hall's fee taken once"];
        if (!until([gold] { return quorvel::g_userData->getGold() == gold - kArenaHallFee; }, 120) ||
            quorvel::g_userData->getDiamond() != diamonds) {
            contradiction("a challenge's fee of " + std::to_string(kArenaHallFee) + " gold took " +
                          std::to_string(gold - quorvel::g_userData->getGold()) + " gold and " +
                          std::to_string(diamonds - quorvel::g_userData->getDiamond()) + " diamonds");
        }
        if (int64_t(result.ownPoints) != int64_t(points) + result.ownChange) {
            contradiction("the result's points " + std::to_string(result.ownPoints) + " are not " + std::to_string(points) + " " +
                          std::to_string(result.ownChange));
        }
        lastAction = "the hall's fight left";
        if (!tapIn("b4", quorvel::PKRobotResult::getInstance()) ||
            !step("home, the hall open again", [] { return sceneKind() != kArenaHallFightKind && arenaChallengePage() != nullptr && calm(); }, 900)) {
            return stoppedAt("the hall's way home"), closeAll();
        }
        ++sum.mapChanges;
        run(20);
        checkNumbers();
        HallSeen want = *before;
        want.left = std::to_string(challenges - 1);
        const std::string title = result.newTitle.empty() ? before->title : result.newTitle;
        want.title = want.defenceTitle = title;
        want.defencePoints = want.rankingPoints = want.rowPoints = std::to_string(result.ownPoints);
        std::optional<HallSeen> after = arenaReadTheHall();
        if (after) {
            // The own row moves where its points place it.
            want.rowPlace = after->rowPlace;
            arenaCompareTheHall(*after, want, "after the challenge");
            arenaHallLeft[kAccounts[account].name] = *after;
        }
        closeAll();
        checkNumbers();
    }

    // ---- the hall of champions (Trader Brisk's rankings)
    static quorvel::LeaderBoardContainer* arenaBoard() { return dynamic_cast<quorvel::LeaderBoardContainer*>(npcStackTop()); }
    // A table's rows as shown: each row's labels "1" to "5" (a medal rank: "").
    static std::vector<std::string> arenaRows(quorvel::pvp::RankList& rows, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            ui::UEPFileNode* row = rows.row(i);
            if (row == nullptr) break;
            std::string text;
            for (const char* name : {"1", "2", "3", "4", "5"}) text += arenaLabel(row, name) + "|";
            out.push_back(text);
        }
        return out;
    }
    // The power ranking's own row and lines against the hero and the bag
    // screen's power; the mounts' page turned to and back: the same rows.
    void arenaPlayTheRankings() {
        lastAction = "the hall of champions";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        // The hero's power as the bag screen shows it.
        if (!enhanceOpenTheBag()) return stoppedAt("the bag before the rankings");
        const int power = enhanceShownPower();
        closeAll();
        if (!openTheEntry(kArenaTrader, "Hall of champions")) return stoppedAt("the hall of champions");
        if (!step("the hall of champions", [] { return arenaBoard() != nullptr && arenaBoard()->getBattlePage() != nullptr && calm(); }, 600)) {
            return stoppedAt("the hall of champions");
        }
        run(10);
        if (!tapIn("shili", arenaBoard()) || !step("the power ranking", [] {
                return arenaBoard() != nullptr && arenaBoard()->getCapablePage() != nullptr && arenaBoard()->isLoaded(quorvel::LeaderBoardContainer::kCapable) &&
                       arenaBoard()->getCapablePage()->isVisible() && calm();
            })) {
            return stoppedAt("the power ranking"), closeAll();
        }
        run(10);
        quorvel::LBCapable* page = arenaBoard()->getCapablePage();
        auto* own = dynamic_cast<ui::UEPFileNode*>(page->getOwnRow());
        ++sum.compared["the power ranking's own row against the hero"];
        if (own == nullptr) {
            contradiction("the power ranking shows no own row");
        } else {
            std::vector<std::string> found;
            quorvel::User* me = world()->getUser();
            differs(found, "the power ranking's own row's name", arenaLabel(own, "2"), "the hero is", me->getName());
            differs(found, "the power ranking's own row's profession", arenaLabel(own, "3"), "the hero's",
                    quorvel::PublicConst::getInstance()->getProfessionName(me->getProfession()));
            if (power >= 0) differs(found, "the power ranking's own row's power", arenaLabel(own, "5"), "the bag screen's", std::to_string(power));
            const std::string figure = arenaLabel(page->getSurface(), "paihang2");
            ++sum.compared["the power ranking's figure line against its own row"];
            if (figure.size() < arenaLabel(own, "5").size() ||
                figure.compare(figure.size() - arenaLabel(own, "5").size(), std::string::npos, arenaLabel(own, "5")) != 0) {
                found.push_back("the power ranking's figure line reads \"" + figure + "\", its own row " + arenaLabel(own, "5"));
            }
            for (const std::string& f : found) contradiction(f);
        }
        const int n = page->getRows().rowCount();
        const std::vector<std::string> rows = arenaRows(page->getRows(), n);
        if (!tapIn("zuoji", arenaBoard()) || !step("the mounts' ranking", [] {
                return arenaBoard() != nullptr && arenaBoard()->getRidingPage() != nullptr && arenaBoard()->getRidingPage()->isVisible() && calm();
            })) {
            return stoppedAt("the mounts' ranking"), closeAll();
        }
        run(10);
        if (!tapIn("shili", arenaBoard()) ||
            !step("the power ranking again", [] { return arenaBoard() != nullptr && arenaBoard()->getCapablePage()->isVisible() && calm(); })) {
            return stoppedAt("the power ranking again"), closeAll();
        }
        run(10);
        ++sum.compared["the power ranking's rows turned away and back"];
        const std::vector<std::string> again = arenaRows(arenaBoard()->getCapablePage()->getRows(), n);
        if (again != rows) {
            size_t i = 0;
            while (i < rows.size() && i < again.size() && rows[i] == again[i]) ++i;
            contradiction("the power ranking turned away and back shows row " + std::to_string(i + 1) + " as " +
                          (i < again.size() ? again[i] : "nothing") + ", before " + (i < rows.size() ? rows[i] : "nothing"));
        }
        ++sum.kinds["rankings: the power ranking read"];
        closeAll();
    }

    // ---- VIP: the top-up, the VIP gift bags, the first top-up rewards

    // The sample world's top-up cards (number, password, value): each tops
    // up once in a run, whichever account used it, by its value's
    // diamonds, and the VIP experience grows by the diamonds topped up.
    struct VipCard {
        const char* number;
        const char* password;
        int value;
    };
    static constexpr VipCard kVipCards[] = {{"8800123456789", "2468", 50}, {"8800123456790", "1357", 30},
                                            {"8800123456791", "9753", 100}, {"8800123456792", "8642", 10},
                                            {"8800123456793", "1122", 20}};
    static constexpr int kVipDiamondsPerValue = 10;
    static constexpr const char* kVipCardRefused = "This card was not accepted. Check its number and password.";
    static constexpr const char* kVipCardUsed = "This card was used already.";
    static constexpr const char* kVipGiftTaken = "Gift claimed. Look in your bag.";
    // The first top-up's goods: the three gift bags, one each.
    static constexpr uint32_t kVipFirstRewards[] = {8201, 8202, 8203};
    static constexpr int kVipEntry = 8;
    std::set<std::string> vipCardsUsed;                 // in this run, by number
    std::set<std::string> vipToppedUp;                  // accounts with their first top-up
    std::map<std::string, std::string> vipLeft;         // account -> the VIP it showed last
    std::map<std::string, std::string> vipGiftsLeft;    // account -> its gift list as shown last

    static std::string vipNow() {
        using quorvel::VipLevelCache;
        return "VIP " + std::to_string(VipLevelCache::getVipLevel()) + " at " + std::to_string(VipLevelCache::getVipExp()) + "/" +
               std::to_string(VipLevelCache::getVipExpNext());
    }
    static quorvel::CardRecharge* vipTopUpShown() {
        auto* w = top<quorvel::CardRecharge>();
        return w != nullptr && w->getRows(0).size() == 3 && calm() ? w : nullptr;
    }
    static quorvel::RechargeInput* vipCardEntry() {
        auto* w = top<quorvel::CardRecharge>();
        return w != nullptr ? dynamic_cast<quorvel::RechargeInput*>(w->getChildStack()->getCurrentMenu()) : nullptr;
    }
    static quorvel::QVVipMainScene* vipWindowShown() {
        quorvel::QVVipMainScene* w = quorvel::QVVipMainScene::getInstance(0);
        return w != nullptr && w->getLevelReply() != nullptr && !w->levelDigits().empty() && calm() ? w : nullptr;
    }
    static std::map<uint32_t, int> vipRewardsHeld() {
        std::map<uint32_t, int> held;
        for (uint32_t t : kVipFirstRewards) held[t] = bagHeld(t);
        return held;
    }
    static bool vipOfferShown() {
        qv_uiedit::UEComponent* entry = PlaySession::widget("scrk");
        return entry != nullptr && reallyShown(entry);
    }
    // The VIP the windows up show against the cache, and the data store's
    // VIP byte; what disagrees a second and a half later is told.
    std::vector<std::string> vipDisagreements() {
        using quorvel::VipLevelCache;
        std::vector<std::string> found;
        const std::string level = std::to_string(VipLevelCache::getVipLevel());
        if (quorvel::g_userData->money().vipLevel != VipLevelCache::getVipLevel()) {
            found.push_back("the data store's VIP is " + std::to_string(quorvel::g_userData->money().vipLevel) + ", the cache's " + level);
        }
        if (quorvel::CardRecharge* w = top<quorvel::CardRecharge>(); w != nullptr && w->getSurface() != nullptr) {
            const std::string exp = std::to_string(VipLevelCache::getVipExp()) + "/" + std::to_string(VipLevelCache::getVipExpNext());
            const std::string shown = figureOf(w->getSurface()->findComponent("exp"));
            if (w->levelDigits() != level || shown != exp) {
                found.push_back("the top-up's header shows VIP " + w->levelDigits() + " at " + shown + ", the cache " + vipNow());
            }
        }
        if (quorvel::QVVipMainScene* w = vipWindowShown(); w != nullptr && w->getSurface() != nullptr && top<quorvel::CardRecharge>() == nullptr) {
            const std::string exp = std::to_string(VipLevelCache::getVipExp()) + " / " + std::to_string(VipLevelCache::getVipExpNext());
            ui::UEPLabel* shown = w->getSurface()->findLabel("vipexp2");
            if (w->levelDigits() != level || shown == nullptr || shown->getText() != exp) {
                found.push_back("the VIP window shows VIP " + w->levelDigits() + " at " + (shown != nullptr ? shown->getText() : "nothing") +
                                ", the cache " + vipNow());
            }
        }
        return found;
    }
    void vipCheckTheWindows(const std::string& where) {
        ++sum.compared["the VIP shown " + where];
        if (!vipDisagreements().empty()) until([this] { return vipDisagreements().empty(); }, 90);
        for (const std::string& d : vipDisagreements()) contradiction(d + " " + where);
    }
    // The VIP against what the account showed last (reopened, after a map
    // change, after a login again); then kept.
    void vipAgainstTheLast(const std::string& when) {
        const std::string now = vipNow();
        auto kept = vipLeft.find(kAccounts[account].name);
        if (kept != vipLeft.end()) {
            ++sum.compared["the VIP against the account's last"];
            if (now != kept->second) contradiction("the VIP " + when + " is " + now + "; the account's last showed " + kept->second);
        }
        vipLeft[kAccounts[account].name] = now;
    }
    // The strip's first top-up entry: up until the account's first top-up,
    // gone from then on.
    void vipCheckTheOfferEntry(const std::string& when) {
        const bool want = vipToppedUp.count(kAccounts[account].name) == 0;
        ++sum.compared["the first top-up's entry against the account's top-ups"];
        if (!until([want] { return vipOfferShown() == want; }, 120)) {
            contradiction(std::string("the strip's first top-up entry is ") + (want ? "gone" : "up") + " " + when + ", the account " +
                          (want ? "never topped up" : "topped up"));
        }
    }
    // The VIP window from the main menu, its page and gift list in, or null.
    quorvel::QVVipMainScene* vipOpenWindow() {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return nullptr;
        const uint32_t lists = PlaySession::received(quorvel::msg::vip::kGifts);
        if (!tapMenuEntry(std::to_string(kVipEntry).c_str())) {
            stoppedAt("the VIP window");
            return nullptr;
        }
        if (!step("the VIP window", [lists] {
                return vipWindowShown() != nullptr && PlaySession::received(quorvel::msg::vip::kGifts) > lists;
            }, 600)) {
            stoppedAt("the VIP window");
            return nullptr;
        }
        run(20);
        vipCheckTheWindows("on the VIP window");
        return vipWindowShown();
    }
    // The top-up window: from the VIP window's TOP UP, or from the first
    // top-up offer's button (fromOffer); null when it did not come.
    quorvel::CardRecharge* vipOpenTopUp(bool fromOffer) {
        if (fromOffer) {
            quorvel::FirstRecharge* offer = quorvel::FirstRecharge::getCurrent();
            if (offer == nullptr || !tapIn("b1", offer)) {
                stoppedAt("the offer's top-up");
                return nullptr;
            }
        } else {
            quorvel::QVVipMainScene* w = vipOpenWindow();
            if (w == nullptr) return nullptr;
            vipAgainstTheLast("on the VIP window");
            if (!tapIn("cz", w)) {
                stoppedAt("the VIP window's TOP UP");
                return nullptr;
            }
        }
        if (!step("the top-up's cards", [] { return vipTopUpShown() != nullptr; }, 600)) {
            stoppedAt("the top-up window");
            return nullptr;
        }
        run(20);
        // It opens on the tab of the last top-up asked for: the cards' tab first.
        if (vipTopUpShown() != nullptr && vipTopUpShown()->getCurrentTab() != 0 &&
            (!tapIn("b1", vipTopUpShown()) || !step("the cards' tab", [] { return vipTopUpShown() != nullptr && vipTopUpShown()->getCurrentTab() == 0; }, 120))) {
            stoppedAt("the top-up's cards tab");
            return nullptr;
        }
        vipCheckTheWindows("on the top-up window");
        return vipTopUpShown();
    }
    // A card top-up to its end: a card of the sample world's (card, -1 one
    // it does not know, -2 either at random) on a card option of the first
    // tab, confirmed (or cancelled); the diamonds it grants in once, the
    // VIP moved as the world's push says, the first top-up's goods once; a
    // refused or cancelled one moves nothing.
    void vipPlayTheTopUp(int card = -2, bool cancel = false, bool fromOffer = false) {
        lastAction = fromOffer ? "a top-up from the first top-up offer" : "a top-up from the VIP window";
        quorvel::CardRecharge* w = vipOpenTopUp(fromOffer);
        if (w == nullptr) return;
        const int option = pick(int(w->getRows(0).size()));
        if (card == -2) card = pick(int(std::size(kVipCards)) + 1) - 1;
        const std::string number = card >= 0 ? kVipCards[card].number : "1234567890";
        const std::string password = card >= 0 ? kVipCards[card].password : "1111";
        const int diamonds = quorvel::g_userData->getDiamond();
        const uint32_t level = quorvel::VipLevelCache::getVipLevel(), exp = quorvel::VipLevelCache::getVipExp(),
                       next = quorvel::VipLevelCache::getVipExpNext();
        const std::map<uint32_t, int> held = vipRewardsHeld();
        const size_t cells = bagPack()->getItemCount();
        if (!tapIn("listBt" + std::to_string(option), w) || !step("the card entry", [] { return vipCardEntry() != nullptr; }, 300)) {
            return stoppedAt("the card entry");
        }
        run(20);
        retypeIn("sr1", vipCardEntry(), number);
        retypeIn("sr2", vipCardEntry(), password);
        run(10);
        auto question = [] {
            quorvel::PopUpUI* box = settledPopUp();
            return box != nullptr && box->getOkAction() != nullptr && box->getOkAction()->getCommand() == quorvel::RechargeInput::kPayOk
                       ? box
                       : nullptr;
        };
        if (vipCardEntry() == nullptr || !tapIn("b1", vipCardEntry()) || !until([&question] { return question() != nullptr; }, 120)) {
            m_stoppedAt = "the question";
            return stoppedAt("the card's pay question");
        }
        const int orders = play->packetsOf(quorvel::msg::recharge::kCardOrder);
        const uint32_t answers = PlaySession::received(quorvel::msg::recharge::kCardOrderReply);
        auto nothingMoved = [&](const std::string& how) {
            ++sum.compared["the wallet, the VIP and the bag after a top-up that did not go through"];
            std::string moved;
            if (quorvel::g_userData->getDiamond() != diamonds) moved += " diamonds " + std::to_string(quorvel::g_userData->getDiamond());
            if (quorvel::VipLevelCache::getVipExp() != exp || quorvel::VipLevelCache::getVipLevel() != level) moved += " " + vipNow();
            if (vipRewardsHeld() != held || bagPack()->getItemCount() != cells) moved += " the bag";
            if (!moved.empty()) contradiction(how + ", moved" + moved);
        };
        if (cancel) {
            lastAction = "a cancelled top-up";
            tapOn(question()->getCancelButton());
            until([&question] { return question() == nullptr; }, 120);
            run(60);
            ++sum.kinds["top-up: cancelled"];
            if (play->packetsOf(quorvel::msg::recharge::kCardOrder) != orders) contradiction("a cancelled top-up sent its order");
            nothingMoved("cancelled");
            closeAll();
            return;
        }
        lastAction = card < 0 ? "a top-up with a card the world does not know" : "a top-up with card " + number;
        tapOn(question()->getOkButton());
        if (!until([answers] { return PlaySession::received(quorvel::msg::recharge::kCardOrderReply) > answers; }, 600)) {
            m_stoppedAt = "its answer";
            return stoppedAt("the card order");
        }
        const bool used = card >= 0 && vipCardsUsed.count(number) != 0;
        if (card < 0 || used) {
            until([] { return vipCardEntry() == nullptr && !PlaySession::noticeText().empty(); }, 120);
            const std::string said = PlaySession::noticeText();
            sum.refused[lastAction] = said;
            ++sum.kinds[used ? "top-up: a used card refused" : "top-up: an unknown card refused"];
            if (said != (used ? kVipCardUsed : kVipCardRefused)) contradiction("refused, saying \"" + said + "\"");
            if (vipCardEntry() != nullptr) contradiction("the card entry stayed after the refusal");
            run(60);
            nothingMoved("refused (" + said + ")");
            vipCheckTheWindows("on the top-up window after a refusal");
            closeAll();
            return;
        }
        vipCardsUsed.insert(number);
        const bool first = vipToppedUp.insert(kAccounts[account].name).second;
        const int granted = kVipCards[card].value * kVipDiamondsPerValue;
        const uint32_t wantExp = exp + uint32_t(granted);
        until([&] { return quorvel::g_userData->getDiamond() == diamonds + granted && quorvel::VipLevelCache::getVipExp() == wantExp; }, 300);
        ++sum.kinds[first ? "top-up: the first" : "top-up: topped up"];
        ++sum.compared["the diamonds after a top-up"];
        if (quorvel::g_userData->getDiamond() != diamonds + granted) {
            contradiction("topped up by " + std::to_string(granted) + " diamonds on " + std::to_string(diamonds) + ", the wallet holds " +
                          std::to_string(quorvel::g_userData->getDiamond()));
        }
        ++sum.compared["the VIP after a top-up"];
        // The level moves once the experience reaches the next one's need,
        // and the new need lies above it (below the highest level).
        const uint32_t nowLevel = quorvel::VipLevelCache::getVipLevel(), nowNext = quorvel::VipLevelCache::getVipExpNext();
        const bool atTop = nowLevel >= quorvel::VipLevelCache::getVipMaxLevel();
        if (quorvel::VipLevelCache::getVipExp() != wantExp || nowLevel < level || (wantExp >= next && next > exp && nowLevel == level) ||
            (wantExp < next && nowLevel != level) || (!atTop && wantExp >= nowNext)) {
            contradiction("topped up by " + std::to_string(granted) + " on VIP " + std::to_string(level) + " at " + std::to_string(exp) + "/" +
                          std::to_string(next) + ": " + vipNow());
        }
        // The first top-up's goods, once, and its offer gone.
        std::map<uint32_t, int> want = held;
        for (auto& [t, n] : want) n += first ? 1 : 0;
        until([&want] { return vipRewardsHeld() == want; }, 300);
        ++sum.compared["the first top-up's goods in the bag"];
        if (vipRewardsHeld() != want) {
            std::string shown;
            for (const auto& [t, n] : vipRewardsHeld()) shown += " " + std::to_string(t) + " x" + std::to_string(n);
            contradiction(std::string(first ? "the first" : "a later") + " top-up left the gift bags" + shown);
        }
        if (first && !until([] { return quorvel::g_userData->notices().firstRechargeSeconds == 0; }, 120)) {
            contradiction("the first top-up's offer still counts down");
        }
        // Told in the entry's own box (its one button's command), which stays.
        auto told = [] {
            quorvel::PopUpUI* box = settledPopUp();
            return box != nullptr && box->getOkAction() != nullptr && box->getOkAction()->getCommand() == quorvel::RechargeInput::kOk
                       ? box
                       : nullptr;
        };
        if (!until([&told] { return told() != nullptr; }, 120)) contradiction("the top-up was not told");
        if (told() != nullptr) {
            told()->retain();
            quorvel::PopUpUI* box = told();
            tapOn(box->getOkButton());
            until([box] { return shownPopUp() != box; }, 120);
            box->release();
        }
        // The level may open gifts: the list is compared anew.
        if (nowLevel != level) vipGiftsLeft.erase(kAccounts[account].name);
        vipCheckTheWindows("on the top-up window after a top-up");
        vipLeft[kAccounts[account].name] = vipNow();
        // Closed: the VIP window under it asks again and shows the same.
        if (vipCardEntry() != nullptr) tapIn("close", vipCardEntry());
        until([] { return vipCardEntry() == nullptr; }, 120);
        if (top<quorvel::CardRecharge>() != nullptr) tapIn("close", top<quorvel::CardRecharge>());
        if (!fromOffer && step("the VIP window again", [] { return top<quorvel::QVVipMainScene>() != nullptr && vipWindowShown() != nullptr; }, 300)) {
            run(20);
            vipCheckTheWindows("on the VIP window after a top-up");
        }
        checkNumbers();
        vipCheckTheBag("after a top-up");
        vipCheckTheOfferEntry("after a top-up");
    }
    // The bag screen: the diamonds it shows (checkNumbers) and the gift
    // bags' cells as the bag holds them.
    void vipCheckTheBag(const std::string& when) {
        closeAll();
        lastAction = "the bag " + when;
        if (!tapMenuEntry("1")) return stoppedAt("the bag " + when);
        if (!step("the bag", [] { return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 1 && calm(); }, 300)) {
            return stoppedAt("the bag " + when);
        }
        run(20);
        checkNumbers();
        for (uint32_t t : kVipFirstRewards) {
            int shown = 0;
            for (int i = 0; i < int(bagPack()->getSize()); ++i) {
                const quorvel::PropItemDisplay* p = bagOfTheBag()->getItem(i);
                shown += p != nullptr && p->templateId == t ? p->count : 0;
            }
            ++sum.compared["the bag screen's gift bags"];
            if (shown != bagHeld(t)) {
                contradiction("the bag screen shows " + std::to_string(shown) + " of gift bag " + std::to_string(t) + " " + when + ", the bag holds " +
                              std::to_string(bagHeld(t)));
            }
        }
        closeAll();
    }
    // The gift list as the gift page shows it: each gift's name and state.
    static std::string vipGiftsShown(const quorvel::QVVipGiftBag* page) {
        std::string out;
        for (const auto& g : page->getGifts()->bags) out += g.name + (g.state != 0 ? " open; " : " shut; ");
        return out;
    }
    static quorvel::QVVipGiftBag* vipGiftPageShown() {
        quorvel::QVVipGiftBag* page = quorvel::QVVipGiftBag::getCurrent();
        return page != nullptr && page->getGifts() != nullptr && page->getRows().size() == page->getGifts()->bags.size() && calm() ? page
                                                                                                                                 : nullptr;
    }
    // The gift page over the VIP window, its list in and compared with the
    // account's last, or null. With nothing to claim the gift button stays
    // down and takes no tap: the account's last list then had nothing open.
    quorvel::QVVipGiftBag* vipOpenGifts(quorvel::QVVipMainScene* w, const std::string& when) {
        if (w == nullptr) return nullptr;
        auto kept = vipGiftsLeft.find(kAccounts[account].name);
        if (!w->getHasClaimableGift()) {
            ++sum.compared["the VIP window's gift button against the account's last list"];
            if (kept != vipGiftsLeft.end() && kept->second.find(" open; ") != std::string::npos) {
                contradiction("the VIP window's gift button " + when + " says nothing to claim; the account's last list: " + kept->second);
            }
            return nullptr;
        }
        const uint32_t lists = PlaySession::received(quorvel::msg::vip::kGifts);
        if (!play->tap("lq", w) ||
            !step("the gift page", [lists] { return vipGiftPageShown() != nullptr && PlaySession::received(quorvel::msg::vip::kGifts) > lists; }, 600)) {
            stoppedAt("the VIP gift page");
            return nullptr;
        }
        run(20);
        quorvel::QVVipGiftBag* page = vipGiftPageShown();
        if (page == nullptr) return nullptr;
        const std::string shown = vipGiftsShown(page);
        if (kept != vipGiftsLeft.end()) {
            ++sum.compared["the VIP gifts against the account's last"];
            if (shown != kept->second) contradiction("the gift page " + when + " lists " + shown + "the account's last listed " + kept->second);
        }
        vipGiftsLeft[kAccounts[account].name] = shown;
        ++sum.compared["the VIP window's gift button against the list"];
        if (shown.find(" open; ") == std::string::npos) contradiction("the VIP window's gift button said a gift to claim, the list " + shown);
        return page;
    }
    // A VIP gift tapped to its end: one to claim (which 0), one claimed or
    // above the level (1), or either at random: a claim brings its bag into
    // the bag once and is told; a shut gift's tap sends nothing. The list,
    // reopened, shows the claim.
    void vipPlayTheGiftBag(int which = -1) {
        lastAction = "the VIP gift bag";
        quorvel::QVVipMainScene* w = vipOpenWindow();
        if (w == nullptr) return;
        vipAgainstTheLast("on the VIP window");
        if (quorvel::VipLevelCache::getVipLevel() == 0) {
            ++sum.kinds["vip gift: no gifts at VIP 0"];
            if (vipOfferShown() && reallyShown(PlaySession::widget("lq", w))) contradiction("the gift button is up at VIP 0");
            closeAll();
            return;
        }
        quorvel::QVVipGiftBag* page = vipOpenGifts(w, "opened");
        if (page == nullptr) {
            ++sum.kinds["vip gift: nothing to claim, the button down"];
            closeAll();
            return;
        }
        std::vector<size_t> open, shut;
        for (size_t i = 0; i < page->getGifts()->bags.size(); ++i) (page->getGifts()->bags[i].state != 0 ? open : shut).push_back(i);
        if (which < 0) which = open.empty() ? 1 : shut.empty() ? 0 : pick(2);
        const std::vector<size_t>& from = which == 0 ? open : shut;
        if (from.empty()) {
            ++sum.kinds[which == 0 ? "vip gift: none to claim" : "vip gift: none shut"];
            closeAll();
            return;
        }
        const size_t i = from[size_t(pick(int(from.size())))];
        const quorvel::QVVIPGiftBagResponse::GiftBagDetaild gift = page->getGifts()->bags[i];
        const int held = bagHeld(gift.giftId);
        const int claims = play->packetsOf(quorvel::msg::vip::kTakeGift);
        const uint32_t answers = PlaySession::received(quorvel::msg::vip::kGiftTaken);
        lastAction = (gift.state != 0 ? "a claim of the " : "a tap on the shut ") + gift.name;
        if (!tapIn("b1", page->getRows()[i])) return stoppedAt("the gift's claim");
        auto toggleChecked = [i] {
            quorvel::QVVipGiftBag* p = vipGiftPageShown();
            auto* t = p != nullptr ? dynamic_cast<ui::UEPToggleButton*>(PlaySession::widget("b1", p->getRows()[i])) : nullptr;
            return t != nullptr && t->isChecked();
        };
        if (gift.state != 0) {
            if (!until([answers] { return PlaySession::received(quorvel::msg::vip::kGiftTaken) > answers; }, 600)) {
                m_stoppedAt = "its answer";
                return stoppedAt("the gift's claim");
            }
            until([&] { return bagHeld(gift.giftId) == held + 1 && PlaySession::noticeText() == kVipGiftTaken; }, 300);
            ++sum.kinds["vip gift: claimed"];
            ++sum.compared["the bag after a VIP gift's claim"];
            if (bagHeld(gift.giftId) != held + 1) {
                contradiction("claimed, the bag holds " + std::to_string(bagHeld(gift.giftId)) + " of it after " + std::to_string(held));
            }
            if (PlaySession::noticeText() != kVipGiftTaken) contradiction("claimed, saying \"" + PlaySession::noticeText() + "\"");
        } else {
            run(60);
            ++sum.kinds["vip gift: a shut gift's tap sends nothing"];
            ++sum.compared["the bag after a shut VIP gift's tap"];
            if (play->packetsOf(quorvel::msg::vip::kTakeGift) != claims) contradiction("a shut gift's tap sent a claim");
            if (bagHeld(gift.giftId) != held) contradiction("a shut gift's tap moved the bag");
        }
        if (!toggleChecked()) contradiction("the gift's claim button is not down after the tap");
        // The page's close asks for the list again: the VIP window's button
        // then says what is left; the page reopened shows the claim.
        const uint32_t lists = PlaySession::received(quorvel::msg::vip::kGifts);
        if (vipGiftPageShown() == nullptr || !play->tap("close", vipGiftPageShown())) return stoppedAt("the gift page's close");
        if (!step("the gift page closed", [lists] {
                return quorvel::QVVipGiftBag::getCurrent() == nullptr && PlaySession::received(quorvel::msg::vip::kGifts) > lists && calm();
            }, 600)) {
            return stoppedAt("the gift page's close");
        }
        run(10);
        std::string want = vipGiftsLeft[kAccounts[account].name];
        if (gift.state != 0) {
            const std::string was = gift.name + " open; ";
            want.replace(want.find(was), was.size(), gift.name + " shut; ");
        }
        vipGiftsLeft[kAccounts[account].name] = want;
        ++sum.compared["the VIP window's gift button after a claim"];
        if (quorvel::QVVipMainScene* v = vipWindowShown(); v != nullptr && v->getHasClaimableGift() != (want.find(" open; ") != std::string::npos)) {
            contradiction("the VIP window's gift button after the claim disagrees with the list " + want);
        }
        if (quorvel::QVVipMainScene* v = vipWindowShown()) vipOpenGifts(v, "reopened");
        checkNumbers();
        closeAll();
        if (gift.state != 0) vipCheckTheBag("after a VIP gift");
    }
    // The strip's first top-up offer to its end: up only until the
    // account's first top-up; opened it brings nothing into the bag, its
    // reward's detail names the Silver bag, and its button leads to the
    // top-up (played to its end with a card of the world's, topBy).
    void vipPlayTheFirstOffer(int topBy = -2) {
        lastAction = "the first top-up offer";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        vipCheckTheOfferEntry("on the map");
        if (!vipOfferShown()) {
            ++sum.kinds["first top-up: the offer gone"];
            return;
        }
        const std::map<uint32_t, int> held = vipRewardsHeld();
        if (!tapIn("scrk", nullptr) || !step("the offer", [] {
                quorvel::FirstRecharge* w = quorvel::FirstRecharge::getCurrent();
                return w != nullptr && w->getInfo() != nullptr && calm();
            }, 600)) {
            return stoppedAt("the first top-up offer");
        }
        run(20);
        ++sum.compared["the bag on the offer before a first top-up"];
        if (vipRewardsHeld() != held) contradiction("the offer brought its goods before a top-up");
        if (chance(0.5)) {
            lastAction = "the first top-up offer's reward";
            if (!tapIn("b2", quorvel::FirstRecharge::getCurrent()) || !step("the reward's detail", [] {
                    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
                    return popup != nullptr && popup->getDetail() != nullptr && calm();
                }, 600)) {
                return stoppedAt("the offer's reward");
            }
            ++sum.compared["the offer's reward named"];
            if (auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow()); popup->getDetail()->name != "Silver bag") {
                contradiction("the offer's reward is " + popup->getDetail()->name + ", its list names the Silver bag");
            }
            // Its own close, once it takes taps (Escape would close the whole chain).
            until([] {
                auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
                return popup == nullptr || popup->takesTaps();
            }, 300);
            play->tap("close", hudWindow());
            if (!step("the offer again", [] { return hudWindow() != nullptr && hudWindow() == quorvel::FirstRecharge::getCurrent(); }, 300)) {
                return stoppedAt("the offer after its reward");
            }
        }
        ++sum.kinds["first top-up: the offer opened"];
        vipPlayTheTopUp(topBy, false, true);
        closeAll();
    }
    // The VIP, the gift list and the offer's entry as the account left
    // them (after a map change, a login again).
    void vipCheckKept(const std::string& when) {
        lastAction = "the VIP " + when;
        vipCheckTheOfferEntry(when);
        quorvel::QVVipMainScene* w = vipOpenWindow();
        if (w == nullptr) return;
        vipAgainstTheLast(when);
        vipOpenGifts(w, when);
        closeAll();
    }
    void vipPlayOne() {
        switch (pick(4)) {
            case 0: vipPlayTheTopUp(); break;
            case 1: vipPlayTheTopUp(-2, true); break;
            case 2: vipPlayTheGiftBag(); break;
            default: vipPlayTheFirstOffer(); break;
        }
    }

    // ---- Marriage: the intimacy gift, the marriage application, the wedding hall, the nearby players

    static constexpr uint32_t kMarriageRose = 8801;       // world_marriage.ROSE
    static constexpr int kMarriageMatron = 5009;          // Matron Ysolde's template
    static constexpr int kMarriageForcedFee = 200;        // world_marriage.FORCED_FEE
    static constexpr uint8_t kMarriageOwnHall = 0x61;     // the role's own wedding's hall (world_marriage.HALLS)
    static constexpr int kMarriageFees[] = {100, 300, 5000};  // each option's, in gold (world_marriage.WEDDING_FEES)
    // A friend's intimacy as the friend list holds it (flag 0: none yet).
    struct MarriageIntimacy {
        int flag = 0, level = 0, value = 0, next = 0;
        bool operator==(const MarriageIntimacy&) const = default;
    };
    static std::string marriageText(const MarriageIntimacy& i) {
        return i.flag != 1 ? "none" : "LV." + std::to_string(i.level) + " " + std::to_string(i.value) + "/" + std::to_string(i.next);
    }
    // What the account's last marriage plays saw, to find again.
    struct MarriageLeft {
        std::map<std::string, MarriageIntimacy> intimacy;  // by friend
        uint32_t removalsAt = 0;     // the friend removals answered when it was read
        bool hallsSeen = false;
        std::string partner;         // the own wedding's partner, "" for none
        std::vector<std::string> otherHalls;
        std::string proposed;        // the friend proposed to since the last wedding
    };
    std::map<std::string, MarriageLeft> marriageLeft;  // by account
    std::vector<std::string> marriageRefusals;         // the applications' refusals, in turn
    int marriageHallEntries = -1;                      // halls to enter (-1: now and then)
    MarriageLeft& marriageOwn() { return marriageLeft[kAccounts[account].name]; }
    static std::string marriageRoleName() { return world() != nullptr && world()->getUser() != nullptr ? world()->getUser()->getName() : ""; }

    // The friend list's intimacy by friend; each row's labels against its
    // entry.
    std::map<std::string, MarriageIntimacy> marriageShownIntimacy(quorvel::FriendListUI* w, const std::string& when) {
        std::map<std::string, MarriageIntimacy> out;
        if (w == nullptr) return out;
        std::map<std::string, ui::UEPFileNode*> rows;
        for (ui::UEPFileNode* row : w->getRows()) {
            if (auto* name = ui::inRow<ui::UEPLabel>(row, "1")) rows[name->getText()] = row;
        }
        for (const quorvel::PlayerEntry& e : w->getEntries()) {
            MarriageIntimacy m;
            if (e.extraByte == 1) m = {1, int(e.extraShort), int(e.extraFirst), int(e.extraSecond)};
            out[e.name] = m;
            ++sum.compared["the friend list's intimacy labels against its entries"];
            auto row = rows.find(e.name);
            if (row == rows.end()) {
                contradiction("the friend list " + when + " holds " + e.name + " without a row");
                continue;
            }
            if (m.flag != 1) continue;
            auto* level = ui::inRow<ui::UEPLabel>(row->second, "7");
            auto* points = ui::inRow<ui::UEPLabel>(row->second, "8");
            const std::string shown = (level != nullptr ? level->getText() : "no level") + " " + (points != nullptr ? points->getText() : "no points");
            const std::string want = "LV." + std::to_string(m.level) + " " + std::to_string(m.value) + "/" + std::to_string(m.next);
            if (shown != want) contradiction("the friend list " + when + " shows " + e.name + "'s intimacy " + shown + ", its entry " + want);
        }
        return out;
    }
    // The friends' intimacy against the account's last reading (where no
    // friend was removed since: a friend added again starts afresh).
    void marriageAgainstTheLast(const std::map<std::string, MarriageIntimacy>& shown, const std::string& when) {
        MarriageLeft& left = marriageOwn();
        const uint32_t removals = PlaySession::received(quorvel::msg::social::kFriendDeleteReply);
        if (left.removalsAt == removals) {
            for (const auto& [name, was] : left.intimacy) {
                auto now = shown.find(name);
                if (now == shown.end()) continue;
                ++sum.compared["a friend's intimacy against the account's last reading"];
                if (!(now->second == was)) {
                    contradiction(name + "'s intimacy " + when + " is " + marriageText(now->second) + ", it was left " + marriageText(was));
                }
            }
        }
        left.intimacy = shown;
        left.removalsAt = removals;
    }
    // The friend list from the social frame, compared with the last reading.
    void marriageCheckTheIntimacy(const std::string& when) {
        lastAction = "the friends' intimacy " + when;
        closeAll();
        if (!inWorld() || !openTheFriendList()) return stoppedAt("the friends' intimacy " + when);
        run(20);
        marriageAgainstTheLast(marriageShownIntimacy(friendsPage(), when), when);
        closeAll();
    }
    static int marriageRoseCell() {
        quorvel::Packsack* pack = bagOfTheBag();
        for (int i = 0; pack != nullptr && bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
            const quorvel::PropItemDisplay* p = pack->getItem(i);
            if (p != nullptr && p->templateId == kMarriageRose) return i;
        }
        return -1;
    }
    // The roses on the bag screen, cell by cell.
    static int marriageRosesShown() {
        int n = 0;
        for (int i = 0; bagOfTheBag() != nullptr && bagPack() != nullptr && i < int(bagPack()->getSize()); ++i) {
            const quorvel::PropItemDisplay* p = bagOfTheBag()->getItem(i);
            n += p != nullptr && p->templateId == kMarriageRose ? p->count : 0;
        }
        return n;
    }
    static quorvel::IntimacyToolsUsed* marriageGiftWindow() {
        auto* w = top<quorvel::IntimacyToolsUsed>();
        return w != nullptr && w->getSurface() != nullptr && w->isVisible() && calm() ? w : nullptr;
    }
    static quorvel::FriendListUI* marriagePickList() {
        auto* f = topOf<quorvel::FriendListUI>();
        return f != nullptr && f->getSource() == quorvel::FriendListUI::kPickWithId && !f->getRows().empty() && calm() ? f : nullptr;
    }

    // The gift window's count typed on its keypad.
    bool marriageTypeTheCount(int n) {
        if (!tapIn("jszjsr", marriageGiftWindow())) return false;
        if (!step("the keypad", [] { return topOf<quorvel::NumInput>() != nullptr && calm(); }, 300)) return false;
        run(10);
        play->tap(std::to_string(n), topOf<quorvel::NumInput>());
        run(5);
        play->tap("enter", topOf<quorvel::NumInput>());
        if (!step("the count", [n] {
                return marriageGiftWindow() != nullptr && marriageGiftWindow()->getQuantityText() == std::to_string(n);
            }, 300)) {
            return false;
        }
        run(10);
        return true;
    }
    // The gift window's give tapped and its answer waited for: whether the
    // window closed on it (given); false with a stop when no answer came.
    bool marriageGive(const std::string& what, bool* given) {
        const uint32_t answers = PlaySession::received(quorvel::msg::intimacy::kUseReply);
        lastAction = "the gift of " + what;
        if (!tapIn("bt4", marriageGiftWindow())) return false;
        if (!until([answers] { return PlaySession::received(quorvel::msg::intimacy::kUseReply) > answers; }, 600)) return false;
        *given = until([] { return top<quorvel::IntimacyToolsUsed>() == nullptr; }, 60);
        return true;
    }
    // A gift that must be refused: refused, saying why, the roses as held
    // and the window open for another try.
    bool marriageGiftRefused(const std::string& kind, const std::string& what, int held) {
        bool given = false;
        if (!marriageGive(what, &given)) {
            stoppedAt("the gift of " + what);
            return false;
        }
        const std::string said = PlaySession::noticeText();
        if (given) {
            ++sum.kinds["marriage: a gift that should have been refused"];
            contradiction("the gift of " + what + " was accepted" + (said.empty() ? "" : ": " + said));
            return false;
        }
        ++sum.kinds["marriage: a gift " + kind + " refused"];
        sum.refused["the gift " + kind] = said;
        if (said.empty()) contradiction("the gift of " + what + " was refused saying nothing");
        run(30);
        ++sum.compared["the roses after a refused gift"];
        if (bagHeld(kMarriageRose) != held) {
            contradiction("the refused gift of " + what + " left " + std::to_string(bagHeld(kMarriageRose)) + " of " + std::to_string(held) + " roses");
        }
        return marriageGiftWindow() != nullptr || until([] { return marriageGiftWindow() != nullptr; }, 120);
    }

    // A rose from the bag given through its pop-up's gift window to a
    // friend picked from the list it opens, so many on the keypad (kind 0);
    // given to nobody (1) or none of it given (2, the keypad's 0), refused;
    // with `refusedFirst` both refusals, then the gift, in one window.
    // Given, the roses leave the bag once and the friend's intimacy rises
    // by what the window said, in the friend list and after a login;
    // refused, nothing moves.
    void marriagePlayTheGift(int kind = -1, int count = 0, const std::string& wanted = "", bool refusedFirst = false) {
        lastAction = "the intimacy gift";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (kind < 0) kind = chance(0.7) ? 0 : 1 + pick(2);
        if (!tapMenuEntry("1") ||
            !step("the bag", [] { return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 1 && calm(); }, 600)) {
            return stoppedAt("the intimacy gift's bag");
        }
        run(20);
        const int cell = marriageRoseCell();
        if (cell < 0) {
            ++sum.kinds["marriage: no rose to give"];
            return closeAll();
        }
        if (!enhanceShowThePageOf(cell)) return stoppedAt("the rose's page");
        quorvel::ItemShow* icon = bagOfTheBag()->getItemShow(cell);
        if (icon == nullptr || !tapOn(icon)) return stoppedAt("the rose's cell");
        if (!step("the rose's pop-up", [] {
                quorvel::ItemDetail* d = itemPopup();
                return d != nullptr && d->getItem() != nullptr && d->getItem()->templateId == kMarriageRose && calm();
            }, 300)) {
            return stoppedAt("the rose's pop-up");
        }
        // Past the pop-up's touch guard.
        run(60);
        sg2d::SGNode* give = popupAction(itemPopup(), quorvel::ItemAction::kIntimacy);
        if (give == nullptr) {
            contradiction("the rose's pop-up offers no gift");
            return closeAll();
        }
        tapOn(give);
        if (!step("the gift window", [] { return marriageGiftWindow() != nullptr; }, 600)) return stoppedAt("the gift window");
        run(20);
        const int held = bagHeld(kMarriageRose);
        const quorvel::IntimacyToolsUsed::Item item = marriageGiftWindow()->getItem();
        ++sum.compared["the gift window's count against the bag"];
        if (int(item.count) != held) {
            contradiction("the gift window counts " + std::to_string(item.count) + " roses, the bag holds " + std::to_string(held));
        }
        if ((refusedFirst || kind == 1) && (!marriageGiftRefused("to nobody", "a rose to nobody", held) || kind == 1)) return closeAll();
        if (!tapIn("insert", marriageGiftWindow())) return stoppedAt("the gift's friend button");
        if (!step("the friends to pick from", [] { return marriagePickList() != nullptr; }, 600)) return stoppedAt("the gift's friends");
        run(20);
        if (marriagePickList() == nullptr) return stoppedAt("the gift's friends, closed");
        const std::map<std::string, MarriageIntimacy> shown = marriageShownIntimacy(marriagePickList(), "in the gift's pick");
        marriageAgainstTheLast(shown, "in the gift's pick");
        std::vector<ui::UEPFileNode*> rows = marriagePickList()->getRows();
        ui::UEPFileNode* row = rows[size_t(pick(int(rows.size())))];
        for (ui::UEPFileNode* r : rows) {
            auto* name = ui::inRow<ui::UEPLabel>(r, "1");
            if (!wanted.empty() && name != nullptr && name->getText() == wanted) row = r;
        }
        auto* label = ui::inRow<ui::UEPLabel>(row, "1");
        const std::string friendName = label != nullptr ? label->getText() : "";
        const MarriageIntimacy before = shown.count(friendName) != 0 ? shown.at(friendName) : MarriageIntimacy{};
        lastAction = "the intimacy gift to " + friendName;
        tapIn("xuanzhong", row);
        if (!step("the friend picked", [] { return marriageGiftWindow() != nullptr && marriageGiftWindow()->getTargetId() != 0; }, 300)) {
            return stoppedAt("the gift's pick");
        }
        run(10);
        if (refusedFirst || kind == 2) {
            if (!marriageTypeTheCount(0)) return stoppedAt("the gift's count");
            if (!marriageGiftRefused("of none", "no rose to " + friendName, held) || kind == 2) return closeAll();
        }
        const int n = count > 0 ? std::min(count, held) : 1 + pick(std::min(held, 9));
        if ((n != 1 || refusedFirst || chance(0.5)) && !marriageTypeTheCount(n)) return stoppedAt("the gift's count");
        const int gain = int(item.intimacyPerItem) * n;
        if (marriageGiftWindow() == nullptr) return stoppedAt("the gift window with its count");
        ++sum.compared["the gift window's gain against its count"];
        ui::UEPLabel* gainLabel = marriageGiftWindow()->getSurface()->findLabel("syxg");
        if (gainLabel == nullptr || gainLabel->getText() != quorvel::IntimacyToolsUsed::gainText(gain)) {
            contradiction("the gift window's gain reads " + (gainLabel != nullptr ? gainLabel->getText() : "nothing") + " for " +
                          std::to_string(n) + " roses of " + std::to_string(item.intimacyPerItem));
        }
        const int gold = quorvel::g_userData->getGold();
        const std::string what = std::to_string(n) + " roses to " + friendName;
        bool given = false;
        if (!marriageGive(what, &given)) return stoppedAt("the gift's answer");
        if (!given) {
            ++sum.kinds["marriage: a gift refused"];
            contradiction("the gift of " + what + " (" + std::to_string(held) + " held) was refused: " + PlaySession::noticeText());
            return closeAll();
        }
        ++sum.kinds["marriage: roses given"];
        until([held, n] { return bagHeld(kMarriageRose) == held - n; }, 120);
        ++sum.compared["the roses in the bag after a gift"];
        if (bagHeld(kMarriageRose) != held - n) {
            contradiction("after the gift of " + what + " the bag holds " + std::to_string(bagHeld(kMarriageRose)) + " of " + std::to_string(held) + " roses");
        }
        ++sum.compared["the wallet after a gift"];
        if (quorvel::g_userData->getGold() != gold) contradiction("the gift of " + what + " moved the gold");
        checkNumbers();
        closeAll();
        // The bag screen: its cells as the bag holds them.
        if (tapMenuEntry("1") && step("the bag", [] { return bagOfTheBag() != nullptr && bagOfTheBag()->getShownBag() == 1 && calm(); }, 600)) {
            run(20);
            ++sum.compared["the bag screen's roses after a gift"];
            if (marriageRosesShown() != held - n) {
                contradiction("after the gift of " + what + " the bag screen shows " + std::to_string(marriageRosesShown()) + " roses, wanted " +
                              std::to_string(held - n));
            }
        }
        closeAll();
        // The friend list: the friend's intimacy up by the gain (a first
        // gift starts it at the level the world gives), the others as they
        // were.
        if (!inWorld() || !openTheFriendList()) return stoppedAt("the friend list after a gift");
        run(20);
        std::map<std::string, MarriageIntimacy> after = marriageShownIntimacy(friendsPage(), "after a gift");
        ++sum.compared["a friend's intimacy after a gift"];
        const MarriageIntimacy now = after.count(friendName) != 0 ? after.at(friendName) : MarriageIntimacy{};
        MarriageIntimacy want = before.flag == 1 ? before : MarriageIntimacy{1, now.level, 0, now.next};
        want.value += gain;
        if (!(now == want)) {
            contradiction("after the gift of " + what + " (" + std::to_string(item.intimacyPerItem) + " each) " + friendName +
                          "'s intimacy shows " + marriageText(now) + ", it was " + marriageText(before));
        }
        marriageOwn().intimacy[friendName] = now;
        marriageAgainstTheLast(after, "after a gift");
        closeAll();
    }

    static quorvel::MarryHallUI* marriageHallWindow() {
        auto* w = topOf<quorvel::MarryHallUI>();
        return w != nullptr && w->getSurface() != nullptr && w->getCards().size() == w->getHalls().size() && calm() ? w : nullptr;
    }
    static quorvel::MarryAppUI* marriageAppWindow() {
        auto* w = topOf<quorvel::MarryAppUI>();
        return w != nullptr && w->getSurface() != nullptr && w->getOptionCount() > 0 && calm() ? w : nullptr;
    }
    // The Matron's entry, her dialog walked to.
    bool marriageOpenEntry(const std::string& label) {
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        if (!openTheEntry(kMarriageMatron, label)) {
            if (!m_stoppedAt.empty()) stoppedAt("the Matron's " + label);
            return false;
        }
        return true;
    }
    // The wedding halls from the Matron's dialog: each card's labels
    // against its hall; the role's own wedding names the entered role and
    // its partner (`partner` when given), the others as the account's last
    // showed them.
    void marriagePlayTheHalls(const std::string& when = "opened", const std::string* partner = nullptr) {
        lastAction = "the wedding halls " + when;
        if (!marriageOpenEntry("Wedding hall")) return;
        if (!step("the wedding halls", [] { return marriageHallWindow() != nullptr; }, 600)) return stoppedAt("the wedding halls");
        run(20);
        quorvel::MarryHallUI* w = marriageHallWindow();
        std::string own;
        std::vector<std::string> others;
        for (size_t i = 0; i < w->getHalls().size(); ++i) {
            const quorvel::WeddingHallsResponse::Hall& h = w->getHalls()[i];
            ui::UEPFileNode* card = w->getCards()[i];
            auto* first = ui::inRow<ui::UEPLabel>(card, "1");
            auto* second = ui::inRow<ui::UEPLabel>(card, "2");
            auto* span = ui::inRow<ui::UEPLabel>(card, "3");
            ++sum.compared["a wedding hall's card against its hall"];
            if (first == nullptr || first->getText() != h.first || second == nullptr || second->getText() != h.second || span == nullptr ||
                span->getText() != h.start + " ~ " + h.end) {
                contradiction("the card of " + h.first + " " + when + " shows " + (first != nullptr ? first->getText() : "no name") + ", " +
                              (second != nullptr ? second->getText() : "no couple") + ", " + (span != nullptr ? span->getText() : "no time"));
            }
            if (h.unitId[0] != kMarriageOwnHall) {
                others.push_back(h.first + ": " + h.second);
                continue;
            }
            const std::string prefix = marriageRoleName() + " & ";
            if (h.second.rfind(prefix, 0) != 0) contradiction("the own wedding " + when + " is " + h.second + ", the role is " + marriageRoleName());
            own = h.second.size() > prefix.size() ? h.second.substr(prefix.size()) : "?";
        }
        ++sum.kinds["marriage: halls seen"];
        MarriageLeft& left = marriageOwn();
        ++sum.compared["the wedding halls against what the account did"];
        if (partner != nullptr && own != *partner) {
            contradiction("the halls " + when + " show " + (own.empty() ? "no own wedding" : "the own wedding to " + own) + ", wanted " +
                          (partner->empty() ? "none" : "one to " + *partner));
        } else if (partner == nullptr && left.hallsSeen && (own != left.partner || others != left.otherHalls)) {
            contradiction("the halls " + when + " show " + (own.empty() ? "no own wedding" : "the own wedding to " + own) + " and " +
                          joined(others) + "; the account's last showed " + (left.partner.empty() ? "none" : left.partner) + " and " +
                          joined(left.otherHalls));
        }
        left.hallsSeen = true;
        left.partner = own;
        left.otherHalls = others;
        // A card's button asks to go in: the halls stay as they were.
        const bool enter = marriageHallEntries < 0 ? chance(0.3) : marriageHallEntries > 0;
        if (marriageHallEntries > 0) --marriageHallEntries;
        if (enter && !w->getCards().empty()) {
            const uint32_t entered = PlaySession::received(quorvel::msg::marriage::kEnterHallReply);
            ui::UEPFileNode* card = w->getCards()[size_t(pick(int(w->getCards().size())))];
            if (tapIn("b1", card) &&
                until([entered] { return PlaySession::received(quorvel::msg::marriage::kEnterHallReply) > entered; }, 600)) {
                ++sum.kinds["marriage: a hall entered"];
                run(20);
                ++sum.compared["the wedding halls after entering one"];
                if (marriageHallWindow() == nullptr || marriageHallWindow()->getHalls().size() != left.otherHalls.size() + (own.empty() ? 0 : 1)) {
                    contradiction("the halls changed on entering one");
                }
            }
        }
        closeAll();
    }
    // The account's partner as its last halls showed (read when unknown).
    std::string marriagePartner() {
        if (!marriageOwn().hallsSeen) marriagePlayTheHalls("before a marriage play");
        return marriageOwn().partner;
    }

    // A forced divorce at the Matron's: the question names the fee; paid,
    // the gold is short by it and the own wedding leaves the halls. Without
    // a partner it is refused and moves nothing.
    void marriagePlayTheDivorce() {
        const std::string partner = marriagePartner();
        lastAction = "the forced divorce";
        const int gold = quorvel::g_userData->getGold();
        const uint32_t asked = PlaySession::received(quorvel::msg::npc::kForcedDivorceAsked);
        if (!marriageOpenEntry("Forced divorce")) return;
        if (!until([asked] { return PlaySession::received(quorvel::msg::npc::kForcedDivorceAsked) > asked; }, 600)) {
            return stoppedAt("the forced divorce's question");
        }
        const bool question = until([] { return settledPopUp() != nullptr && popUpCommand() == "enforc_ok"; }, 120);
        if (!question) {
            ++sum.kinds["marriage: a divorce refused"];
            sum.refused["the forced divorce"] = PlaySession::noticeText();
            if (!partner.empty()) contradiction("married to " + partner + ", the forced divorce was refused: " + PlaySession::noticeText());
            return closeAll();
        }
        if (partner.empty()) contradiction("without a partner the Matron asks for a forced divorce");
        const uint32_t done = PlaySession::received(quorvel::msg::npc::kForcedDivorced);
        play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
        if (!until([done] { return PlaySession::received(quorvel::msg::npc::kForcedDivorced) > done; }, 600)) return stoppedAt("the divorce's answer");
        until([gold] { return quorvel::g_userData->getGold() != gold; }, 120);
        run(20);
        ++sum.compared["the wallet after a divorce"];
        if (gold >= kMarriageForcedFee) {
            ++sum.kinds["marriage: divorced"];
            if (quorvel::g_userData->getGold() != gold - kMarriageForcedFee) {
                contradiction("the forced divorce took " + std::to_string(gold - quorvel::g_userData->getGold()) + " gold of " + std::to_string(gold));
            }
            marriageOwn().proposed.clear();
            const std::string none;
            marriagePlayTheHalls("after a divorce", &none);
        } else if (quorvel::g_userData->getGold() != gold) {
            contradiction("a divorce refused for its fee took gold");
        }
        closeAll();
    }

    // A proposal from the friend list, to a friend whose pop-up offers it;
    // a married role is offered none.
    void marriagePropose() {
        const std::string partner = marriagePartner();
        lastAction = "a proposal";
        closeAll();
        if (!inWorld() || sceneKind() != 0 || !openTheFriendList()) return stoppedAt("the proposal's friend list");
        run(20);
        if (friendsPage() == nullptr) return stoppedAt("the proposal's friend list, closed");
        std::string who;
        for (const quorvel::PlayerEntry& e : friendsPage()->getEntries()) {
            if (e.extraLastByte == 1 && who.empty()) who = e.name;
        }
        ++sum.compared["the proposal offered against the marriage"];
        if (who.empty()) {
            ++sum.kinds["marriage: nobody to propose to"];
            return closeAll();
        }
        if (!partner.empty()) contradiction("married to " + partner + ", the friend list offers a proposal to " + who);
        for (ui::UEPFileNode* row : friendsPage()->getRows()) {
            auto* name = ui::inRow<ui::UEPLabel>(row, "1");
            if (name != nullptr && name->getText() == who) tapIn("xuanzhong", row);
        }
        if (!step("the friend's pop-up", [] { return optionRow(popup(), quorvel::FunctionMenu::kMarry) != nullptr; }, 300)) {
            return stoppedAt("the proposal's pop-up");
        }
        run(20);
        const uint32_t answers = PlaySession::received(quorvel::msg::social::kMarryProposeReply);
        lastAction = "a proposal to " + who;
        tapOn(optionRow(popup(), quorvel::FunctionMenu::kMarry));
        if (!until([answers] { return PlaySession::received(quorvel::msg::social::kMarryProposeReply) > answers; }, 600)) {
            return stoppedAt("the proposal's answer");
        }
        run(20);
        if (quorvel::TopMessage::getInstance()->getMessageTimeLeft("Your proposal went out.") > 0) {
            ++sum.kinds["marriage: proposed"];
            marriageOwn().proposed = who;
        } else {
            contradiction("the proposal to " + who + " was refused: " + PlaySession::noticeText());
        }
        closeAll();
    }

    // The marriage application at the Matron's: an option chosen, its items
    // and guests shown, applied. Accepted once: the fee taken, the own wedding
    // to the friend proposed to in the halls; refused (married already, no
    // proposal, too little intimacy, the fee not met): nothing moves.
    void marriagePlayTheApplication(int option = -1) {
        const std::string partner = marriagePartner();
        lastAction = "the marriage application";
        if (!marriageOpenEntry("Apply to marry")) return;
        if (!step("the wedding options", [] { return marriageAppWindow() != nullptr; }, 600)) return stoppedAt("the wedding options");
        run(20);
        if (marriageAppWindow() == nullptr) return stoppedAt("the wedding options, closed");
        if (option < 0 || option >= marriageAppWindow()->getOptionCount()) option = pick(marriageAppWindow()->getOptionCount());
        tapIn("titleshow", marriageAppWindow());
        if (!step("the option list", [option] {
                quorvel::MarryAppUI* a = marriageAppWindow();
                return a != nullptr && marriageOptionRow(a, option) != nullptr && reallyShown(marriageOptionRow(a, option));
            }, 120)) {
            return stoppedAt("the wedding option list");
        }
        run(10);
        if (marriageAppWindow() == nullptr) return stoppedAt("the wedding option list, closed");
        tapOn(marriageOptionRow(marriageAppWindow(), option));
        if (marriageAppWindow() == nullptr) return stoppedAt("the wedding option, closed");
        const quorvel::MarryOptionsResponse::Option chosen = marriageAppWindow()->getOptions()[size_t(option)];
        if (!step("the option's items", [option, k = chosen.items.size()] {
                quorvel::MarryAppUI* a = marriageAppWindow();
                return a != nullptr && a->getCurrent() == option && a->getCells().size() == k;
            }, 120)) {
            return stoppedAt("the wedding option's items");
        }
        run(10);
        if (marriageAppWindow() == nullptr) return stoppedAt("the wedding option's items, closed");
        ++sum.compared["the wedding option's guests label"];
        ui::UEPLabel* guests = marriageAppWindow()->getSurface()->findLabel("2");
        if (guests == nullptr || guests->getText() != std::to_string(chosen.number)) {
            contradiction("the wedding option " + std::to_string(option) + " shows the guests " + (guests != nullptr ? guests->getText() : "nothing") +
                          ", its number " + std::to_string(chosen.number));
        }
        const int fee = option < int(std::size(kMarriageFees)) ? kMarriageFees[option] : 0;
        const int gold = quorvel::g_userData->getGold();
        const uint32_t answers = PlaySession::received(quorvel::msg::marriage::kApplyReply);
        lastAction = "the marriage application of option " + std::to_string(option);
        if (!tapIn("3", marriageAppWindow())) return stoppedAt("the application's button");
        if (!until([answers] { return PlaySession::received(quorvel::msg::marriage::kApplyReply) > answers; }, 600)) {
            return stoppedAt("the application's answer");
        }
        const bool applied = until([] { return topOf<quorvel::MarryAppUI>() == nullptr; }, 60);
        const std::string said = PlaySession::noticeText();
        if (!applied) {
            ++sum.kinds["marriage: an application refused"];
            sum.refused["the marriage application"] = said;
            marriageRefusals.push_back(said);
            if (said.empty()) contradiction("the application of option " + std::to_string(option) + " was refused saying nothing");
            run(30);
            ++sum.compared["the wallet after a refused application"];
            if (quorvel::g_userData->getGold() != gold) contradiction("the refused application (" + said + ") moved the gold");
            // The halls, seen next, are as the last showed them.
            return closeAll();
        }
        ++sum.kinds["marriage: applied"];
        if (!partner.empty()) contradiction("married to " + partner + ", the application of option " + std::to_string(option) + " was accepted");
        if (fee > gold) contradiction("the wedding of " + std::to_string(fee) + " gold was accepted with " + std::to_string(gold));
        until([gold, fee] { return quorvel::g_userData->getGold() == gold - fee; }, 120);
        ++sum.compared["the wallet after an application"];
        if (quorvel::g_userData->getGold() != gold - fee) {
            contradiction("the wedding of " + std::to_string(fee) + " gold took " + std::to_string(gold - quorvel::g_userData->getGold()));
        }
        checkNumbers();
        closeAll();
        const std::string proposed = marriageOwn().proposed;
        marriageOwn().proposed.clear();
        if (proposed.empty()) {
            contradiction("the application was accepted with no friend proposed to");
            marriageOwn().hallsSeen = false;
            return marriagePlayTheHalls("after an application");
        }
        marriagePlayTheHalls("after an application", &proposed);
    }

    // One of the marriage plays, at random (the long session's).
    void marriagePlayOne() {
        switch (pick(4)) {
            case 0: marriagePlayTheGift(); break;
            case 1: marriagePlayTheHalls(); break;
            case 2: {
                // Now and then a role parts or proposes first, so the
                // application can go through.
                const std::string partner = marriagePartner();
                if (!partner.empty() && chance(0.3)) marriagePlayTheDivorce();
                if (marriageOwn().partner.empty() && marriageOwn().proposed.empty() && chance(0.5)) marriagePropose();
                marriagePlayTheApplication();
                break;
            }
            default: marriagePlayTheNearby(); break;
        }
    }

    // The social frame's nearby players: each row's labels against its
    // record, the records against the figures on the map around the hero
    // (name, profession, level, nation), and a row's action menu names that
    // player.
    static quorvel::CNEAR* marriageNearbyPage() { return dynamic_cast<quorvel::CNEAR*>(framePage()); }
    void marriagePlayTheNearby() {
        lastAction = "the nearby players";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        const uint32_t lists = PlaySession::received(0x220b);
        if (!openSocialTab("fujin")) return stoppedAt("the nearby players' tab");
        if (!step("the nearby players", [lists] { return marriageNearbyPage() != nullptr && PlaySession::received(0x220b) > lists && calm(); }, 600)) {
            return stoppedAt("the nearby players");
        }
        run(20);
        quorvel::CNEAR* page = marriageNearbyPage();
        if (page == nullptr) return stoppedAt("the nearby players, closed");
        const std::vector<quorvel::NearbyPlayer> players = page->getPlayers();
        const std::vector<ui::UEPFileNode*> rows = quorvel::social::listedRows(page->getListView());
        quorvel::PublicConst* names = quorvel::PublicConst::getInstance();
        std::map<uint32_t, ui::UEPFileNode*> rowOf;
        for (ui::UEPFileNode* row : rows) {
            auto* select = ui::inRow<qv_uiedit::UEComponent>(row, "xuanzhong");
            const int t = select != nullptr && reallyShown(row) ? select->getTag() : 0;
            if (t < 1 || size_t(t) > players.size()) continue;
            const quorvel::NearbyPlayer& p = players[size_t(t - 1)];
            rowOf[p.roleId] = row;
            std::string shown, want = p.name + ", " + names->getProfessionName(p.profession) + ", " + std::to_string(p.level) + ", " +
                                      names->getNationName(p.nation);
            for (const char* l : {"1", "2", "3", "4"}) {
                auto* label = ui::inRow<ui::UEPLabel>(row, l);
                shown += std::string(shown.empty() ? "" : ", ") + (label != nullptr ? label->getText() : "?");
            }
            ++sum.compared["a nearby row against its player"];
            if (shown != want) contradiction("the nearby row of " + p.name + " shows " + shown + ", its player " + want);
        }
        ++sum.compared["the nearby rows against their players"];
        if (rowOf.size() != players.size()) {
            contradiction("the nearby page lists " + std::to_string(players.size()) + " players in " + std::to_string(rowOf.size()) + " rows");
        }
        // The figures on the map.
        std::map<uint32_t, std::string> figures;
        sg2d::SGMutableArray<quorvel::Unit>* units = world()->getUnits();
        for (size_t i = 0; units != nullptr && i < units->count(); ++i) {
            auto* f = dynamic_cast<quorvel::Player*>(units->objectAtIndex(i));
            if (f == nullptr || f == world()->getUser() || f->getRoleId() == 0) continue;
            figures[uint32_t(f->getRoleId())] = f->getName() + ", " + names->getProfessionName(f->getProfession()) + ", " +
                                                 std::to_string(f->getLevel()) + ", " + names->getNationName(f->getNation());
        }
        for (const quorvel::NearbyPlayer& p : players) {
            const std::string listed = p.name + ", " + names->getProfessionName(p.profession) + ", " + std::to_string(p.level) + ", " +
                                       names->getNationName(p.nation);
            auto f = figures.find(p.roleId);
            ++sum.compared["a nearby player against his figure on the map"];
            if (f == figures.end()) {
                contradiction("the nearby list names " + listed + ", who stands nowhere on the map");
            } else if (f->second != listed) {
                contradiction("the nearby list names " + listed + ", his figure on the map is " + f->second);
            }
        }
        for (const auto& [role, figure] : figures) {
            ++sum.compared["a figure on the map against the nearby list"];
            if (std::none_of(players.begin(), players.end(), [role = role](const quorvel::NearbyPlayer& p) { return p.roleId == role; })) {
                contradiction(figure + " stands on the map by the hero, the nearby list leaves him out");
            }
        }
        ++sum.kinds["marriage: nearby players seen"];
        if (rowOf.empty()) return closeAll();
        // A row's action menu: that player's.
        auto at = rowOf.begin();
        std::advance(at, pick(int(rowOf.size())));
        const quorvel::NearbyPlayer p = *std::find_if(players.begin(), players.end(), [&at](const quorvel::NearbyPlayer& q) { return q.roleId == at->first; });
        lastAction = "the nearby row of " + p.name;
        tapIn("xuanzhong", at->second);
        if (!step("the nearby player's menu", [] { return popup() != nullptr && calm(); }, 300)) return stoppedAt("the nearby player's menu");
        run(10);
        if (popup() == nullptr) return stoppedAt("the nearby player's menu, closed");
        ++sum.compared["the nearby player's menu against his row"];
        if (popup()->getTargetName() != p.name || popup()->getTargetRoleId() != p.roleId) {
            contradiction("the nearby row of " + p.name + " opens the menu of " + popup()->getTargetName() + " (" +
                          std::to_string(popup()->getTargetRoleId()) + ")");
        }
        ++sum.kinds["marriage: a nearby player's menu"];
        closeAll();
    }

    // ---- Hero: attributes, profession change, emblems, auto-fight settings

    // What the sample world asks for a change of path and for an emblem's
    // level (by the level it reaches).
    static constexpr int kHeroChangeGold = 200, kHeroEmblemGold = 40;
    // The attribute page's figures each account's last page showed, by
    // account and role: the same after a piece put on or taken off, a map
    // change and a login again.
    std::map<std::string, std::string> heroFiguresLeft;
    // The profession each account's role was last changed to.
    std::map<std::string, int> heroProfessionLeft;
    // The emblems each account's screen showed last, by skill.
    std::map<std::string, std::map<uint32_t, std::string>> heroEmblemsLeft;
    // The automatic fight's settings each account left.
    std::map<std::string, std::string> heroAutoLeft;
    std::string heroWho() const { return std::string(kAccounts[account].name) + "/" + std::to_string(roleIndex); }
    static bool heroInAvatarForm() { return quorvel::g_userData->getAvatarState() == kAvatarForm; }

    static std::string heroPercent(uint32_t hundredths) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f%%", double(int32_t(hundredths)) / 100.0);
        return text;
    }
    static std::string heroPair(uint32_t a, uint32_t b) { return std::to_string(a) + "-" + std::to_string(b); }
    // The page's figures a piece, a map and a login leave as they are.
    static std::string heroFigures(const quorvel::PersonalAttributeResponse& r) {
        return "hp " + std::to_string(r.hitPoints) + ", mp " + std::to_string(r.spiritPoints) + ", power " +
               std::to_string(r.strength) + ", agility " + std::to_string(r.agility) + ", intellect " +
               std::to_string(r.intelligence) + ", spirit " + std::to_string(r.spirit) + ", attack " +
               heroPair(r.physicalAttackMin, r.physicalAttackMax) + ", magic " + heroPair(r.magicalAttackMin, r.magicalAttackMax) +
               ", defence " + std::to_string(r.physicalDefence) + "/" + std::to_string(r.magicDefence) + ", crits " +
               heroPercent(r.physicalCritRate) + "/" + heroPercent(r.magicalCritRate);
    }
    // The login at which this session last opened the attribute page, and
    // at which it last asked for a change of path: the world offers a
    // change a few seconds after a login's first page, unless one was asked.
    int heroPagedAtLogin = -1, heroAskedAtLogin = -1;
    static quorvel::ChangeProMenu* heroChangeWindow() {
        auto* w = top<quorvel::ChangeProMenu>();
        return w != nullptr && w->getSurface() != nullptr && !w->isClosing() && calm() ? w : nullptr;
    }
    // The attribute page from the main menu's character frame, its reply
    // in. At the login's first page the world's offer is waited for: kept
    // up with `keepTheOffer` (false returned), else declined (it closed
    // the frame) and the page opened again.
    bool heroOpenThePage(bool keepTheOffer = false) {
        if (!tapMenuEntry("1")) return false;
        if (!step("the character frame", [] { return frameWindow() != nullptr && calm(); }, 300)) return false;
        run(10);
        tapIn("shuxing", frameWindow());
        if (!step("the attribute page", [] { return attributePage() != nullptr && calm(); }, 600)) return false;
        run(20);
        if (heroPagedAtLogin == sum.logins) return true;
        heroPagedAtLogin = sum.logins;
        if (heroAskedAtLogin == sum.logins || !until([] { return heroChangeWindow() != nullptr; }, 360)) return true;
        ++sum.kinds["hero: the world's offer"];
        if (keepTheOffer) return false;
        run(30);
        tapIn("close", heroChangeWindow());
        if (!until([] { return top<quorvel::ChangeProMenu>() == nullptr && calm(); }, 120)) return false;
        closeAll();
        return heroOpenThePage();
    }
    // Every figure the page shows against its reply, and the reply against
    // the hero: its health and mana maxima, level and profession, and the
    // profession's picture; the figures against the account's last page.
    void heroCheckThePage(const std::string& when) {
        quorvel::PersonalAttribute* page = attributePage();
        if (page == nullptr || page->getSurface() == nullptr) return stoppedAt("the attribute page " + when);
        const quorvel::PersonalAttributeResponse& r = *page->getAttributeReply();
        ui::UESurfaceNode* s = page->getSurface();
        std::vector<std::string> found;
        const std::pair<const char*, std::string> lines[] = {
            {"powershow", std::to_string(r.strength)}, {"agilityshow", std::to_string(r.agility)},
            {"intelligenceshow", std::to_string(r.intelligence)}, {"spiritshow", std::to_string(r.spirit)},
            {"physicalattacksshow", heroPair(r.physicalAttackMin, r.physicalAttackMax)},
            {"magicalattacksshow", heroPair(r.magicalAttackMin, r.magicalAttackMax)},
            {"physicaldefenseshow", std::to_string(r.physicalDefence)}, {"magicdefenseshow", std::to_string(r.magicDefence)},
            {"physicalcritshow", heroPercent(r.physicalCritRate)}, {"magiccritshow", heroPercent(r.magicalCritRate)}};
        for (const auto& [name, want] : lines) {
            ui::UEPLabel* label = s->findLabel(name);
            differs(found, std::string("the attribute page's ") + name + " " + when, label != nullptr ? label->getText() : "(none)",
                    "its reply", want);
        }
        quorvel::User* me = world()->getUser();
        differs(found, "the attribute page's level " + when, std::to_string(r.level), "the hero", std::to_string(me->getLevel()));
        if (!heroInAvatarForm()) {
            differs(found, "the attribute page's health maximum " + when, std::to_string(r.hitPoints), "the hero",
                    std::to_string(me->getMaxHp()));
            differs(found, "the attribute page's mana maximum " + when, std::to_string(r.spiritPoints), "the hero",
                    std::to_string(me->getMaxMp()));
            differs(found, "the attribute page's profession " + when, std::to_string(r.profession), "the hero",
                    std::to_string(me->getProfession()));
            // The job picture is the hero's profession's.
            qv_uiedit::UEComponent* job = s->findComponent("job");
            auto* shown = job != nullptr ? dynamic_cast<sg2d::SGSprite*>(job->getChildByTag(quorvel::PersonalAttribute::kPictureTag))
                                         : nullptr;
            sg2d::SGSprite* want = ui::UIResourcesManage::createSprite(quorvel::character::jobPicturePath(me->getProfession()).c_str());
            differs(found, "the attribute page's job picture " + when,
                    shown != nullptr && want != nullptr && shown->getTexture() == want->getTexture() ? "the hero's" : "another",
                    "the hero's profession", "the hero's");
        }
        for (const std::string& f : found) contradiction(f);
        const std::string figures = heroFigures(r);
        if (auto left = heroFiguresLeft.find(heroWho()); left != heroFiguresLeft.end()) {
            ++sum.compared["the attribute page's figures against the account's last page"];
            if (left->second != figures) contradiction("the attribute page " + when + " shows " + figures + "; the last showed " + left->second);
        }
        heroFiguresLeft[heroWho()] = figures;
    }
    // The details list over the page: the figures both show are the page's.
    // The details' rows that show a figure of the page, as the page has it.
    static std::vector<std::pair<std::string, std::string>> heroDetailRows(const quorvel::PersonalAttributeResponse& r) {
        return {{"1", std::to_string(r.hitPoints)}, {"2", std::to_string(r.spiritPoints)},
                {"5", heroPair(r.physicalAttackMin, r.physicalAttackMax)}, {"6", heroPair(r.magicalAttackMin, r.magicalAttackMax)},
                {"7", heroPercent(r.physicalCritRate)}, {"8", heroPercent(r.magicalCritRate)},
                {"12", std::to_string(r.physicalDefence)}, {"13", std::to_string(r.magicDefence)}, {"20", std::to_string(r.level)}};
    }
    void heroCheckTheDetails(const std::vector<std::pair<std::string, std::string>>& rows) {
        auto* d = top<quorvel::PeresonalDetail>();
        if (d == nullptr || d->getSurface() == nullptr) return stoppedAt("the attribute details");
        std::vector<std::string> found;
        for (const auto& [name, want] : rows) {
            ui::UEPLabel* label = d->getSurface()->findLabel(name);
            differs(found, "the details' row " + name, label != nullptr ? label->getText() : "(none)",
                    "the attribute page", want);
        }
        for (const std::string& f : found) contradiction(f);
    }
    // The page, its details and back; `details` -1 at random.
    void heroLookAtThePage(const std::string& when, int details = -1) {
        if (!heroOpenThePage()) return stoppedAt("the attribute page " + when);
        checkNumbers();
        heroCheckThePage(when);
        if (details == 0 || (details < 0 && chance(0.5))) return closeAll();
        const auto rows = heroDetailRows(*attributePage()->getAttributeReply());
        tapIn("b1", attributePage());
        if (!step("the attribute details", [] { return top<quorvel::PeresonalDetail>() != nullptr && calm(); }, 600)) {
            return stoppedAt("the attribute details " + when);
        }
        run(10);
        heroCheckTheDetails(rows);
        tapIn("close", top<quorvel::PeresonalDetail>());
        if (!step("the details closed", [] { return top<quorvel::PeresonalDetail>() == nullptr && attributePage() != nullptr; }, 120)) {
            return stoppedAt("the attribute details closed");
        }
        ++sum.kinds["hero: the details"];
        closeAll();
    }
    // A worn piece taken off from its pop-up and put on again: the page
    // agrees with the hero after each.
    void heroOffAndOn() {
        closeAll();
        if (!enhanceOpenTheBag()) return stoppedAt("the bag for a piece");
        std::vector<EnhancePiece> worn;
        for (const EnhancePiece& p : enhancePieces("")) {
            if (p.worn) worn.push_back(p);
        }
        if (worn.empty() || size_t(bagPack()->getItemCount()) >= size_t(bagPack()->getSize())) {
            ++sum.kinds["hero: no piece to take off"];
            return closeAll();
        }
        const EnhancePiece piece = worn[size_t(pick(int(worn.size())))];
        lastAction = "the " + piece.name + " taken off";
        if (!enhanceOpenPopup(piece) || !tapPopupAction(quorvel::ItemAction::kTakeOff)) return stoppedAt("the piece's take-off");
        const uint64_t id = piece.id;
        // The bag's cell of the piece, or -1.
        auto bagCell = [id] {
            for (int i = 0; i < int(bagPack()->getSize()); ++i) {
                const quorvel::PropItemDisplay* r = bagPack()->getItem(int16_t(i));
                if (r != nullptr && r->unitId && r->unitId->toU64() == id) return i;
            }
            return -1;
        };
        auto inTheBag = [&bagCell] { return bagCell() >= 0; };
        if (!until([&] { return inTheBag() && calm(); }, 600)) return stoppedAt("the piece in the bag");
        ++sum.kinds["hero: a piece taken off"];
        closeAll();
        heroLookAtThePage("with the " + piece.name + " off", 0);
        if (!enhanceOpenTheBag()) return stoppedAt("the bag for the piece again");
        lastAction = "the " + piece.name + " put on again";
        const EnhancePiece back{false, bagCell(), id, piece.name};
        if (back.at < 0 || !enhanceOpenPopup(back) || !tapPopupAction(quorvel::ItemAction::kPutOn)) return stoppedAt("the piece's put-on");
        if (!until([&] { return !inTheBag() && calm(); }, 600)) return stoppedAt("the piece worn again");
        ++sum.kinds["hero: a piece put on"];
        closeAll();
        heroLookAtThePage("with the " + piece.name + " on again", 0);
    }
    void heroPlayTheAttributes(int piece = -1, int details = -1) {
        lastAction = "the attribute page";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        ++sum.kinds["hero: the attribute page"];
        heroLookAtThePage("opened", details);
        if (piece == 1 || (piece < 0 && chance(0.4))) heroOffAndOn();
    }

    // The profession offer pushed as the world offers it (the next paths
    // of the hero's class), a path chosen and confirmed: taken for its
    // gold once and named by the hero, the page and its picture, the skill
    // tree as it was; or refused with why, nothing moved.
    static std::string heroTreeSkills() {
        std::string out;
        quorvel::SkillMenu* tree = skillTree();
        if (tree == nullptr || tree->getSkillList() == nullptr) return out;
        for (const auto& group : tree->getSkillList()->groups) {
            for (const auto& k : group.skills) out += k.name + " " + std::to_string(k.carried6) + "; ";
        }
        return out;
    }
    // `choice` the offer's first or second path, kHeroOwnPath the hero's
    // own where offered, -1 at random.
    static constexpr int kHeroOwnPath = -2;
    void heroPlayTheProfession(int choice = -1) {
        lastAction = "the profession change";
        closeAll();
        if (!inWorld() || sceneKind() != 0 || heroInAvatarForm()) return;
        if (!openTheSkillTree()) return stoppedAt("the skill tree before a change");
        run(20);
        const std::string skills = heroTreeSkills();
        closeAll();
        const int was = world()->getUser()->getProfession();
        // The world's own offer after the login's first page; where that is
        // past (or a change was asked), the offer as the world makes it.
        if (heroPagedAtLogin != sum.logins && heroAskedAtLogin != sum.logins) heroOpenThePage(true);
        if (heroChangeWindow() == nullptr) {
            closeAll();
            ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x2730", "body": [{"u16": 2}, {"u8": )" +
                                                std::to_string(was / 10 * 10 + 2) + R"(}, {"u8": )" +
                                                std::to_string(was / 10 * 10 + 3) + "}]}"));
            if (!step("the profession offer", [] { return heroChangeWindow() != nullptr; }, 600)) return stoppedAt("the profession offer");
        }
        run(60);
        const std::vector<uint8_t> offered = heroChangeWindow()->getOffered();
        if (offered.size() != 2) return stoppedAt("an offer of " + std::to_string(offered.size()) + " paths");
        const int paths[2] = {offered[0], offered[1]};
        const int chosen = choice >= 0 ? choice : choice == kHeroOwnPath ? (paths[0] == was ? 0 : paths[1] == was ? 1 : -1) : pick(2);
        if (chosen < 0) {
            ++sum.kinds["hero: the own path not offered"];
            return closeAll();
        }
        tapIn(chosen == 0 ? "zy2" : "zy3", heroChangeWindow());
        run(10);
        if (heroChangeWindow() == nullptr || heroChangeWindow()->getSelected() != chosen) {
            m_stoppedAt = heroChangeWindow() == nullptr ? "no change window" : "path " + std::to_string(heroChangeWindow()->getSelected()) + " chosen";
            return stoppedAt("the path's choice");
        }
        const int code = paths[chosen];
        const int gold = quorvel::g_userData->getGold();
        const uint32_t answers = PlaySession::received(0x2732);
        const std::string noticeBefore = PlaySession::noticeText();
        lastAction = "the change to path " + std::to_string(code);
        heroAskedAtLogin = sum.logins;
        tapIn("qd", heroChangeWindow());
        if (!shopsConfirm("confirm")) return stoppedAt("the change's question");
        if (!until([answers] { return PlaySession::received(0x2732) > answers && calm(); }, 600)) return stoppedAt("the change's answer");
        run(20);
        if (heroChangeWindow() != nullptr) {
            const std::string said = PlaySession::noticeText();
            ++sum.kinds["hero: change refused"];
            sum.refused[lastAction] = said;
            if (said.empty() || said == noticeBefore) contradiction("the change was refused, saying nothing");
            ++sum.compared["a refused change moves nothing"];
            if (quorvel::g_userData->getGold() != gold) contradiction("a refused change took " + std::to_string(gold - quorvel::g_userData->getGold()) + " gold");
            if (world()->getUser()->getProfession() != was) contradiction("a refused change made the hero a " + std::to_string(world()->getUser()->getProfession()));
            tapIn("close", heroChangeWindow());
            until([] { return top<quorvel::ChangeProMenu>() == nullptr; }, 120);
            return;
        }
        ++sum.kinds["hero: a change of path"];
        until([code] { return world()->getUser()->getProfession() == code; }, 300);
        until([gold] { return quorvel::g_userData->getGold() == gold - kHeroChangeGold; }, 300);
        std::vector<std::string> found;
        differs(found, "the hero's profession after a change", std::to_string(world()->getUser()->getProfession()), "the path chosen",
                std::to_string(code));
        differs(found, "the gold after a change", std::to_string(quorvel::g_userData->getGold()), "the gold less the change's",
                std::to_string(gold - kHeroChangeGold));
        for (const std::string& f : found) contradiction(f);
        heroProfessionLeft[heroWho()] = code;
        checkNumbers();
        heroLookAtThePage("after a change of path", 0);
        if (!openTheSkillTree()) return stoppedAt("the skill tree after a change");
        run(20);
        ++sum.compared["the skill tree after a change of path"];
        if (heroTreeSkills() != skills) contradiction("after a change of path the skill tree shows " + heroTreeSkills() + "; before " + skills);
        closeAll();
    }
    // After a login again: the hero and its record are the path it was
    // changed to.
    // The store's role record is the role information a login (or a map
    // entered) brought: compared where one came after the change.
    void heroCheckTheProfessionKept(const std::string& when, bool record = true) {
        const auto left = heroProfessionLeft.find(heroWho());
        if (left == heroProfessionLeft.end() || !inWorld()) return;
        std::vector<std::string> found;
        differs(found, "the hero's profession " + when, std::to_string(world()->getUser()->getProfession()), "the change left",
                std::to_string(left->second));
        if (record) {
            differs(found, "the role record's profession " + when, std::to_string(quorvel::g_userData->role().profession),
                    "the change left", std::to_string(left->second));
        }
        for (const std::string& f : found) contradiction(f);
    }
    // The settings' role selection: the role's card names the changed
    // profession; then the same role entered again.
    void heroCheckTheRoleSelection() {
        lastAction = "the role selection after a change of path";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        AsLeft before = asNow();
        leftBy[before.account] = before;
        if (!leaveBySettings("qh")) return stoppedAt("the role selection");
        before.windows = m_upAtLeaving;
        ASSERT_TRUE(play->waitUntil([] { return roleSelection() != nullptr; }, 1200)) << PlaySession::noticeText();
        play->frames(3);
        const auto left = heroProfessionLeft.find(heroWho());
        const auto& roles = roleSelection()->getRoles();
        if (left != heroProfessionLeft.end() && size_t(roleIndex) < roles.size()) {
            std::vector<std::string> found;
            differs(found, "the role selection's profession of " + roles[size_t(roleIndex)].name,
                    std::to_string(roles[size_t(roleIndex)].profession), "the change left", std::to_string(left->second));
            for (const std::string& f : found) contradiction(f);
        }
        const bool paged = heroPagedAtLogin == sum.logins;
        ASSERT_NO_FATAL_FAILURE(enterWithRole(account, roleIndex));
        // The role selection keeps the link: its first page is past.
        if (paged) heroPagedAtLogin = sum.logins;
        checkTheNewLogin(before);
        heroCheckTheProfessionKept("after the role selection");
    }

    // The emblem screen from the skill tree's emblem button: what it shows
    // against what the account's last screen showed; an emblem upgraded,
    // put into use or taken out, its tip; reopened, as it was left.
    static quorvel::SkillHeraldry* heroEmblems() {
        quorvel::SkillHeraldry* h = quorvel::SkillHeraldry::getInstance();
        return h != nullptr && h->getSurface() != nullptr && !h->getEmblems().empty() && calm() ? h : nullptr;
    }
    static std::string heroEmblemRows(const quorvel::SkillHeraldry* h) {
        std::string out = "power " + std::to_string(h->getSkillValue());
        for (const quorvel::HeraldryEntry& e : h->getEmblems()) {
            out += "; " + e.name + " state " + std::to_string(e.state) + " level " + std::to_string(e.level) + "/" +
                   std::to_string(e.maxLevel) + " value " + std::to_string(e.value);
        }
        return out;
    }
    // The rows as drawn against the emblems, and against the last screen
    // (`changed`: a request just changed them, they are what it leaves).
    void heroCheckTheEmblems(const std::string& when, bool changed = false) {
        quorvel::SkillHeraldry* h = heroEmblems();
        if (h == nullptr) return stoppedAt("the emblems " + when);
        std::vector<std::string> found;
        ui::UESurfaceNode* s = h->getSurface();
        for (size_t i = 0; i < h->getEmblems().size() && i < 3; ++i) {
            const quorvel::HeraldryEntry& e = h->getEmblems()[i];
            const std::string n = std::to_string(i + 1);
            ui::UEPLabel* level = s->findLabel("x" + n + "9");
            const std::string tail = " " + std::to_string(e.level) + "/" + std::to_string(e.maxLevel);
            const std::string text = level != nullptr ? level->getText() : "";
            if (e.state != quorvel::HeraldryEntry::kLocked) {
                differs(found, "the emblem row " + n + "'s level " + when,
                        text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0 ? tail : text,
                        "its emblem", tail);
            }
            ui::UEPLabel* value = s->findLabel("x" + n + "7");
            differs(found, "the emblem row " + n + "'s value " + when, value != nullptr ? value->getText() : "(none)", "its emblem",
                    std::to_string(e.value));
            ui::UEPLabel* mark = s->findLabel("x" + n + n + "3");
            differs(found, "the emblem row " + n + "'s in-use mark " + when, mark != nullptr && reallyShown(mark) ? "shown" : "hidden",
                    "its emblem", e.level >= 1 && e.state == quorvel::HeraldryEntry::kInUse ? "shown" : "hidden");
        }
        for (const std::string& f : found) contradiction(f);
        const std::string rows = heroEmblemRows(h);
        auto& left = heroEmblemsLeft[kAccounts[account].name];
        if (auto was = left.find(h->getCurrentSkillId()); was != left.end() && !changed) {
            ++sum.compared["the emblems against the account's last screen"];
            if (was->second != rows) contradiction("the emblems of skill " + std::to_string(h->getCurrentSkillId()) + " " + when + ": " + rows + "; the last screen: " + was->second);
        }
        left[h->getCurrentSkillId()] = rows;
    }
    bool heroOpenTheEmblems() {
        if (!openTheSkillTree()) return false;
        run(20);
        tapIn("wenzhang", skillTree());
        if (!step("the emblems", [] { return heroEmblems() != nullptr; }, 600)) return false;
        run(20);
        return true;
    }
    // The emblems reopened: as the account left them.
    void heroCheckTheEmblemsKept(const std::string& when) {
        lastAction = "the emblems " + when;
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!heroOpenTheEmblems()) return stoppedAt("the emblems " + when);
        heroCheckTheEmblems(when);
        closeAll();
    }
    // One request of a row's button (`button` "but2" upgrade, "but1" put
    // into use, "but4" take out), its answer waited for; the emblems, the
    // gold and the notice compared.
    void heroEmblemRequest(size_t row, const char* button, uint16_t reply) {
        quorvel::SkillHeraldry* h = heroEmblems();
        const quorvel::HeraldryEntry e = h->getEmblems()[row];
        const std::vector<quorvel::HeraldryEntry> before = h->getEmblems();
        const std::string what = std::string(button) == "but1" ? "put into use" : std::string(button) == "but4" ? "taken out" : "upgraded";
        lastAction = "the emblem " + e.name + " " + what;
        tapIn("x" + std::to_string(row + 1) + "1", h);
        if (!step("the emblem's row", [id = e.id] { return heroEmblems() != nullptr && heroEmblems()->getSelectedEmblemId() == id; }, 120)) {
            return stoppedAt("the emblem's row");
        }
        run(5);
        sg2d::SGNode* b = PlaySession::widget(std::string(what == "upgraded" ? (e.level == 0 ? "but5" : "but2") : button), heroEmblems());
        if (b == nullptr || !reallyShown(b)) {
            ++sum.kinds["hero: emblem button hidden (" + what + ")"];
            return;
        }
        const int gold = quorvel::g_userData->getGold();
        const std::string noticeBefore = PlaySession::noticeText();
        const uint32_t answers = PlaySession::received(reply);
        tapOn(b);
        // A refusal comes as the same type with its flag set.
        if (!until([reply, answers] { return PlaySession::received(reply) > answers && calm(); }, 600)) {
            return stoppedAt("the emblem's answer");
        }
        run(30);
        h = heroEmblems();
        if (h == nullptr || h->getEmblems().size() <= row) return stoppedAt("the emblems after a request");
        // Copied: a reply may refill the list while the gold is waited for.
        const quorvel::HeraldryEntry now = h->getEmblems()[row];
        const bool moved = now.level != e.level || now.state != e.state;
        if (!moved) {
            const std::string said = PlaySession::noticeText();
            ++sum.kinds["hero: emblem refused (" + what + ")"];
            sum.refused[lastAction] = said;
            if (said.empty() || said == noticeBefore) contradiction("the emblem " + e.name + " was not " + what + ", and nothing said why");
            ++sum.compared["a refused emblem request moves nothing"];
            if (quorvel::g_userData->getGold() != gold) contradiction("a refused emblem request took " + std::to_string(gold - quorvel::g_userData->getGold()) + " gold");
        } else {
            ++sum.kinds["hero: emblem " + what];
            std::vector<std::string> found;
            if (what == "upgraded") {
                const int price = kHeroEmblemGold * (e.level + 1);
                until([gold, price] { return quorvel::g_userData->getGold() == gold - price; }, 300);
                differs(found, "the gold after an emblem's upgrade", std::to_string(quorvel::g_userData->getGold()), "the gold less its price",
                        std::to_string(gold - price));
                differs(found, "the emblem's level after its upgrade", std::to_string(now.level), "one more", std::to_string(e.level + 1));
            } else {
                differs(found, "the gold after an emblem " + what, std::to_string(quorvel::g_userData->getGold()), "the gold before",
                        std::to_string(gold));
                differs(found, "the emblem's state after " + what, std::to_string(now.state), "the request's",
                        what == "taken out" ? "1" : "2");
                int inUse = 0;
                for (const quorvel::HeraldryEntry& x : h->getEmblems()) inUse += x.state == quorvel::HeraldryEntry::kInUse ? 1 : 0;
                differs(found, "the emblems in use after " + what, std::to_string(inUse), "one at most", inUse <= 1 ? std::to_string(inUse) : "1");
            }
            for (const std::string& f : found) contradiction(f);
        }
        h = heroEmblems();
        if (h == nullptr) return stoppedAt("the emblems after the gold");
        for (size_t i = 0; i < before.size() && i < h->getEmblems().size(); ++i) {
            if (i == row || before[i].level == h->getEmblems()[i].level) continue;
            contradiction("the emblem " + before[i].name + "'s level moved with " + e.name + "'s");
        }
        heroCheckTheEmblems("after an emblem " + what, moved);
    }
    // The tip of the shown skill: its name and the levels its emblems hold.
    void heroEmblemTip() {
        quorvel::SkillHeraldry* h = heroEmblems();
        int levels = 0;
        for (const quorvel::HeraldryEntry& e : h->getEmblems()) levels += e.level;
        ui::UEPLabel* name = h->getSurface()->findLabel("z2");
        const std::string skill = name != nullptr ? name->getText() : "";
        lastAction = "the emblems' tip of " + skill;
        tapIn("z1", h);
        if (!step("the emblem tip", [] { return top<quorvel::SkillHeraldryInfo>() != nullptr && calm(); }, 600)) {
            return stoppedAt("the emblem tip");
        }
        run(10);
        ++sum.kinds["hero: the emblem tip"];
        std::vector<std::string> found;
        ui::UESurfaceNode* tip = top<quorvel::SkillHeraldryInfo>()->getSurface();
        ui::UEPLabel* title = tip != nullptr ? tip->findLabel("2") : nullptr;
        ui::UEPLabel* number = tip != nullptr ? tip->findLabel("3") : nullptr;
        differs(found, "the emblem tip's skill", title != nullptr ? title->getText() : "(none)", "the screen's skill", skill);
        differs(found, "the emblem tip's number", number != nullptr ? number->getText() : "(none)", "the levels its emblems hold",
                std::to_string(levels));
        for (const std::string& f : found) contradiction(f);
        tapIn("close", top<quorvel::SkillHeraldryInfo>());
        until([] { return top<quorvel::SkillHeraldryInfo>() == nullptr && heroEmblems() != nullptr; }, 120);
    }
    // `what`: 0 upgrade, 1 put into use, 2 take out, 3 the tip, 4 the other
    // tab; -1 at random; `row` -1 at random. Several (what, row) in one
    // opening, then reopened.
    void heroPlayTheEmblems(int what = -1, int row = -1) { heroPlayTheEmblems({{what, row}}); }
    void heroPlayTheEmblems(std::initializer_list<std::pair<int, int>> steps) {
        lastAction = "the emblems";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!heroOpenTheEmblems()) return stoppedAt("the emblems");
        heroCheckTheEmblems("opened");
        for (auto [what, row] : steps) {
            if (heroEmblems() == nullptr) return stoppedAt("the emblems between requests");
            heroEmblemStep(what, row);
        }
        closeAll();
        heroCheckTheEmblemsKept("reopened");
    }
    void heroEmblemStep(int what, int row) {
        what = what >= 0 ? what : pick(5);
        if (what == 4) {
            lastAction = "the emblems' other tab";
            quorvel::SkillHeraldry* h = heroEmblems();
            const uint32_t shown = h->getCurrentSkillId();
            tapIn(h->getTabs().size() > 1 && h->getTabs()[0].skillId == shown ? "BTB2" : "BTB1", h);
            if (!step("the other tab", [shown] { return heroEmblems() != nullptr && heroEmblems()->getCurrentSkillId() != shown; }, 600)) {
                return stoppedAt("the emblems' other tab");
            }
            run(20);
            ++sum.kinds["hero: the emblems' other tab"];
            heroCheckTheEmblems("on the other tab");
            what = pick(3);
        }
        const size_t rows = heroEmblems()->getEmblems().size();
        const size_t r = row >= 0 ? size_t(row) % rows : size_t(pick(int(rows)));
        if (what == 0) heroEmblemRequest(r, "but2", quorvel::HeraldryUpgradeReply::kTypeField);
        if (what == 1) heroEmblemRequest(r, "but1", quorvel::HeraldryEquipReply::kTypeField);
        if (what == 2) heroEmblemRequest(r, "but4", quorvel::HeraldryRemoveReply::kTypeField);
        if (what == 3) heroEmblemTip();
    }

    // The automatic fight's settings window from the HUD's AUTO: what it
    // shows against the settings, the settings against what the account
    // left; a threshold typed, a pick-up choice turned, the potion chosen
    // where the exchange is offered; kept after reopening; the fight
    // switched on and off, the HUD's buttons agreeing.
    // Looked up again after every wait: a login makes the settings anew.
    static quorvel::ProtectionAI* heroProtection() { return quorvel::g_userData->getProtectionAI(); }
    static quorvel::OnHookFightUI* heroAuto() {
        auto* w = top<quorvel::OnHookFightUI>();
        return w != nullptr && w->getSurface() != nullptr && calm() ? w : nullptr;
    }
    static std::string heroAutoSettings() {
        quorvel::ProtectionAI* p = quorvel::g_userData->getProtectionAI();
        if (p == nullptr) return "none";
        std::string out;
        for (int entry = 0; entry < 2; ++entry) {
            const quorvel::OnHookProtectEntry* e = p->getPotion(entry);
            if (e != nullptr) out += "potion " + std::to_string(e->itemId) + " at " + std::to_string(int(e->threshold)) + "%; ";
        }
        return out + "no white " + std::to_string(p->getNoPickupWhite()) + ", no blue " + std::to_string(p->getNoPickupBlue()) +
               ", revive " + std::to_string(p->getAutoRevive()) + ", invites " + std::to_string(p->getAutoAnswerInvites());
    }
    void heroCheckTheAutoWindow(const std::string& when) {
        quorvel::OnHookFightUI* w = heroAuto();
        quorvel::ProtectionAI* p = quorvel::g_userData->getProtectionAI();
        if (w == nullptr || p == nullptr) return;
        std::vector<std::string> found;
        for (int entry = 0; entry < 2; ++entry) {
            ui::UEPLabel* l = w->getSurface()->findLabel(entry == 0 ? "textbox1" : "textbox2");
            const quorvel::OnHookProtectEntry* e = p->getPotion(entry);
            if (l != nullptr && e != nullptr) {
                differs(found, "the auto-fight window's threshold " + std::to_string(entry + 1) + " " + when, l->getText(), "its settings",
                        std::to_string(int(e->threshold)));
            }
        }
        const std::pair<const char*, int> toggles[] = {{"button5", p->getAutoAnswerInvites()}, {"button6", p->getAutoRevive()}};
        for (const auto& [name, on] : toggles) {
            ui::UEPToggleButton* t = w->getSurface()->findToggleButton(name);
            if (t != nullptr) differs(found, std::string("the auto-fight window's ") + name + " " + when, t->isChecked() ? "on" : "off", "its settings", on != 0 ? "on" : "off");
        }
        for (const std::string& f : found) contradiction(f);
    }
    void heroAgainstTheLastSettings(const std::string& when) {
        const std::string now = heroAutoSettings();
        if (auto left = heroAutoLeft.find(kAccounts[account].name); left != heroAutoLeft.end()) {
            ++sum.compared["the auto-fight settings against the account's last"];
            if (left->second != now) contradiction("the auto-fight settings " + when + ": " + now + "; the account left " + left->second);
        }
        heroAutoLeft[kAccounts[account].name] = now;
    }
    // The HUD's AUTO and STOP against the fight.
    void heroCheckTheHudButtons(const std::string& when) {
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        if (hud == nullptr || hud->getFunctionButton(3) == nullptr || hud->getFunctionButton(4) == nullptr) return;
        const bool on = quorvel::g_userData->isOnHook();
        std::vector<std::string> found;
        differs(found, "the HUD's AUTO " + when, hud->getFunctionButton(3)->isVisible() ? "shown" : "hidden", "the fight",
                on ? "hidden" : "shown");
        differs(found, "the HUD's STOP " + when, hud->getFunctionButton(4)->isVisible() ? "shown" : "hidden", "the fight",
                on ? "shown" : "hidden");
        for (const std::string& f : found) contradiction(f);
    }
    // The window opened from AUTO (the exchange offer answered: taken with
    // `exchange`, a potion chosen, else later).
    bool heroOpenTheAuto(bool exchange) {
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        ui::ImageButton* autoButton = hud != nullptr ? hud->getFunctionButton(3) : nullptr;
        if (autoButton == nullptr || !reallyShown(autoButton) || !tapOn(autoButton)) return false;
        if (!step("the auto-fight window", [] { return heroAuto() != nullptr; }, 600)) return false;
        run(20);
        quorvel::PopUpUI* offer = settledPopUp();
        if (offer == nullptr || offer->getOkAction() == nullptr || offer->getOkAction()->getCommand() != "exchangeConfirm") return true;
        if (!exchange) {
            if (offer->getCancelButton() == nullptr) return false;
            play->tapAt(PlaySession::viewPointOf(offer->getCancelButton()));
            return until([] { return settledPopUp() == nullptr && heroAuto() != nullptr; }, 120);
        }
        lastAction = "the auto-fight's potion exchange";
        play->tapAt(PlaySession::viewPointOf(offer->getOkButton()));
        if (!step("the potion choices", [] { return heroAuto() != nullptr && heroAuto()->getChoiceRowCount() > 0; }, 600)) return false;
        run(10);
        const quorvel::OnHookSelectItemResponse* choices = heroAuto()->getChoices();
        const uint32_t had = heroProtection()->getPotion(0) != nullptr ? heroProtection()->getPotion(0)->itemId : 0;
        size_t row = 0;
        while (row + 1 < choices->items.size() && choices->items[row].itemId == had) ++row;
        const uint32_t wanted = choices->items[row].itemId;
        sg2d::SGNode* cell = nullptr;
        walkTree(heroAuto(), [&](sg2d::SGNode* n) {
            auto* c = dynamic_cast<qv_uiedit::UEComponent*>(n);
            if (cell == nullptr && c != nullptr && c->getName() == "xia1" && c->getTag() == int(row) && reallyShown(c)) cell = c;
        });
        if (cell == nullptr || !tapOn(cell)) return false;
        if (!step("the potion's pop-up", [] { return itemPopup() != nullptr && calm(); }, 300)) return false;
        run(60);
        if (!tapPopupAction(quorvel::ItemAction::kConfirm)) return false;
        if (!until([wanted] {
                quorvel::ProtectionAI* p = heroProtection();
                return p != nullptr && p->getPotion(0) != nullptr && p->getPotion(0)->itemId == wanted && heroAuto() != nullptr;
            }, 300)) {
            contradiction("the potion chosen in the exchange is not the first entry's");
            return false;
        }
        ++sum.kinds["hero: auto-fight potion chosen"];
        return true;
    }
    // `what`: 0 a threshold, 1 a pick-up choice, 2 a protection switch, 3
    // the fight on and off; -1 at random.
    void heroPlayTheAutoFight(int what = -1, bool exchange = false) {
        lastAction = "the auto-fight settings";
        closeAll();
        if (!inWorld() || sceneKind() != 0 || quorvel::g_userData->getProtectionAI() == nullptr) return;
        heroCheckTheHudButtons("before its settings");
        if (quorvel::g_userData->isOnHook()) return;
        if (!heroOpenTheAuto(exchange || chance(0.3))) return stoppedAt("the auto-fight settings");
        heroCheckTheAutoWindow("opened");
        heroAgainstTheLastSettings("opened");
        what = what >= 0 ? what : pick(4);
        if (what == 0) {
            const int entry = pick(2), value = 10 + pick(81);
            lastAction = "the auto-fight threshold " + std::to_string(entry + 1) + " set to " + std::to_string(value);
            tapIn(entry == 0 ? "textbox1" : "textbox2", heroAuto());
            if (!typeOnTheKeypad(value)) return stoppedAt("the threshold's keypad");
            run(10);
            ++sum.kinds["hero: auto-fight threshold"];
            ++sum.compared["the threshold typed"];
            if (heroProtection() == nullptr || heroProtection()->getPotion(entry) == nullptr || int(heroProtection()->getPotion(entry)->threshold) != value) contradiction("the threshold typed " + std::to_string(value) + " is not the settings'");
        } else if (what == 1) {
            const bool white = chance(0.5);
            const int was = white ? heroProtection()->getNoPickupWhite() : heroProtection()->getNoPickupBlue();
            lastAction = std::string("the pick-up's no ") + (white ? "white" : "blue");
            tapIn("sqsz", heroAuto());
            if (!step("the pick-up settings", [] { return top<quorvel::PickupUI>() != nullptr && calm(); }, 300)) return stoppedAt("the pick-up settings");
            run(10);
            tapIn(white ? "button1" : "button2", top<quorvel::PickupUI>());
            if (!until([&] { return (white ? heroProtection()->getNoPickupWhite() : heroProtection()->getNoPickupBlue()) != was && calm(); }, 120)) {
                contradiction(lastAction + " tapped, the setting stayed");
            }
            quorvel::PickupUI* pickup = top<quorvel::PickupUI>();
            if (pickup == nullptr) return stoppedAt("the pick-up settings, closed");
            ui::UEPToggleButton* t = pickup->getSurface()->findToggleButton(white ? "button1" : "button2");
            ++sum.compared["the pick-up toggle against its setting"];
            if (t == nullptr || t->isChecked() != ((white ? heroProtection()->getNoPickupWhite() : heroProtection()->getNoPickupBlue()) != 0)) contradiction("the pick-up toggle disagrees with its setting");
            ++sum.kinds["hero: auto-fight pick-up"];
            tapIn("close", top<quorvel::PickupUI>());
            if (!step("back in the auto-fight window", [] { return heroAuto() != nullptr; }, 120)) return stoppedAt("the pick-up closed");
        } else if (what == 2) {
            const bool revive = chance(0.5);
            lastAction = revive ? "the auto-fight's revive" : "the auto-fight's invitations";
            const int was = revive ? heroProtection()->getAutoRevive() : heroProtection()->getAutoAnswerInvites();
            tapIn(revive ? "button6" : "button5", heroAuto());
            run(10);
            ++sum.compared["a protection switch tapped"];
            if ((revive ? heroProtection()->getAutoRevive() : heroProtection()->getAutoAnswerInvites()) == was) contradiction(lastAction + " tapped, the setting stayed");
            ++sum.kinds["hero: auto-fight switch"];
        } else {
            lastAction = "the automatic fight started";
            const uint32_t started = PlaySession::received(quorvel::OnHookFightUI::kStartReply);
            tapIn("kqgj", heroAuto());
            if (!until([started] { return PlaySession::received(quorvel::OnHookFightUI::kStartReply) > started && calm(); }, 600)) {
                return stoppedAt("the fight's start");
            }
            if (!until([] { return quorvel::g_userData->isOnHook() && top<quorvel::OnHookFightUI>() == nullptr; }, 300)) {
                return stoppedAt("the fight on");
            }
            run(10);
            ++sum.kinds["hero: auto-fight on"];
            heroCheckTheHudButtons("with the fight on");
            heroAutoLeft[kAccounts[account].name] = heroAutoSettings();
            run(60 + pick(60));
            if (!heroReviveIfFallen()) return;
            lastAction = "the automatic fight stopped";
            ui::ImageButton* stop = quorvel::MainUI::getInstance()->getFunctionButton(4);
            if (stop == nullptr || !reallyShown(stop) || !tapOn(stop)) return stoppedAt("the fight's STOP");
            if (!until([] { return !quorvel::g_userData->isOnHook() && calm(); }, 300)) return stoppedAt("the fight off");
            // A blow struck as the fight stopped still lands.
            run(60);
            if (!heroReviveIfFallen()) return;
            ++sum.kinds["hero: auto-fight off"];
            heroCheckTheHudButtons("with the fight off");
            return heroCheckTheAutoKept("reopened after the fight");
        }
        heroCheckTheAutoWindow("after a change");
        const std::string set = heroAutoSettings();
        tapIn("close", heroAuto());
        if (!until([] { return top<quorvel::OnHookFightUI>() == nullptr && calm(); }, 120)) return stoppedAt("the auto-fight window closed");
        heroAutoLeft[kAccounts[account].name] = set;
        heroCheckTheAutoKept("reopened");
    }
    // The live world's monsters may kill the hero in the fight: revived at
    // the gate as a player answers the death window, before the world's
    // own revive closes whatever is open later; false when it stopped.
    bool heroReviveIfFallen() {
        if (quorvel::KillPopup::getInstance() == nullptr) return true;
        lastAction = "revived after the automatic fight";
        run(30);
        tapIn("b1", quorvel::KillPopup::getInstance());
        if (!until([] { return quorvel::KillPopup::getInstance() == nullptr && calm(); }, 900)) {
            stoppedAt("the revive");
            return false;
        }
        ++sum.kinds["hero: revived after the fight"];
        run(20);
        return true;
    }
    void heroCheckTheAutoKept(const std::string& when) {
        lastAction = "the auto-fight settings " + when;
        closeAll();
        if (!inWorld() || sceneKind() != 0 || quorvel::g_userData->getProtectionAI() == nullptr) return;
        heroCheckTheHudButtons(when);
        if (quorvel::g_userData->isOnHook()) return;
        if (!heroOpenTheAuto(false)) return stoppedAt("the auto-fight settings " + when);
        heroCheckTheAutoWindow(when);
        heroAgainstTheLastSettings(when);
        closeAll();
    }
    // ---- Legion II: the legion manor, the legion missions, the legion dungeon, the legion battle
    // Dawnwatch's demesne: an item raised (or refused, moving nothing), its
    // funds out of the legion's as the information page and the demesne's
    // counter say, the raised item at its next level after reopening, a map
    // change and a login again. The gate's legion mission accepted, kept
    // under way at a login again, handed in for its gold once. The legion
    // dungeon's settings saved and shown the same reopened and later, the
    // hard one refused to a vice commander; the ranking's own row the hero.
    // Herald Brand's battle: the information's score against the fighters'
    // ranking's own row, the legion ranking's own line against the legion,
    // a withdrawal kept, the reward's gold once an account.

    static constexpr int kLegion2Herald = 5007;
    // A ranking page's list holds its hidden template row.
    static constexpr size_t kLegion2TemplateRows = 1;
    // The demesne's counter of the legion's funds, and its row tags.
    static constexpr const char* kLegion2FundsLabel = "my1";
    // The legion's dungeon settings options: the normal one, the hard one.
    static constexpr int kLegion2Normal = 0, kLegion2Hard = 1;
    // What the account last saw of its legion's pages.
    struct Legion2Left {
        std::map<uint32_t, std::pair<std::string, int>> demesne;  // item id: its level text, its state
        int demesneLogin = -1, demesneMaps = -1;
        std::map<uint32_t, int> missions;  // mission id: state
        int missionsLogin = -1;
        int settingsOption = -1;
        std::string settingsTime;
        int settingsLogin = -1;
        bool rewarded = false, withdrawn = false;
    };
    std::map<std::string, Legion2Left> legion2Left;
    Legion2Left& legion2Own() { return legion2Left[kAccounts[account].name]; }
    static std::string legion2When(int login, int maps, int logins, int mapChanges) {
        return login != logins ? "after a login again" : maps != mapChanges ? "after a map change" : "reopened";
    }
    static std::string legion2Label(sg2d::SGNode* in, const char* name) {
        auto* label = dynamic_cast<ui::UEPLabel*>(PlaySession::widget(name, in));
        return label != nullptr ? label->getText() : std::string();
    }
    bool legion2InDawnwatch(const char* what) {
        // A box of the world's answered first, as a player does.
        settleDown();
        closeAll();
        if (!inWorld() || sceneKind() != 0) return false;
        if (quorvel::g_userData->legion().legionName != "Dawnwatch") {
            ++sum.kinds[std::string(what) + ": in no legion of the sample's"];
            return false;
        }
        return true;
    }
    // The snow battle's invitation asked for at once and declined: the
    // login's offer answered, the plays stay home.
    void legion2DeclineTheSnowBattle() {
        ASSERT_TRUE(push(*play, "world_events.py", "snow-invite"));
        declineTheSnowBattle();
    }
    static quorvel::LegionManor* legion2Manor() { return legionChild<quorvel::LegionManor>(); }
    bool legion2ShowTheDemesne(uint32_t replies) {
        tapIn("ld", legionWindow());
        return step("the demesne", [replies] {
            quorvel::LegionManor* p = legion2Manor();
            return p != nullptr && PlaySession::received(quorvel::msg::legion::kDemesneReply) > replies && p->getShownRows() > 0 &&
                   calm();
        }, 600);
    }
    // The demesne's funds counter against the information page's funds.
    void legion2CheckTheFunds(int infoFunds, const std::string& when) {
        ++sum.compared["the demesne's funds against the information page's"];
        const int shown = labelNumber(dynamic_cast<ui::UEPLabel*>(PlaySession::widget(kLegion2FundsLabel, legion2Manor())));
        if (shown != infoFunds) {
            contradiction(when + " the demesne's funds read " + std::to_string(shown) + ", the information page's " + std::to_string(infoFunds));
        }
    }
    void legion2CheckTheDemesneKept(const std::string& when) {
        Legion2Left& left = legion2Own();
        if (left.demesneLogin < 0) return;
        ++sum.compared["the demesne against the account's last"];
        for (const quorvel::LegionDemesneItem& item : legion2Manor()->getItems()) {
            auto was = left.demesne.find(item.skillId);
            if (was != left.demesne.end() && (was->second.first != item.levelText || was->second.second != item.state)) {
                contradiction(when + " the demesne's " + item.name + " is " + item.levelText + " (state " + std::to_string(item.state) +
                              "), it was left " + was->second.first + " (state " + std::to_string(was->second.second) + ")");
            }
        }
    }
    void legion2KeepTheDemesne() {
        Legion2Left& left = legion2Own();
        left.demesne.clear();
        for (const quorvel::LegionDemesneItem& item : legion2Manor()->getItems()) left.demesne[item.skillId] = {item.levelText, item.state};
        left.demesneLogin = sum.logins;
        left.demesneMaps = sum.mapChanges;
    }
    // The legion window opened on its demesne, its funds read first; -1
    // when it stopped.
    int legion2OpenTheDemesne() {
        if (!openTheLegion()) return stoppedAt("the demesne"), -1;
        run(10);
        const int funds = shownFunds();
        if (!legion2ShowTheDemesne(PlaySession::received(quorvel::msg::legion::kDemesneReply))) return stoppedAt("the demesne"), -1;
        run(10);
        return funds;
    }

    // `which`: the demesne item's row to raise (-1 any offered one).
    void legion2PlayTheManor(int which = -1) {
        lastAction = "the legion's demesne";
        if (!legion2InDawnwatch("demesne")) return;
        const int funds = legion2OpenTheDemesne();
        if (funds < 0) return;
        Legion2Left& left = legion2Own();
        legion2CheckTheDemesneKept(legion2When(left.demesneLogin, left.demesneMaps, sum.logins, sum.mapChanges));
        legion2CheckTheFunds(funds, "at the demesne's opening");
        const std::vector<quorvel::LegionDemesneItem> items = legion2Manor()->getItems();
        std::vector<int> offered;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].state == 1) offered.push_back(int(i));
        }
        if (which < 0 && !offered.empty()) which = offered[size_t(pick(int(offered.size())))];
        if (which < 0 || which >= int(items.size()) || items[size_t(which)].state != 1) {
            ++sum.kinds["demesne: nothing to raise"];
            legion2KeepTheDemesne();
            return closeAll();
        }
        const quorvel::LegionDemesneItem item = items[size_t(which)];
        bool allMet = true;
        for (const auto& r : item.requirements) allMet = allMet && r.met != 0;
        auto* row = dynamic_cast<sg2d::SGNode*>(legion2Manor()->getList()->getContentByTag(quorvel::LegionManor::kFirstTag + which));
        qv_uiedit::UEComponent* button = row != nullptr ? PlaySession::widget(quorvel::LegionManor::kUpgradeButton, row) : nullptr;
        lastAction = "the demesne's " + item.name + " raised";
        const uint32_t answers = PlaySession::received(quorvel::msg::legion::kDemesneUpgraded);
        const uint32_t lists = PlaySession::received(quorvel::msg::legion::kDemesneReply);
        const int gold = quorvel::g_userData->getGold();
        if (!tapOn(button)) return stoppedAt("the demesne's upgrade button");
        if (!step("the upgrade's answer", [answers] {
                return PlaySession::received(quorvel::msg::legion::kDemesneUpgraded) > answers && calm();
            }, 600)) {
            return stoppedAt("the demesne's upgrade");
        }
        run(20);
        const bool raised = PlaySession::received(quorvel::msg::legion::kDemesneReply) > lists;
        ++sum.kinds[raised ? "demesne: raised" : "demesne: refused"];
        if (raised != allMet) {
            contradiction("the demesne's " + item.name + " was " + (raised ? "raised" : "refused") + " with its requirements " +
                          (allMet ? "all met" : "not all met"));
        }
        if (!step("the demesne again", [] { return legion2Manor() != nullptr && calm(); }, 300)) return stoppedAt("the demesne");
        const quorvel::LegionDemesneItem* now = nullptr;
        for (const quorvel::LegionDemesneItem& i : legion2Manor()->getItems()) {
            if (i.skillId == item.skillId) now = &i;
        }
        const int cost = raised ? int(item.requirements[0].value) : 0;
        ++sum.compared["the demesne after an upgrade"];
        if (now == nullptr || (raised && (now->levelText == item.levelText || now->state == 1)) ||
            (!raised && (now->levelText != item.levelText || now->state != item.state))) {
            contradiction("after the " + std::string(raised ? "upgrade" : "refusal") + " the demesne's " + item.name + " reads " +
                          (now != nullptr ? now->levelText + " (state " + std::to_string(now->state) + ")" : std::string("nothing")) +
                          ", before " + item.levelText);
        }
        if (quorvel::g_userData->getGold() != gold) {
            contradiction("the demesne's upgrade moved the wallet from " + std::to_string(gold) + " to " +
                          std::to_string(quorvel::g_userData->getGold()));
        }
        legion2CheckTheFunds(funds - cost, "after the upgrade");
        // What the play took from the legion's funds, for what the social
        // plays keep of them.
        SocialLeft& social = socialLeft[account];
        if (social.legionAt >= 0) social.legionFunds -= cost;
        legion2KeepTheDemesne();
        checkNumbers();
        lastAction = "the demesne reopened";
        closeAll();
        const int again = legion2OpenTheDemesne();
        if (again < 0) return;
        if (again != funds - cost) {
            contradiction("reopened, the information page's funds read " + std::to_string(again) + ", they were " + std::to_string(funds) +
                          " less the upgrade's " + std::to_string(cost));
        }
        legion2CheckTheFunds(again, "reopened");
        legion2CheckTheDemesneKept("reopened");
        closeAll();
    }

    static quorvel::LegionMission* legion2Missions() { return legionChild<quorvel::LegionMission>(); }
    // Row n's mission on the mission page, or null.
    static const quorvel::TaskListNotifyMission* legion2Mission(int n) {
        quorvel::LegionMission* p = legion2Missions();
        qv_uiedit::UEComponent* row = p != nullptr ? p->row(n) : nullptr;
        auto* toggle = row != nullptr ? dynamic_cast<ui::UEPToggleButton*>(row->findChildByName("1", true)) : nullptr;
        return toggle != nullptr ? dynamic_cast<const quorvel::TaskListNotifyMission*>(toggle->getUserObject()) : nullptr;
    }
    static std::map<uint32_t, int> legion2MissionStates() {
        std::map<uint32_t, int> out;
        quorvel::LegionMission* p = legion2Missions();
        for (int n = 0; p != nullptr && n < p->getRowCount(); ++n) {
            if (const quorvel::TaskListNotifyMission* m = legion2Mission(n)) out[m->missionId] = m->firstState;
        }
        return out;
    }
    bool legion2ShowTheMissions(uint32_t lists) {
        tapIn("rw", legionWindow());
        return step("the legion's missions", [lists] {
            quorvel::LegionMission* p = legion2Missions();
            ui::UEPButton* js = p != nullptr ? p->getSurface()->findButton("js") : nullptr;
            return p != nullptr && PlaySession::received(quorvel::msg::legion::kMissionListReply) > lists && js != nullptr &&
                   (p->getRowCount() == 0 || js->isTouchEnabled()) && calm();
        }, 600);
    }
    // The mission page's action button tapped for the row of that mission:
    // its detail waited for first.
    bool legion2Select(uint32_t id) {
        quorvel::LegionMission* p = legion2Missions();
        for (int n = 0; p != nullptr && n < p->getRowCount(); ++n) {
            const quorvel::TaskListNotifyMission* m = legion2Mission(n);
            if (m == nullptr || m->missionId != id) continue;
            if (!tapOn(p->row(n)->findChildByName("1", true))) return false;
            return step("the mission's detail", [id] {
                quorvel::LegionMission* q = legion2Missions();
                ui::UEPButton* js = q != nullptr ? q->getSurface()->findButton("js") : nullptr;
                return q != nullptr && q->getDetail() != nullptr && q->getDetail()->getMission() != nullptr &&
                       q->getDetail()->getMission()->missionId == id && js != nullptr && js->isTouchEnabled() && calm();
            }, 600);
        }
        return false;
    }
    // The gate's mission: accepted when offered, handed in when under way;
    // its gold once, the list as the account left it.
    void legion2PlayTheMission() {
        lastAction = "the legion's missions";
        if (!legion2InDawnwatch("legion missions")) return;
        if (!openTheLegion()) return stoppedAt("the legion's missions");
        run(10);
        if (!legion2ShowTheMissions(PlaySession::received(quorvel::msg::legion::kMissionListReply))) return stoppedAt("the legion's missions");
        run(10);
        Legion2Left& left = legion2Own();
        const std::map<uint32_t, int> states = legion2MissionStates();
        if (left.missionsLogin >= 0) {
            ++sum.compared["the legion's missions against the account's last"];
            if (states != left.missions) {
                std::string was, now;
                for (const auto& [id, s] : left.missions) was += " " + std::to_string(id) + ":" + std::to_string(s);
                for (const auto& [id, s] : states) now += " " + std::to_string(id) + ":" + std::to_string(s);
                contradiction(std::string(left.missionsLogin != sum.logins ? "after a login again" : "reopened") +
                              " the legion's missions read" + now + ", they were left" + was);
            }
        }
        left.missions = states;
        left.missionsLogin = sum.logins;
        constexpr uint32_t kGate = 601;
        auto gate = states.find(kGate);
        if (gate == states.end()) {
            ++sum.kinds["legion mission: the gate's handed in"];
            return closeAll();
        }
        if (!legion2Select(kGate)) return stoppedAt("the gate's mission");
        ui::UEPButton* js = legion2Missions()->getSurface()->findButton("js");
        const int action = js->getTag();
        const int gold = quorvel::g_userData->getGold();
        const uint32_t lists = PlaySession::received(quorvel::msg::legion::kMissionListReply);
        lastAction = "the gate's mission, action " + std::to_string(action);
        if (!tapOn(js)) return stoppedAt("the gate's mission's button");
        if (!step("the mission's list again", [lists] {
                return PlaySession::received(quorvel::msg::legion::kMissionListReply) > lists && legion2Missions() != nullptr && calm();
            }, 900)) {
            return stoppedAt("the gate's mission");
        }
        run(30);
        const std::map<uint32_t, int> after = legion2MissionStates();
        const int paid = quorvel::g_userData->getGold() - gold;
        ++sum.compared["the gate's mission after its action"];
        if (gate->second == 0) {
            ++sum.kinds["legion mission: accepted"];
            if (after.count(kGate) == 0 || after.at(kGate) != 1 || paid != 0) {
                contradiction("the gate's mission accepted reads state " + std::to_string(after.count(kGate) ? after.at(kGate) : -1) +
                              " and moved the wallet by " + std::to_string(paid));
            }
        } else {
            ++sum.kinds["legion mission: handed in"];
            constexpr int kGateGold = 200;
            if (after.count(kGate) != 0 || paid != kGateGold) {
                contradiction("the gate's mission handed in is " + std::string(after.count(kGate) ? "still listed" : "gone") +
                              " and paid " + std::to_string(paid) + " gold, its detail said " + std::to_string(kGateGold));
            }
        }
        left.missions = after;
        checkNumbers();
        closeAll();
    }

    static quorvel::UndercityUI* legion2LegionTab() {
        quorvel::UndercityUI* w = dungeonWindow();
        return w != nullptr && w->getCurrentTab() == quorvel::UndercityUI::kLegionTab && w->getList() != nullptr &&
                       w->getList()->getItemCount() > 0
                   ? w
                   : nullptr;
    }
    bool legion2OpenTheLegionTab() {
        if (dungeonWindow() == nullptr) {
            ui::ImageButton* dungeons = quorvel::MainUI::getInstance()->getFunctionButton(quorvel::MainUI::kDungeon);
            if (dungeons == nullptr || !tapOn(dungeons)) return false;
            if (!step("the dungeon window", [] { return dungeonWindow() != nullptr && dungeonWindow()->getList() != nullptr && calm(); }, 600)) {
                return false;
            }
            run(10);
        }
        if (legion2LegionTab() == nullptr) tapIn("jtfb", dungeonWindow());
        if (!step("the legion's dungeons", [] { return legion2LegionTab() != nullptr && calm(); }, 600)) return false;
        run(10);
        return true;
    }
    // The settings window opened from the legion tab's first dungeon.
    quorvel::LegionUndercitySet* legion2OpenTheSettings() {
        if (!legion2OpenTheLegionTab()) return nullptr;
        if (legion2LegionTab()->getLegionSelection() != 0) {
            legion2LegionTab()->getList()->selectIndex(0, true);
            run(10);
        }
        if (!tapIn("shezhibut", legion2LegionTab())) return nullptr;
        if (!step("the legion dungeon's settings", [] { return top<quorvel::LegionUndercitySet>() != nullptr && calm(); }, 600)) return nullptr;
        run(10);
        return top<quorvel::LegionUndercitySet>();
    }
    static std::string legion2Time(quorvel::LegionUndercitySet* w) {
        return w->getHourInput()->getText() + ":" + w->getMinuteInput()->getText();
    }
    void legion2CheckTheSettingsKept(quorvel::LegionUndercitySet* w, const std::string& when) {
        Legion2Left& left = legion2Own();
        if (left.settingsLogin < 0) return;
        ++sum.compared["the legion dungeon's settings against the account's last"];
        if (w->getSelectedOption() != left.settingsOption || legion2Time(w) != left.settingsTime) {
            contradiction(when + " the legion dungeon's settings read option " + std::to_string(w->getSelectedOption()) + " at " +
                          legion2Time(w) + ", they were saved " + std::to_string(left.settingsOption) + " at " + left.settingsTime);
        }
    }
    // The settings window's hour (or minute) input, looked up each time.
    static qv::SimpleTextInput* legion2Input(bool hour) {
        quorvel::LegionUndercitySet* w = top<quorvel::LegionUndercitySet>();
        return w == nullptr ? nullptr : hour ? w->getHourInput() : w->getMinuteInput();
    }
    bool legion2TypeInto(bool hour, const std::string& text) {
        if (!tapOn(legion2Input(hour))) return false;
        run(5);
        sg2d::SGGLViewTextInput* keyboard = sg2d::SGGLViewTextInput::sharedTextInput();
        if (keyboard->getOverlay() == nullptr) return false;
        keyboard->getOverlay()->setContent("");
        if (!play->type(text)) return false;
        run(5);
        return legion2Input(hour) != nullptr && legion2Input(hour)->getText() == text;
    }
    // A setting chosen (`option`: -1 any) at a time of the day, saved; the
    // window shows it again, the ranking's own row is the hero's.
    void legion2PlayTheDungeonSettings(int option = -1) {
        lastAction = "the legion dungeon's settings";
        if (!legion2InDawnwatch("legion dungeon")) return;
        quorvel::LegionUndercitySet* w = legion2OpenTheSettings();
        if (w == nullptr) return stoppedAt("the legion dungeon's settings");
        Legion2Left& left = legion2Own();
        legion2CheckTheSettingsKept(w, left.settingsLogin != sum.logins ? "after a login again" : "reopened");
        if (option < 0) option = pick(3) == 0 ? kLegion2Hard : kLegion2Normal;
        // As the window shows a time: plain decimals.
        const std::string hour = std::to_string(pick(24)), minute = std::to_string(pick(60));
        lastAction = "the legion dungeon's settings: option " + std::to_string(option) + " at " + hour + ":" + minute;
        tapIn("button" + std::to_string(option + 1), w);
        run(5);
        if (!legion2TypeInto(true, hour) || !legion2TypeInto(false, minute)) {
            return stoppedAt("the legion dungeon's time typed");
        }
        const int before = play->packetsOf(quorvel::msg::dungeons::kLegionList);
        const uint32_t results = PlaySession::received(quorvel::msg::dungeons::kLegionSettingsSaved);
        tapIn("b2", top<quorvel::LegionUndercitySet>());
        if (!step("the settings' answer", [results] {
                return top<quorvel::LegionUndercitySet>() == nullptr &&
                       PlaySession::received(quorvel::msg::dungeons::kLegionSettingsSaved) > results && calm();
            }, 600)) {
            return stoppedAt("the legion dungeon's settings saved");
        }
        run(20);
        const bool saved = play->packetsOf(quorvel::msg::dungeons::kLegionList) > before;
        const bool commander = quorvel::g_userData->legion().legionPosition == 0;
        ++sum.kinds[saved ? "legion dungeon: settings saved" : "legion dungeon: settings refused"];
        if (saved != (option == kLegion2Normal || commander)) {
            contradiction(std::string("the legion dungeon's option ") + std::to_string(option) + " was " + (saved ? "saved" : "refused") +
                          " for position " + std::to_string(quorvel::g_userData->legion().legionPosition));
        }
        if (saved) {
            left.settingsOption = option;
            left.settingsTime = hour + ":" + minute;
            left.settingsLogin = sum.logins;
        }
        lastAction = "the legion dungeon's settings reopened";
        w = legion2OpenTheSettings();
        if (w == nullptr) return stoppedAt("the legion dungeon's settings reopened");
        legion2CheckTheSettingsKept(w, "reopened");
        tapIn("close", w);
        if (!step("the settings closed", [] { return top<quorvel::LegionUndercitySet>() == nullptr && calm(); }, 300)) {
            return stoppedAt("the legion dungeon's settings");
        }
        legion2CheckTheDungeonRanking();
        closeAll();
    }
    // The legion dungeon's ranking: the own place's line and the own row
    // name the hero.
    void legion2CheckTheDungeonRanking() {
        lastAction = "the legion dungeon's ranking";
        if (legion2LegionTab() == nullptr || !tapIn("yaoqinganiua", legion2LegionTab())) return stoppedAt("the legion dungeon's ranking");
        if (!step("the ranking", [] { return top<quorvel::LegionUndercityRankUI>() != nullptr && calm(); }, 600)) {
            return stoppedAt("the legion dungeon's ranking");
        }
        run(10);
        quorvel::LegionUndercityRankUI* r = top<quorvel::LegionUndercityRankUI>();
        const int64_t own = r->getOwnPlace();
        auto* row = own > 0 ? dynamic_cast<sg2d::SGNode*>(r->getList()->getContentByTag(int(own - 1))) : nullptr;
        const std::string name = row != nullptr ? legion2Label(row, "2") : "";
        ++sum.compared["the legion dungeon ranking's own row against the hero"];
        if (own < 1 || name != world()->getUser()->getName() || legion2Label(r, "paihang1") != std::to_string(own)) {
            contradiction("the legion dungeon's ranking places the hero " + std::to_string(own) + ", its row names \"" + name +
                          "\" and its line reads \"" + legion2Label(r, "paihang1") + "\"");
        }
        tapIn("close", r);
        step("the ranking closed", [] { return top<quorvel::LegionUndercityRankUI>() == nullptr && calm(); }, 300);
    }

    static quorvel::LegionBattleNpc* legion2Herald() { return dynamic_cast<quorvel::LegionBattleNpc*>(npcStackTop()); }
    bool legion2TapTheEntry(int tag) {
        quorvel::LegionBattleNpc* herald = legion2Herald();
        qv_uiedit::UEComponent* row = herald != nullptr ? herald->findEntry(tag) : nullptr;
        return tapOn(row != nullptr ? row->findChildByName("question", true) : nullptr);
    }
    bool legion2OpenTheHerald() {
        if (!openTheEntry(kLegion2Herald, "Legion battle")) return false;
        return step("the herald's dialog", [] {
            return legion2Herald() != nullptr && legion2Herald()->findEntry(quorvel::LegionBattleNpc::kQueryTag) != nullptr && calm();
        }, 600);
    }
    // The fighters' ranking's own row's points and the legion ranking's own
    // line's legion, -1 and "" when unranked.
    std::pair<int, std::string> legion2ReadTheRankings() {
        if (!legion2TapTheEntry(quorvel::LegionBattleNpc::kRankingsTag)) return {-2, ""};
        using quorvel::LegionBattleLBContainer;
        if (!step("the rankings", [] {
                auto* w = top<LegionBattleLBContainer>();
                return w != nullptr && w->getPersonalBoard() != nullptr && w->getPersonalBoard()->getList() != nullptr &&
                       w->getPersonalBoard()->getList()->getContentCount() > kLegion2TemplateRows && calm();
            }, 600)) {
            return {-2, ""};
        }
        run(10);
        ui::UEPFileNode* own = top<LegionBattleLBContainer>()->getPersonalBoard()->getOwnRow();
        const int points = own != nullptr ? labelNumber(ui::inRow<ui::UEPLabel>(own, "5")) : -1;
        if (own != nullptr && legion2Label(own, "2") != world()->getUser()->getName()) {
            contradiction("the fighters' ranking's own row names \"" + legion2Label(own, "2") + "\"");
        }
        // The legion tab, asked again while its last list was refused.
        std::string legion;
        for (int attempt = 0; attempt < 2 && legion.empty(); ++attempt) {
            tapIn("juntuan", top<LegionBattleLBContainer>());
            step("the legion ranking", [] {
                auto* w = top<LegionBattleLBContainer>();
                return w != nullptr && w->getLegionBoard() != nullptr && w->getLegionBoard()->isVisible() && calm();
            }, 600);
            run(10);
            auto* w = top<LegionBattleLBContainer>();
            if (w == nullptr) break;
            qv::UIScrollView* list = w->getLegionBoard() != nullptr ? w->getLegionBoard()->getList() : nullptr;
            if (list != nullptr && list->getContentCount() > kLegion2TemplateRows) {
                ui::UEPFileNode* ownLegion = w->getLegionBoard()->getOwnRow();
                legion = ownLegion != nullptr ? legion2Label(ownLegion, "2") : "-";
            } else {
                ++sum.kinds["legion battle: the legion ranking refused"];
                tapIn("shili", w);
                run(20);
            }
        }
        // Back on the herald's dialog.
        tapIn("close", top<LegionBattleLBContainer>());
        if (!step("the rankings closed", [] { return top<LegionBattleLBContainer>() == nullptr && legion2Herald() != nullptr && calm(); }, 300)) {
            return {-2, ""};
        }
        return {points, legion};
    }
    // The herald's rankings and information against each other; a
    // withdrawal (`withdraw`: 1 yes, 0 no, -1 either) and the reward: its
    // gold once an account, the result's own line. Without `rankings` the
    // information's score goes unread.
    void legion2PlayTheBattle(int withdraw = -1, bool rankings = true) {
        lastAction = "the legion battle";
        closeAll();
        if (!inWorld() || sceneKind() != 0) return;
        if (!legion2OpenTheHerald()) return stoppedAt("the legion battle's herald");
        run(10);
        const auto [points, ownLegion] = rankings ? legion2ReadTheRankings() : std::pair<int, std::string>(-1, "");
        if (points == -2) return stoppedAt("the legion battle's rankings");
        const std::string legion = quorvel::g_userData->legion().legionName;
        if (!ownLegion.empty()) {
            ++sum.compared["the legion ranking's own line against the legion"];
            if ((ownLegion == "-") != (legion != "Dawnwatch") || (ownLegion != "-" && ownLegion != legion)) {
                contradiction("the legion ranking's own line names \"" + ownLegion + "\", the hero's legion is \"" + legion + "\"");
            }
        }
        lastAction = "the legion battle's information";
        if (!legion2TapTheEntry(quorvel::LegionBattleNpc::kQueryTag)) return stoppedAt("the legion battle's information");
        using quorvel::LegionBattleInfo;
        if (!step("the information", [] { return top<LegionBattleInfo>() != nullptr && calm(); }, 600)) {
            return stoppedAt("the legion battle's information");
        }
        run(10);
        Legion2Left& left = legion2Own();
        const int score = labelNumber(dynamic_cast<ui::UEPLabel*>(PlaySession::widget("zj1", top<LegionBattleInfo>())));
        if (rankings) ++sum.compared["the battle information's score against the fighters' ranking"];
        if (rankings && score != points) {
            contradiction("the battle information's score reads " + std::to_string(score) + ", the fighters' ranking's own row " +
                          std::to_string(points));
        }
        if (left.withdrawn) {
            ++sum.compared["the battle's withdrawal against the account's"];
            if (top<LegionBattleInfo>()->isCountingDown()) contradiction("the battle counts down again after the account withdrew");
        }
        if (top<LegionBattleInfo>()->isCountingDown()) {
            if (withdraw < 0) withdraw = pick(2);
            if (withdraw == 1) {
                lastAction = "the legion battle withdrawn";
                tapIn("qcan", top<LegionBattleInfo>());
                if (!step("the withdrawal's question", [] { return settledPopUp() != nullptr; }, 300)) return stoppedAt("the withdrawal");
                play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
            }
            if (!step("the countdown's end", [] { return top<LegionBattleInfo>() != nullptr && !top<LegionBattleInfo>()->isCountingDown() && calm(); },
                      1800)) {
                return stoppedAt("the legion battle's countdown");
            }
            if (withdraw == 1) {
                left.withdrawn = true;
                ++sum.kinds["legion battle: withdrawn"];
            }
        }
        lastAction = "the legion battle's reward";
        const int gold = quorvel::g_userData->getGold();
        const uint32_t results = PlaySession::received(0x6b02), notices = PlaySession::received(0x6b01);
        tapIn("jl", top<LegionBattleInfo>());
        if (!step("the reward's answer", [notices] { return PlaySession::received(0x6b01) > notices; }, 600)) {
            return stoppedAt("the legion battle's reward");
        }
        // The result follows its notice at once, when it comes.
        const bool paid = until([results] { return top<quorvel::LegionBattleResult>() != nullptr && PlaySession::received(0x6b02) > results && calm(); },
                                60);
        run(20);
        ++sum.compared["the battle's reward against the account's"];
        if (paid) {
            ++sum.kinds["legion battle: rewarded"];
            const int shown = labelNumber(dynamic_cast<ui::UEPLabel*>(PlaySession::widget("tx4", top<quorvel::LegionBattleResult>())));
            if (left.rewarded) contradiction("the battle's reward came again for the account");
            if (quorvel::g_userData->getGold() != gold + shown) {
                contradiction("the battle's result says " + std::to_string(shown) + " gold, the wallet went from " + std::to_string(gold) +
                              " to " + std::to_string(quorvel::g_userData->getGold()));
            }
            left.rewarded = true;
            tapIn("but1", top<quorvel::LegionBattleResult>());
            step("the result closed", [] { return top<quorvel::LegionBattleResult>() == nullptr && calm(); }, 300);
        } else {
            ++sum.kinds["legion battle: the reward taken already"];
            if (quorvel::g_userData->getGold() != gold) contradiction("the battle's reward taken already moved the wallet");
        }
        checkNumbers();
        closeAll();
    }

    void playWhatTheLastSessionMadeAnswerable() {
        switch (pick(64)) {
            case 0: playTheFashionBag(); break;
            case 1: playTheAvatarSkills(); break;
            case 2: playAnEvent(); break;
            case 4: playTheNpcShop(); break;
            case 5: playTheDepot(); break;
            case 6: playTheMail(); break;
            case 7: playTheFriends(); break;
            case 8: playTheInbox(); break;
            case 9: playTheTeam(); break;
            case 10: playTheLegionGift(); break;
            case 11: playTheSkillTree(); break;
            case 12: playTheStable(); break;
            case 13: playThePetCardUpgrade(); break;
            case 14: playTheMarketListing(); break;
            case 15: playTheMarketBuy(); break;
            case 16: playTheSoulDivining(); break;
            case 17: playTheSoulDevour(); break;
            case 18: playTheSoulWear(); break;
            case 19: questPlayTheMissions(); break;
            case 20: questPlayTheDailyBoard(); break;
            case 21: questPlayTheChat(); break;
            case 22: playTheEnhanceRefine(); break;
            case 23: playTheEnhanceGems(); break;
            case 24: playTheEnhanceExchange(); break;
            case 25: mountsPlayTheTraining(); break;
            case 26: mountsPlayTheEvolution(); break;
            case 27: mountsPlayTheInheritance(); break;
            case 28: mountsPlayTheRide(); break;
            case 29: manorPlayTheSowing(); break;
            case 30: manorPlayTheHarvest(chance(0.3)); break;
            case 31: manorPlayTheWatering(); break;
            case 32: manorPlayTheGame(chance(0.5)); break;
            case 33: rewardsPlayOne(); break;
            case 34: craftPlayTheGemCompose(); break;
            case 35: craftPlayTheEquipCompose(); break;
            case 36: craftPlayTheRepair(); break;
            case 37: craftPlayTheRename(); break;
            case 38: craftPlayTheAwakening(); break;
            case 39: shopsPlayTheMystery(); break;
            case 40: shopsPlayTheCoins(); break;
            case 41: shopsPlayTheOrders(); break;
            case 42: shopsPlayTheCashShop(); break;
            case 43: craft2PlayTheEngraving(); break;
            case 44: craft2PlayTheFashionComposition(); break;
            case 45: wheelPlayTheSpin(); break;
            case 46: wellPlayTheWish(); break;
            case 47: caravanPlayTheRun(); break;
            case 48: quizPlayTheQuiz(); break;
            case 49: arenaPlayTheQueue(true); break;
            case 50: arenaPlayTheQueue(false); break;
            case 51: arenaPlayTheShop(); break;
            case 52: arenaPlayTheChallenge(); break;
            case 53: arenaPlayTheRankings(); break;
            case 54: vipPlayOne(); break;
            case 55: marriagePlayOne(); break;
            case 56: heroPlayTheAttributes(); break;
            case 57: heroPlayTheProfession(); break;
            case 58: heroPlayTheEmblems(); break;
            case 59: heroPlayTheAutoFight(); break;
            case 60: legion2PlayTheManor(); break;
            case 61: legion2PlayTheMission(); break;
            case 62: legion2PlayTheDungeonSettings(); break;
            case 63: legion2PlayTheBattle(); break;
            default: playTheUnderCity(); break;
        }
    }

    // A test of plays ends here: what it played, heard refused and
    // compared printed, and none of its plays stopped or met a
    // contradiction.
    void endThePlays() {
        std::string all;
        for (const auto& [kind, n] : sum.kinds) all += " " + kind + " " + std::to_string(n) + ";";
        std::printf("plays:%s\n", all.c_str());
        for (const auto& [name, said] : sum.refused) std::printf("  %s said: %s\n", name.c_str(), said.c_str());
        all.clear();
        for (const auto& [where, n] : sum.stopped) all += "  " + where + "\n";
        EXPECT_TRUE(sum.stopped.empty()) << all;
        all.clear();
        for (const std::string& c : sum.contradictions) all += "  " + c + "\n";
        EXPECT_TRUE(sum.contradictions.empty()) << all;
        all.clear();
        for (const auto& [place, n] : sum.compared) all += " " + place + " " + std::to_string(n) + ";";
        std::printf("compared:%s\n", all.c_str());
    }

    // The arrival's guide ended, its boxes answered and its windows closed.
    void settleDown() {
        for (int round = 0; round < 40 && !(quorvel::NewPlayerHelper::getInstance() == nullptr && clear()); ++round) {
            if (!answerBox() && !skipTheGuide()) closeAll();
            run(30);
        }
    }
    // Dawnwatch's invitation pushed and its OK tapped; another box of the
    // live world that comes first answered as a player does.
    void joinDawnwatch() {
        const uint32_t invitations = PlaySession::received(0x38f7);
        ASSERT_TRUE(push(*play, "world_legion.py", "invite"));
        ASSERT_TRUE(play->holdUntilReceived(0x38f7, invitations)) << "Dawnwatch's invitation";
        auto invitationBox = [] {
            quorvel::PopUpUI* box = settledPopUp();
            return box != nullptr && box->getOkAction() != nullptr && box->getOkAction()->getCommand() == "notify_invite_ok"
                       ? box
                       : nullptr;
        };
        for (int i = 0; i < 1800 && invitationBox() == nullptr; ++i) {
            if (!answerBox()) frame();
        }
        ASSERT_NE(invitationBox(), nullptr) << "the invitation's box";
        play->tapAt(PlaySession::viewPointOf(invitationBox()->getOkButton()));
        ASSERT_TRUE(until([] { return quorvel::g_userData->legion().legionName == "Dawnwatch"; }, 600)) << "joined";
    }

    void act() {
        ++sum.actions;
        comeHomeFromAStuckMap();
        if (sceneKind() == quorvel::hud::kSnowBattleKind) {
            ++sum.kinds["snow battle"];
            playTheSnowBattle();
            return;
        }
        if (answerBox()) {
            ++sum.kinds["answer"];
            return;
        }
        skipTheGuide();
        // Only when asked for, so that the choices of a seed stay as they
        // were without them.
        if (switches || drops) {
            const int rare = pick(100);
            if (switches && rare < 4) {
                ++sum.kinds["account change"];
                changeAccount();
                return;
            }
            if (drops && rare >= 96) {
                ++sum.kinds["lost link"];
                loseTheLink();
                return;
            }
        }
        // The newcomer also tries the HUD's own buttons (its level gates).
        if (account == kNewcomer && chance(0.15)) {
            ++sum.kinds["HUD button"];
            tapAHudButton();
            checkNumbers();
            closeAll();
            checkArrivals();
            return;
        }
        const int roll = pick(100);
        if (roll < 30) {
            lastAction = "a walk by tap";
            ++sum.kinds["walk (tap)"];
            walkByTap();
        } else if (roll < 45) {
            lastAction = "a walk by the wheel";
            ++sum.kinds["walk (wheel)"];
            walkByWheel();
        } else if (roll < 82) {
            ++sum.kinds["window"];
            openWindow();
        } else if (roll < 94) {
            playWhatTheLastSessionMadeAnswerable();
        } else {
            ++sum.kinds["tower floor"];
            towerFloor();
        }
        checkNumbers();
        closeAll();
        checkNumbers();
        checkArrivals();
    }
};

// A control that quits the game ends the process with status 0 from inside
// a frame; the session would then pass unseen. While it plays, such an end
// fails the run and names the action before it.
const std::string* g_playingAfter = nullptr;
const std::string* g_lastTap = nullptr;

void failAQuitDuringTheSession() {
    if (g_playingAfter == nullptr) return;
    std::fprintf(stderr, "long session: the game quit after %s (the last box button tapped: %s)\n",
                 g_playingAfter->c_str(), g_lastTap != nullptr ? g_lastTap->c_str() : "none");
    std::fflush(stderr);
    std::_Exit(1);
}

bool guardAgainstAQuit() {
    static const bool guarded = std::atexit(failAQuitDuringTheSession) == 0;
    return guarded;
}

// While it lives, a quit of the game fails the run and names the action.
struct QuitWatch {
    QuitWatch(const std::string& action, const std::string& tap) {
        g_playingAfter = &action;
        g_lastTap = &tap;
    }
    ~QuitWatch() {
        g_playingAfter = nullptr;
        g_lastTap = nullptr;
    }
};

// Each login's reward notice lies over the settings' Log out for its three
// seconds and takes a tap there (the rewards hub in place of the settings):
// the driver's log-out waits for it, and the leaving question comes.
TEST_F(LongSessionRunTest, TheLogOutUnderARewardNoticeWaitsForItAndTheQuestionComes) {
    ASSERT_NO_FATAL_FAILURE(login());
    auto settled = [this] { return quorvel::NewPlayerHelper::getInstance() == nullptr && clear(); };
    for (int round = 0; round < 40 && !settled(); ++round) {
        if (!answerBox() && !skipTheGuide()) closeAll();
        run(30);
    }
    ASSERT_TRUE(settled()) << "the arrival's guide, boxes and windows";
    ASSERT_TRUE(until([] { return obtainedPopup() == nullptr; }, 600)) << "the arrival's notices gone";
    ASSERT_TRUE(step("the hero panel's menu", [this] { return tapIn("nk2", nullptr); }));
    ASSERT_TRUE(step("the settings entry", [] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }, 240));
    run(30);
    ASSERT_TRUE(tapOn(withUserTag(hudWindow(), kSettingsEntry)));
    ASSERT_TRUE(step("the settings", [] { return dynamic_cast<quorvel::CSystem*>(hudWindow()) != nullptr; }, 240));
    ASSERT_TRUE(pushAndHold(R"({"do": "success", "type": "0x5316", "body": [{"u32": 1}, {"u32": 0}, {"str": "A reward"}]})"));
    ASSERT_TRUE(until([] { return obtainedPopup() != nullptr; }, 240)) << "the reward notice";
    run(40);
    ASSERT_TRUE(underANotice(PlaySession::viewPointOf(PlaySession::widget("tc", hudWindow())))) << "the notice over Log out";
    ASSERT_TRUE(tapIn("tc", hudWindow()));
    EXPECT_EQ(sum.heldForNotices, 1);
    ASSERT_TRUE(until([] { return settledPopUp() != nullptr; }, 240)) << "the leaving question";
    EXPECT_NE(dynamic_cast<quorvel::CSystem*>(hudWindow()), nullptr) << "the settings stay under their question";
    EXPECT_EQ(popUpCommand(), "backlogin");
    // Declined: the login stays.
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getCancelButton()));
    EXPECT_TRUE(until([] { return shownPopUp() == nullptr; }, 240)) << "the question declined";
    closeAll();
}

// The driver's Escape with no window open brings the game's leave question,
// which hides the pop-up layer and the box in it. The driver declines the
// question and answers the box once it shows again; the hidden box's OK
// stands where the question's OK is, and a tap there ends the program.
TEST_F(LongSessionRunTest, TheLeaveQuestionOverABoxIsDeclinedAndTheBoxAnsweredAfter) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    // A seed whose first answer is a box's OK.
    rng.seed(2);
    ASSERT_NO_FATAL_FAILURE(login());
    // The arrival's guide ended, its boxes answered and its windows closed
    // (a player's Escape), then Dawnwatch's invitation at once.
    auto settled = [this] { return quorvel::NewPlayerHelper::getInstance() == nullptr && clear(); };
    for (int round = 0; round < 40 && !settled(); ++round) {
        if (!answerBox() && !skipTheGuide()) play->back();
        run(30);
    }
    ASSERT_TRUE(settled()) << "the arrival's guide, boxes and windows";
    // Dawnwatch's invitation as it is sent, with none of the world's once-a-
    // login conditions: on a slow machine the live world's own timed offer
    // may have come and been answered during the arrival, and the world's
    // push would then send nothing. Another that comes later waits behind
    // this box.
    const uint32_t invitations = PlaySession::received(0x38f7);
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x38f7", "body": [{"u64": 504403158265517825}, {"u32": 7}, )"
        R"({"str": "Dawnwatch invites you to join the legion. Will you join?"}, {"u32": 30}]})"));
    ASSERT_TRUE(play->holdUntilReceived(0x38f7, invitations)) << "Dawnwatch's invitation";
    ASSERT_TRUE(until([] { return settledPopUp() != nullptr; }, 600)) << "a box over the map";
    quorvel::PopUpUI* box = settledPopUp();
    box->retain();
    lastAction = "Escape over a box";
    play->back();
    ASSERT_TRUE(until([] { return leaveQuestion() != nullptr; }, 120))
        << "the leave question; a guide: " << (quorvel::NewPlayerHelper::getInstance() != nullptr)
        << ", a server wait: " << !calm() << ", a window: " << (hudWindow() != nullptr);
    EXPECT_FALSE(reallyShown(box)) << "the box is hidden under the question";
    ASSERT_TRUE(answerBox()) << "the question answered";
    EXPECT_EQ(leaveQuestion(), nullptr) << "the question declined";
    EXPECT_EQ(settledPopUp(), box) << "the box asks again";
    EXPECT_TRUE(reallyShown(box));
    ASSERT_TRUE(answerBox()) << "the box answered";
    EXPECT_TRUE(until([box] { return shownPopUp() != box; }, 120)) << "the box closed";
    box->release();
}

// The timed offers that come while a window is open wait under it: none
// covers the window or takes its taps. Closed, they come one at a time, the
// first with the seconds its answer has left, each box gone on its answer;
// one that ran out while it waited never shows.
TEST_F(LongSessionRunTest, TimedOffersWaitForTheOpenWindowAndThenComeOneAtATime) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--events " + std::string(kRoadWorldFlags)));
    auto popUps = [] {
        quorvel::PopUpNode* node = quorvel::GameScene::currentPopUps();
        return node != nullptr ? node->getPopUpCount() : 0;
    };
    auto openTheWorldMap = [this] {
        ASSERT_NE(quorvel::MenuOpeners::open(quorvel::GameScene::currentWindows(), quorvel::MenuOpeners::kWorldMap),
                  nullptr);
        ASSERT_TRUE(play->runUntil([] { return hudWindow() != nullptr; }, 240)) << "the world map";
    };
    ASSERT_NO_FATAL_FAILURE(openTheWorldMap());
    sg2d::SGNode* window = hudWindow();

    // The snow battle's invitation, Dawnwatch's and the quiz's, while the
    // world map is up.
    const uint32_t legionBefore = PlaySession::received(0x38f7);
    ASSERT_TRUE(pushAndHold(R"({"do": "success", "type": "0x7002", "body": [{"u32": 30}]})"));
    ASSERT_TRUE(push(*play, "world_legion.py", "invite"));
    ASSERT_TRUE(play->holdUntilReceived(0x38f7, legionBefore)) << "Dawnwatch's invitation";
    ASSERT_TRUE(pushAndHold(R"({"do": "success", "type": "0x6f02", "body": [{"str": "The quiz begins! Join in?"}, {"u8": 30}]})"));
    play->frames(120);
    EXPECT_EQ(popUps(), 0) << "an offer over the open window";
    EXPECT_EQ(hudWindow(), window) << "the window still on top";
    EXPECT_EQ(quorvel::HeldOffers::waiting(), 2u) << "the snow battle's and the quiz's wait";

    play->back();
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 240)) << "the world map closed";
    std::vector<std::string> seen;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 240))
            << "the next offer after " << seen.size() << " (" << (seen.empty() ? "" : seen.back()) << "), "
            << quorvel::HeldOffers::waiting() << " kept, " << popUps() << " boxes";
        quorvel::PopUpUI* box = settledPopUp();
        EXPECT_EQ(popUps(), 1) << "one offer at a time";
        const std::string text = lower(box->getMessageText()->getPlainText());
        seen.push_back(text.find("snow") != std::string::npos ? "snow" : text.find("quiz") != std::string::npos ? "quiz"
                       : text.find("dawnwatch") != std::string::npos ? "legion" : text);
        // Two seconds waited of its thirty: the countdown shows what is left.
        if (n == 0) { EXPECT_LT(box->getCountdownLeft(), 29.0f); }
        // The legion's asked with OK, the events' declined.
        ui::UEPButton* button = seen.back() == "legion" ? box->getOkButton() : box->getCancelButton();
        ASSERT_NE(button, nullptr);
        play->tapAt(PlaySession::viewPointOf(button));
        EXPECT_TRUE(play->runUntil([box] { return shownPopUp() != box; }, 120)) << "the box gone on its answer";
        // The quiz's decline waits on its answer, which comes: the next box
        // takes its taps.
        if (seen.back() == "quiz") { EXPECT_TRUE(play->runUntil(idle, 120)) << "the decline answered"; }
    }
    EXPECT_EQ(seen.front(), "snow") << "the first that came";
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"legion", "quiz", "snow"}));
    EXPECT_TRUE(play->waitForPacket(0x7003)) << "the snow battle's answer";
    EXPECT_TRUE(play->waitForPacket(0x6f03)) << "the quiz's answer";

    // An offer that runs out under the window is never shown.
    ASSERT_NO_FATAL_FAILURE(openTheWorldMap());
    ASSERT_TRUE(pushAndHold(R"({"do": "success", "type": "0x7002", "body": [{"u32": 5}]})"));
    play->frames(180);
    EXPECT_EQ(quorvel::HeldOffers::waiting(), 0u) << "the run-out offer dropped";
    play->back();
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 240)) << "the world map closed";
    play->frames(60);
    EXPECT_EQ(popUps(), 0) << "a run-out offer shown";
    play->settle();
    EXPECT_EQ(play->packetsOf(0x7003), 1) << "no answer for an offer never seen";
}

// The tower is shut from the endless trial: the menu's tower entry says why
// in red, and the driver's trip stops there naming it.
TEST_F(LongSessionRunTest, ATowerTripFromTheEndlessTrialStopsOnTheTrialsReason) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--events " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(push(*play, "world_events.py", "trial"));
    ASSERT_TRUE(play->runUntil([] { return onMap(13) && everyUnitArrived(); }, 1200)) << "the trial's map";
    towerFloor();
    ASSERT_EQ(sum.stopped.size(), 1u);
    const std::string& at = sum.stopped.begin()->first;
    EXPECT_NE(at.find("the tower trip at the tower"), std::string::npos) << at;
    EXPECT_NE(at.find(quorvel::UITextLookup::get(quorvel::UITextLookup::kWarning, 275)), std::string::npos) << at;
    EXPECT_NE(at.find("endless trial"), std::string::npos) << at;
    EXPECT_EQ(quorvel::TOFMainGui::getInstance(), nullptr) << "no tower over the trial";
}

// A box with an invitation's words is not its answer: the quiz's start
// question ("The quiz starts now") answered before the quiz's invitation
// came made the invitation, when it came, count as asked again.
TEST_F(LongSessionRunTest, OnlyTheInvitationsOwnBoxCountsAsItsAnswer) {
    rng.seed(1);
    ASSERT_NO_FATAL_FAILURE(enterWorld("--events " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(pushAndHold(R"({"do": "success", "type": "0x4a06", "body": [{"str": "The quiz starts now. Ready?"}]})"));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 240)) << "the box";
    ASSERT_TRUE(answerBox());
    EXPECT_EQ(answeredAt.count(0x6f02), 0u) << "a box with the quiz's words taken for its invitation";

    const uint32_t before = PlaySession::received(0x6f02);
    ASSERT_TRUE(pushAndHold(R"({"do": "success", "type": "0x6f02", "body": [{"str": "The quiz begins! Join in?"}, {"u8": 30}]})"));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 240)) << "the invitation";
    ASSERT_TRUE(answerBox());
    ASSERT_EQ(answeredAt.count(0x6f02), 1u) << "the invitation answered";
    EXPECT_EQ(answeredAt[0x6f02], before + 1);
    checkArrivals();
    EXPECT_TRUE(sum.repeats.empty()) << sum.repeats.front();
}

// The two new kinds of action once each, at once: the other account by the
// settings' log-out, the other role by the role selection, then a lost
// link; each new login holds nothing of the one before.
TEST_F(LongSessionRunTest, ANewLoginAfterALogOutARoleChangeOrALostLinkKeepsNothingOfTheLastOne) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(3);
    ASSERT_NO_FATAL_FAILURE(login());
    run(90);
    firstArrival = asNow();
    auto settle = [this] { settleDown(); };
    settle();
    // The first account joins Dawnwatch: the second, in no legion, must not
    // show it.
    ASSERT_NO_FATAL_FAILURE(joinDawnwatch());
    settle();
    ASSERT_NO_FATAL_FAILURE(changeAccount(Change::kOtherAccount));
    EXPECT_EQ(account, 1);
    EXPECT_EQ(quorvel::g_userData->legion().legionName, firstArrival->legion) << "the other account's legion";
    settle();
    ASSERT_NO_FATAL_FAILURE(changeAccount(Change::kOtherRole));
    settle();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    EXPECT_EQ(sum.logins, 4);
    EXPECT_TRUE(sum.stopped.empty()) << sum.stopped.begin()->first;
    std::string all;
    for (const std::string& c : sum.contradictions) all += "  " + c + "\n";
    EXPECT_TRUE(sum.contradictions.empty()) << all;
}

// The plays of the fashion bag, the avatar skills, the activity list's
// events, the legion's under-city and the tower's paid card flip, each
// played to its end as the long session plays them, a member of Dawnwatch:
// each agrees with the worn list, the tree, the wallet and home after it.
// A learn before its skill's prerequisite, which the tree draws unlearned,
// is refused with the prerequisite's name.
TEST_F(LongSessionRunTest, TheFashionAvatarEventUnderCityAndCardPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 5)));
    ASSERT_NO_FATAL_FAILURE(login());
    auto settle = [this] { settleDown(); };
    settle();
    ASSERT_NO_FATAL_FAILURE(joinDawnwatch());
    settle();
    for (int i = 0; i < 4; ++i) playTheFashionBag();
    settle();
    // Pounce stands after Stalk, unlearned: its learn is refused, naming Stalk.
    constexpr uint32_t kPounce = 7205;
    playTheAvatarSkills(kPounce, quorvel::AvatarSkillDetail::kLearn);
    EXPECT_EQ(sum.kinds["avatar skill refused"], 1) << "Pounce's learn before Stalk";
    EXPECT_NE(sum.refused["the avatar skill Pounce's learn"].find("Stalk"), std::string::npos);
    settle();
    for (int i = 0; i < 4; ++i) playTheAvatarSkills();
    settle();
    for (int event = 0; event < kSnowBattleEvent; ++event) {
        playAnEvent(event);
        settle();
    }
    // The snow battle signed up for; its invitation, declined, is answered.
    playAnEvent(kSnowBattleEvent);
    ASSERT_NE(quorvel::CHuoDong::getCurrent(), nullptr);
    ASSERT_TRUE(tapIn("close", quorvel::CHuoDong::getCurrent()));
    // The invitation has its thirty seconds: waited for in the client's
    // real time, however fast the frames go.
    const auto giveUp = Clock::now() + std::chrono::seconds(40);
    auto invitation = [] { return settledPopUp() != nullptr && settledPopUp()->getCancelButton() != nullptr; };
    while (!invitation() && Clock::now() < giveUp) frame();
    std::string stops;
    for (const auto& [where, n] : sum.stopped) stops += " " + where + ";";
    ASSERT_TRUE(invitation()) << "the snow battle's invitation (" << PlaySession::received(0x7002) << " received, "
                              << quorvel::HeldOffers::waiting() << " offers held, signed up "
                              << sum.kinds["event: the snow battle signed up"] << ", stopped:" << stops << ")";
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getCancelButton()));
    EXPECT_TRUE(play->waitForPacket(0x7003)) << "the invitation's answer";
    settle();
    playTheUnderCity();
    settle();
    paidFlipChance = 1;
    towerFloor();
    EXPECT_EQ(sum.kinds["card flip paid"], 1) << "the tower's second card";
    endThePlays();
}

// The NPC shop's purchase and sale, the depot's store and take-out and the
// mail's attachment taken, each played to its end as the long session
// plays them: the wallet, the bag, the shop's and the store's panels and
// the pieces' details agree after each; a sold piece stays gone and a
// taken attachment taken over a map change and a login again.
TEST_F(LongSessionRunTest, TheShopDepotAndMailPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 7)));
    ASSERT_NO_FATAL_FAILURE(login());
    auto settle = [this] { settleDown(); };
    settle();
    for (int i = 0; i < 2; ++i) {
        playTheNpcShop();
        settle();
        playTheDepot();
        settle();
    }
    EXPECT_EQ(sum.kinds["NPC shop: sold"], 2) << "two pieces bought and sold";
    EXPECT_EQ(sum.kinds["depot: taken out"], 2) << "two pieces stored and taken out";
    EXPECT_EQ(soldPieces[kAccounts[account].name].size(), 2u);
    playTheMail();
    settle();
    playTheMail();
    settle();
    EXPECT_EQ(sum.kinds["mail: the gift taken"], 1);
    EXPECT_EQ(sum.kinds["mail: taken again, nothing moved"], 1);
    paidFlipChance = 0;
    towerFloor();
    settle();
    checkTrades("after the tower floor");
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settle();
    checkTrades("after a login again");
    playTheNpcShop();
    EXPECT_EQ(sum.kinds["NPC shop: sold"], 3) << "the shop after the login";
    settle();
    playTheMail();
    EXPECT_EQ(sum.kinds["mail: taken again, nothing moved"], 2) << "the mail after the login";
    endThePlays();
}

TEST_F(LongSessionRunTest, APlayedSessionKeepsOneWorldAndAsksForNothingMissing) {
    ASSERT_TRUE(guardAgainstAQuit());
    auto watch = std::make_unique<QuitWatch>(lastAction, lastTap);
    const int seconds = envInt("QV_LONG_SESSION_SECONDS", 60);
    // The session plays on the real clock, so a busy machine fits fewer
    // actions in its seconds (four in sixty under a load of three a core):
    // it plays at least these however long they take.
    constexpr int kLeastActions = 6;
    const int seed = envInt("QV_LONG_SESSION_SEED", 1);
    rng.seed(uint32_t(seed));
    if (const char* name = std::getenv("QV_LONG_SESSION_ACCOUNT"); name != nullptr && *name != '\0') {
        const auto* known = std::find_if(std::begin(kAccounts), std::end(kAccounts),
                                         [name](const SampleAccount& a) { return std::string(a.name) == name; });
        ASSERT_NE(known, std::end(kAccounts)) << "QV_LONG_SESSION_ACCOUNT names no sample account: " << name;
        startAccount = int(known - std::begin(kAccounts));
    }
    switches = envInt("QV_LONG_SESSION_SWITCH", 0) != 0;
    drops = envInt("QV_LONG_SESSION_DROPS", 0) != 0;
    sg2d::SGSetLogLevel(sg2d::kSGLogInfo);
    log = std::make_unique<LogTap>();
    const auto start = Clock::now();
    playUntil = start + std::chrono::seconds(seconds);
    [&] {
        ASSERT_NO_FATAL_FAILURE(login());
        if (switches || drops) {
            // As the later logins are looked at: the arrival's pushes in.
            run(90);
            firstArrival = asNow();
        }
        readLog();
        while (Clock::now() - start < std::chrono::seconds(seconds) || sum.actions < kLeastActions) {
            ASSERT_TRUE(inWorld() || until([this] { return inWorld(); }, 1800)) << "the world left after " << lastAction;
            act();
            recentActions.push_back(std::to_string(sum.actions) + " " + lastAction);
            if (recentActions.size() > 6) recentActions.erase(recentActions.begin());
            readLog();
            // The standard output goes to the log: a line on the error
            // stream each fifty actions shows a long run going.
            if (sum.actions % 50 == 0) {
                std::fprintf(stderr, "long session: %.0f s, %d actions, %zu contradictions, %zu warnings\n",
                             std::chrono::duration<double>(Clock::now() - start).count(), sum.actions,
                             sum.contradictions.size(), sum.warnings.size());
            }
            if (HasFatalFailure()) return;
        }
    }();
    watch.reset();
    readLog();
    log->stop();
    const double played = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("long session: %s, seed %d, %.0f s, %d actions", kAccounts[startAccount].name, seed, played, sum.actions);
    for (const auto& [kind, n] : sum.kinds) std::printf(", %s %d", kind.c_str(), n);
    std::printf("\n  windows: %zu of %zu tried showed, %d buttons tapped, %d closed only by force\n",
                sum.windowsShown.size(), sum.windowsTried.size(), sum.buttonsTapped, sum.forcedCloses);
    std::printf("  logins %d, account changes %d, lost links %d, leftovers %d\n", sum.logins, sum.switches, sum.drops,
                sum.leftovers);
    std::printf("  taps held for a gain notice over their control %d, on the guide's target %d\n", sum.heldForNotices,
                sum.guideTaps);
    for (const auto& [name, said] : sum.refused) std::printf("  %s said: %s\n", name.c_str(), said.c_str());
    std::printf("  map changes %d, boxes answered %d, the leave question declined %d, snowballs thrown %d (%d scored)\n", sum.mapChanges, sum.answered,
                sum.leaveDeclined, sum.snowballs, sum.snowballsScored);
    std::string none;
    for (const std::string& name : sum.windowsTried) {
        if (sum.windowsShown.count(name) == 0) none += " " + name;
    }
    std::printf("  %zu controls tried; tried and showed no window:%s\n", tappedControls.size(), none.c_str());
    for (const auto& [what, n] : sum.forced) std::printf("  closed by force %dx: %s\n", n, what.c_str());
    for (const auto& [where, n] : sum.stopped) std::printf("  stopped %dx: %s\n", n, where.c_str());
    for (const auto& [after, n] : sum.waitsRunOut) std::printf("  a server wait ran out %dx, begun after %s\n", n, after.c_str());
    for (const auto& [type, name] : kArrivals) {
        std::printf("  %s: %u\n", name.c_str(), PlaySession::received(type));
    }
    for (const Invitation& inv : kInvitations) {
        std::printf("  %s: %u received%s\n", inv.name, PlaySession::received(inv.type),
                    answeredAt.count(inv.type) != 0 ? ", answered" : "");
    }
    std::printf("  boxes seen:\n");
    for (const auto& [text, n] : sum.boxes) std::printf("    %dx %s\n", n, text.c_str());
    std::printf("  log: %d lines, %d warnings or errors (%zu distinct), %zu of a missing resource\n", sum.logLines,
                sum.warningLines, sum.warnings.size(), sum.missing.size());
    for (const auto& [line, w] : sum.warnings) {
        std::printf("    %dx %s  (first after %s)\n", w.first, line.c_str(), w.second.c_str());
    }
    std::printf("  compared:");
    for (const auto& [place, n] : sum.compared) std::printf(" %s %d;", place.c_str(), n);
    std::printf("\n  contradictions: %zu, repeats: %zu\n", sum.contradictions.size(), sum.repeats.size());
    std::fflush(stdout);
    if (HasFailure()) {
        std::string told;
        for (const std::string& line : sum.failures) told += line + "\n";
        ADD_FAILURE() << "the session stopped after " << lastAction << ":\n" << told;
    }
    std::string all;
    for (const std::string& c : sum.contradictions) all += "  " + c + "\n";
    EXPECT_TRUE(sum.contradictions.empty()) << "contradictions:\n" << all;
    all.clear();
    for (const std::string& r : sum.repeats) all += "  " + r + "\n";
    EXPECT_TRUE(sum.repeats.empty()) << "repeated:\n" << all;
    all.clear();
    for (const std::string& m : sum.missing) all += "  " + m + "\n";
    EXPECT_TRUE(sum.missing.empty()) << sum.missing.size() << " lines of missing resources:\n" << all;
    EXPECT_GE(sum.actions, kLeastActions) << "the session played";
}


// The social plays, each to its end as the long session plays them, Bryn's
// team and friendship accepted on arrival and Dawnwatch joined: friends
// added and removed, mails read and deleted, the team left, gold given to
// the legion; then a map change and a login again (the link lost), after
// which the friend list, the inbox, the mail badge and the legion are as
// they were left, and Bryn's team, asked again, is accepted and left again.
TEST_F(LongSessionRunTest, TheFriendMailTeamAndLegionPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 7)));
    ASSERT_NO_FATAL_FAILURE(login());
    ASSERT_TRUE(acceptBrynsTeam()) << "Bryn's team question";
    settleDown();
    ASSERT_NO_FATAL_FAILURE(joinDawnwatch());
    declineTheSnowBattle();
    settleDown();
    for (int i = 0; i < 3; ++i) {
        playTheFriends();
        settleDown();
        playTheInbox();
        settleDown();
    }
    playTheTeam();
    settleDown();
    EXPECT_EQ(sum.kinds["team left"], 1);
    playTheLegionGift();
    settleDown();
    EXPECT_EQ(sum.kinds["legion gold given"], 1);
    // Away and home: the inbox as left.
    playAnEvent(0);
    settleDown();
    playTheInbox();
    settleDown();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    EXPECT_TRUE(acceptBrynsTeam()) << "Bryn's team question at the new login";
    declineTheSnowBattle();
    settleDown();
    playTheFriends();
    settleDown();
    playTheInbox();
    settleDown();
    playTheLegionGift();
    settleDown();
    playTheTeam();
    settleDown();
    EXPECT_EQ(sum.kinds["team left"], 2);
    EXPECT_EQ(sum.kinds["legion gold given"], 2);
    EXPECT_EQ(sum.kinds["friend added"] + sum.kinds["friend removed"], 4);
    EXPECT_GE(sum.kinds["mail read"], 5);
    for (const char* place : {"the friend list after a login", "the mail badge after a login", "the inbox after a login",
                              "the inbox after a map change", "the legion after a login"}) {
        EXPECT_GE(sum.compared[place], 1) << place;
    }
    endThePlays();
}

// The skill tree's learn and upgrades, the stable's boosts and a pet card's
// upgrades, played to their end as the long session plays them: each
// agrees with the tree, the detail, the skill pad, the stable's panel, the
// card's page, detail and hub and the wallet, also once its window is
// opened again. The tree's three points go one a level; an
// upgrade without a point left is refused and moves nothing.
TEST_F(LongSessionRunTest, TheSkillTreeStableAndPetCardPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 5)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    padChance = 1;
    using Detail = quorvel::SkillDetail;
    constexpr uint32_t kSlash = 101, kCleave = 102;
    playTheSkillTree(kCleave, Detail::kLearn);
    EXPECT_EQ(sum.kinds["skill learn"], 1) << "Cleave learned";
    playTheSkillTree(kCleave, Detail::kUpgrade);
    playTheSkillTree(kSlash, Detail::kUpgrade);
    EXPECT_EQ(sum.kinds["skill upgrade"], 2) << "Cleave and Slash raised";
    EXPECT_EQ(sum.kinds["skill on the pad"], 3) << "each changed skill put on a quick slot";
    settleDown();
    playTheSkillTree(kSlash, Detail::kUpgrade);
    EXPECT_EQ(sum.kinds["skill refused"], 1) << "no point left";
    settleDown();
    for (int i = 0; i < 3; ++i) {
        playTheStable();
        settleDown();
    }
    EXPECT_EQ(sum.kinds["stable boost"], 3);
    // Moss fed, then Nova, whose row lies below the list's edge: a level
    // each, for each material's price.
    for (const char* card : {"Moss", "Nova"}) {
        playThePetCardUpgrade(card);
        settleDown();
    }
    EXPECT_EQ(sum.kinds["pet card upgrade"], 2);
    // Cleave forgotten (its two points back, its quick slot cleared), then
    // the whole tree reset.
    playTheSkillTree(kCleave, Detail::kConfirmed);
    EXPECT_EQ(sum.kinds["skill forget"], 1) << "Cleave forgotten";
    playTheSkillTree(0, kTreeReset);
    EXPECT_EQ(sum.kinds["skill tree reset"], 1);
    settleDown();
    endThePlays();
}

// Broker Ivo's market played to its end as the long session plays it: a bag
// piece listed for the fee its form shows (a listing at no price refused
// first), still on its own row after a map change and a login again, then
// withdrawn as the same piece; another seller's listings bought (one beyond
// the wallet refused first), each paid once, in the bag as listed and gone
// from the pages for good.
TEST_F(LongSessionRunTest, TheMarketListingWithdrawalAndPurchasePlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 11)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    marketKeepListed = true;
    playTheMarketListing();
    EXPECT_EQ(sum.kinds["market: a listing refused"], 1) << "at no price";
    EXPECT_EQ(sum.kinds["market: listed"], 1);
    settleDown();
    paidFlipChance = 0;
    towerFloor();
    settleDown();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    marketKeepListed = false;
    playTheMarketListing();
    EXPECT_EQ(sum.kinds["market: withdrawn"], 1) << "the piece listed before the map change and the login";
    settleDown();
    playTheMarketBuy();
    EXPECT_EQ(sum.kinds["market: a purchase refused"], 1) << "beyond the wallet";
    EXPECT_EQ(sum.kinds["market: bought"], 1);
    settleDown();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    playTheMarketBuy();
    EXPECT_EQ(sum.kinds["market: bought"], 2) << "a second listing after the login";
    endThePlays();
}

// The blood-soul plays, each to its end as the long session plays them: a
// card divined for its price, five refused with the pack too full, the
// Stone fed every candidate and then refused with nothing left, five
// divined into the cells the devour freed, a worn card taken off and put
// on again; the divining window, its pack's refresh, the devour window and
// the detail box agree with each move and with the wallet, also opened
// again, after a map change and after a login again.
TEST_F(LongSessionRunTest, TheSoulDiviningDevourAndWearPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 3)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    constexpr uint64_t kStone = 2001;
    playTheSoulDivining(1);
    EXPECT_EQ(sum.kinds["soul divining"], 1);
    playTheSoulDivining(5);
    EXPECT_EQ(sum.kinds["soul divining refused"], 1) << "five cards in two free cells";
    playTheSoulDevour(true, kStone);
    EXPECT_EQ(sum.kinds["soul devour"], 1);
    playTheSoulDevour(true, kStone);
    EXPECT_EQ(sum.kinds["soul devour refused"], 1) << "nothing left to eat";
    playTheSoulDivining(5);
    EXPECT_EQ(sum.kinds["soul divining"], 2) << "five into the cells the devour freed";
    playTheSoulWear();
    EXPECT_EQ(sum.kinds["soul card taken off"], 1);
    EXPECT_EQ(sum.kinds["soul card put on"], 1);
    closeAll();
    // Away and home, then a login again: the window as the plays left it.
    playAnEvent(0);
    settleDown();
    if (soulOpen("the divining window after a map change")) closeAll();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    if (soulOpen("the divining window after a login again")) closeAll();
    EXPECT_GE(sum.compared["the divining window opened again"], 6);
    EXPECT_GE(sum.compared["the card pack refreshed after a divining"], 2);
    EXPECT_GE(sum.compared["the fed card's detail box"], 2);
    endThePlays();
}

// The mission, daily board and chat plays, each to its end as the long
// session plays them: Tamsin's Word's goal met by a talk with Old Tamsin, the
// reached missions handed in from the mission window (their gold,
// experience and Old Blades once, the list, the tracker and the window
// agreeing), offered ones taken; the daily board's ready tile claimed once
// for its coupons; a line said on a channel and a private one to a friend
// the private chat offers from the friend list. Then a map change and a
// login again, after which nothing handed in is offered or handed in again
// and the claimed tile shows claimed.
TEST_F(LongSessionRunTest, TheMissionDailyBoardAndChatPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 7)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    for (int i = 0; i < 2; ++i) {
        questPlayTheMissions();
        settleDown();
    }
    EXPECT_EQ(sum.kinds["missions: a goal met by a talk"], 1) << "Tamsin's Word's goal met";
    EXPECT_EQ(sum.kinds["missions: handed in"], 2) << "Wolves at the Gate and Tamsin's Word handed in";
    EXPECT_GE(sum.kinds["missions: taken"], 1) << "an offered mission taken";
    questPlayTheDailyBoard();
    settleDown();
    EXPECT_EQ(sum.kinds["daily board: claimed"], 1);
    questPlayTheChat();
    settleDown();
    EXPECT_EQ(sum.kinds["chat: a line said"], 1);
    EXPECT_EQ(sum.kinds["chat: a private line said"] + sum.kinds["chat: a private line refused"], 1);
    playAnEvent(0);
    settleDown();
    questCheckTheList("after a map change");
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    questCheckTheList("after a login again");
    questPlayTheMissions();
    settleDown();
    EXPECT_EQ(sum.kinds["missions: handed in"], 2) << "nothing handed in again after the login";
    questPlayTheDailyBoard();
    EXPECT_EQ(sum.kinds["daily board: nothing to claim"], 1) << "the tile claimed before the login";
    for (const char* place : {"a handed-in mission off the task list", "a taken mission still taken",
                              "the private chat's friends against the friend list"}) {
        EXPECT_GE(sum.compared[place], 1) << place;
    }
    endThePlays();
}

// The refining, the gem sockets and the gem exchange, each played to its
// end as the long session plays them: the worn sword refined a level up
// (its price out of the wallet, the level in its detail, its worn cell and
// its page opened again, the power 18 up), then refused without moving
// anything; a gem set in its free socket and taken out again (the bag's
// gems, the page, the detail, the power 12 a gem); a ruby exchanged (the
// bag a ruby fewer and a target more, once); then, after a map change and
// a login again, the sword at the level the refining left.
TEST_F(LongSessionRunTest, TheRefiningGemsAndExchangePlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 3)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    constexpr int kSet = 0, kTakeOut = 1;
    playTheEnhanceGems("Iron Sword", kSet);
    settleDown();
    playTheEnhanceGems("Iron Sword", kTakeOut);
    settleDown();
    EXPECT_EQ(sum.kinds["gem set"], 1);
    EXPECT_EQ(sum.kinds["gem taken out"], 1);
    playTheEnhanceExchange();
    settleDown();
    EXPECT_EQ(sum.kinds["gem exchanged"], 1);
    playTheEnhanceRefine("Iron Sword");
    settleDown();
    EXPECT_EQ(sum.kinds["refine: a level up"], 1);
    paidFlipChance = 0;
    towerFloor();
    settleDown();
    playTheEnhanceRefine("Iron Sword");
    settleDown();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    playTheEnhanceRefine("Iron Sword");
    EXPECT_GE(sum.kinds["refine refused"], 1) << "the gold or the ore run out";
    EXPECT_GE(sum.compared["the Iron Sword's refining level after the refine"], 3);
    EXPECT_GE(sum.compared["the hero's power as the bag opens"], 2) << "after the map change and the login again";
    endThePlays();
}

// The stable's inheritance, training, evolution and riding, each played to
// its end as the long session plays them: Duskmane's bonuses passed onto
// Cinder once for the option's gold, a second pass refused with nothing
// left to pass; Ashwind trained for gold, the roll kept (the bars, its
// bonuses and power moved once) and then dropped (nothing moved);
// Duskmane evolved for the diamonds and materials its page shows, taken
// once, then refused short of the materials with nothing moved; Cinder
// ridden through a map change (the hero rides it, the stable marks it) and
// a login again arriving on foot, every trained and evolved number as left.
TEST_F(LongSessionRunTest, TheStableTrainingEvolutionInheritanceAndRidePlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 7)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    mountsPlayTheInheritance("Duskmane", "Cinder");
    settleDown();
    EXPECT_EQ(sum.kinds["mount inheritance"], 1);
    mountsPlayTheInheritance("Duskmane", "Cinder");
    settleDown();
    EXPECT_EQ(sum.kinds["mount inheritance refused"], 1) << "nothing left to pass on";
    constexpr int kKeep = 1, kDrop = 0;
    mountsPlayTheTraining("Ashwind", kKeep);
    settleDown();
    mountsPlayTheTraining("Ashwind", kDrop);
    settleDown();
    EXPECT_EQ(sum.kinds["mount training kept"], 1);
    EXPECT_EQ(sum.kinds["mount training dropped"], 1);
    mountsPlayTheEvolution();
    settleDown();
    EXPECT_EQ(sum.kinds["mount evolution"], 1);
    mountsPlayTheEvolution();
    settleDown();
    EXPECT_EQ(sum.kinds["mount evolution refused"], 1) << "the materials spent";
    mountsPlayTheRide("Cinder");
    settleDown();
    EXPECT_EQ(sum.kinds["mount ridden"], 1);
    paidFlipChance = 0;
    towerFloor();
    settleDown();
    ASSERT_TRUE(mountsOpen("after a map change"));
    const quorvel::MountRecord* ridden = nullptr;
    for (const quorvel::MountRecord& m : stable()->getMounts()) {
        if (m.riding == 1) ridden = &m;
    }
    EXPECT_TRUE(ridden != nullptr && ridden->name == "Cinder") << "Cinder still ridden after the map change";
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    ASSERT_TRUE(mountsOpen("after a login again"));
    for (const quorvel::MountRecord& m : stable()->getMounts()) EXPECT_EQ(m.riding, 0) << m.name << ": a login arrives on foot";
    mountsPlayTheRide("Cinder");
    mountsPlayTheRide("Cinder");
    EXPECT_EQ(sum.kinds["mount got off"], 1);
    EXPECT_GE(sum.compared["the stable after a map change"], 1);
    EXPECT_GE(sum.compared["the stable after a login again"], 1);
    endThePlays();
}

// The manor's plays, each to its end as the long session plays them: the
// ripe field harvested (its Sunwheat in the bag once, the experience it
// names), the harvest of every ripe field then refused with none ripe;
// Moonberry sown on two free fields, a third refused with none left; a
// growing crop ripened for diamonds; Rowan's
// fields watered once, the second time refused; a free game played to its
// result, its time off the growing fields kept. The manor window agrees
// with each move, closed and opened again, after a map change and after a
// login again, where Rowan's fields stay watered.
TEST_F(LongSessionRunTest, TheManorSowingHarvestWateringAndGamePlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 5)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    constexpr int kRipeField = 1, kFree[] = {4, 5};
    constexpr uint32_t kRowan = 7001;
    manorPlayTheHarvest();
    EXPECT_EQ(sum.kinds["manor: harvested"], 1) << "field " << kRipeField << ", ripe at the login";
    EXPECT_EQ(sum.kinds["manor: harvest refused"], 1) << "every ripe field, with none ripe";
    for (int field : kFree) manorPlayTheSowing(field, "Moonberry Seed");
    manorPlayTheSowing(kRipeField, "Moonberry Seed");
    EXPECT_EQ(sum.kinds["manor: a sowing refused"], 1) << "the two Moonberry seeds sown";
    EXPECT_EQ(sum.kinds["manor: sown"], 2);
    manorPlayTheHarvest(true);
    EXPECT_EQ(sum.kinds["manor: harvested now"], 1);
    manorPlayTheWatering(kRowan);
    manorPlayTheWatering(kRowan);
    EXPECT_EQ(sum.kinds["manor: a friend's fields watered"], 1);
    EXPECT_EQ(sum.kinds["manor: watering refused"], 1);
    manorPlayTheGame();
    EXPECT_EQ(sum.kinds["manor: a game played"], 1);
    // Away and home, then a login again: the manor as the plays left it.
    playAnEvent(0);
    settleDown();
    if (manorOpen("the manor after a map change")) manorClose();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    // Its opening compares the manor with what it showed before the login.
    manorPlayTheWatering(kRowan);
    EXPECT_EQ(sum.kinds["manor: watering refused"], 2) << "Rowan's fields after the login";
    EXPECT_GE(sum.compared["the manor opened again"], 2) << "after the map change and the login again";
    EXPECT_GE(sum.compared["the manor reopened after a sowing"], 3);
    EXPECT_GE(sum.compared["the manor reopened after a game"], 1);
    endThePlays();
}

// The daily rewards, each played to its end as the long session plays
// them: the activity points page seen; a sign-in reward, the login day and
// the online gift claimed (their goods in the bag once, their claims gone
// from their lists); the good gift code paid, then refused as used, a
// wrong one refused; a spin of the wheel (its cost once, its prize
// announced); then, after a map change and a login again, nothing
// claimable again, the code still used and the points page as it was.
TEST_F(LongSessionRunTest, TheSignInLoginDaysOnlineGiftCodeWheelAndPointsPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 5)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    constexpr int kGood = 0, kWrong = 1;
    rewardsPlayThePoints();
    rewardsPlayTheSignIn();
    EXPECT_EQ(sum.kinds["sign-in: claimed"], 1);
    rewardsPlayTheLoginDays();
    EXPECT_EQ(sum.kinds["login days: claimed"], 1);
    rewardsPlayTheOnlineGift();
    EXPECT_EQ(sum.kinds["online gift: claimed"], 1);
    rewardsPlayTheGiftCode(kGood);
    rewardsPlayTheGiftCode(kGood);
    rewardsPlayTheGiftCode(kWrong);
    EXPECT_EQ(sum.kinds["gift code: paid"], 1);
    EXPECT_EQ(sum.kinds["gift code: used already"], 1);
    EXPECT_EQ(sum.kinds["gift code: wrong"], 1);
    rewardsPlayTheWheel();
    int spins = 0;
    for (const char* k : {"wheel: a free spin", "wheel: a paid spin", "wheel: spin refused", "wheel: not open to the hero"}) {
        spins += sum.kinds.count(k) != 0 ? sum.kinds[k] : 0;
    }
    EXPECT_EQ(spins, 1);
    settleDown();
    playAnEvent(0);
    settleDown();
    rewardsPlayTheSignIn();
    rewardsPlayThePoints();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    rewardsPlayTheSignIn();
    rewardsPlayTheLoginDays();
    rewardsPlayTheOnlineGift();
    rewardsPlayTheGiftCode(kGood);
    rewardsPlayThePoints();
    EXPECT_EQ(sum.kinds["sign-in: claimed"], 1) << "nothing claimed again after the map change and the login";
    EXPECT_EQ(sum.kinds["sign-in: nothing to claim"], 2);
    EXPECT_EQ(sum.kinds["login days: claimed"], 1);
    EXPECT_EQ(sum.kinds["online gift: claimed"], 1);
    EXPECT_EQ(sum.kinds["gift code: paid"], 1);
    EXPECT_EQ(sum.kinds["gift code: used already"], 2) << "the code used before the login";
    EXPECT_GE(sum.compared["a claimed sign-in reward in its row"], 4);
    EXPECT_GE(sum.compared["the activity points page against its last opening"], 2);
    EXPECT_GE(sum.compared["the online gift after its claim"], 2);
    endThePlays();
}

// The crafting plays each to their end: the sword's first awakening, the
// blade's then lacking its materials; the coat's composition with the
// blade, whose gems are freed first and whose composition is then refused
// for the gold; given the gold, composed; a gem composed and then none
// left to compose; the renames refused and made; the repair; then a map
// change and a login again, after which the bag holds what the
// compositions left, the hero bears the new name and the wear stays away.
TEST_F(LongSessionRunTest, TheCompositionAwakeningRepairAndRenamePlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 5)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    // The sword's first awakening, which spends the Spirit Gem: the
    // blade's next one along direction 2 then lacks it.
    craftPlayTheAwakening("Iron Sword");
    settleDown();
    EXPECT_EQ(sum.kinds["awakened (the first)"], 1);
    craftPlayTheAwakening("Ember Blade", 2);
    settleDown();
    EXPECT_EQ(sum.kinds["awakening: materials lacking"], 1);
    constexpr int kTheBlade = 0;
    craftPlayTheEquipCompose(kTheBlade);
    settleDown();
    EXPECT_EQ(sum.kinds["equipment composition: gems freed"], 1);
    EXPECT_EQ(sum.kinds["equipment composition refused"], 1) << "500 gold left of 1000, the recipe asks 800";
    const int gold = quorvel::g_userData->getGold() + 1000;
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "gain", "amount": 1000, "currency": "gold"})"));
    ASSERT_TRUE(until([gold] { return quorvel::g_userData->getGold() == gold; }, 600)) << "the gold given";
    craftPlayTheEquipCompose(kTheBlade);
    settleDown();
    EXPECT_EQ(sum.kinds["equipment composed"], 1);
    EXPECT_EQ(sum.kinds["equipment composition: gems freed"], 1) << "freed once";
    craftPlayTheGemCompose();
    settleDown();
    EXPECT_EQ(sum.kinds["gem composed"], 1);
    craftPlayTheGemCompose();
    settleDown();
    EXPECT_EQ(sum.kinds["gem composition refused"] + sum.kinds["gem composition: no gem in the bag"], 1) << "the rubies used up";
    // The rename: refused for nothing typed, another player's name and
    // markup, then a name of its own, the hero's from the login again.
    constexpr int kOwn = 0, kNone = 1, kTaken = 2, kMarkup = 3;
    for (int kind : {kNone, kTaken, kMarkup, kOwn}) {
        craftPlayTheRename(kind);
        settleDown();
    }
    EXPECT_EQ(sum.kinds["rename: nothing typed"], 1);
    EXPECT_EQ(sum.kinds["rename refused"], 2);
    EXPECT_EQ(sum.kinds["renamed"], 1);
    // The repair from the wear icon: the walk, the price, the icon gone.
    craftPlayTheRepair();
    settleDown();
    EXPECT_EQ(sum.kinds["repaired after the walk"] + sum.kinds["repaired"], 1);
    const size_t emeralds = craftRecordsOf(kCraftEmerald), guards = craftRecordsOf(kCraftGuardCoat);
    paidFlipChance = 0;
    towerFloor();
    settleDown();
    EXPECT_EQ(craftRecordsOf(kCraftEmerald), emeralds) << "after the map change";
    craftCheckTheName("after a map change");
    craftCheckWearKept("after a map change");
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    EXPECT_EQ(craftRecordsOf(kCraftEmerald), emeralds) << "after the login again";
    EXPECT_EQ(craftRecordsOf(kCraftGuardCoat), guards) << "after the login again";
    EXPECT_EQ(craftBagCellOf(kCraftPlainCoat).id, 0u) << "the coat composed away stays gone";
    craftCheckTheName("after a login again");
    craftCheckWearKept("after a login again");
    craftCheckTheWakeKept("Iron Sword", "after a login again");
    EXPECT_GE(sum.compared["the hero's name after a login again"], 1);
    EXPECT_GE(sum.compared["the Iron Sword's awakened attributes after a login again"], 1);
    craftPlayTheRepair();
    EXPECT_EQ(sum.kinds["repair: nothing worn"], 1);
    endThePlays();
}


// The shops' plays each to their end: mystery offers bought (each once,
// its sold mark kept) and the list renewed; the coin exchange's offers
// bought or refused (the account's own); a purchase order supplied and one
// published; the cash shop's goods bought and given to the sample friend.
// Then a map change and a login again, after which the mystery shop opens
// as it was left.
TEST_F(LongSessionRunTest, TheMysteryShopCoinExchangeOrdersAndCashShopPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 3)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    shopsPlayTheMystery(0);
    settleDown();
    shopsPlayTheMystery(1, false, false);
    settleDown();
    EXPECT_EQ(sum.kinds["mystery shop: bought"] + sum.kinds["mystery shop: too poor"], 2);
    EXPECT_GE(sum.kinds["mystery shop: bought"], 1);
    shopsPlayTheMystery(-1, true);
    settleDown();
    EXPECT_EQ(sum.kinds["mystery shop: renewed free"], 1);
    shopsPlayTheCoins();
    settleDown();
    shopsPlayTheCoins(true);
    settleDown();
    EXPECT_GE(sum.kinds["coin exchange: bought"], 1) << "another's offer";
    EXPECT_EQ(sum.kinds["coin exchange: bought"] + sum.kinds["coin exchange: the own offer refused"] +
                  sum.kinds["coin exchange: too few diamonds"],
              2);
    shopsPlayTheOrders(0);
    settleDown();
    EXPECT_EQ(sum.kinds["purchase orders: supplied"] + sum.kinds["purchase orders: supply refused"], 1);
    shopsPlayTheOrders(1);
    settleDown();
    EXPECT_EQ(sum.kinds["purchase orders: published"], 1);
    // The cape bought takes the diamonds below its price: its gift is
    // refused, then sent once the diamonds are given.
    shopsPlayTheCashShop(0);
    settleDown();
    shopsPlayTheCashShop(1);
    settleDown();
    EXPECT_EQ(sum.kinds["cash shop: bought"], 1);
    EXPECT_EQ(sum.kinds["cash shop: gift refused"], 1);
    const int diamonds = quorvel::g_userData->getDiamond() + 1000;
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "gain", "amount": 1000, "currency": "diamonds"})"));
    ASSERT_TRUE(until([diamonds] { return quorvel::g_userData->getDiamond() == diamonds; }, 600)) << "the diamonds given";
    shopsPlayTheCashShop(1);
    settleDown();
    EXPECT_EQ(sum.kinds["cash shop: gift sent"], 1);
    paidFlipChance = 0;
    towerFloor();
    settleDown();
    ASSERT_TRUE(shopsOpenMystery("after a map change"));
    closeAll();
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    ASSERT_TRUE(shopsOpenMystery("after a login again"));
    closeAll();
    shopsCheckOrdersKept("after a login again");
    EXPECT_GE(sum.compared["the own orders after a login again"], 1);
    EXPECT_GE(sum.compared["the orders after a login again"], 1);
    EXPECT_GE(sum.compared["the mystery shop's sold marks after a map change"], 1);
    EXPECT_GE(sum.compared["the mystery shop's sold marks after a login again"], 1);
    // The quick sale last: nothing chosen, the grey pelt, then no grey left.
    shopsPlayTheQuickSale({});
    settleDown();
    shopsPlayTheQuickSale({1});
    settleDown();
    shopsPlayTheQuickSale({1});
    EXPECT_EQ(sum.kinds["quick sale: nothing chosen"], 1);
    EXPECT_EQ(sum.kinds["quick sale: sold"], 1);
    EXPECT_EQ(sum.kinds["quick sale: nothing of that kind"], 1);
    endThePlays();
}

TEST_F(LongSessionRunTest, TheEngravingFashionCompositionAndAwakenedDetailPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 7)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    // The engraving: nothing typed, a text, then one the wallet cannot pay.
    constexpr int kText = 0, kNone = 1;
    craft2PlayTheEngraving(kNone);
    settleDown();
    EXPECT_EQ(sum.kinds["engraving: nothing typed"], 1);
    craft2PlayTheEngraving(kText);
    settleDown();
    EXPECT_EQ(sum.kinds["engraved"], 1);
    const int gold = quorvel::g_userData->getGold();
    const std::string take = R"({"do": "world", "op": "gain", "currency": "gold", "amount": )";
    ASSERT_TRUE(play->gameServer()->act(take + std::to_string(-gold) + "}"));
    ASSERT_TRUE(until([] { return quorvel::g_userData->getGold() == 0; }, 600)) << "the gold taken away";
    craft2PlayTheEngraving(kText);
    settleDown();
    EXPECT_EQ(sum.kinds["engraving refused at its question"] + sum.kinds["engraving refused"], 1) << "no gold left";
    ASSERT_TRUE(play->gameServer()->act(take + std::to_string(gold) + "}"));
    ASSERT_TRUE(until([gold] { return quorvel::g_userData->getGold() == gold; }, 600)) << "the gold given back";
    // The robe fed the Summer Hat (experience only), then the precious Silk
    // Scarf (to its highest level), then refused there.
    craft2PlayTheFashionComposition(1);
    settleDown();
    EXPECT_EQ(sum.kinds["fashion composed"], 1);
    craft2PlayTheFashionComposition(1);
    settleDown();
    EXPECT_EQ(sum.kinds["fashion composed a level up"], 1);
    craft2PlayTheFashionComposition(1);
    settleDown();
    EXPECT_EQ(sum.kinds["fashion composition: at the highest level"], 1);
    // The worn sword's first awakening: its detail lists it, the power moves.
    craftPlayTheAwakening("Iron Sword");
    settleDown();
    EXPECT_EQ(sum.kinds["awakened (the first)"], 1);
    EXPECT_GE(sum.compared["the Iron Sword's awakening in its detail after the awakening"], 1);
    paidFlipChance = 0;
    towerFloor();
    settleDown();
    craft2CheckEngravingKept("after a map change");
    craft2CheckTheRobeKept("after a map change");
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    craft2CheckEngravingKept("after a login again");
    craft2CheckTheRobeKept("after a login again");
    craft2CheckTheWakeListed("Iron Sword", "after a login again");
    EXPECT_GE(sum.compared["the Runed Dagger's engraving in its detail after a login again"], 1);
    EXPECT_GE(sum.compared["the robe's level after a login again"], 1);
    EXPECT_GE(sum.compared["the Iron Sword's awakening in its detail after a login again"], 1);
    endThePlays();
}

// The lottery wheel's spins, each to its end as the long session plays it
// (the sample world's heroes are of the level the homeland hub opens it
// from): two free spins and two for 100 coupons each, every prize in the
// bag once and on the bag screen, the coupons alike on the wheel and the bag
// screen. Then one wish at the wishing well and ten: the wishes counted,
// the prizes in the bag once, nothing paid. After a map change, and after a
// login again, the wheel shows the counters as the spins left them and
// refuses a spin for want of coupons, moving nothing, and the well shows
// its counts as the wishes left them.
TEST_F(LongSessionRunTest, TheWheelPrizePlaysToTheBagAndAgrees) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 5)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    for (int spin = 0; spin < 4; ++spin) wheelPlayTheSpin();
    EXPECT_EQ(sum.kinds["wheel: a free spin"], 2);
    EXPECT_EQ(sum.kinds["wheel: a paid spin"], 2) << "222 coupons";
    EXPECT_EQ(sum.compared["the bag after a spin"], 4);
    EXPECT_EQ(sum.compared["the bag screen's prizes of the wheel"], 4);
    wellPlayTheWish(0);
    wellPlayTheWish(1);
    EXPECT_EQ(sum.kinds["well: one wish"], 1);
    EXPECT_EQ(sum.kinds["well: ten wishes"], 1);
    EXPECT_EQ(sum.compared["the ten-wish window's prizes"], 1);
    playAnEvent(0);
    settleDown();
    wheelPlayTheSpin();
    wellCheckTheCountsKept("after a map change");
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    wheelPlayTheSpin();
    wellCheckTheCountsKept("after a login again");
    EXPECT_EQ(sum.compared["the bag after a wish"], 2);
    EXPECT_GE(sum.compared["the well's counts against the account's last well"], 3) << "reopened, after the map change and the login";
    EXPECT_EQ(sum.kinds["wheel: spin refused"], 2) << "no coupons after the map change and the login again";
    EXPECT_EQ(sum.kinds.count("wheel: not open to the hero"), 0u);
    EXPECT_GE(sum.compared["the wheel's counters against the account's last wheel"], 5) << "reopened, after the map change and the login";
    EXPECT_GE(sum.compared["the coupons in a window that shows them"], 12);
    endThePlays();
}

// The caravan run and the hub's quiz, each played to its end: a run set out
// and settled at once, its gold once; a start below the run's level
// refused; a run left under way through a map change and a login again,
// its time kept, then settled once; a quiz answered through and one quit,
// their experience the summary's, reopened after their end moving nothing,
// the experience kept after the map change and the login.
TEST_F(LongSessionRunTest, TheCaravanRunAndTheQuizPlayEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 5)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    caravanPlayTheRun();
    EXPECT_EQ(sum.kinds["caravan: a run set out"], 1);
    EXPECT_EQ(sum.kinds["caravan: a run settled"], 1);
    // Below the run's level (the world's level push), then back.
    const int level = world()->getUser()->getLevel();
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "level", "level": 20})"));
    ASSERT_TRUE(until([] { return world()->getUser()->getLevel() == 20; }, 300));
    EXPECT_EQ(caravanRoadOpen("below its level"), nullptr);
    EXPECT_EQ(sum.kinds["caravan: refused below its level"], 1);
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "level", "level": )" + std::to_string(level) + "}"));
    ASSERT_TRUE(until([level] { return world()->getUser()->getLevel() == level; }, 300));
    // The Amber Way's run (the longest) left under way.
    ASSERT_NE(caravanRoadOpen("opened"), nullptr);
    ASSERT_TRUE(caravanStart(2));
    quizPlayTheQuiz(0);
    EXPECT_EQ(sum.kinds["quiz: every question answered"], 1);
    playAnEvent(0);
    settleDown();
    caravanRoadOpen("after a map change");
    quizReopenAndLeave("after a map change");
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    caravanRoadOpen("after a login again");
    caravanSettle();
    EXPECT_EQ(sum.kinds["caravan: a run settled"], 2);
    quizPlayTheQuiz(1);
    EXPECT_EQ(sum.kinds["quiz: quit after a question"], 1);
    EXPECT_EQ(sum.kinds["quiz: reopened and left"], 3);
    EXPECT_GE(sum.compared["the road's run against the account's last"], 7) << "reopened, after the map change and the login";
    EXPECT_GE(sum.compared["a quiz question answered again"], 3);
    EXPECT_GE(sum.compared["the hero's experience against what the quiz left"], 1);
    endThePlays();
}

// Herald Varro's queues, his arena shop, the hall of heroes and the hall of
// champions, each to its end as the long session plays them: the arena's
// and the battlefield's queue joined and left, their windows showing each
// state (the arena's kept over a map change, the battlefield's ended by a
// login again); an Arena Sigil bought for arena points, the shop, the store
// and the character window's Arena line less by its price; a robot
// challenged, its fee taken once and the challenge counted once, the
// result's points and title on the hall's pages, then refused too poor and
// with no challenge left, nothing moved; the power ranking's own row
// against the hero and the bag screen, its rows the same turned away and
// back; the hall as left after the map change and the login again.
TEST_F(LongSessionRunTest, TheArenaBattlefieldHallOfHeroesAndRankingsPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 11)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    // Bryn's team, accepted on arrival, is more than the battlefield takes.
    if (quorvel::g_userData->getTeam() != nullptr) playTheTeam();
    paidFlipChance = 0;
    arenaPlayTheQueue(false, 0);
    EXPECT_EQ(sum.kinds["the battlefield: queue left"], 1);
    arenaPlayTheChallenge();
    EXPECT_EQ(sum.kinds["hall: challenged"], 1);
    const int gold = quorvel::g_userData->getGold();
    const std::string take = R"({"do": "world", "op": "gain", "currency": "gold", "amount": )";
    ASSERT_TRUE(play->gameServer()->act(take + std::to_string(-gold) + "}"));
    ASSERT_TRUE(until([] { return quorvel::g_userData->getGold() == 0; }, 600)) << "the gold taken away";
    arenaPlayTheChallenge();
    EXPECT_EQ(sum.kinds["hall: refused, too poor"], 1);
    ASSERT_TRUE(play->gameServer()->act(take + std::to_string(gold) + "}"));
    ASSERT_TRUE(until([gold] { return quorvel::g_userData->getGold() == gold; }, 600)) << "the gold given back";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "count", "counts": {"hall_challenges": -2}})"));
    arenaHallLeft.clear();  // the test's own change, not the player's
    arenaPlayTheChallenge();
    EXPECT_EQ(sum.kinds["hall: refused, no challenge left"], 1);
    arenaPlayTheRankings();
    EXPECT_EQ(sum.kinds["rankings: the power ranking read"], 1);
    // The character window's first page brings the world's profession
    // offer a while later: last.
    arenaPlayTheShop();
    EXPECT_EQ(sum.kinds["arena shop: bought"], 1);
    // The arena's queue over a map change, the battlefield's over a login again.
    arenaPlayTheQueue(true, 1);
    arenaCheckTheHallKept("after a map change");
    arenaPlayTheQueue(false, 2);
    arenaCheckTheHallKept("after a login again");
    EXPECT_EQ(sum.kinds["the arena: queue left"], 1) << "left after the map change";
    EXPECT_EQ(sum.kinds["the battlefield: queue joined"], 2);
    EXPECT_EQ(sum.kinds["the battlefield: queue left"], 1) << "ended by the login again";
    EXPECT_GE(sum.compared["the arena's queue in its window against the one left"], 2);
    EXPECT_GE(sum.compared["the battlefield's queue in its window against the one left"], 3);
    EXPECT_GE(sum.compared["the hall of heroes as left"], 3) << "reopened, after the map change and the login";
    EXPECT_EQ(sum.compared["a refused challenge"], 2);
    EXPECT_EQ(sum.compared["the hall of heroes after a challenge"], 1);
    endThePlays();
}

// The top-up, the VIP gift bags and the first top-up offer, each to its end
// as the long session plays them: a shut gift's tap sends nothing, the
// Silver bag claimed once into the bag; a card the world does not know
// refused and a cancelled top-up, both moving nothing; the first top-up
// from the offer's button (its diamonds once, the VIP experience by as
// much, the three gift bags once, the offer's entry gone), the same card
// again refused as used, a second card to VIP 3, whose Gold bag is then
// claimed. After a map change and a login again the VIP, the gift list and
// the offer's entry are as the plays left them.
TEST_F(LongSessionRunTest, TheTopUpVipGiftsAndFirstTopUpPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 9)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    vipPlayTheGiftBag(1);
    vipPlayTheGiftBag(0);
    EXPECT_EQ(sum.kinds["vip gift: a shut gift's tap sends nothing"], 1);
    EXPECT_EQ(sum.kinds["vip gift: claimed"], 1) << "the Silver bag";
    vipPlayTheTopUp(-1);
    vipPlayTheTopUp(0, true);
    EXPECT_EQ(sum.kinds["top-up: an unknown card refused"], 1);
    EXPECT_EQ(sum.kinds["top-up: cancelled"], 1);
    vipPlayTheFirstOffer(0);
    EXPECT_EQ(sum.kinds["first top-up: the offer opened"], 1);
    EXPECT_EQ(sum.kinds["top-up: the first"], 1);
    vipPlayTheTopUp(0);
    EXPECT_EQ(sum.kinds["top-up: a used card refused"], 1);
    vipPlayTheTopUp(1);
    EXPECT_EQ(sum.kinds["top-up: topped up"], 1);
    EXPECT_EQ(quorvel::VipLevelCache::getVipLevel(), 3) << vipNow();
    vipPlayTheGiftBag(0);
    EXPECT_EQ(sum.kinds["vip gift: claimed"], 2) << "the Gold bag at VIP 3";
    vipPlayTheFirstOffer();
    EXPECT_EQ(sum.kinds["first top-up: the offer gone"], 1);
    paidFlipChance = 0;
    towerFloor();
    settleDown();
    vipCheckKept("after a map change");
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    vipCheckKept("after a login again");
    EXPECT_GE(sum.compared["the VIP against the account's last"], 8);
    EXPECT_GE(sum.compared["the VIP gifts against the account's last"], 1);
    EXPECT_GE(sum.compared["the VIP window's gift button against the account's last list"], 2) << "after the map change and the login";
    EXPECT_EQ(sum.compared["the first top-up's goods in the bag"], 2);
    EXPECT_GE(sum.compared["the first top-up's entry against the account's top-ups"], 6);
    endThePlays();
}

// The marriage plays, each to its end as the long session plays them: the
// halls with the role's own wedding to Bryn (one entered); a forced
// divorce, its fee paid and the wedding gone; a proposal to Rowan; an
// application with too little intimacy refused; a rose given to nobody and
// none given, both refused with nothing moved, then four to Rowan in the
// same window, out of the bag once and his intimacy up by theirs in the
// friend list; an application beyond the gold refused; one accepted once,
// its fee taken and the own wedding to Rowan in the halls, a second refused.
// After a map change and a login again the intimacy and the halls are as
// left; the nearby page's rows are the figures on the map, and a row's menu
// is that player's.
TEST_F(LongSessionRunTest, TheIntimacyGiftApplicationHallsAndNearbyPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 11)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    marriageHallEntries = 1;
    marriagePlayTheHalls();
    EXPECT_EQ(marriageOwn().partner, "Bryn") << "the sample's own wedding";
    marriagePlayTheDivorce();
    EXPECT_EQ(sum.kinds["marriage: divorced"], 1);
    marriagePropose();
    EXPECT_EQ(sum.kinds["marriage: proposed"], 1);
    marriagePlayTheApplication(1);
    marriagePlayTheGift(0, 4, "Rowan", true);
    EXPECT_EQ(sum.kinds["marriage: a gift to nobody refused"], 1);
    EXPECT_EQ(sum.kinds["marriage: a gift of none refused"], 1);
    EXPECT_EQ(sum.kinds["marriage: roses given"], 1);
    marriagePlayTheApplication(2);
    marriagePlayTheApplication(1);
    EXPECT_EQ(sum.kinds["marriage: applied"], 1);
    EXPECT_EQ(marriageOwn().partner, "Rowan");
    marriagePlayTheApplication(0);
    EXPECT_EQ(sum.kinds["marriage: applied"], 1) << "one wedding";
    const std::vector<std::string> why = {"A wedding needs an intimacy of 320 with Rowan; it is 300.", "This wedding costs 5000 gold.",
                                          "You are married already."};
    EXPECT_EQ(marriageRefusals, why);
    playAnEvent(0);
    settleDown();
    marriageCheckTheIntimacy("after a map change");
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    settleDown();
    marriageCheckTheIntimacy("after a login again");
    marriagePlayTheHalls("after a login again");
    marriagePlayTheNearby();
    EXPECT_EQ(sum.kinds["marriage: a nearby player's menu"], 1);
    EXPECT_EQ(sum.kinds["marriage: a hall entered"], 1);
    EXPECT_GE(sum.compared["a friend's intimacy against the account's last reading"], 6) << "reopened, after the map change and the login";
    EXPECT_GE(sum.compared["the wedding halls against what the account did"], 4);
    EXPECT_GE(sum.compared["a nearby player against his figure on the map"], 1);
    endThePlays();
}

TEST_F(LongSessionRunTest, TheAttributeProfessionEmblemAndAutoFightPlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 5)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    heroPlayTheAttributes(1, 1);
    EXPECT_EQ(sum.kinds["hero: the details"], 1);
    EXPECT_EQ(sum.kinds["hero: a piece taken off"], 1);
    EXPECT_EQ(sum.kinds["hero: a piece put on"], 1);
    EXPECT_GE(sum.compared["the attribute page's figures against the account's last page"], 2) << "off and on again";
    // Wing (the second row, unlocked, level 1): upgraded, put into use,
    // taken out; Eye (locked): refused; then the tip.
    constexpr int kUpgrade = 0, kPutIn = 1, kTakeOut = 2, kTip = 3, kWing = 1, kEye = 2;
    heroPlayTheEmblems({{kUpgrade, kWing}, {kPutIn, kWing}, {kTakeOut, kWing}, {kUpgrade, kEye}, {kTip, 0}});
    EXPECT_EQ(sum.kinds["hero: emblem upgraded"], 1);
    EXPECT_EQ(sum.kinds["hero: emblem put into use"], 1);
    EXPECT_EQ(sum.kinds["hero: emblem taken out"], 1);
    EXPECT_EQ(sum.kinds["hero: emblem refused (upgraded)"], 1) << "a locked emblem";
    EXPECT_EQ(sum.kinds["hero: the emblem tip"], 1);
    constexpr int kThreshold = 0, kPickup = 1, kSwitch = 2, kFight = 3;
    heroPlayTheAutoFight(kThreshold, true);
    heroPlayTheAutoFight(kPickup);
    heroPlayTheAutoFight(kSwitch);
    heroPlayTheAutoFight(kFight);
    EXPECT_EQ(sum.kinds["hero: auto-fight potion chosen"], 1) << "the exchange offered at the first opening";
    EXPECT_EQ(sum.kinds["hero: auto-fight threshold"], 1);
    EXPECT_EQ(sum.kinds["hero: auto-fight pick-up"], 1);
    EXPECT_EQ(sum.kinds["hero: auto-fight switch"], 1);
    EXPECT_EQ(sum.kinds["hero: auto-fight on"], 1);
    EXPECT_EQ(sum.kinds["hero: auto-fight off"], 1);
    // Aster walks the first path already: asked again, it is refused;
    // the other is taken.
    heroPlayTheProfession(kHeroOwnPath);
    EXPECT_EQ(sum.kinds["hero: change refused"], 1);
    const int own = world()->getUser()->getProfession();
    heroPlayTheProfession(own % 10 == 2 ? 1 : 0);
    EXPECT_EQ(sum.kinds["hero: a change of path"], 1);
    playAnEvent(0);
    settleDown();
    heroCheckTheEmblemsKept("after a map change");
    heroCheckTheAutoKept("after a map change");
    heroLookAtThePage("after a map change", 1);
    heroCheckTheProfessionKept("after a map change", false);
    // A login again by the role selection, whose card names the new path.
    ASSERT_NO_FATAL_FAILURE(heroCheckTheRoleSelection());
    settleDown();
    heroCheckTheEmblemsKept("after a login again");
    heroCheckTheAutoKept("after a login again");
    heroLookAtThePage("after a login again", 0);
    heroCheckTheProfessionKept("after a login again");
    EXPECT_GE(sum.compared["the emblems against the account's last screen"], 4) << "reopened, after the map change and the login";
    EXPECT_GE(sum.compared["the auto-fight settings against the account's last"], 6) << "reopened, after the map change and the login";
    EXPECT_EQ(sum.compared["the hero's profession after a login again"], 1);
    EXPECT_EQ(sum.compared["the role selection's profession of " + roleName], 1);
    endThePlays();
}

// The legion II plays, each to its end as the long session plays them, in
// Dawnwatch: the Barracks refused (short of funds) and the Granary raised,
// its funds out of the legion's as the information page and the demesne
// say, reopened as left; the gate's mission accepted; the legion dungeon's
// hard setting refused, a normal one saved and shown again, the ranking's
// own row the hero's; Herald Brand's rankings and information agreeing, a
// withdrawal and the reward's gold. After a map change and a login again
// the demesne, the settings and the withdrawal are as left, the gate's
// mission under way and handed in for its gold once, the reward refused.
TEST_F(LongSessionRunTest, TheLegionManorMissionDungeonSettingsAndBattlePlaysEachEndAndAgree) {
    ASSERT_TRUE(guardAgainstAQuit());
    const QuitWatch watch(lastAction, lastTap);
    rng.seed(uint32_t(envInt("QV_LONG_SESSION_SEED", 13)));
    ASSERT_NO_FATAL_FAILURE(login());
    settleDown();
    ASSERT_NO_FATAL_FAILURE(joinDawnwatch());
    ASSERT_NO_FATAL_FAILURE(legion2DeclineTheSnowBattle());
    settleDown();
    constexpr int kGranary = 0, kBarracks = 1;
    legion2PlayTheManor(kBarracks);
    EXPECT_EQ(sum.kinds["demesne: refused"], 1);
    legion2PlayTheManor(kGranary);
    EXPECT_EQ(sum.kinds["demesne: raised"], 1);
    legion2PlayTheMission();
    EXPECT_EQ(sum.kinds["legion mission: accepted"], 1);
    legion2PlayTheDungeonSettings(kLegion2Normal);
    EXPECT_EQ(sum.kinds["legion dungeon: settings saved"], 1);
    legion2PlayTheBattle(1);
    EXPECT_EQ(sum.kinds["legion battle: withdrawn"], 1);
    EXPECT_EQ(sum.kinds["legion battle: rewarded"], 1);
    playAnEvent(0);
    settleDown();
    legion2PlayTheManor(kGranary);
    EXPECT_EQ(sum.kinds["demesne: nothing to raise"], 1) << "the Granary at its top, the Barracks still short";
    ASSERT_NO_FATAL_FAILURE(loseTheLink());
    ASSERT_NO_FATAL_FAILURE(legion2DeclineTheSnowBattle());
    settleDown();
    legion2PlayTheManor(kBarracks);
    EXPECT_EQ(sum.kinds["demesne: refused"], 2);
    legion2PlayTheMission();
    EXPECT_EQ(sum.kinds["legion mission: handed in"], 1);
    legion2PlayTheDungeonSettings(kLegion2Hard);
    EXPECT_EQ(sum.kinds["legion dungeon: settings refused"], 1) << "a vice commander";
    legion2PlayTheBattle(0, false);
    EXPECT_EQ(sum.kinds["legion battle: the reward taken already"], 1);
    EXPECT_GE(sum.compared["the demesne against the account's last"], 5) << "reopened, after the map change and the login";
    EXPECT_GE(sum.compared["the demesne's funds against the information page's"], 8);
    EXPECT_EQ(sum.compared["the legion's missions against the account's last"], 1) << "after the login";
    EXPECT_GE(sum.compared["the legion dungeon's settings against the account's last"], 3);
    EXPECT_EQ(sum.compared["the legion dungeon ranking's own row against the hero"], 2);
    EXPECT_EQ(sum.compared["the battle information's score against the fighters' ranking"], 1);
    EXPECT_EQ(sum.compared["the legion ranking's own line against the legion"], 1);
    EXPECT_EQ(sum.compared["the battle's withdrawal against the account's"], 1);
    endThePlays();
}

}  // namespace
