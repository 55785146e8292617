// The caravan run's settlement: one of two result pictures and the
// server's text; either button leaves the run (0x6a06) and closes.
//
//   stack->addMenu(quorvel::RunBusinessResult::create(result, text), 0);
//
// Opened by the world on the settlement message (0x6a05) on the HUD's
// stack. It listens to no message. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RunBusinessResult : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "paoshang/ui_ps_jiesuan.gui.xml";
    static constexpr int kTextTag = 1;

    // Null when the layout does not load.
    static RunBusinessResult* create(uint8_t result, const std::string& text);

    bool init() override;
    void close() override;
    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    uint8_t getResult() const { return result; }
    const std::string& getText() const { return text; }

private:
    RunBusinessResult(uint8_t result, std::string text) : result(result), text(std::move(text)) {}
    void fill();

    ui::UESurfaceNode* surface = nullptr;
    uint8_t result;
    std::string text;
    bool left = false;
};

}  // namespace quorvel
