/*
 * Fills a copied node template from one tree node and hangs it under an item whose origin is the
 * picture's centre. create() stores the copy before it calls setRecord(), which needs it to find
 * the parts; setRecord() can run again later to redraw the same item.
 */
#include "game/features/soul/SoulSkillTreeItem.h"

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/net/SoulSkillMessages.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {

constexpr int kIconTag = 1;

}  // namespace

SoulSkillTreeItem* SoulSkillTreeItem::create(ui::UEPFileNode* copy, const SoulSkillTreeNode& node) {
    auto* item = new SoulSkillTreeItem();
    item->autorelease();
    item->setTouchEnabled(false);
    item->fileNode = copy;
    // Without a copy the item is an empty component, and setRecord() on it does nothing.
    if (copy == nullptr) return item;
    item->setRecord(node);
    item->setContentSize(copy->getContentSize());
    copy->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    copy->setPosition(sg2d::SGPoint(0, 0));
    item->addChild(copy);
    return item;
}

void SoulSkillTreeItem::setRecord(const SoulSkillTreeNode& node) {
    if (fileNode == nullptr) return;
    const bool lit = node.learned() || node.available;
    if (qv_uiedit::UEComponent* box = fileNode->findComponent("x2")) {
        // A refill takes the old icon out first; otherwise the icons would pile up in the box.
        box->removeChildByTag(kIconTag, true);
        const std::string path =
            qv::formatPlaceholders(lit ? "skillicon/{0%d}.png" : "skillicongray/{0%d}.png", int(node.iconId));
        if (sg2d::SGSprite* icon = ui::UIResourcesManage::createSprite(path.c_str())) {
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            icon->setPosition(sg2d::SGPoint(box->getWidth() / 2.0f, box->getHeight() / 2.0f));
            icon->setScaleY(-1);
            box->addChild(icon, 0, kIconTag);
        }
    }
    if (ui::UEPLabel* level = fileNode->findLabel("dengji")) {
        level->setText(qv::formatPlaceholders("{0%d}/{1%d}", int(node.level), int(node.maxLevel)));
        // The top level is tested first: 5/5 is yellow even when lit, a lit 2/5 is green and an
        // unlit 0/5 white.
        level->setTextColor(node.level == node.maxLevel ? qv::kColorYellow
                            : lit                      ? qv::kColorGreen
                                                       : qv::kColorWhite);
    }
}

}  // namespace quorvel
