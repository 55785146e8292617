#include "game/ui/PanelContainerExt.h"
#include "game/ui/SetUpMaker.h"


namespace ui {

PanelContainerExt* PanelContainerExt::create() {
    return ui::SetUpMaker::setUpOrDrop(new PanelContainerExt(), &PanelContainerExt::init);
}

void PanelContainerExt::visit() {
    if (beforeVisit && isVisible()) {
        // A copy: the hook may clear or replace itself.
        const std::function<void()> hook = beforeVisit;
        hook();
    }
    qv::PanelContainer::visit();
}

bool PanelContainerExt::shouldDrawChild(sg2d::SGNode* node) {
    // Only an unzoomed view exists, so the base's culling holds as it is.
    return qv::PanelContainer::shouldDrawChild(node);
}

void PanelContainerExt::updateBounds() { qv::PanelContainer::updateBounds(); }

}  // namespace ui
