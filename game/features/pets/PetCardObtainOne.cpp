/*
 * Draws one summoned pet card and turns it from back to face. A card made with a back shows it
 * until flip() builds the hidden face and starts the first quarter turn; onFlipHalf() then swings
 * the face in. showFace() skips the turning and puts the face up at once. Both paths take the
 * picture from facePicture(), which is static and so also serves without a card object. The record
 * is kept as a bare pointer, so the response that owns it has to outlive the card.
 */
#include "game/features/pets/PetCardObtainOne.h"

#include <algorithm>

#include "engine/actions/SGCallFunc.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/items/ItemShow.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/PetCardRecords.h"
#include "game/ui/CardTurn.h"
#include "game/ui/CentredPicture.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"

namespace quorvel {

namespace {

constexpr int kCentred = 1;
constexpr int kEffectZ = 1;
constexpr float kNameAt = 0.9f, kLevelAt = 0.1f;

// The label is as wide as the face and anchored at its left middle, so the text centres itself on
// the face and y is the middle of the line. Returns null when the label can't be made.
TextShow* line(sg2d::SGSprite* face, const std::string& text, uint32_t rgb, float y) {
    const sg2d::SGSize size = face->getContentSize();
    TextShow* t = TextShow::create(int(size.width), 0, nullptr);
    if (t == nullptr) return nullptr;
    t->setScaleY(-1);
    // A plain run: the card's name and tag are the server's text.
    t->setText(text, int(rgb), kCentred, nullptr);
    t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    t->setPosition(sg2d::SGPoint(0, y));
    face->addChild(t);
    return t;
}

bool isPlainGrade(uint8_t grade) { return grade < 15 || grade > 17; }

}  // namespace

PetCardObtainOne* PetCardObtainOne::create(int width, int height, bool withBack) {
    auto* card = new PetCardObtainOne();
    // The size has to be set before init(), which fits the back picture to it. Negative sizes
    // become 0.
    card->setContentSize(sg2d::SGSize(float(std::max(width, 0)), float(std::max(height, 0))));
    // Without a back init() is skipped altogether and cardBack stays null.
    if (withBack && !card->init()) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool PetCardObtainOne::init() {
    if (!ui::UIContainer::init()) return false;
    cardBack = ui::centredPicture(kBack, getContentSize(), "PetCardObtainOne");
    if (cardBack != nullptr) addChild(cardBack);
    return true;
}

bool PetCardObtainOne::isTopGrade(const PetCardBrief& b) { return b.qualityClass() == 3 && isPlainGrade(b.grade); }

// A class 4 card of grade 10 is valuable, yet isTopGrade() refuses it because it wants class 3
// exactly; a class 3 card of grade 16 is neither.
bool PetCardObtainOne::isValuable(const PetCardBrief& b) { return b.qualityClass() >= 3 && isPlainGrade(b.grade); }

sg2d::SGSprite* PetCardObtainOne::facePicture(const char* path, const sg2d::SGSize& size, const PetCardBrief& b,
                                              bool topGrade) {
    sg2d::SGSprite* face = ui::centredPicture(path, size, "PetCardObtainOne");
    if (face == nullptr) return nullptr;
    const sg2d::SGSize faceSize = face->getContentSize();
    const sg2d::SGPoint centre(faceSize.width / 2, faceSize.height / 2);
    if (topGrade && isTopGrade(b)) {
        if (ui::SimpleAnimat* shine = ui::SimpleAnimat::createFromFile(kTopGradeEffect, kTopGradeSprite)) {
            shine->setLoopForever(true);
            shine->play(false);
            shine->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            shine->setPosition(centre);
            face->addChild(shine, 0, kTopGradeTag);
        } else {
            sg2d::SGLogWarning("PetCardObtainOne: no top-grade effect in %s", kTopGradeEffect);
        }
    }
    if (ItemShow* icon = ItemShow::create(1, 1, sg2d::SGSize(0, 0), true)) {
        icon->setIconDirectory(pets::kIconDirectory);
        icon->setItemData(int16_t(b.iconId), 0, int8_t(b.qualityClass()), 0);
        icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        icon->setPosition(centre);
        face->addChild(icon, 0, kIconTag);
    }
    line(face, b.name, petCardColour(b.qualityClass()), faceSize.height * kNameAt);
    TextShow* level = line(face, "LV." + qv::intToString(b.level), ui::kWhite, faceSize.height * kLevelAt);
    const float levelHeight = level != nullptr ? level->getContentSize().height : 0;
    line(face, b.tagText, petCardColour(b.tagColor), levelHeight + faceSize.height * kLevelAt);
    return face;
}

void PetCardObtainOne::addFlipEffect(bool forever) {
    ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromFile(kFlipEffect, kFlipSprite);
    if (effect == nullptr) {
        sg2d::SGLogWarning("PetCardObtainOne: no flip effect in %s", kFlipEffect);
        return;
    }
    const sg2d::SGSize size = getContentSize();
    effect->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    // The looping effect stays on the card, while the one-shot effect takes itself off when it
    // ends.
    if (forever) effect->setLoopForever(true);
    else effect->setRemoveOnFinish(true);
    effect->play(false);
    addChild(effect, kEffectZ);
}

void PetCardObtainOne::flip(const PetCardBrief* record) {
    if (record == nullptr) return;
    brief = record;
    addFlipEffect(false);
    // The face has to be ready before the turn starts, since onFlipHalf() hands it to turnIn().
    buildFace();
    ui::cardturn::turnAway(cardBack, kQuarterTurnSeconds, this, callfunc_selector(PetCardObtainOne::onFlipHalf));
}

void PetCardObtainOne::buildFace() {
    if (cardFace != nullptr) cardFace->removeFromParentAndCleanup(true);
    cardFace = facePicture(kFace, getContentSize(), *brief, true);
    if (cardFace == nullptr) return;
    // The face is added after the back, so a visible one would cover the back during the first
    // quarter turn.
    cardFace->setVisible(false);
    addChild(cardFace);
}

void PetCardObtainOne::onFlipHalf() {
    ui::cardturn::turnIn(cardBack, cardFace, kQuarterTurnSeconds);
    cardBack = nullptr;
}

void PetCardObtainOne::showFace(const PetCardBrief* record) {
    if (record == nullptr) return;
    brief = record;
    addFlipEffect(true);
    if (cardFace != nullptr) cardFace->removeFromParentAndCleanup(true);
    cardFace = facePicture(kFace, getContentSize(), *brief, true);
    if (cardFace != nullptr) addChild(cardFace);
}

}  // namespace quorvel
