// The tower of fate's progress reward: the server's text, one item icon and
// either the claim button "b1" or the claimed image "4". It asks for the
// reward when opened (0x433b) and builds its layout with the first answer;
// a refused answer shows the server's text and closes it. A claim (0x433d)
// that succeeds swaps the button for the image and has an open tower main
// window redraw its reward marks; a refused claim keeps the button. The
// icon opens the item's detail.
//
// Opened on the HUD's stack by the tower main window's "jdjlk" (by the
// name towerwindows::kProgressReward). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TOFRewardMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TOFReward : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "mingyunzhita/ui_jindujiangli.gui.xml";

    static TOFReward* create();

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const TOFProgressRewardResponse* getReward() const { return reward.get(); }

private:
    TOFReward();
    void onReward(NetPackage* packet);
    void onClaim(NetPackage* packet);
    void refresh();
    void showClaimable(bool claimable);

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<TOFProgressRewardResponse> reward;
    ListenerTable listening;
};

}  // namespace quorvel
