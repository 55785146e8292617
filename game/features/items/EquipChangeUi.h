// The equipment suggestion popup: up to five items the server suggests
// (the last list it pushed, kept by the player data) as icons, each opening
// its template's detail, and a button that asks where such an item is to be
// had and walks the player there. The notification strip opens it by name:
//
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kEquipChange);
//
// Null when no list has come yet. It registers for 0x2820 and leaves when
// it goes. Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;

class EquipChangeUi : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "paimai/paimai_yindao.gui.xml";
    static constexpr int kCanvases = 5;

    static EquipChangeUi* create();
    ~EquipChangeUi() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    // The icon in canvas n (1 to 5); null when it shows none.
    ItemShow* getIcon(int n);

private:
    EquipChangeUi() = default;

    ui::UESurfaceNode* surface = nullptr;
    bool listening = false;
};

}  // namespace quorvel
