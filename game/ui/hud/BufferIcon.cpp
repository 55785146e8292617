/*
 * Shows one buff as a picture with a stack count and the time left, and keeps such icons lined up
 * in a row. The icon retains its State and reads it again on each update, changing a label's text
 * only when the displayed value differs. The row helpers place icons by child index, so removal
 * also closes the gap.
 */
#include "game/ui/hud/BufferIcon.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"

#include <cstdio>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/hud/HudControlRules.h"
#include "game/world/State.h"

namespace quorvel {

namespace {

sg2d::SGLabelTTF* smallLabel(const char* text) {
    return sg2d::SGLabelTTF::createWithStringFontStyle(text, ui::kGameFont, 10, 8, 0xFFFFFF, 0);
}

}  // namespace

BufferIcon* BufferIcon::create(State* buff) {
    // A value16 of 0 means no icon; otherwise the number selects the picture file.
    if (buff == nullptr || buff->value16 == 0) return nullptr;
    auto* icon = new BufferIcon();
    return ui::SetUpMaker::setUpOrDrop(icon, &BufferIcon::build, buff);
}

BufferIcon::~BufferIcon() {
    if (buff != nullptr) buff->release();
}

bool BufferIcon::build(State* state) {
    char path[64];
    std::snprintf(path, sizeof path, kPicture, int(state->value16));
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path);
    if (picture == nullptr) {
        sg2d::SGLogWarning("BufferIcon: no picture %s", path);
        return false;
    }
    picture->setAnchorPoint(sg2d::SGPoint(0, 0));
    addChild(picture);
    // Taken only once the picture exists. If the build fails earlier, buff stays null and the
    // destructor does not release a reference that was never taken.
    buff = state;
    buff->retain();
    if (state->getUnitId() != nullptr) buffId = *state->getUnitId();
    countLabel = smallLabel(std::to_string(state->stack).c_str());
    if (countLabel != nullptr) {
        countLabel->setAnchorPoint(sg2d::SGPoint(0, 1));
        countLabel->setPosition(sg2d::SGPoint(0, 22));
        picture->addChild(countLabel);
    }
    timeLabel = smallLabel(std::to_string(int(state->secondsLeft)).c_str());
    if (timeLabel != nullptr) {
        timeLabel->setAnchorPoint(sg2d::SGPoint(1, 1));
        timeLabel->setPosition(sg2d::SGPoint(20, 2));
        picture->addChild(timeLabel);
    }
    scheduleUpdate();
    setClipChildren(false);
    return true;
}

void BufferIcon::update(float dt) {
    ui::UIComponent::update(dt);
    if (buff == nullptr) return;
    if (countLabel != nullptr) {
        countLabel->setVisible(buff->stack > 1);
        // A stack of 1 only hides the label and leaves shownCount alone: going 3, 1, 3 shows the
        // old "3" again without setting the text.
        if (buff->stack > 1 && buff->stack != shownCount) {
            shownCount = buff->stack;
            countLabel->setString(std::to_string(shownCount).c_str());
        }
    }
    if (timeLabel == nullptr) return;
    const hud::BuffTime t = hud::buffTime(buff->secondsLeft);
    timeLabel->setVisible(t.shown);
    // The number alone is not enough: 5 in minutes and 5 in seconds have the same digits but
    // differ in colour.
    if (!t.shown || (t.number == shownTime && t.minutes == shownMinutes)) return;
    shownTime = t.number;
    shownMinutes = t.minutes;
    timeLabel->setColor(t.minutes ? sg2d::sgColor3B{0, 255, 0} : sg2d::sgColor3B{255, 255, 255});
    timeLabel->setString(std::to_string(t.number).c_str());
}

namespace hud {

void addBuffIcon(sg2d::SGNode* row, State* buff, bool mirrored) {
    if (row == nullptr) return;
    BufferIcon* icon = BufferIcon::create(buff);
    if (icon == nullptr) return;
    if (mirrored) icon->setScaleX(-1);
    // The index is the child count before adding, so the third icon lands at 2 * kStep.
    icon->setPosition(sg2d::SGPoint(float(row->getChildrenCount()) * BufferIcon::kStep, 0));
    row->addChild(icon);
}

void removeBuffIcon(sg2d::SGNode* row, const UnitId* id) {
    if (row == nullptr || id == nullptr) return;
    unsigned i = 0;
    // The children are fetched again on each pass because a removal changes them.
    while (sg2d::SGArray* children = row->getChildren()) {
        if (i >= children->count()) break;
        auto* icon = dynamic_cast<BufferIcon*>(children->objectAtIndex(i));
        if (icon != nullptr && icon->getBuffId().equals(id)) {
            icon->removeFromParentAndCleanup(true);
            // i stays put, since the next child now has this index. Removing B from A, B, C leaves
            // C at index 1, where the next pass moves it to 1 * kStep. Further icons with the same
            // id are removed too.
            continue;
        }
        if (icon != nullptr) icon->setPosition(sg2d::SGPoint(float(i) * BufferIcon::kStep, 0));
        ++i;
    }
}

}  // namespace hud

}  // namespace quorvel
