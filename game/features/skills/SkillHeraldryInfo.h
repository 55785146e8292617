// The emblem detail tip: the emblem screen's skill icon with the title, the
// number and the text the server sends for it (0x3323 / 0x7423). The
// emblem screens build a new one for each reply and stack it on the HUD:
//
//   hud->addMenu(quorvel::SkillHeraldryInfo::create(number, skillIcon, title, text), 0);
//
// It sends and hears nothing and holds nothing of the screen that opened
// it; "close" takes it away. Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SkillHeraldryInfo : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jineng/ui_xiangqingwz.gui.xml";

    // Null when the layout cannot be loaded.
    static SkillHeraldryInfo* create(int number, int skillIcon, const std::string& title, const std::string& text);

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    SkillHeraldryInfo() = default;
    using MenuController::init;
    bool init(int number, int skillIcon, const std::string& title, const std::string& text);

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
