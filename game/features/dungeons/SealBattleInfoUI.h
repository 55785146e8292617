// The seal battle's HUD panel (scene kind 15): three values of the server
// in "text1" (cyan), "text2" and "text4" (a signed balance: green above
// zero, red below, white at zero), and its countdown messages. One panel
// at a time: the HUD root adds sharedInstance() as a child each time it is
// built on the seal battle map (GameMenu's scene panel maker). The last
// values outlive the panel for the rest of the login, so a later panel
// shows them at once; the login's end forgets them (forgetValues):
//
//   hud->addChild(SealBattleInfoUI::sharedInstance());
//
// Its registrations leave with it. Main thread only.
#pragma once

#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SealBattleInfoUI : public ui::UIComponent,
                         public NetPackageListener,
                         public ui::UECompTouchListener,
                         public ui::SharedPanel<SealBattleInfoUI> {
public:
    static constexpr const char* kLayout = "fengyinzhijian/ui_fengyin_xinxi.gui.xml";
    static constexpr int kText2 = 211;
    static constexpr int kGain = 212;
    static constexpr int kLoss = 213;
    static constexpr int kEven = 216;

    ~SealBattleInfoUI() override;

    bool init() override;
    void onComponentClicked(const std::string&, qv_uiedit::UEComponent*) override {}
    void onReceived(NetPackage* packet) override;
    void setInfo(int text1Value, int text2Value, int balance);
    // The kept values back to zero: the next panel shows none of them.
    static void forgetValues();

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    friend class ui::InstanceSlot<SealBattleInfoUI>;
    SealBattleInfoUI();

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* text1Label = nullptr;
    ui::UEPLabel* text2Label = nullptr;
    ui::UEPLabel* text4Label = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
