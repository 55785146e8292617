// Windows opened by name. The HUD, the world, the menus and the controller
// sit below the features and never include one: each feature registers an
// opener for its windows at start-up (game/features/Features.cpp holds the
// one list), and callers ask for the window by its name. A name no feature
// registered logs one warning and opens nothing, so a window that is not
// built yet answers as absent.
//
//   quorvel::MenuOpeners::add(quorvel::MenuOpeners::kSystem, [](const quorvel::MenuArgs&) -> quorvel::MenuController* {
//       return quorvel::CSystem::create();
//   });
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kSystem);
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "game/ui/UiForward.h"

namespace quorvel {

class AbstractMessage;
class MenuController;
class MenuManage;
class Response;

// What the caller hands the window's create function; a missing entry reads
// as the fallback, so an opener never indexes past what it was given. A
// decoded reply travels whole in `reply` (holdReply keeps the caller's
// reference), read back with replyAs, which logs a reply of another class
// and gives null.
struct MenuArgs {
    MenuArgs(std::vector<int64_t> numbers = {}, std::vector<std::string> texts = {})
        : numbers(std::move(numbers)), texts(std::move(texts)) {}

    std::vector<int64_t> numbers;
    std::vector<std::string> texts;
    // A decoded reply of game/net handed over whole; the last holder
    // releases it.
    std::shared_ptr<AbstractMessage> reply = nullptr;
    // The caller that hears the window's actions (the window holds it
    // weakly, so a caller that goes first is simply not told).
    ui::ActionListener* listener = nullptr;
    // The window type the window hands to the one below it as it closes;
    // 0 keeps the window's own.
    int menuType = 0;

    int64_t number(size_t i, int64_t fallback = 0) const { return i < numbers.size() ? numbers[i] : fallback; }
    std::string text(size_t i) const { return i < texts.size() ? texts[i] : std::string(); }
    // Takes over one reference of a counted reply.
    static std::shared_ptr<AbstractMessage> holdReply(AbstractMessage* owned);
    // The reply as T, or null (a reply of another class is logged under `who`).
    template <class T>
    T* replyAs(const char* who) const {
        T* typed = dynamic_cast<T*>(reply.get());
        if (typed == nullptr) logReplyMismatch(who, reply != nullptr);
        return typed;
    }
    static void logReplyMismatch(const char* who, bool present);
};

class MenuOpeners {
public:
    // Makes the window (autoreleased) or gives null; the create function
    // logs why.
    using Opener = MenuController* (*)(const MenuArgs& args);

