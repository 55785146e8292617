// The user agreement window ("denglu_ui/ui_yonghuxieyi.gui.xml"): shown over
// the login menu at the first start of a regional group-B channel. Ticking
// "checkbox0" shows the confirm button "button" (unticked, "button1" stands
// in its place); "button" hides the window, "close" leaves the game. At
// most one exists at a time (getInstance). The agreement text is the
// layout's own.
#pragma once

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AccountAgreement : public MenuController, public ui::UECompTouchListener {
public:
    ~AccountAgreement() override;

    static AccountAgreement* create();
    static AccountAgreement* getInstance();

    bool init() override;
    // Hides the window while the login menu is the login scene's tag 1.
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    AccountAgreement() = default;
    void setButtonShown(const char* name, bool shown);

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
