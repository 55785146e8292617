// The twelve constellations: a scrolling list of twelve toggles ("i1" to
// "i12"), the player's star count, the selected constellation's attribute
// lines and the panel of its stars (StarDescInfo), kept in a window stack
// of the screen's own and replaced with every star information reply. It
// asks for the count (0x7a00) and for the server's choice of constellation
// (0x7a03 with 0) when made, builds its layout with the first 0x7a04 and
// scrolls the list to the selection once. A refused 0x7a04 shows the
// server's text (a pop-up or a red notice) and asks the screen to close.
//
// The tower-of-fate frame's page 2, made by the name
// skillwindows::kStarMainUI; the frame owns it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SoulStoneMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;
class StarDescInfo;

class StarMainUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "shierxingzuo/ui_12xingzuo.gui.xml";
    static constexpr int kConstellations = 12;
    static constexpr const char* kRefusalOk = "star_ok";
    static constexpr int kSecondaryGuide = 11;

    static StarMainUI* create();
    ~StarMainUI() override;

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const StarInfoResponse* getInfo() const { return info.get(); }
    StarDescInfo* getPanel() const;
    int getSelected() const { return selected; }
    int getCount() const { return count; }
    bool isScrollPending() const { return scrollPending; }

private:
    StarMainUI();
    void onInfo(NetPackage* packet);
    void onCount(NetPackage* packet, bool redraw);
    void refresh();
    void buildLayout();
    void showCount();
    void showPanel();
    void showLines();
    void scrollToSelection();

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<StarInfoResponse> info;
    ui::UEPToggleButton* toggles[kConstellations] = {};
    int32_t selected = 1;
    int32_t count = 0;
    std::unique_ptr<MenuManage> panels;
    bool scrollPending = false;
    ListenerTable listening;
};

}  // namespace quorvel
