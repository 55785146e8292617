// The stars of one constellation, drawn into that constellation's own
// layout ("shierxingzuo/ui_12xingzuo<n>.gui.xml"), one embedded node
// "xz<n>xx<i>" per star: a locked star offers button "1" (a notice, or a
// pop-up that can lead to the tower's page), an opened one "2" (not yet
// lit) or "3" (upgradable) with its level in "lv", green below the highest
// level and yellow at it; "2" and "3" open the star's upgrade detail. The
// constellation's description and bonus state go into "dljc<n>".
//
// A panel of the constellation screen, rebuilt with every star information
// reply; it reads the reply the screen keeps and never outlives it. A
// constellation outside 1 to 12 has no layout: the panel stays empty.
// Pop-ups it opened close with it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class StarInfoResponse;

class StarDescInfo : public MenuController,
                     public NetPackageListener,
                     public ui::UECompTouchListener,
                     public ui::ActionListener {
public:
    static constexpr const char* kLayoutStem = "shierxingzuo/ui_12xingzuo";
    static constexpr const char* kOpenCommand = "star_open";
    static constexpr const char* kBackCommand = "back";
    // Star states.
    static constexpr uint8_t kLockedWithJump = 0, kOpened = 1, kLockedWithNotice = 2;
    // The locked button's tag on a place the info has no star for.
    static constexpr int kNoStar = -1;
    // The bonus state's texts: reached, not reached.
    static constexpr int kBonusOn = 517, kBonusOff = 518;

    static StarDescInfo* create(int constellation, const StarInfoResponse* info);
    ~StarDescInfo() override;

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    static std::string layoutOf(int constellation);
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    StarDescInfo(int constellation, const StarInfoResponse* info) : info(info), constellation(constellation) {}
    void refresh();
    void showDescription();
    void tapLocked(int index);

    ui::UESurfaceNode* surface = nullptr;
    const StarInfoResponse* info;
    int32_t constellation;
};

}  // namespace quorvel
