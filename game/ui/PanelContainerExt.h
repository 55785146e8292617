// The content container of the game scroll view. It keeps the hooks where a
// zoomed scroll view would scale what it draws and measures; at the view's
// zoom of 1 it draws and measures exactly as the maker's container.
#pragma once

#include "engine/quorvelsoft/ui/PanelContainer.h"

namespace ui {

class PanelContainerExt : public qv::PanelContainer {
public:
    static PanelContainerExt* create();

    bool shouldDrawChild(sg2d::SGNode* node) override;
    void updateBounds() override;
};

}  // namespace ui
