// The stable's evolution page: the selected mount's name in the colour of
// its quality now and of the quality it evolves to, the materials the
// evolution takes with owned and required counts, the price in gold or in
// diamonds beside what the player has, and the evolve button. The stable
// (CMountsUI) makes it from the page reply, puts it on its own window
// stack, and closes it after a successful evolution:
//
//   quorvel::CMountsEvolveUI* page = quorvel::CMountsEvolveUI::create();
//   stack->addMenu(page, 0);
//   page->setData(reply);
//   page->showEvolveInfo();
//
// It registers for no message; its data do not change while it is open.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MountTrainingMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextShow;

class CMountsEvolveUI : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "zuoqi_ui/ui_zuoqi_jinsheng.gui.xml";
    // Only the first two material canvases open the item detail.
    static constexpr int kDetailCanvases = 2;

    static CMountsEvolveUI* create();
    ~CMountsEvolveUI() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}

    void setData(const MountEvolvePage& page);
    void showEvolveInfo();
    void showCostKind(bool gold);
    static TextShow* createNameText(const sg2d::SGPoint& at, const std::string& name, int width, unsigned quality);
    static sg2d::SGNode* createMaterialIcon(uint32_t iconId, uint8_t quality, const sg2d::SGSize& canvas);
    void setMaterialCount(const std::string& label, uint32_t owned, uint32_t required);
    void setNumberLabel(const std::string& label, int64_t value);

    ui::UESurfaceNode* getSurface() const { return surface; }
    uint64_t getMountId() const { return mountId; }
    bool isClosed() const { return isClosing(); }

private:
    CMountsEvolveUI() = default;

    ui::UESurfaceNode* surface = nullptr;
    uint64_t mountId = 0;
    uint8_t qualityNow = 0, qualityAfter = 0;
    uint32_t goldCost = 0, diamondCost = 0;
    std::vector<MountEvolvePage::Material> materials;
};

}  // namespace quorvel
