// The tower of fate's recall reward: three lines of the server's text and a
// button that closes it. It asks with the bodiless 0x4363 when opened and
// builds its layout with the answer 0x4364; a refused answer shows the
// server's text and closes it unbuilt. Once shown it tells the open tower
// main window that the recall reward was seen (its tips show again).
//
// Opened on the HUD's stack by the tower main window's "b1" (by the name
// towerwindows::kRecallReward). Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TOFResponseToOtherReward;

class TOFCountReward : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "mingyunzhita/ui_zhaohuijiangli.gui.xml";

    static TOFCountReward* create();
    ~TOFCountReward() override;

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    void show(const TOFResponseToOtherReward& reward);

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    TOFCountReward();

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
