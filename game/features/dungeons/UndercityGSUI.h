// The low-power prompt: the player's combat power is below what the
// dungeon asks; it shows both and closes on a tap. The dungeon window opens
// it instead of asking the server to enter:
//
//   openAbove(quorvel::UndercityGSUI::create(required, own, entry.name));
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextShow;

class UndercityGSUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "fuben/ui_shilibuzu.gui.xml";

    // Null when the layout cannot be loaded.
    static UndercityGSUI* create(int requiredPower, int combatPower, const std::string& name);

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    TextShow* getMessage() const { return message; }
    const std::string& getMarkup() const { return markup; }

private:
    UndercityGSUI() = default;
    bool build(int requiredPower, int combatPower, const std::string& name);

    ui::UESurfaceNode* surface = nullptr;
    TextShow* message = nullptr;
    std::string markup;
};

}  // namespace quorvel
