/*
 * Builds the small pieces that pet-card windows put on their layouts: framed icons with corner
 * pictures, the plus of an empty slot, and coloured texts in a row. The helpers work on the canvas
 * or label handed in and keep no state, so a redraw is simply another call: the icon and plus
 * helpers empty the canvas first, and the text chain removes its old parts by tag. putCardIcon
 * goes through putIcon and lays its pictures on the icon that returns.
 */
#include "game/features/pets/PetCardViews.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/LabelText.h"
#include "game/ui/RowParts.h"
#include "game/ui/SimpleAnimat.h"
#include "game/features/items/ItemShow.h"
#include "game/net/PetCardRecords.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel::pets {

namespace {

constexpr const char* kChainFont = "Default";
constexpr float kChainFontSize = 16;
constexpr int kChainStyle = 8;

// Pictures over an icon: the icon draws top-down, so they are mirrored.
void overlay(sg2d::SGNode* icon, const char* path, int z, int tag, bool bottomLeft) {
    // A child already under the tag means the picture is there, so a second call adds nothing.
    if (icon == nullptr || icon->getChildByTag(tag) != nullptr) return;
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path);
    if (picture == nullptr) return;
    picture->setAnchorPoint(sg2d::SGPoint(0, 1));
    picture->setScaleY(-1);
    const float h = icon->getContentSize().height;
    if (bottomLeft) {
        // Mirrored about its top edge, the picture reaches from its position towards greater y.
        // With an icon 60 high and a picture 20 high, y is 38: it covers 38 to 58 and leaves 2
        // free at the bottom.
        picture->setPosition(sg2d::SGPoint(2, h - picture->getContentSize().height - 2));
    } else {
        picture->setPosition(sg2d::SGPoint(0, 0));
    }
    icon->addChild(picture, z, tag);
}

}  // namespace

qv_uiedit::UEComponent* findFileNode(sg2d::SGNode* under, const std::string& name) {
    return ui::childOfKind<ui::UEPFileNode>(under, name);
}

ItemShow* putIcon(qv_uiedit::UEComponent* canvas, uint16_t iconId, uint8_t qualityClass) {
    if (canvas == nullptr) return nullptr;
    // Whatever stood here goes, a plus included, so pointers to an earlier icon of this canvas
    // must not be used after the call.
    canvas->removeAllChildrenWithCleanup(true);
    return ItemShow::createCentredIn(canvas, canvas->getContentSize(), int16_t(iconId), 0, int8_t(qualityClass),
                                     kIconDirectory);
}

void putPlus(qv_uiedit::UEComponent* canvas) {
    if (canvas == nullptr) return;
    canvas->removeAllChildrenWithCleanup(true);
    ui::SimpleAnimat* plus = ui::SimpleAnimat::createFromFile(kPlusAnimation, kPlusSprite);
    if (plus == nullptr) return;
    plus->setLoopForever(true);
    plus->setPosition(sg2d::SGPoint(canvas->getContentSize().width - kPlusInset, kPlusInset));
    canvas->addChild(plus, kPlusZ);
    plus->play(false);
}

void labelChain(qv_uiedit::UEComponent* label, const std::vector<std::pair<std::string, uint32_t>>& parts, int tag) {
    if (label == nullptr) return;
    while (label->getChildByTag(tag) != nullptr) label->removeChildByTag(tag, true);
    if (auto* text = dynamic_cast<qv_uiedit::UELabel*>(label)) text->setText("");
    sg2d::SGNode* previous = nullptr;
    for (const auto& [words, rgb] : parts) {
        sg2d::SGLabelTTF* part = sg2d::SGLabelTTF::createWithStringFontStyle(
            words.c_str(), kChainFont, kChainFontSize, kChainStyle, 0xFF000000u | rgb, 0);
        // The parts added so far stay; the rest of the chain is dropped.
        if (part == nullptr) return;
        if (previous == nullptr) {
            // The UI draws top-down: the first of a chain stands upright again.
            part->setAnchorPoint(sg2d::SGPoint(0, 1));
            part->setScaleY(-1);
            part->setPosition(sg2d::SGPoint(0, 0));
            label->addChild(part, 0, tag);
        } else {
            // Each later part is a child of the one before, so it inherits the first part's
            // mirroring and needs none of its own. Its x is the width of that one part: after
            // widths 40 and 30, the third sits at 30 inside the second, 70 from the label's left.
            // Removing the first part removes the whole chain.
            part->setAnchorPoint(sg2d::SGPoint(0, 0));
            part->setPosition(sg2d::SGPoint(previous->getContentSize().width, 0));
            previous->addChild(part, 0, tag);
        }
        previous = part;
    }
}

ItemShow* putCardIcon(qv_uiedit::UEComponent* canvas, const PetCardInfo& card, bool lock, bool badge) {
    ItemShow* icon = putIcon(canvas, card.iconId, card.qualityClass());
    if (icon == nullptr) return nullptr;
    if (lock && card.locked != 0) addLockPicture(icon);
    if (badge && card.badge != 0) overlay(icon, kBadgePicture, kBadgeZ, kBadgeTag, false);
    return icon;
}

void addLockPicture(sg2d::SGNode* icon) { overlay(icon, kLockPicture, kLockZ, kLockTag, true); }

std::string rangeText(const PetCardInfo& card) {
    return qv::formatPlaceholders("{0%d}-{1%d}", int64_t(card.rangeMin), int64_t(card.rangeMax));
}

}  // namespace quorvel::pets
