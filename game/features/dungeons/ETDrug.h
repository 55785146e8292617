// The endless-trial shop's potion list: the potions of one category (1 to
// 4) in scroll pan "nrk", each row a clone of "1" with its icon, name,
// texts, cost and, by its state, the upgrade button (0), the greyed one (1)
// or the highest-level mark (2). "updateItem" asks for the upgrade of its
// row's potion; a granted upgrade asks for the list again, which keeps the
// scroll position. The shop makes the panel through its potion panel
// factory and holds it as its child with tag 100:
//
//   EndlessTrialShop::setPotionPanelFactory([](int kind) -> ui::UIComponent* { return ETDrug::create(kind); });
//
// A refusal is a red notice; the rows stay. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/EndlessTrialMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ETDrug : public ui::UIComponent, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "shilian/ui_shilian1.gui.xml";
    static constexpr const char* kIcon = "ui_edit/res/big_picture/icon/sl{0%d}.png";
    static constexpr const char* kRow = "1";
    static constexpr int kFirstRowTag = 100;
    static constexpr int kIconZ = 2;

    static ETDrug* create(int category);

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    int getRowCount() const { return rowCount; }
    int getCategory() const { return category; }
    const std::vector<ETDrugResponse::Potion>& getPotions() const { return potions; }
    qv::UIScrollView* getListView() const { return listView; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    explicit ETDrug(int category);
    void askList();
    void onList(NetPackage* packet);
    void onUpgrade(NetPackage* packet);
    void rebuildRows();
    void createRow(int tag, float y, size_t index);

    int rowCount = 0;
    int category = 0;
    uint32_t number = 0;
    std::vector<ETDrugResponse::Potion> potions;
    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* listView = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
