/*
 * Holds a card face down and turns it over when its content arrives. showContent keeps the reply,
 * starts the flip effect, builds the hidden face and begins the first quarter turn; that turn's
 * callback, onHalfTurn, brings the face in. The stored content also serves as the flipped flag, so
 * it is set before anything else happens.
 */
#include "game/features/dungeons/UnderCityCard.h"
#include "game/ui/SetUpMaker.h"

#include "engine/actions/SGCallFunc.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/CardTurn.h"
#include "game/ui/CentredPicture.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

// Indexed by quality: 0 and 1 are both white, 2 is 0x3D84DC.
constexpr int kQualityColours[] = {0xFFFFFF, 0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};
constexpr int kCentred = 1;
constexpr int kEffectZ = 1;

// A plain run: the server's text never reads as markup.
TextShow* line(const sg2d::SGSize& faceSize, const std::string& text, int rgb, float atHeight) {
    TextShow* t = TextShow::create(int(faceSize.width), 0, nullptr);
    if (t == nullptr) return nullptr;
    t->setScaleY(-1);
    t->setText(text, rgb, kCentred, nullptr);
    t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    // The height is a share of the face: 0.9 on a face 200 high puts the line's middle at 180.
    t->setPosition(sg2d::SGPoint(0, atHeight * faceSize.height));
    return t;
}

}  // namespace

UnderCityCard* UnderCityCard::create(int width, int height) {
    return ui::SetUpMaker::setUpOrDrop(new UnderCityCard(), &UnderCityCard::build, width, height);
}

bool UnderCityCard::build(int width, int height) {
    if (!initWithSize(width, height)) return false;
    // A missing back picture is only skipped; the card is still created and can take content.
    back = ui::centredPicture(kBack, getContentSize(), "UnderCityCard");
    if (back != nullptr) addChild(back);
    return true;
}

int UnderCityCard::qualityColour(int quality) {
    if (quality < 0 || quality >= int(sizeof kQualityColours / sizeof kQualityColours[0])) return ui::kWhite;
    return kQualityColours[quality];
}

void UnderCityCard::showContent(UnderCityCardResponse* given) {
    if (given == nullptr) return;
    // The reference was handed over with the call, so the refused reply has to be released here or
    // it would leak.
    if (content) {
        given->release();
        return;
    }
    content.reset(given);
    const sg2d::SGSize size = getContentSize();
    if (ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromFile(kFlipEffect, "texiao")) {
        effect->setAnimation(0);
        effect->play(false);
        effect->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        // The effect takes itself off the card when it ends, so no pointer to it is kept.
        effect->setRemoveOnFinish(true);
        addChild(effect, kEffectZ);
    } else {
        sg2d::SGLogWarning("UnderCityCard: no flip effect in %s", kFlipEffect);
    }
    // The face has to exist before the turn starts, because onHalfTurn uses it when the first 0.5
    // seconds are over.
    buildFace();
    ui::cardturn::turnAway(back, kQuarterTurnSeconds, this, callfunc_selector(UnderCityCard::onHalfTurn));
}

void UnderCityCard::buildFace() {
    Player* own = Player::getLocalPlayer();
    // Without a local player the card counts as another player's and gets that face.
    mine = own != nullptr && uint32_t(own->getRoleId()) == content->ownerId;
    face = ui::centredPicture(mine ? kOwnFace : kOtherFace, getContentSize(), "UnderCityCard");
    if (face == nullptr) return;
    const sg2d::SGSize faceSize = face->getContentSize();
    if (ItemShow* icon = ItemShow::create(1, 1, sg2d::SGSize(0, 0), true)) {
        icon->setItemData(int16_t(content->icon), int16_t(content->count), content->quality, 0);
        icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        icon->setPosition(sg2d::SGPoint(faceSize.width / 2, faceSize.height / 2));
        face->addChild(icon);
    }
    if (TextShow* caption = line(faceSize, content->caption, ui::kWhite, 0.9f)) face->addChild(caption);
    if (TextShow* name = line(faceSize, content->itemName, qualityColour(content->quality), 0.15f)) {
        face->addChild(name);
    }
    // Hidden at first, so that it does not cover the back during the first quarter turn.
    face->setVisible(false);
    addChild(face);
}

void UnderCityCard::onHalfTurn() {
    ui::cardturn::turnIn(back, face, kQuarterTurnSeconds);
    // From here on getBack returns null; the face is the side that remains.
    back = nullptr;
}

}  // namespace quorvel
