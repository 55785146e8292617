// The cash shop: four category tabs, the hot goods and a page of goods
// (drawn by ShoppingItemList), the filter buttons of category 14 with their
// drop-down, a copy of the own figure that tries on parts, outfits and
// mounts, buying what is tried on, the diamond balance and the top-up
// window. Opened with addMenu (replace 0) by the HUD's function button 0,
// the main menu's entry 7 and the activity list (with the tab to show):
//
//   quorvel::Shopping* shop = quorvel::Shopping::create();
//   hud->addMenu(shop, 0);
//
// An outfit and a piecewise try-on never coexist. Its registrations, its
// pop-ups and its money listener leave with it. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/core/UserUpdateListener.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Player;
class ShoppingItemList;

class Shopping : public MenuController,
                 public NetPackageListener,
                 public ui::ActionListener,
                 public UserUpdateListener,
                 public ui::UECompTouchListener,
                 public ItemDetailListener {
public:
    static constexpr const char* kLayout = "shangcheng/ui_shangcheng.gui.xml";
    static constexpr int kTabs = 4;
    static constexpr int kFilterTag = 100;

    // openingTab 1-4: the tab the shop opens on (from the activity list).
    static Shopping* create(int openingTab = 0);
    ~Shopping() override;

    bool init() override;
    void update(float dt) override;
    void close() override;
    bool isSameMenu(MenuController* other) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onGoldChanged(int) override {}
    void onDiamondChanged(int diamonds) override;
    void onItemDetailAction(const std::string& command, int value) override;

    // Tab t (1-based) from outside; a tab outside 1 to the tab count does nothing.
    void selectTab(uint8_t tab);
    void clearGoodsPage();

    int getOpeningTab() const { return openingTab; }
    uint16_t getTryOnSlot(int slot) const { return slot >= 0 && slot < 6 ? tryOnSet[size_t(slot)] : 0; }
    uint16_t getTryOnOutfit() const { return tryOnOutfit; }
    int getFacing() const { return facing; }
    Player* getPreview() const { return preview; }
    ShoppingItemList* getItemList() const { return itemList; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UESurfaceNode* getFilterPopUp() const { return filterPopUp; }

private:
    explicit Shopping(int tab);
    void buildPreview();
    void resetFigure();
    void clearTryOn();
    void setControlsEnabled(bool on);
    void openFilterPopUp(int which);
    void closeFilterPopUp();
    void highlightCell(int index);
    void sendTryOnSet(bool buy);
    bool popUpOpen();
    void check(const std::string& name, bool on);
    void askFiltered();

    std::array<uint16_t, 6> tryOnSet{};
    uint16_t tryOnOutfit = 0;
    ShoppingItemList* itemList = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    ui::UESurfaceNode* filterPopUp = nullptr;
    Player* preview = nullptr;
    uint8_t activeFilter = 1;
    int facing = 2;
    uint8_t arrowPhase = 1;
    int openingTab = 0;
    ListenerTable listening;
};

}  // namespace quorvel
