// The snow battle's skill choice: three buttons ("b1" to "b3") and a
// countdown in "djs". The snow panel opens one per 0x7007 on the HUD's
// stack; tapping a choice, "close", the countdown's end or a sweep of the
// stack all close it, and its going sends the choice (0x7008, 0 unless one
// was tapped) once, whatever removed it.
//
//   if (SBSKillsChangUI* w = SBSKillsChangUI::create(10)) hud->getMenuManage()->addMenu(w, 0);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CDCartoon;

class SBSKillsChangUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "huodong/ui_xueqiu1.gui.xml";

    static SBSKillsChangUI* create(int32_t seconds);
    ~SBSKillsChangUI() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onTimeUp(CDCartoon* cartoon);

    int32_t getChoice() const { return choice; }
    ui::UESurfaceNode* getSurface() const { return surface; }

    SBSKillsChangUI(const SBSKillsChangUI&) = delete;
    SBSKillsChangUI& operator=(const SBSKillsChangUI&) = delete;

private:
    explicit SBSKillsChangUI(int32_t seconds) : seconds(seconds) {}

    int32_t seconds = 0;
    int32_t choice = 0;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
