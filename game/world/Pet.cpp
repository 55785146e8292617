/*
 * Swaps a pet's picture between its own actor and the shared low-detail one, and keeps its scale
 * and two head labels in step with that picture. setActor() and setLowDetail() set the scale
 * before they load and place the labels afterwards, since label heights come from the picture's
 * bounds times displayScale. The wanted actor id is remembered while the low-detail picture is up,
 * so reloadActor() can bring it back.
 */
#include "game/world/Pet.h"

#include "engine/labels/SGLabelTTF.h"
#include "game/core/GameSetData.h"
#include "game/core/PublicConst.h"
#include "game/net/PetCardRecords.h"
#include "game/net/UnitId.h"
#include "game/world/HeadLabel.h"
#include "game/world/SpriteExt1.h"
#include "game/world/UnitMaker.h"

namespace quorvel {

namespace {
sg2d::sgColor3B qualityColour(int cls) {
    // The colour is packed as 0xRRGGBB; 0x45B1F6, for example, splits into 69, 177 and 246.
    const uint32_t rgb = petCardColour(unsigned(cls));
    return sg2d::sgc3(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
}

sg2d::sgColor3B ownerColour(int code) {
    switch (code) {
    case 1: return sg2d::sgc3(0, 255, 255);
    case 2: return sg2d::sgc3(255, 0, 0);
    case 3: return sg2d::sgc3(255, 255, 0);
    default: return sg2d::sgc3(69, 177, 246);
    }
}

using worldunits::headLabel;
}  // namespace

Pet* Pet::create() { return worldunits::madeUnit(new Pet()); }

Pet::~Pet() = default;

// The pet takes the colour of its card's grade.
int Pet::qualityClassOf(int petCardType) { return petCardQualityClass(unsigned(petCardType)); }

// ownerId is the pointer that gets read; ownedOwnerId only keeps the object alive, and resetting
// it deletes an id taken earlier.
void Pet::takeOwnerId(UnitId* id) {
    ownedOwnerId.reset(id);
    ownerId = id;
}

bool Pet::isOwnedBy(const UnitId* id) const { return ownerId && ownerId->equals(id); }

void Pet::setDisplayScale(int tenths) {
    scaleTenths = tenths;
    displayScale = float(tenths) / 10.0f * sizeFactor;
    if (picture) picture->setScale(displayScale);
    if (shadow) shadow->setScale(displayScale);
}

float Pet::labelBase() const {
    // Without a picture the height counts as 0 and the base is -10; a picture 100 high at scale
    // 1.5 gives 140.
    const float h = picture ? picture->getBoundsRecord().getHeight() : 0.0f;
    return h * displayScale - 10.0f;
}

void Pet::showHeadInfo(int show) {
    if (show == 0) {
        removeChildByTag(kNameTag, true);
        removeChildByTag(kOwnerTag, true);
        return;
    }
    // Values other than 0 and 1 leave the labels as they are.
    if (show != 1) return;
    if (!getChildByTag(kNameTag)) {
        if (sg2d::SGLabelTTF* l = headLabel(name, qualityColour(qualityClassOf(petCardType)))) {
            l->setPosition(0.0f, labelBase());
            addChild(l, 100, kNameTag);
        }
    }
    if (ownerText.empty()) return;
    if (auto* owner = dynamic_cast<sg2d::SGLabelTTF*>(getChildByTag(kOwnerTag))) {
        owner->setColor(ownerColour(ownerTextColour));
        return;
    }
    if (sg2d::SGLabelTTF* l = headLabel(ownerText, ownerColour(ownerTextColour))) {
        // The owner line is placed from the name label's position, so the name has to be made
        // first.
        sg2d::SGNode* nameLabel = getChildByTag(kNameTag);
        l->setPosition(0.0f, nameLabel ? nameLabel->getPositionY() - 20.0f : labelBase());
        addChild(l, 100, kOwnerTag);
    }
}

void Pet::placeLabels() {
    sg2d::SGNode* nameLabel = getChildByTag(kNameTag);
    if (nameLabel) nameLabel->setPositionY(labelBase());
    if (sg2d::SGNode* owner = getChildByTag(kOwnerTag))
        owner->setPositionY(nameLabel ? nameLabel->getPositionY() - 20.0f : labelBase());
}

void Pet::setActor(int id, int a, int b, float c) {
    actorId = uint16_t(id);
    setDisplayScale(scaleTenths);
    int shown = id;
    GameSetData* settings = GameSetData::peekInstance();
    const int level = settings ? settings->getDisplayLevel() : 0;
    if (b == 0 && !isOwnPet && (PublicConst::getInstance()->reducePetDetail || level > 1)) {
        setDisplayScale(9);
        shown = kLowDetailActor;
        lowDetail = 1;
    }
    Monster::setActor(shown, a, b, c);
    placeLabels();
}

// Passing b as 1 skips the low-detail choice in setActor(), so the remembered actor is loaded
// whatever the display level.
void Pet::reloadActor() { setActor(actorId, actorId, 1, 80.0f); }

void Pet::setLowDetail(uint8_t on) {
    if (on == lowDetail) return;
    if (!on) {
        lowDetail = 0;
        setDisplayScale(10);
        reloadActor();
        return;
    }
    if (isOwnPet) return;
    lowDetail = 1;
    setDisplayScale(9);
    Monster::setActor(kLowDetailActor, 0, 1, 80.0f);
    placeLabels();
}

}  // namespace quorvel
