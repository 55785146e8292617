/*
 * Runs a tabbed window in which a table ties toggle names to kinds and a replaceable factory makes
 * the panel for a kind. init shows the first kind and marks its toggle; a tap on another toggle
 * moves the check mark, records it in currentTab and swaps the panel.
 */
#include "game/features/dungeons/EndlessTrialShop.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIComponent.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

struct Tab {
    const char* toggle;
    int kind;
};
// init and onComponentClicked both walk this table, so a further tab needs a row here, a toggle of
// that name in the layout and a factory that knows its kind.
constexpr Tab kTabs[] = {{"yj", 1}, {"sc", 2}, {"sw", 3}, {"qh", 4}};

EndlessTrialShop::PotionPanelFactory s_potionPanels = nullptr;

}  // namespace

void EndlessTrialShop::setPotionPanelFactory(PotionPanelFactory factory) { s_potionPanels = factory; }

EndlessTrialShop* EndlessTrialShop::create() {
    return ui::SetUpMaker::setUpOrDrop(new EndlessTrialShop(), &EndlessTrialShop::init);
}

EndlessTrialShop::~EndlessTrialShop() {
    if (getChildByTag(kPanelTag) != nullptr) removeChildByTag(kPanelTag, true);
}

bool EndlessTrialShop::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "EndlessTrialShop");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    showPanel(kFirstKind);
    for (const Tab& tab : kTabs) {
        ui::UEPToggleButton* toggle = surface->findToggleButton(tab.toggle);
        if (toggle == nullptr) continue;
        toggle->setChecked(tab.kind == kFirstKind);
        toggle->setKeepChecked(true);
        if (tab.kind == kFirstKind) currentTab = toggle;
    }
    return true;
}

// The old panel goes before the factory is asked, so a null result leaves the shop without a panel
// instead of showing the previous tab's list.
void EndlessTrialShop::showPanel(int kind) {
    if (getChildByTag(kPanelTag) != nullptr) removeChildByTag(kPanelTag, true);
    ui::UIComponent* panel = s_potionPanels != nullptr ? s_potionPanels(kind) : nullptr;
    if (panel == nullptr) {
        sg2d::SGLogWarning("EndlessTrialShop: no potion list for kind %d", kind);
        return;
    }
    addChild(panel, 0, kPanelTag);
}

void EndlessTrialShop::close() { requestClose(); }

void EndlessTrialShop::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    for (const Tab& tab : kTabs) {
        if (name != tab.toggle) continue;
        auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
        if (toggle == nullptr) toggle = surface->findToggleButton(tab.toggle);
        if (toggle == nullptr) return;
        // The check is set again in case the tap cleared it, and the panel is not rebuilt.
        if (toggle == currentTab) {
            toggle->setChecked(true);
            return;
        }
        if (currentTab != nullptr) currentTab->setChecked(false);
        toggle->setChecked(true);
        currentTab = toggle;
        showPanel(tab.kind);
        return;
    }
}

}  // namespace quorvel
