// The content container of the game scroll view. It keeps the hooks where a
// zoomed scroll view would scale what it draws and measures; at the view's
// zoom of 1 it draws and measures exactly as the maker's container. A hook
// set with setBeforeVisit runs as each visit begins, after the view has
// moved for the frame and before any child draws (rows built as they come
// into view are made there).
#pragma once

#include <functional>

#include "engine/quorvelsoft/ui/PanelContainer.h"

namespace ui {

class PanelContainerExt : public qv::PanelContainer {
public:
    static PanelContainerExt* create();

    void visit() override;
    bool shouldDrawChild(sg2d::SGNode* node) override;
    void updateBounds() override;

    // One hook at a time; an empty function clears it.
    void setBeforeVisit(std::function<void()> hook) { beforeVisit = std::move(hook); }
    bool hasBeforeVisit() const { return bool(beforeVisit); }

private:
    std::function<void()> beforeVisit;
};

}  // namespace ui
