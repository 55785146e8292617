// The soul stones' effect list: a read-only window of rows from the string
// tables (text table 0: 1000 the row count, then three entries per row),
// laid out in two columns. Opened by the stone page's "b1" on the soul
// menu's stack, closed by its "close". Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SoulStoneEffectMenu : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "hunji/ui_fenghun.gui.xml";
    static constexpr int kTextCount = 1000;
    static constexpr int kTextFirstRow = 1001;
    static constexpr const char* kRowTemplate = "{0%s}  {1%s}~{2%s}";
    static constexpr int kLeft = 15;

    static SoulStoneEffectMenu* create();

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void close() override;

    // The row count of the table's text: a word or a negative gives 0.
    static int rowCount(const std::string& text);
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    SoulStoneEffectMenu() = default;

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
