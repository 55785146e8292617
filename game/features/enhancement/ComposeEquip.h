// Equipment composition's material choice: a small window above the
// equipment's item popup that shows the compose block's candidates as a
// strip of item icons. Tapping one opens its own popup; choosing it there
// leads through freeing its gems (0x5f0a, for a price) and an extra
// confirmation where the server asks for one, then the popup below sends
// the composition itself (0x5f06).
//
//   // the equipment popup's compose step, two or more candidates:
//   MenuController* w = MenuOpeners::open(stack, "ComposeEquip");
//   dynamic_cast<ItemDetailChild*>(w)->takePopup(popup);   // setCandidates(its detail)
//
// Life rules: the window holds a counted reference to the detail reply
// whose compose block it shows, so the block outlives it whatever the popup
// does; the popup below frees a candidate's gems in that same block. The
// destructor closes the message boxes that name this window. Main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "game/features/items/ItemDetail.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PropItemDetailInfoReponse;

class ComposeEquip : public MenuController,
                     public ui::ActionListener,
                     public ui::UECompTouchListener,
                     public ItemDetailChild {
public:
    static constexpr const char* kLayout = "wupin/ui_wupin_tan.gui.xml";
    static constexpr const char* kCell = "xia1";
    static constexpr int kIconTag = 5;
    static constexpr int kPopupType = 7;   // the item popup's menu type
    static constexpr int kSelected = 1;    // its select action's result
    static constexpr int kGemFreeText = 206;
    static constexpr int kConfirmText = 124;

    static ComposeEquip* create();
    ~ComposeEquip() override;

    // Keeps the detail (retained) and builds one cell per candidate.
    void setCandidates(PropItemDetailInfoReponse* detail);
    void takePopup(ItemDetail* popup) override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onChildClosed(int childType, int resultCode) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    int getSelectedIndex() const { return selectedIndex; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    qv_uiedit::UEComponent* getCell(int i) const;

private:
    ComposeEquip() = default;
    bool init() override;
    void compose();

    ui::UESurfaceNode* surface = nullptr;
    PropItemDetailInfoReponse* detail = nullptr;  // retained; its compose block is shown
    int selectedIndex = 0;
    std::vector<qv_uiedit::UEComponent*> cells;  // children of the surface
};

}  // namespace quorvel
