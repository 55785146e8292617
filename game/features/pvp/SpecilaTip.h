// The worship tip an arena NPC's dialog opens after the worship (0x5c41):
// the one number the server sent in "tx1"; "close" and "b1" close it.
// Opened by name on the HUD's stack:
//
//   MenuOpeners::open(hudStack, "SpecilaTip", MenuArgs({shownNumber}));
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SpecilaTip : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jingjichang/ui_mobai.gui.xml";

    // Autoreleased; null without its layout.
    static SpecilaTip* create(uint32_t number);
    ~SpecilaTip() override = default;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    SpecilaTip() = default;
    bool build();

    ui::UESurfaceNode* surface = nullptr;
    uint32_t shownNumber = 0;
};

}  // namespace quorvel
