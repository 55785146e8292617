// The running card upgrade's popup: the time left counting down, the
// speed-up's cost and how many speed-ups are left; "but1" finishes the
// upgrade at once after a question, "but2" stands in its place when none
// is left and does nothing.
//
//   quorvel::CQuickenUpgradeUI* popup = quorvel::CQuickenUpgradeUI::create();
//   popup->setData(90, 10, 2, text);
//   popup->refresh();
//   stack->addMenu(popup, 0);
//
// Made and fed by the divining window from the upgrade's status replies
// and its one-second countdown; closed by "close", a confirmed speed-up or
// the countdown's end. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CQuickenUpgradeUI : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "xuehun/ui_xuehun_tanchu.gui.xml";

    static CQuickenUpgradeUI* create();
    ~CQuickenUpgradeUI() override;

    bool init() override;
    void setData(int seconds, int cost, uint8_t remaining, const std::string& text);
    void setSeconds(int value) { seconds = value; }
    void refresh();
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    int getSeconds() const { return seconds; }
    int getCost() const { return cost; }
    uint8_t getRemaining() const { return remaining; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    CQuickenUpgradeUI() = default;
    void showCentred(const char* label, const std::string& text);

    ui::UESurfaceNode* surface = nullptr;
    int seconds = 0;
    int cost = 0;
    uint8_t remaining = 0;
    std::string text;
};

}  // namespace quorvel
