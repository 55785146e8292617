/*
 * Helpers that build sprites, text blocks and markup for the skill windows and hand them to the
 * caller's components. They keep no state, and a null component or a failed creation ends a
 * drawing helper quietly, so callers need not check first.
 */
#include "game/features/pets/PetSkillViews.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/pets/PetCardViews.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel::pets {

namespace {

constexpr float kNoEffectColour[4] = {0, 0, 0, 1};

}  // namespace

// Icon 12 gives "skillicon/12.png" when learned and "skillicongray/12.png" when not.
std::string skillIconPath(uint16_t iconId, bool learned) {
    return qv::formatPlaceholders(learned ? "skillicon/{0%d}.png" : "skillicongray/{0%d}.png", int(iconId));
}

void putSkillIcon(qv_uiedit::UEComponent* canvas, const std::string& path) {
    if (canvas == nullptr) return;
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str());
    if (picture == nullptr) return;
    // The UI space runs downwards: the picture is turned upright.
    picture->setScaleY(-1);
    // With the anchor in the middle, half the canvas size centres the picture whatever its own
    // size: a canvas of 80 by 60 puts it at 40, 30.
    picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize size = canvas->getContentSize();
    picture->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    canvas->addChild(picture);
}

void addPlus(qv_uiedit::UEComponent* canvas, sg2d::SGPoint at) {
    if (canvas == nullptr) return;
    ui::SimpleAnimat* plus = ui::SimpleAnimat::createFromFile(kPlusAnimation, kPlusSprite);
    if (plus == nullptr) return;
    plus->setLoopForever(true);
    plus->setPosition(at);
    canvas->addChild(plus, kPlusZ);
    plus->play(false);
}

// Level 0 is tested first, so it is white even when maxLevel is 0. With a maximum of 5, level 3 is
// green, and 5 or anything above is yellow.
int skillLevelColour(unsigned level, unsigned maxLevel) {
    if (level == 0) return ui::kWhite;
    return level >= maxLevel ? ui::kYellow : ui::kGreen;
}

void appendMarkup(TextShow* text, const std::string& markup, int alignment) {
    if (text == nullptr) return;
    const std::string document = "<f color=\"FFFFFFFF\">" + markup + "</f>";
    // The alignment goes in as the address of this function's own parameter, which is valid only
    // during the call.
    text->appendXml(document.c_str(), &alignment);
}

TextShow* addTextBlock(qv_uiedit::UEComponent* holder, int tag) {
    if (holder == nullptr) return nullptr;
    // The width loses its fraction: a holder 120.7 wide gives a block of 120.
    TextShow* text = TextShow::create(int(holder->getContentSize().width), kTextEffectNone, kNoEffectColour);
    if (text == nullptr) return nullptr;
    text->setPosition(sg2d::SGPoint(0, 0));
    // The tag is how a caller finds the block again to replace it. Nothing here removes an earlier
    // block with the same tag.
    holder->addChild(text, 0, tag);
    return text;
}

}  // namespace quorvel::pets
