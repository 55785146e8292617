/*
 * Shows a standing character: a picture that alternates between two animations, head labels and a
 * row of function icons. update drives the picture by counting down to the second animation,
 * fading, stepping frames and keeping the icon row above the head. setFunctions stores a bit field
 * and sorts it into categories, and showFunctionIcons later reads the same bits to build the row,
 * so the bits must be set first.
 */
#include "game/world/Npc.h"

#include <cstdio>
#include <cstring>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "game/ui/SimpleAnimat.h"
#include "game/world/HeadLabel.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

namespace {
constexpr float kMarkerWidth = 47.0f;
constexpr float kMarkerHeight = 30.0f;
constexpr float kIconSize = 32.0f;

using worldunits::headLabel;
}  // namespace

Npc* Npc::create() {
    auto* n = new Npc();
    n->functions = 0;
    n->autorelease();
    n->init();
    return n;
}

Npc::~Npc() = default;

bool Npc::init() {
    // 255 in a slot means that it is empty.
    std::memset(categories, 255, sizeof categories);
    std::memset(icons, 255, sizeof icons);
    setBounds(sg2d::SGRect(-30, -90, 60, 109));
    addShadow();
    SpriteExt1* p = SpriteExt1::create(nullptr);
    addChild(p);
    setPicture(p);
    setMarker(1, -7);
    setAnim(0);
    secondAnimLeft = kSecondAnimDelay;
    return true;
}

void Npc::onEnter() {
    Unit::onEnter();
    setTouchBox(-25, 0, 50, 140);
}

void Npc::onExit() { Unit::onExit(); }

void Npc::setActor(int id, int b) {
    actorId = id;
    char sid[16];
    char key[64];
    std::snprintf(sid, sizeof sid, "%06d", id);
    std::snprintf(key, sizeof key, "z2u/actor/actor_%s/output/actor.bin", sid);
    if (picture) picture->loadResource(key, sid, 0, uint8_t(b), 85.0f);
}

void Npc::setAnim(int n) {
    if (!picture || !picture->getCellSprite()) return;
    currentAnim = int16_t(n);
    if (picture->getAnimation() != n) picture->setAnimation(n, 1);
}

void Npc::onSecondAnimTimer(float) {
    if (!picture || !picture->getCellSprite()) return;
    qv::CSpriteMeta* meta = picture->getCellSprite()->getSpriteMeta();
    animCount = int8_t(meta ? meta->getAnimateCount() : 0);
    // A sprite with a single animation has only number 0, so it stays on that one and the
    // countdown is not started again.
    if (animCount > 1) setAnim(1);
}

float Npc::pictureHeight() const { return picture ? picture->getBoundsRecord().getHeight() : 0.0f; }

// The map grows downwards: a head label stands that far above the feet,
// a little into the picture's headroom.
float Npc::headY() const { return -(pictureHeight() - 20.0f); }

void Npc::update(float dt) {
    // A countdown of the tick rather than a scheduled timer: restarting it
    // costs nothing.
    if (secondAnimLeft > 0.0f) {
        secondAnimLeft -= dt;
        if (secondAnimLeft <= 0.0f) {
            secondAnimLeft = 0.0f;
            onSecondAnimTimer(0.0f);
        }
    }
    if (!picture || !picture->getCellSprite()) return;
    stepFade();
    picture->opacity = alpha;
    if (picture->isLastFrame()) {
        // The second animation plays through once, then the first returns and the countdown starts
        // again. Any other animation loops from frame 0.
        if (currentAnim == 1) {
            setAnim(0);
            secondAnimLeft = kSecondAnimDelay;
        } else {
            picture->setFrame(0);
        }
    } else {
        picture->nextFrame();
    }
    // Placed anew on each tick, because the picture's height and the name label can both change.
    // With a height of 120 the row sits at -100, or at -135 when a name is shown.
    if (sg2d::SGNode* row = getChildByTag(kIconRowTag))
        row->setPosition(0.0f, headY() - (getChildByTag(kNameTag) ? 35.0f : 0.0f));
}

void Npc::showHeadInfo(int show) {
    if (show == 1) {
        if (getChildByTag(kNameTag)) return;
        if (sg2d::SGLabelTTF* l = headLabel(name, sg2d::sgc3(0, 255, 255))) {
            l->setPosition(0.0f, headY());
            addChild(l, 100, kNameTag);
        }
        // The touch box grows from 140 to 175 while the name is up and shrinks again when it is
        // hidden. Values other than 0 and 1 change nothing.
        setTouchBox(-25, 0, 50, 175);
        return;
    }
    if (show == 0) {
        removeChildByTag(kNameTag, true);
        setTouchBox(-25, 0, 50, 140);
    }
}

void Npc::setSelected(int on) {
    showTargetRing(on, 2);
    // With permanent labels, losing the selection must not take the name away, so only the ring
    // follows it.
    if (!alwaysShowInfo) showHeadInfo(on);
}

void Npc::fadeIn() {
    Unit::fadeIn();
    if (picture) picture->opacity = alpha;
}

