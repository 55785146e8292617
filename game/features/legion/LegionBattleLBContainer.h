// The legion battle's two rankings on two tabs: the personal ranking
// ("shili", asked with 0xd093) and the legion ranking ("juntuan", 0xd095).
// Each tab's page (LegionBattleLeaderBoard) is made the first time it is
// chosen and asks for its list then and each later time it is chosen while
// its last list was empty; a refusal leaves it as it was. Each page lists
// rows (a medal for places 1 to 3, the own row in orange) and a line with
// the player's own place, which scrolls the list to the own row when
// touched. Opened by the legion battle herald on the HUD's stack.
//
//   hud->getMenuManage()->addMenu(quorvel::LegionBattleLBContainer::create(), 0);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/LegionBattleMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

// One ranking page.
class LegionBattleLeaderBoard : public ui::UIComponent, public ui::UECompTouchListener {
public:
    static constexpr int kPersonal = 0, kLegions = 1;
    static constexpr const char* kPersonalLayout = "juntuan/ui_juntuanpaihangbang1.gui.xml";
    static constexpr const char* kLegionLayout = "juntuan/ui_juntuanpaihangbang2.gui.xml";
    static constexpr const char* kOwnLink = "LBMyNode";
    static constexpr int kOwnRgb = 0xF09600, kPlaceRgb = 0xF5F5A0, kTextRgb = 0xFFFFFF;
    // "legion.ini", section "LeaderBoard": the own line's caption on each
    // page and the words after it when not ranked.
    static constexpr const char* kIniSection = "LeaderBoard";
    static constexpr int kIniPersonal = 9, kIniLegions = 10, kIniNotRanked = 6;

    // Autoreleased; null for another kind or without its layout.
    static LegionBattleLeaderBoard* create(int kind);

    // Replaces the rows and the own line with these.
    void fillList(const std::vector<LegionBattleLBEntry>& rows, int32_t ownRank);
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    int getKind() const { return kind; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getList() const { return list; }
    ui::UEPFileNode* getOwnRow() const { return ownRow; }

private:
    explicit LegionBattleLeaderBoard(int kind) : kind(kind) {}
    bool init() override;
    ui::UEPFileNode* createRow(int index, float x, float y, const LegionBattleLBEntry& entry, bool isOwn);
    void clearRows();
    void showOwnRank(int32_t ownRank);

    int32_t kind = kPersonal;
    ui::UEPFileNode* ownRow = nullptr;  // held by the list
    qv::UIScrollView* list = nullptr;
    ui::UESurfaceNode* surface = nullptr;
};

class LegionBattleLBContainer : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuanpaihangbang_kuang.gui.xml";

    // Autoreleased; null without its layout. Asks for the personal ranking.
    static LegionBattleLBContainer* create();
    ~LegionBattleLBContainer() override;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    void openPage(int page);
    void selectTab(int page);

    LegionBattleLeaderBoard* getPersonalBoard() const { return personalBoard; }
    LegionBattleLeaderBoard* getLegionBoard() const { return legionBoard; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    LegionBattleLBContainer();
    bool init() override;
    void requestPersonList();
    void requestLegionList();
    void onList(NetPackage* packet, int page);

    ui::UESurfaceNode* surface = nullptr;
    LegionBattleLeaderBoard* personalBoard = nullptr;
    LegionBattleLeaderBoard* legionBoard = nullptr;
    std::vector<LegionBattleLBEntry> personalRows;
    int32_t personalOwnRank = 0;
    std::vector<LegionBattleLBEntry> legionRows;
    int32_t legionOwnRank = 0;
    ListenerTable listening;
};

}  // namespace quorvel
