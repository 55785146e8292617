// What the player gets after touching an NPC: a window on the HUD's stack
// that asks the server for the NPC's talk, question topics, missions and
// ranking, shows the dialog (NpcMenuUI) once every answer is in, and runs
// the entry the player picks. Service windows open on the menu's own stack
// (drawn above the dialog) or on the HUD's; the question dialog and the
// teleport list are its children and hand back through closeChild. The
// game scene opens it by name and closes the HUD chain first:
//
//   MenuOpeners::open(hud->getMenuManage(), MenuOpeners::kNpcMenu, {{int64_t(npcId.toU64())}});
//
// One menu at a time (getInstance). It holds its NPC by unit id: an NPC
// gone from the map closes the menu. Windows other features bring (shop,
// warehouse, markets, battlefields, leaderboards, marriage...) are opened
// by the names below and answer as absent until their feature registers
// them. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;
class Npc;
class NpcMenuUI;
class NpcMissionList;
class NpcPackResponse;
struct NpcRankingInfo;
struct NpcTopics;

class NpcMenu : public MenuController,
                public ui::ActionListener,
                public NetPackageListener,
                public CloseChildListner,
                public ui::UECompTouchListener {
public:
    static constexpr int kWindowTag = 8210;
    // The automatic fight waits for this reason while the dialog is open.
    static constexpr int kAutoFightPause = 2;

    // Windows of other features, by the name their feature registers.
    // numbers: the NPC's unit id first unless said otherwise.
    static constexpr const char* kShop = "NpcTrade";                   // id, shop kind; goods: takeShopGoods
    static constexpr const char* kDepot = "NpcDepot";                  // HUD stack
    static constexpr const char* kMarket = "NpcMarket";
    static constexpr const char* kSupply = "NpcSupply";
    static constexpr const char* kCoinExchange = "CoinExchange";
    static constexpr const char* kBattlefieldList = "BattlefieldList";  
    static constexpr const char* kArenaMenu = "PvpMenuList";            
    static constexpr const char* kGiftCode = "CDKeyExchange";
    static constexpr const char* kLeaderBoards = "LeaderBoardContainer";  // id, page (0: first)
    static constexpr const char* kLegionBattleNpc = "LegionBattleNpc";
    static constexpr const char* kMarryMessage = "MarryMessageUI";  // HUD stack
    static constexpr const char* kMarryApp = "MarryAppUI";          // HUD stack
    static constexpr const char* kMarryHall = "MarryHallUI";        // HUD stack
    static constexpr const char* kRankingTip = "SpecilaTip";        // HUD stack; numbers: tip value

    // Autoreleased; also the current instance. Null without an NPC.
    static NpcMenu* create(Npc* npc, int64_t tipValue = -1);
    static NpcMenu* getInstance();
    ~NpcMenu() override;

    // The NPC, looked up by its id on the current map; null once it left.
    Npc* getNpc() const;
    const UnitId& getNpcId() const { return npcId; }
    NpcMenuUI* getWindow() const { return window; }
    qv_uiedit::UEComponent* findEntryButton(const std::string& name) const;
    MenuManage* getOwnStack() const { return ownStack.get(); }

    // Mode 1 closes the whole menu; any other removes the child one frame
    // later and shows the dialog again.
    void closeChild(int mode, sg2d::SGNode* child);
    void onCloseChild(int value) override;
    void close() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;

    // The last goods reply, for the shop window that opens on it.
    NpcPackResponse* takeShopGoods();
    const std::vector<std::string>& getEntryLabels() const { return entryLabels; }
    const std::vector<uint8_t>& getEntryIcons() const { return entryIcons; }
    const std::string& getLabel(int n) const;
    bool isWindowBuilt() const { return windowBuilt; }
    const NpcRankingInfo& getRankingInfo() const { return *rankingInfo; }

    // How the automatic fight is told (reason, true to pause); the feature
    // that runs it sets this, tests too. Null: nobody is told.
    using AutoFightPause = void (*)(int reason, bool paused);
    static void setAutoFightPause(AutoFightPause hook);

private:
    NpcMenu();
    bool initFor(Npc* npc, int64_t tipValue);
    void requestNpcData(Npc* npc);
    void buildWindow();
    void pauseAutoFight(bool on);
    MenuManage* hudStack() const;
    MenuController* openOwn(const char* name, const MenuArgs& args);
    MenuController* openOnHud(const char* name, const MenuArgs& args);
    MenuArgs npcArgs(std::vector<int64_t> more = {}) const;
    void hideWindow();
    // The legion feature's panel over the hidden dialog.
    void openLegionPanel(Npc* npc);
    void leave();
    void shopRequest(const UnitId& id);
    void openLeaderBoards(int page);
    bool handleDialogReply(NetPackage* packet);
    void onShopGoods(NetPackage* packet);
    void onQuestions(NetPackage* packet);
    void onServiceList(NetPackage* packet, const char* opener);
    void onWorshipped(NetPackage* packet);
    void onDivorceAsked(NetPackage* packet);
    void onForcedDivorceAsked(NetPackage* packet);

    UnitId npcId;
    NpcMenuUI* window = nullptr;
    bool rankingInfoReady = true;
    std::unique_ptr<NpcRankingInfo> rankingInfo;
    uint32_t chosenTopicId = 0;
    bool talkReceived = false;
    bool topicsReady = false;
    std::unique_ptr<NpcTopics> topics;
    NpcPackResponse* shopGoods = nullptr;
    NpcMissionList* missions = nullptr;  // owned (counted)
    bool windowBuilt = false;
    std::vector<std::string> labels;
    std::vector<std::string> entryLabels;
    std::vector<uint8_t> entryIcons;
    std::string talkText;
    std::unique_ptr<MenuManage> ownStack;
    bool shopListening = false;
    bool autoFightPaused = false;
    int64_t pendingTip = -1;
};

}  // namespace quorvel