void Npc::setAlwaysShowInfo(uint8_t flag) {
    alwaysShowInfo = flag;
    // Clearing the flag removes no label; it only lets setSelected control the name again.
    if (!flag || getChildByTag(kNameTag)) return;
    if (sg2d::SGLabelTTF* l = headLabel(name, sg2d::sgc3(0, 255, 255))) {
        l->setPosition(0.0f, -10.0f);
        addChild(l, 100, kNameTag);
    }
    if (sg2d::SGLabelTTF* l = headLabel(title, sg2d::sgc3(0, 255, 0))) {
        l->setPosition(0.0f, -30.0f);
        addChild(l, 100, kTitleTag);
    }
    setTouchBox(-25, 0, 50, 175);
}

void Npc::setFunctions(uint32_t bits) {
    functions = bits;
    std::memset(categories, 255, sizeof categories);
    // The top four bits hold a number, not flags, and it fills slot 0: 0x30000000 gives 3 and so
    // category 7. For 0 or anything above 8 the slot stays at 255.
    switch (bits >> 28) {
    case 1: categories[0] = 0; break;
    case 2: categories[0] = 5; break;
    case 3: categories[0] = 7; break;
    case 4: categories[0] = 2; break;
    case 5: categories[0] = 6; break;
    case 6: categories[0] = 8; break;
    case 7: categories[0] = 1; break;
    case 8: categories[0] = 3; break;
    default: break;
    }
    // Slot 0 belongs to the number above even when it is empty, so the flags start at slot 1.
    int next = 1;
    if (bits & (1u << 27)) categories[next++] = 4;
    if (bits & (1u << 18)) categories[next++] = 8;
    struct Entry {
        int bit;
        uint8_t value;
    };
    // The table order is the priority and does not follow the bit order. Only the first match is
    // taken: with bits 26 and 19 both set, category 5 is added and 6 is not. At most slots 0 to 3
    // are filled.
    static const Entry kFirst[] = {{26, 5}, {25, 7}, {24, 9}, {22, 12}, {19, 6}, {17, 10},
                                   {13, 11}, {9, 13},  {8, 15},  {16, 16}, {14, 5}};
    for (const Entry& e : kFirst) {
        if (bits & (1u << e.bit)) {
            categories[next++] = e.value;
            break;
        }
    }
}

float Npc::addTeleportMarker(sg2d::SGNode* parent, const sg2d::SGPoint& origin) {
    ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile("uieffect/wm_transfer/chuansong.xml", "chuansong");
    if (a && parent) {
        a->setLoopForever(true);
        // The animation is placed by its centre: an origin of (32, 0) gives (55.5, 15).
        a->setPosition(origin.x + kMarkerWidth / 2.0f, origin.y + kMarkerHeight / 2.0f);
        parent->addChild(a);
        a->play(true);
    }
    // The width is returned even when the animation could not be made, so the next icon keeps its
    // distance.
    return kMarkerWidth;
}

void Npc::showFunctionIcons(int show) {
    if (show != 1) return;
    std::memset(icons, 255, sizeof icons);
    iconCount = 0;
    // The cases below count in shifted bits, three above those in functions: bit 16 there is bit
    // 19 here and gives the teleport icon. The shift drops the top three bits.
    const uint32_t m = functions << 3;
    bool shopIconDone = false;
    // Going from high to low bits sets the icons' order from left to right.
    for (int bit = 31; bit >= 6 && iconCount < 32; --bit) {
        if (!(m & (1u << bit))) continue;
        int code = -1;
        switch (bit) {
        case 7: case 28: code = 25; break;
        case 8: case 19: code = kTeleportIcon; break;
        case 11: case 16:
            // Bits 11 and 16 share icon 24, which is shown once even when both are set.
            if (!shopIconDone) code = 24;
            shopIconDone = true;
            break;
        case 14: case 24: code = 20; break;
        case 22: code = 23; break;
        case 27: code = 21; break;
        case 29: code = 26; break;
        default: break;
        }
        // Bits without a case keep code -1 and take up no place in the row.
        if (code >= 0) icons[iconCount++] = uint8_t(code);
    }
    if (getChildByTag(kIconRowTag)) return;
    sg2d::SGNode* row = sg2d::SGNode::create();
    // Three icons give a width of 95.
    row->setContentSize(sg2d::SGSize(float(iconCount) * kIconSize - 1.0f, kIconSize));
    row->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    row->setPosition(0.0f, pictureHeight() - 20.0f);
    float x = 0.0f;
    for (int i = 0; i < iconCount; ++i) {
        if (icons[i] == kTeleportIcon) {
            // The teleport marker is 47 wide instead of 32, so x moves on by the returned width.
            x += addTeleportMarker(row, sg2d::SGPoint(x, 0.0f));
            continue;
        }
        // The map-icon atlas is drawn by the HUD's icon maker; the row keeps
        // the icon's place and tag.
        sg2d::SGNode* icon = sg2d::SGNode::create();
        icon->setContentSize(sg2d::SGSize(kIconSize, kIconSize));
        icon->setPosition(x, 0.0f);
        row->addChild(icon, 0, kIconTag + i);
        x += kIconSize;
    }
    addChild(row, 110, kIconRowTag);
}

void Npc::refreshMarks() {
    // The task marks come with the task feature; the state is kept for it.
    sg2d::SGLog("Npc: state %d kept, its head marks wait for the tasks", int(stateValue));
}

}  // namespace quorvel
