/*
 * Drives a slot's parts by finding them by name on the slot node at the moment of use; showPart()
 * passes over a missing slot or part. create() hides the equipped and lock marks and then fills
 * the slot through setRecord(), which runs clear() first, so the same item can be refilled. As
 * clear() lifts the lock too, setLocked() has to come after setRecord(). The equipped state has no
 * field of its own: isEquipped() reads whether "x1" is visible.
 */
#include "game/features/soul/SoulSkillItem.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/SoulSkillMessages.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {

// The tag lets clear() take out the icon alone and leave the box's other children.
constexpr int kIconTag = 1;
// Where the digits and the "lv" picture stand in a slot's "dengji".
constexpr float kDigitsDx = 7, kDigitsDy = 4, kLvDx = 15, kLvDy = 3;

}  // namespace

SoulSkillItem* SoulSkillItem::create(const SoulSkillEntry* entry, ui::UEPFileNode* slot) {
    auto* item = new SoulSkillItem();
    item->autorelease();
    item->slotNode = slot;
    item->setTouchEnabled(false);
    if (slot != nullptr) item->setContentSize(slot->getContentSize());
    item->showPart("x1", false);
    item->showPart("x3", false);
    item->setRecord(entry);
    return item;
}

void SoulSkillItem::showPart(const char* name, bool shown) const {
    if (qv_uiedit::UEComponent* c = slotNode != nullptr ? slotNode->findComponent(name) : nullptr) c->setVisible(shown);
}

// Leaves "x1" as it is, so a refill does not change the equipped mark.
void SoulSkillItem::clear() {
    locked = false;
    showPart("x3", false);
    if (slotNode == nullptr) return;
    if (qv_uiedit::UEComponent* icon = slotNode->findComponent("x2")) icon->removeChildByTag(kIconTag, true);
    if (qv_uiedit::UEComponent* level = slotNode->findComponent("dengji")) level->removeRuntimeChildren(false);
}

void SoulSkillItem::setRecord(const SoulSkillEntry* e) {
    clear();
    entry = e;
    if (entry == nullptr || slotNode == nullptr) return;
    if (qv_uiedit::UEComponent* box = slotNode->findComponent("x2")) {
        const std::string path = qv::formatPlaceholders("skillicon/{0%d}.png", int(entry->iconId));
        if (sg2d::SGSprite* icon = ui::UIResourcesManage::createSprite(path.c_str())) {
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            icon->setPosition(sg2d::SGPoint(box->getWidth() / 2.0f, box->getHeight() / 2.0f));
            // The anchor is the icon's middle, so this vertical flip leaves it centred in the box.
            icon->setScaleY(-1);
            box->addChild(icon, 0, kIconTag);
        }
    }
    soul::addLevelDigits(slotNode->findComponent("dengji"), entry->level, kDigitsDx, kDigitsDy, kLvDx, kLvDy);
}

void SoulSkillItem::setLocked() {
    locked = true;
    showPart("x3", true);
}

bool SoulSkillItem::isEquipped() const {
    qv_uiedit::UEComponent* marker = slotNode != nullptr ? slotNode->findComponent("x1") : nullptr;
    return marker != nullptr && marker->isVisible();
}

void SoulSkillItem::setEquipped(bool equipped) { showPart("x1", equipped); }

}  // namespace quorvel
