// The dungeon window: the dungeons of one of five tabs as rows, the chosen
// one's picture and facts, the dungeon energy with its recovery countdown,
// the entry counts and the dungeon in progress; entry, quick clear, energy
// purchase, the drop list, and the legion's dungeons on tab 4. The HUD's
// dungeon button, the task tracker and an item's use open it by name:
//
//   quorvel::MenuOpeners::open(stack, quorvel::MenuOpeners::kUndercity, quorvel::MenuArgs{{5}, {}});
//
// Every number comes from the server; the window keeps the last list, the
// last energy record and the last legion list, and draws from them. A
// damaged or refused reply keeps what it had. Its registrations, its wait
// and its pop-ups leave with it; the tab, the countdown's end and the
// preselection outlive it in the dungeons' kept choice (UndercityChoice). Main thread
// only.
#pragma once

#include <memory>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScrollRows.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"

namespace ui {
class UIBaseList;
}  // namespace ui

namespace quorvel {

class TextShow;
class UndercityItem;
class LegionUndercityItem;

class UndercityUI : public MenuController,
                    public ui::ActionListener,
                    public ui::UECompTouchListener,
                    public NetPackageListener,
                    public WaitingListener {
public:
    static constexpr const char* kLayout = "fuben/ui_fb_kuang.gui.xml";
    static constexpr const char* kPicture = "dungeon/{0%d}.png";
    static constexpr int kPictureTag = 99;
    static constexpr int kHintTag = 1;
    enum Tab { kNormalTab = 0, kThirdTab = 1, kHeroTab = 2, kFourthTab = 3, kLegionTab = 4, kLastShown = 5 };
    // The tabs' toggles, by tab.
    static constexpr const char* kTabNames[] = {"fb", "yfb", "hfb", "hdfb", "jtfb"};
    static constexpr int kThirdTabLevel = 65;
    static constexpr int kHeroTabLevel = 48;
    // Pop-up commands.
    static constexpr const char* kStartOk = "startok";
    static constexpr const char* kChallengeStart = "challengetStart";
    static constexpr const char* kFastOk = "fastok";
    static constexpr const char* kBuyEnergy = "pufee";
    static constexpr const char* kBack = "back";
    static constexpr const char* kHeroTabRefused = "yingixong_ok";
    static constexpr const char* kThirdTabRefused = "yingixo_ok";

    // tab 0-4, or 5 for the tab kept in the data store. Null when the
    // layout cannot be loaded.
    static UndercityUI* create(int tab);
    // The player's level reaches the level of text (6, 542).
    static bool isOpenForPlayer();
    // Hides the gift canvas of the window made last (after a share).
    static void hideGiftAnimation();
    ~UndercityUI() override;

    bool init() override;
    void update(float dt) override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onWaitTimeout() override;

    void showTab(int tab);
    void showDungeonDetail(const UnderCityEntry* entry, bool isActive);
    // Entry of the selected row; a dungeonId above 0 replaces only the id sent.
    void startSelectedDungeon(int dungeonId);
    void confirmStart(int dungeonId);
    void askStartConfirmation(int dungeonId);
    void showLegionTab();
    void showLegionControls(bool legion);
    void showLegionDungeonDetail(const LegionUnderCityEntry* entry, int index);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UIBaseList* getList() const { return list; }
    // The dungeon rows' clones, made as they scroll into view.
    ui::ScrollRows& scrollRows() { return rows; }
    const UnderCitiesResponse* getDungeons() const { return dungeons.get(); }
    const LegionUnderCityResponse* getLegionDungeons() const { return legionDungeons.get(); }
    const UnderCitiesRecoverPowerResponse* getEnergyInfo() const { return energyInfo.get(); }
    int getCurrentTab() const { return currentTab; }
    int getLegionSelection() const { return legionSelection; }
    bool isSelectionActive() const { return selectionIsActive; }
    float getProgressCountdown() const { return progressCountdown; }
    TextShow* getProgressHint() const { return progressHint; }
    // The selected row when it is a dungeon row / a legion row.
    UndercityItem* selectedRow() const;
    LegionUndercityItem* selectedLegionRow() const;

private:
    explicit UndercityUI(int tab);
    // A running progress countdown goes to the data store for the next
    // window.
    void onLeave() override;

    // Replies.
    void onList(NetPackage* packet);
    void onEnergy(NetPackage* packet);
    void onInProgress(NetPackage* packet);
    void onProgressCancelled(NetPackage* packet);
    void onEnergyPrice(NetPackage* packet);
    void onEnergyBought(NetPackage* packet);
    void onQuickCleared(NetPackage* packet);
    void onDrops(NetPackage* packet);
    void onLegionList(NetPackage* packet);
    void onLegionSettings(NetPackage* packet);
    void onLegionSettingsSaved(NetPackage* packet);
    void onLegionRanking(NetPackage* packet);

    // Drawing.
    void buildList();
    void buildRow(int index);
    void buildLegionList();
    void removeList();
    void drawEnergyBar(uint32_t energy, uint32_t energyMax);
    void drawRecoveryText(uint32_t energy, uint32_t energyMax);
    void showProgressControls(bool isActive);
    void checkTab(int tab);
    void setHint(const std::string& text);
    void startGiftAnimation();
    qv::UIScrollView* listView() const;

    // Clicks.
    void clickTab(int tab);
    void clickBuyEnergy();
    void clickQuickClear();
    void clickStart(int kind);
    void clickDrops();
    void clickLegionHelp();
    void clickLegionEnter();
    void selectRow(int index);
    // The window opened (stacked above this one), or null.
    MenuController* openByName(const char* name, int64_t a = -1, int64_t b = -1);
    void openAbove(MenuController* window);
    bool passesEntryChecks(const UnderCityEntry& entry);
    std::string startText(const UnderCityEntry& entry) const;
    void popUp(const std::string& ok, const std::string& cancel, const std::string& text, int priority, int id,
               int value);
    void waitForReply();

    int openingTab;
    ui::UESurfaceNode* surface = nullptr;
    ui::UIBaseList* list = nullptr;
    ui::ScrollRows rows;
    ReplyHolder<UnderCitiesResponse> dungeons;
    ReplyHolder<LegionUnderCityResponse> legionDungeons;
    std::unique_ptr<UnderCitiesRecoverPowerResponse> energyInfo;
    int legionSelection = 0;
    bool selectionIsActive = false;
    float secondTimer = 0;
    float progressCountdown = -1.0f;
    TextShow* progressHint = nullptr;
    int currentTab = kLastShown;
    ui::UEPCanvas* giftCanvas = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
