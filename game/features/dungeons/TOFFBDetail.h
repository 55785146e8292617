// One floor of the tower of fate: its picture, name, two figures, two text
// lines, the names of its first five rewards (a tap on one opens its item
// detail) and, with no entries left, the extra entry's cost; its entry button
// asks first and then asks the server to enter. The tower's main window
// opens it on the HUD's stack when a floor slot is tapped:
//
//   if (auto* d = quorvel::TOFFBDetail::create(floor.id, floor.state, floor.pictureNo, left, page)) {
//       hud->getMenuManage()->addMenu(d, 0);
//   }
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TOFFBDetail : public MenuController,
                    public ui::UECompTouchListener,
                    public NetPackageListener,
                    public ui::ActionListener {
public:
    static constexpr const char* kLayout = "mingyunzhita/ui_mtzt1.gui.xml";
    static constexpr const char* kEnterCommand = "tof_pay_ok";
    static constexpr int kRewardPlaces = 5;

    // Null when the layout cannot be loaded.
    static TOFFBDetail* create(uint32_t floorId, uint8_t state, uint32_t pictureNo, uint16_t entriesLeft,
                               int pageIndex);
    ~TOFFBDetail() override;

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const TOFResponseToUnitFBDetail* getDetail() const { return detail.get(); }

private:
    TOFFBDetail() = default;
    bool build(uint32_t floorId, uint8_t state, uint32_t pictureNo, uint16_t entriesLeft, int pageIndex);
    void onDetail(NetPackage* packet);
    void fill();
    void showRewards(const TOFResponseToUnitFBDetail& d);
    void askEntry();

    ui::UESurfaceNode* surface = nullptr;
    uint8_t state = kTofLocked;
    uint16_t entriesLeft = 0;
    int pageIndex = 0;
    ReplyHolder<TOFResponseToUnitFBDetail> detail;
};

}  // namespace quorvel
