// The end of a sparring fight (0x5c34): one of three pictures for its
// outcome (0 "zhankuang", 1 "zhankuang1", any other "zhankuang2"); "b1"
// asks to leave the sparring scene (0x5c2b) and closes. The world opens it
// by name on the HUD's stack:
//
//   MenuOpeners::open(hudStack, "PvpLearnResult", MenuArgs({outcome}));
//
// Closed any other way it sends nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PvpLearnResult : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jingjichang/ui_qiecuo1.gui.xml";

    // Autoreleased; null without its layout.
    static PvpLearnResult* create(uint8_t outcome);
    ~PvpLearnResult() override = default;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    PvpLearnResult() = default;
    bool build(uint8_t outcome);

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