    // The names callers use, one per window that is opened from below.
    static constexpr const char* kSystem = "CSystem";
    // The world map (its data decides whether it opens here).
    static constexpr const char* kWorldMap = "WorldMap";
    // The HUD's function buttons.
    static constexpr const char* kShop = "Shopping";
    static constexpr const char* kAutoFightSettings = "OnHookFightUI";
    static constexpr const char* kRewardCentre = "GetRewardMainUI";
    static constexpr const char* kUndercity = "UndercityUI";  // numbers: tab (0-4, 5 the last shown)
    // numbers: source, then the options; texts: name, role id, x, y, "1"
    // limited; listener: who hears the rows that carry a command
    static constexpr const char* kFunctionMenu = "FunctionMenu";
    // The main menu's entries.
    static constexpr const char* kTabbedFrame = "ChildMenuUI";  // numbers: group, tab
    static constexpr const char* kSoulMenu = "SoulMenu";
    static constexpr const char* kPetCardHub = "PetCardUI";
    // A card's detail; numbers: display mode; reply: its PetCardDetailResponse.
    static constexpr const char* kPetCardDetail = "PetCardDetail";
    // The card-obtained notice's tap: the hub, the HUD's chain closed first
    // unless a hub is open.
    static constexpr const char* kPetCardHubFromNotice = "PetCardUIFromNotice";
    // The stable; the mount notice's tap opens it only when none is open,
    // the HUD's chain closed first.
    static constexpr const char* kMounts = "CMountsUI";
    static constexpr const char* kMountsFromNotice = "CMountsUIFromNotice";
    static constexpr const char* kHomeLand = "HomeLand";
    static constexpr const char* kTowerOfFate = "TOFMenuUI";
    static constexpr const char* kVip = "VipUI";
    // Asks for the own legion's information; its reply opens the window.
    static constexpr const char* kLegionInfo = "LegionInfo";
    // The notification strip's icons.
    static constexpr const char* kMail = "MailMenuUI";
    static constexpr const char* kManor = "ManorUI";
    static constexpr const char* kEquipChange = "EquipChangeUi";
    static constexpr const char* kRepair = "RepairController";  // numbers: mode[, repairer]; opens no window
    static constexpr const char* kMysteryShop = "MysteryShop";
    static constexpr const char* kRunBusiness = "RunBusiness";
    // The world's settlement message; numbers: result; texts: the text.
    static constexpr const char* kRunBusinessResult = "RunBusinessResult";
    static constexpr const char* kOnlineGift = "OnLineBigReward";  // numbers: phase, seconds
    static constexpr const char* kAvatar = "AvatarMenuUI";
    static constexpr const char* kUpdateGift = "SlicedDownReward";
    static constexpr const char* kFirstRecharge = "FirstRecharge";
    static constexpr const char* kLoginReward = "LoginRewardUI";
    // The tabbed frame's pages, by the user tag of their tab (ChildMenuUI).
    static constexpr const char* kRoleAttribute = "RoleAttribute";  // tab 20
    static constexpr const char* kRoleBag = "RoleBag";              // tab 21; numbers: mode
    static constexpr const char* kSkillMenu = "SkillMenu";          // tab 22
    static constexpr const char* kTaskList = "TaskListLayer";       // tab 23
    static constexpr const char* kDivine = "CDivine";               // tab 24
    static constexpr const char* kNearby = "CNEAR";                 // tab 26
    static constexpr const char* kTeamList = "TeamListUI";          // tab 27; numbers: mode
    // tabs 28, 29; numbers: list kind, source, 1 to open on the foe page
    static constexpr const char* kFriendList = "FriendListUI";
    // The friend list's "button4".
    static constexpr const char* kRecruit = "RecruitUI";
    // The skill windows' neighbours.
    static constexpr const char* kSkillEmblem = "SkillHeraldry";    // skill emblems
    static constexpr const char* kSkillQueryDetail = "SkillDetailForQuery";  // numbers: skill id, level
    // The auto-fight windows' item pop-up (numbers: item template id, then
    // the pop-up's source: 0 shows the item, kPickupChoiceSource offers to
    // choose it) and the top-up window of the player's channel (numbers:
    // source).
    static constexpr const char* kPickupItemDetail = "ItemDetailForPickup";
    static constexpr int kPickupChoiceSource = 23;
    static constexpr const char* kTopUp = "CardRecharge";
    // The world's NPC touch.
    static constexpr const char* kNpcMenu = "NpcMenu";
    // The HUD chat strip's button and others.
    static constexpr const char* kChatRoom = "ChatRoomUI";  // numbers: tab (0 all, else private)  // numbers: the NPC's unit id (UnitId::toU64), tip value
    // Pushed by the server.
    static constexpr const char* kItemList = "ItemListUI";  // numbers: ItemListResponse::toNumbers
    // numbers: mode (0 a dungeon's, 1 a tower floor's); reply: its UnderCityScoreResponse
    static constexpr const char* kUnderCityResult = "UnderCityResult";
    // reply: its UnderCityRewardResponse; it takes the score sheet's place
    static constexpr const char* kUnderCityReward = "UnderCityReward";
    // numbers: countdown, second counter, first and second level threshold,
    // revive-item count (-1: no price here), killer mode; texts: two texts, killer
    static constexpr const char* kKillPopup = "KillPopup";
    static constexpr const char* kChangeProfession = "ChangeProMenu";  // numbers: the offered codes
    // The legion battle: reply: its LegionBattleInfoResponse; numbers:
    // tx1, tx22 count, tx2, tx3, tx4.
    static constexpr const char* kLegionBattleInfo = "LegionBattleInfo";
    static constexpr const char* kLegionBattleResult = "LegionBattleResult";
    // The battlefield list and the arena menu; numbers: the NPC's unit id
    // (UnitId::toU64, 0 for none), then for a list without an NPC where it
    // was opened (kListFromVip, kListFromActivities); reply: the decoded
    // list (BattlefieldListResponse) or menu (PvpResponseToMenuInfo).
    static constexpr const char* kBattlefieldList = "BattlefieldList";
    static constexpr const char* kArenaMenu = "PvpMenuList";
    static constexpr int64_t kListFromVip = 0, kListFromActivities = 1;

    // A popup that is no window of the stack but a child of the screen it
    // belongs to (the coupon reminder): open() adds it to the stack's
    // current window and gives null, as no window was opened.
    using ChildOpener = sg2d::SGNode* (*)(const MenuArgs& args);
    static constexpr int kChildZ = 1000;

    // A second opener for a name replaces the first (of either form); null
    // removes it.
    static void add(const std::string& name, Opener opener);
    static void addChild(const std::string& name, ChildOpener opener);
    static void remove(const std::string& name);
    static bool has(const std::string& name);
    // Makes the window and adds it to the stack (replace as
    // MenuManage::addMenu takes it). Null when no feature registered the
    // name, there is no stack, or the window could not be made; null also
    // for a child popup, which goes onto the current window (nothing when
    // the stack has none).
    static MenuController* open(MenuManage* stack, const std::string& name, const MenuArgs& args = {},
                                int replace = 0);
    // Makes the window without placing it (a frame's page); null as above.
    static MenuController* make(const std::string& name, const MenuArgs& args = {});
};

}  // namespace quorvel
