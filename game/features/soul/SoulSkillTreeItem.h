// One node of the soul skill tree: a copy of the layout's node template
// ("1") filled from the node: the icon in "x2" (coloured when learned or
// learnable, grey otherwise) and "level/max" in "dengji" (yellow at the top,
// green when learned or learnable, white otherwise). The item's position is
// the centre of the picture; its node tag the skill id. Main thread only.
#pragma once

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

struct SoulSkillTreeNode;

class SoulSkillTreeItem : public ui::UIComponent {
public:
    static SoulSkillTreeItem* create(ui::UEPFileNode* copy, const SoulSkillTreeNode& node);

    void setRecord(const SoulSkillTreeNode& node);
    ui::UEPFileNode* getFileNode() const { return fileNode; }

private:
    SoulSkillTreeItem() = default;

    ui::UEPFileNode* fileNode = nullptr;
};

}  // namespace quorvel
