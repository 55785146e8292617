// The seed chooser: opened by a touch on an open, empty own field, it asks
// the server for the seeds the player owns, shows them as a row of item
// icons, opens a touched seed's item popup and, from that popup's two plant
// buttons, sows the seed on the field that opened it or on every empty
// field. The sowing reply goes to the manor window.
//
//   if (quorvel::ManorSeedSelect::getCurrent() == nullptr) {
//       quorvel::ManorSeedSelect* c = quorvel::ManorSeedSelect::create();
//       c->setFieldIndex(3);
//       hudStack->addMenu(c, 0);
//   }
//
// At most one exists; "total" or either plant closes it. While it is open
// it fills the item popup's seed hook. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
class PropItemDisplay;

class ManorSeedSelect : public MenuController,
                        public NetPackageListener,
                        public ui::UECompTouchListener,
                        public ui::ActionListener {
public:
    static constexpr const char* kLayout = "zhuanyuan/ui_zhuangyuan2.gui.xml";
    static constexpr const char* kRow = "zz";
    static constexpr const char* kClose = "total";
    static constexpr const char* kTagAction = "TagAction";
    // Counts above this are shown as this.
    static constexpr uint16_t kMostShown = 30000;
    static constexpr float kIconSize = 58.0f;
    static constexpr float kIconGap = 4.0f;
    static constexpr int kDetailMode = 22;

    // The open chooser, or a new one (autoreleased); null when its layout
    // does not load.
    static ManorSeedSelect* create();
    static ManorSeedSelect* getCurrent();
    ~ManorSeedSelect() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // Sows the last opened seed here, or on every empty field; then closes.
    void plantOnField();
    void plantOnAllFields();

    // The icon of seed `index` in the row, or null (the new-player guide).
    ItemShow* getSeedIcon(int index);

    int getFieldIndex() const { return fieldIndex; }
    void setFieldIndex(int n) { fieldIndex = n; }
    uint32_t getSeedId() const { return seedId; }
    int getSelectedIndex() const { return selectedIndex; }
    size_t getSeedCount() const { return items.size(); }
    const PropItemDisplay* getSeed(size_t i) const { return i < items.size() ? items[i] : nullptr; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    ManorSeedSelect();
    void onSeedList(NetPackage* packet);
    void fillList();
    void clearItems();
    void plant(uint8_t field);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPScrollPan* seedPan = nullptr;
    int fieldIndex = 0;
    uint32_t seedId = 0;
    int selectedIndex = -1;
    std::vector<PropItemDisplay*> items;
    ListenerTable listening;
};

}  // namespace quorvel
