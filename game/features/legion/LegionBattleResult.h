// The player's result at the end of a legion battle: a fixed text, four
// numbers and a line chosen by the third. The world opens it for every
// 0x6b02 after closing the HUD's windows (a second result replaces the
// first); "but1" tells the server (0x6b03) and closes it.
//
//   MenuOpeners::make(MenuOpeners::kLegionBattleResult, {{tx1, tx22, tx2, tx3, tx4}});
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionBattleResult : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuanzhan_js.gui.xml";
    // Table 1: the fixed line, the line with battles won ({0} the count) and without.
    static constexpr int kTextLead = 237, kTextWins = 238, kTextNoWins = 239;

    // Autoreleased; null without its layout.
    static LegionBattleResult* create(int tx1Value, int tx22Count, int tx2Value, int tx3Value, int tx4Value);

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    LegionBattleResult() = default;
    bool init() override;

    ui::UESurfaceNode* surface = nullptr;
    int32_t tx22Count = 0;
    int32_t tx1Value = 0;
    int32_t tx2Value = 0;
    int32_t tx3Value = 0;
    int32_t tx4Value = 0;
};

}  // namespace quorvel
