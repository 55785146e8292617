// The gift-pack contents window: one icon per item a gift pack put into the
// bag, in the layout's numbered cells; a tap opens that item's popup above
// the window. The world opens it by name when the server pushes the list:
//
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kItemList, {list.toNumbers()});
//
// It owns its list. Entries beyond the layout's cells are not shown. Main
// thread only.
#pragma once

#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemListResponse;
class ItemShow;

class ItemListUI : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "beibao/ui_libaotanchu.gui.xml";
    static constexpr const char* kCommand = "list";

    // Takes contents (deleted with the window, also when null is returned).
    // Autoreleased; null when the layout cannot be loaded.
    static ItemListUI* create(ItemListResponse* contents);
    ~ItemListUI() override;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const ItemListResponse* getContents() const { return contents; }
    // The icon of entry i; null when it has no cell.
    ItemShow* getIcon(int i);

private:
    ItemListUI() = default;
    bool fill(ItemListResponse* list);
    // The popup of entry i (0-based); a red notice when it is not in the bag.
    void openEntry(int i);

    ui::UESurfaceNode* surface = nullptr;
    ItemListResponse* contents = nullptr;
};

}  // namespace quorvel
