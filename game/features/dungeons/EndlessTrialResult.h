// The endless trial's result: four values of the run in labels "2", "4",
// "6" and "8", and "b1", which asks to join the trial again (0x6c53,
// without an NPC) and closes the window. The trial panel opens it on the
// HUD's stack at a run's end:
//
//   if (EndlessTrialResult* w = EndlessTrialResult::create(1, 2, 3, 4)) stack->addMenu(w, 0);
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class EndlessTrialResult : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "shilian/ui_shilian2.gui.xml";

    static EndlessTrialResult* create(int value1, int value2, int value3, int value4);

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    EndlessTrialResult(int v1, int v2, int v3, int v4) : value1(v1), value2(v2), value3(v3), value4(v4) {}

    ui::UESurfaceNode* surface = nullptr;
    int value1, value2, value3, value4;
};

}  // namespace quorvel
