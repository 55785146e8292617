// The contribution dialog of the legion window ("zjgx"): three amounts the
// member gives the legion, two kinds limited by the server and gold limited
// by the player's gold and a third server limit, each typed on the keypad;
// giving gold asks once more in a pop-up. Success empties the amounts,
// refreshes the legion window and closes the dialog.
//
//   if (auto* d = quorvel::LegionAddContribute::create(window)) window->addChild(d);
//
// It asks for the limits when made. A contribution the server refuses after
// the gold pop-up shows the dialog again with the amounts kept. Its pop-ups
// and listeners go with it. Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionGetInfo;

class LegionAddContribute : public ui::UECompTouchListener,
                            public ui::UIComponent,
                            public UINumInputListener,
                            public ui::ActionListener,
                            public NetPackageListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan13.gui.xml";
    static constexpr int kPopUpId = 9;
    static constexpr const char* kConfirm = "ok";
    static constexpr const char* kCancel = "calcel";

    static LegionAddContribute* create(LegionGetInfo* owner);
    ~LegionAddContribute() override;

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override { selection = 0; }
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    void requestLimits();
    void sendContribution();

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getSelection() const { return selection; }
    int getAmount(int which) const { return which == 0 ? amount1 : which == 1 ? amount2 : goldAmount; }

private:
    LegionAddContribute();
    void openKeypad(int most, int preset, int which);
    void onLimits(NetPackage* packet);
    void onContributed(NetPackage* packet);

    ui::UESurfaceNode* surface = nullptr;
    LegionGetInfo* owner = nullptr;
    int selection = 0;
    int limit1 = 0, limit2 = 0, goldLimit = 0;
    int amount1 = -1, amount2 = -1, goldAmount = -1;
};

}  // namespace quorvel
