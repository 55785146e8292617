// The enhancement frame: one equipment item worked on in tabbed pages
// (refining, socket punching, gem inlay, awakening), one page at a time in
// the frame's own page stack. The frame keeps its own copy of the item;
// the pages read it and its location (1 bag, 2 worn) through getInstance
// and write what their results change (icon, quality, name, flags).
//
//   // the item popup's "enhance", by name: numbers location, unit id
//   quorvel::MenuOpeners::open(stack, "ItemMenuUI", {{location, uid}});
//
// Life rules: one frame at a time. A page's close request closes the frame
// on its next step. When the frame goes and the window below is an item
// popup, the popup is given the item again: by the copy's unit id, else by
// its slot, else it is left alone. Sends and decodes nothing itself.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "game/features/enhancement/ItemMenu.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;
class PropItemDisplay;

class ItemMenuUI : public MenuController,
                   public NetPackageListener,
                   public ui::UECompTouchListener,
                   public ui::ActionListener {
public:
    static constexpr const char* kLayout = "qianghua/ui_qianghuawaikuang.gui.xml";
    static constexpr uint32_t kAwakeningFlag = 0x8000;
    static constexpr uint32_t kAwakeningOpenFlag = 0x40000;
    static constexpr int kTextNotAwakable = 19;
    static constexpr int kTextNotOpen = 20;

    // Null without the item or the layout.
    static ItemMenuUI* create(const PropItemDisplay* item, uint8_t location);
    static ItemMenuUI* getInstance();
    ~ItemMenuUI() override;

    using MenuController::init;
    bool initFrame();
    void close() override;
    void setPreviousMenu(MenuController* previous) override;
    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}

    void switchPage(int pageType);
    void selectTab(qv_uiedit::UEComponent* component);
    void showItemDetail();
    void showGoodsDetail(uint32_t templateId);

    PropItemDisplay* getEquipment() const { return equipment; }
    uint8_t getLocation() const { return location; }
    ItemMenu* getCurrentPage() const { return currentPage; }
    int getPageType() const { return pageType; }
    ui::UEPToggleButton* getCurrentTab() const { return currentTab; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    MenuManage* getPages() const { return pages.get(); }

private:
    ItemMenuUI(const PropItemDisplay* item, uint8_t location);
    void copyItem(const PropItemDisplay* item);
    void step(float dt);
    void refreshPopupBelow();

    ui::UESurfaceNode* surface = nullptr;
    ItemFactory factory;
    ui::UEPToggleButton* currentTab = nullptr;
    ItemMenu* currentPage = nullptr;
    std::unique_ptr<MenuManage> pages;
    PropItemDisplay* equipment = nullptr;  // owned
    uint8_t location = 1;
    uint8_t pageType = 0;
    bool ended = false;
};

}  // namespace quorvel
