/*
 * Builds a quick-slot skill from a packet and makes its icons. The skill record, this class and
 * the display take turns reading the same packet, so their calls must keep the wire order; the
 * icons use the number the record read.
 */
#include "game/core/SkillFast.h"

#include <algorithm>
#include <string>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/SkillShow.h"
#include "game/ui/UIResourcesManage.h"
#include "game/net/NetPackage.h"

namespace quorvel {

// The new record's first reference belongs to this entry and is given up in the destructor.
SkillFast::SkillFast() : skillShow(new SkillShow()) {}

SkillFast::~SkillFast() {
    skillShow->release();
}

void SkillFast::read(NetPackage* p) {
    kind = kSkill;
    stateFlag = p->readByte() != 0 ? 1 : 0;
    id = static_cast<int32_t>(p->readInt());
    skillShow->read(p);
    for (uint8_t& c : castParams) {
        c = p->readByte();
    }
    width = static_cast<float>(p->readByte());
    height = static_cast<float>(p->readByte());
    skillDisplay.readA(p);
    extraValue = p->readShort();
    mpCost = static_cast<int32_t>(p->readInt());
    hpCost = static_cast<int32_t>(p->readInt());
    // These display fields come after the costs on the wire, so readA cannot take them.
    skillDisplay.projectileParam = p->readShort();
    skillDisplay.projectileId = p->readShort();
    skillDisplay.fireKind = p->readByte();
    setCooldownRemaining(skillDisplay.cooldownLeft);
    setCooldownTotal(skillDisplay.cooldown);
}

sg2d::SGSprite* SkillFast::createIcon() {
    const std::string path = qv::formatPlaceholders("skillicon/{0%d}.png", int(skillShow->iconId));
    return ui::UIResourcesManage::createSprite(path.c_str());
}

sg2d::SGSprite* SkillFast::createGrayIcon() {
    const std::string path = qv::formatPlaceholders("skillicongray/{0%d}.png", int(skillShow->iconId));
    return ui::UIResourcesManage::createSprite(path.c_str());
}

void SkillFast::setCooldown(float seconds) {
    cooldownRemaining = seconds;
    // With an own cooldown of 8, setting 3 leaves the total at 8 and setting 12 raises it to 12.
    cooldownTotal = std::max(skillDisplay.cooldown, seconds);
}

}  // namespace quorvel
