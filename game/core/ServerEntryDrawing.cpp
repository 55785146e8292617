/*
 * Updates the parts of one server entry by looking components up by name and changing their
 * visibility or children. Missing components and pictures are skipped. Pictures and labels get a
 * vertical scale of -1 to stand upright in these layouts. Role summary nodes are found again by
 * their tags, so a repeated draw replaces the previous one.
 */
#include "game/core/ServerEntryDrawing.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {
namespace serverdraw {

namespace {

sg2d::SGLabelTTF* summaryLine(const std::string& text, unsigned colour) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), "song", 12.0f, 8, colour, 0);
    if (label != nullptr) {
        label->setScaleY(-1);
    }
    return label;
}

}  // namespace

void setShown(ui::UEPFileNode* entry, const char* name, bool visible) {
    if (qv_uiedit::UEComponent* c = entry->findComponent(name)) {
        c->setVisible(visible);
    }
}

bool putCentredPicture(sg2d::SGNode* box, const std::string& path, bool clearFirst, int tag) {
    if (box == nullptr) {
        return false;
    }
    if (clearFirst) {
        // Clearing comes before the load, so a picture that cannot be loaded leaves the box empty.
        box->removeAllChildrenWithCleanup(true);
    }
    sg2d::SGSprite* sprite = ui::UIResourcesManage::createSprite(path.c_str());
    if (sprite == nullptr) {
        return false;
    }
    const sg2d::SGSize size = box->getContentSize();
    sprite->setScaleY(-1);
    sprite->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    box->addChild(sprite, 0, tag);
    return true;
}

void showStateImages(ui::UEPFileNode* entry, uint8_t state, OtherStates others) {
    if (entry == nullptr) {
        return;
    }
    const char* shown = nullptr;
    switch (state) {
        case 1: shown = "liuchang"; break;
        case 2: shown = "yongji"; break;
        case 3: shown = "baoman"; break;
        // State 0 lands here too: with kOtherStatesUntouched, shown stays null and the function
        // returns before it hides anything.
        default: shown = others == kOtherStatesFull ? "baoman" : nullptr; break;
    }
    if (shown == nullptr) {
        return;
    }
    for (const char* name : {"liuchang", "yongji", "baoman"}) {
        setShown(entry, name, std::string(name) == shown);
    }
}

// roleFlagB works in opposite directions: A,B of 1,1 gives 59 and 1,0 gives 58, while 0,1 gives 56
// and 0,0 gives 57.
int portraitNumber(uint8_t roleFlagA, uint8_t roleFlagB) {
    if (roleFlagA == 1) {
        return roleFlagB == 1 ? 59 : 58;
    }
    return roleFlagB == 1 ? 56 : 57;
}

void drawRoleSummary(ui::UEPFileNode* entry, int32_t roleNumber, uint8_t roleFlagA, uint8_t roleFlagB,
                     uint8_t roleTextId) {
    qv_uiedit::UEComponent* frame = entry != nullptr ? entry->findComponent("jiaose") : nullptr;
    if (frame == nullptr) {
        return;
    }
    // The frame is only a placeholder: it stays hidden with or without a role, but its position
    // and size place the summary.
    frame->setVisible(false);
    sg2d::SGNode* parent = frame->getParent();
    if (parent == nullptr) {
        return;
    }
    // The summary hangs on the frame's parent, so these tags must stay unique among its children.
    // Removal precedes the role check so that an entry without a role loses its old summary too.
    for (int tag : {kPortraitTag, kFirstLineTag, kSecondLineTag}) {
        while (parent->getChildByTag(tag) != nullptr) {
            parent->removeChildByTag(tag, true);
        }
    }
    if (roleNumber <= 0) {
        return;
    }
    const sg2d::SGSize box = frame->getContentSize();
    const std::string path = qv::formatPlaceholders("ui_edit/res/big_picture/bui/zjm{0%d}.png",
                                                    portraitNumber(roleFlagA, roleFlagB));
    sg2d::SGPoint portraitAt(frame->getPositionX() - 5, frame->getPositionY() - 15);
    if (sg2d::SGSprite* portrait = ui::UIResourcesManage::createSprite(path.c_str())) {
        const sg2d::SGSize size = portrait->getContentSize();
        if (size.width > 0 && size.height > 0) {
            portrait->setScaleX(box.width / size.width);
            portrait->setScaleY(-(box.height / size.height));
        }
        portrait->setAnchorPoint(sg2d::SGPoint(0, 1));
        portrait->setPosition(portraitAt);
        parent->addChild(portrait, 0, kPortraitTag);
    }
    sg2d::SGLabelTTF* first =
        summaryLine(qv::formatPlaceholders(UITextLookup::get(3, 101), static_cast<int>(roleNumber)), 0xFF00FF00u);
    // The second line is placed from the first, so without the first neither is added.
    if (first == nullptr) {
        return;
    }
    // Flipped about its top edge, the portrait spans portraitAt.y to portraitAt.y + box.height; a
    // frame 60 high puts this line at portraitAt.y + 64.
    first->setPosition(sg2d::SGPoint(portraitAt.x + box.width / 2, portraitAt.y + box.height + 4));
    parent->addChild(first, 0, kFirstLineTag);
    if (sg2d::SGLabelTTF* second = summaryLine(UITextLookup::get(3, roleTextId), 0xFF00FFFFu)) {
        second->setPosition(
            sg2d::SGPoint(first->getPositionX() + 1, first->getPositionY() + first->getContentSize().height));
        parent->addChild(second, 0, kSecondLineTag);
    }
}

}  // namespace serverdraw
}  // namespace quorvel
