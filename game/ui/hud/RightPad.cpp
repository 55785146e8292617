/*
 * Builds the pad from a layout that is only measured: loadLayout turns component places into
 * screen positions, and the button builders then put their own controls there. Buttons and tap
 * zones are found again by tag, a base plus the slot index, so no pointers to them are kept. Slots
 * 0 to 2 stay on show, while 3 to 5 and their zones appear only when the slot holds an entry. Slot
 * changes arrive through onFastChanged and target changes through setTarget; key presses go
 * through press, which sends the world listener the action the button carries.
 */
#include "game/ui/hud/RightPad.h"
#include "game/ui/SetUpMaker.h"

#include <cmath>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/Fast.h"
#include "game/net/UnitId.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ActionListener.h"
#include "game/ui/ImageButton.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/SkillButton.h"
#include "game/world/Monster.h"
#include "game/world/Unit.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr const char* kMainPicture = "zjm42.png";
constexpr const char* kMainPressedPicture = "zjm41.png";
constexpr const char* kNoTarget = "zjm53.png";
constexpr uint8_t kSpecialKind = 100;

std::string picturePath(const char* file) { return std::string(RightPad::kPictures) + file; }

// The picture of a target's kind; empty keeps the one shown.
const char* targetPictureOf(Unit* target) {
    if (target == nullptr) return kNoTarget;
    // A target without a unit id gets type -1, which matches no case of the switch, so the picture
    // shown stays; with its marker clear it still gets zjm26.png.
    const int16_t type = target->getUnitId() != nullptr ? target->getUnitId()->getType() : -1;
    if (target->isMarkerClear()) {
        auto* m = dynamic_cast<Monster*>(target);
        // The kind byte is read only from a type 1 unit that really is a Monster; for other units
        // the cast gives null.
        if (type == 1 && m != nullptr && m->getKindByte() == kSpecialKind) return "zjm84.png";
        return "zjm26.png";
    }
    switch (type) {
        case 0: return "zjm16.png";
        case 3: case 25: return "zjm66.png";
        case 5: return "zjm65.png";
        default: return "";
    }
}

// The anchor (1, 0) puts the area's bottom-right corner on its position, so the caller can pass
// the screen corner itself.
qv::UICompoment* cornerArea(int width, int height) {
    auto* area = qv::UICompoment::create(width, height);
    area->setTouchEnabled(true);
    area->setClipChildren(true);
    area->setAnchorPoint(sg2d::SGPoint(1, 0));
    return area;
}

// A layout component's place inside the canvas (y down).
sg2d::SGPoint placeIn(qv_uiedit::UEComponent* c, qv_uiedit::UEComponent* canvas) {
    sg2d::SGPoint p;
    // Adds up the offsets below the canvas and leaves out the canvas's own: a button at (10, 20)
    // in a group at (100, 50) gives (110, 70). Scales and anchors are not counted.
    for (sg2d::SGNode* n = c; n != nullptr && n != canvas; n = n->getParent()) {
        p.x += n->getPositionX();
        p.y += n->getPositionY();
    }
    return p;
}

}  // namespace

// Set before init runs, so the destructor has to clear it for a pad whose init failed too.
RightPad::RightPad() { setKeyActionReceiver(this); }

RightPad::~RightPad() {
    // Clears the receiver and the listener only while they still point here; a pad made later may
    // have taken them over, and its registration must stay.
    if (keyActionReceiver() == this) setKeyActionReceiver(nullptr);
    if (User* u = hud::ownPlayer(); u != nullptr && u->getFastChangeListener() == this) {
        u->setFastChangeListener(nullptr);
    }
}

RightPad* RightPad::create() {
    return ui::SetUpMaker::setUpOrDrop(new RightPad(), &RightPad::init);
}

bool RightPad::init() {
    // The layout comes first: the builders read the positions it stores, and showSlot looks up the
    // zones it adds.
    if (!sg2d::SGLayer::init() || !loadLayout()) return false;
    buildMainButton();
    buildSkillButtons();
    if (User* u = hud::ownPlayer()) u->setFastChangeListener(this);
    return true;
}

bool RightPad::loadLayout() {
    // Read for its positions only: nothing of it is shown or touched.
    ui::UESurfaceNode* surface = ui::UEEditDecode::loadBoundSurface(nullptr, nullptr, kLayout, "RightPad");
    if (surface == nullptr) return false;
    qv_uiedit::UEComponent* canvas = surface->findComponent(kCanvas);
    if (canvas == nullptr) {
        sg2d::SGLogError("RightPad: layout %s has no %s", kLayout, kCanvas);
        return false;
    }
    const float w = sg2d::SGDirector::sharedDirector()->getWinSize().width;
    const sg2d::SGPoint margin = ui::getVisibleOffset();
    const float cw = canvas->getContentSize().width;
    const float ch = canvas->getContentSize().height;
    // The canvas is pinned to the visible bottom-right corner, its y turned up.
    auto pinned = [&](qv_uiedit::UEComponent* c) {
        // With w = 960, a canvas of 400 by 300, a component at (300, 220) and no margin, x is 960
        // - (400 - 300) = 860 and y is 300 - 220 = 80 above the bottom. Truncation keeps both
        // whole.
        const sg2d::SGPoint b = placeIn(c, canvas);
        return sg2d::SGPoint(std::trunc(std::trunc(w - (cw - b.x)) + margin.x), std::trunc(std::trunc(ch - b.y) - margin.y));
    };
    // Looks for button10 to button15. A missing one is only logged, and its slot keeps the default
    // position.
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string name = "button1" + std::to_string(i);
        if (qv_uiedit::UEComponent* b = surface->findComponent(name)) {
            slotPositions[i] = pinned(b);
        } else {
            sg2d::SGLogWarning("RightPad: layout %s has no %s", kLayout, name.c_str());
        }
    }
    if (qv_uiedit::UEComponent* ok = surface->findComponent(kMainButton)) {
        mainButtonPosition = pinned(ok);
    } else {
        sg2d::SGLogWarning("RightPad: layout %s has no %s", kLayout, kMainButton);
    }

    const float right = w + margin.x;
    const float bottom = -margin.y;
    // Two overlapping areas grow from the same corner, 170 by 190 and 100 by 272, and together
    // form an L.
    qv::UICompoment* corner = cornerArea(kCornerWidth, kCornerHeight);
    corner->setPosition(sg2d::SGPoint(right, bottom));
    addChild(corner);
    qv::UICompoment* strip = cornerArea(kStripWidth, kStripHeight);
    strip->setPosition(sg2d::SGPoint(right, bottom));
    addChild(strip);
    // Listed for slots 5, 4 and 3, from the bottom up: i = 0 gives slot 5 and tag 638. Each zone
    // stays hidden until showSlot finds its slot filled.
    const sg2d::SGPoint zones[] = {{right - 170, bottom}, {right - 145, bottom + 85}, {right - 80, bottom + 145}};
    for (int i = 0; i < 3; ++i) {
        const int slot = kSlotCount - 1 - i;
        ui::UIContainer* zone = ui::UIContainer::create(kZoneWidth, kZoneHeight);
        zone->setTouchEnabled(true);
        zone->setVisible(false);
        zone->setAnchorPoint(sg2d::SGPoint(1, 0));
        zone->setPosition(zones[i]);
        addChild(zone, 0, kFirstZoneTag + slot);
    }
    return true;
}

void RightPad::buildMainButton() {
    sg2d::SGSprite* up = ui::UIResourcesManage::createSprite(picturePath(kMainPicture).c_str());
    sg2d::SGSprite* down = ui::UIResourcesManage::createSprite(picturePath(kMainPressedPicture).c_str());
    // Only the normal picture is required here. A null pressed picture is passed on, and
    // targetIconPressed then stays null, which the later methods check for.
    ui::ImageButton* b = up != nullptr ? ui::ImageButton::create(up, down) : nullptr;
    if (b == nullptr) {
        sg2d::SGLogWarning("RightPad: no picture %s", kMainPicture);
        return;
    }
    b->setKeepNormalVisible(true);
    // The button draws in y-down space: flipped, its top-left corner stands
    // on the place read from the layout.
    b->setScaleY(-1);
    b->setAnchorPoint(sg2d::SGPoint(0, 0));
    b->setPosition(mainButtonPosition);
    b->setAction(new ui::Action(kOkCommand));
    b->setActionListener(hud::worldListener());
    addChild(b, 0, kMainTag);
    // Each face needs an icon of its own, because a node has one parent; as a child of the face it
    // is shown and hidden with it.
    auto icon = [](sg2d::SGSprite* picture) -> sg2d::SGSprite* {
        if (picture == nullptr) return nullptr;
        sg2d::SGSprite* s = ui::UIResourcesManage::createSprite(picturePath(kNoTarget).c_str());
        if (s == nullptr) return nullptr;
        s->setPosition(picture->getPosition());
        picture->addChild(s);
        return s;
    };
    targetIcon = icon(up);
    targetIconPressed = icon(down);
    targetPicture = kNoTarget;
}

void RightPad::buildSkillButtons() {
    for (int i = 0; i < kSlotCount; ++i) {
        SkillButton* b = SkillButton::create(i);
        if (b == nullptr) continue;
        b->setPosition(slotPositions[i]);
        b->setAction(i, hud::worldListener(), kFastCommand);
        b->setScaleY(-1);
        b->setAnchorPoint(sg2d::SGPoint(0, 0));
        addChild(b, 0, kFirstSlotTag + i);
        // The later slots start out hidden unless filled, and their zones follow them.
        if (i >= kFirstZoneSlot) {
            Fast* entry = b->getFast();
            showSlot(i, entry != nullptr && !entry->isEmpty());
        }
    }
}

void RightPad::showSlot(int slot, bool shown) {
    if (sg2d::SGNode* b = getSlotButton(slot)) b->setVisible(shown);
    if (slot < kFirstZoneSlot) return;
    if (sg2d::SGNode* zone = getChildByTag(kFirstZoneTag + slot)) zone->setVisible(shown);
}

sg2d::SGNode* RightPad::getMainButton() { return getChildByTag(kMainTag); }

sg2d::SGNode* RightPad::getSlotButton(int slot) { return getChildByTag(kFirstSlotTag + slot); }

void RightPad::showTargetPicture(const std::string& file) {
    targetPicture = file;
    for (sg2d::SGSprite** icon : {&targetIcon, &targetIconPressed}) {
        if (*icon == nullptr) continue;
        sg2d::SGNode* parent = (*icon)->getParent();
        // The new sprite is made before the old one goes, so a picture that can't be loaded leaves
        // the old icon in place. Parent, position and visibility are read first, since removal
        // detaches the icon and may free it.
        sg2d::SGSprite* next = ui::UIResourcesManage::createSprite(picturePath(file.c_str()).c_str());
        if (parent == nullptr || next == nullptr) continue;
        next->setPosition((*icon)->getPosition());
        next->setVisible((*icon)->isVisible());
        (*icon)->removeFromParentAndCleanup(true);
        parent->addChild(next);
        *icon = next;
    }
}

// Visibility is set before the picture because showTargetPicture copies it to the new icon. Hiding
// returns early and keeps the picture name, so showing the same kind again loads nothing.
void RightPad::setTarget(Unit* target, bool show) {
    if (targetIcon != nullptr) targetIcon->setVisible(show);
    if (targetIconPressed != nullptr) targetIconPressed->setVisible(show);
    if (!show) return;
    const std::string file = targetPictureOf(target);
    if (!file.empty() && file != targetPicture) showTargetPicture(file);
}

void RightPad::onFastChanged(Fast* entry, int slot) {
    auto* b = dynamic_cast<SkillButton*>(getSlotButton(slot));
    if (b == nullptr || slot < 0 || slot >= kSlotCount) return;
    b->refresh();
    b->setAction(slot, hud::worldListener(), kFastCommand);
    if (slot < kFirstZoneSlot) {
        b->setVisible(true);
        return;
    }
    // An emptied slot hides its button together with its zone, so the zone takes no taps for a
    // button that is gone.
    showSlot(slot, entry != nullptr && !entry->isEmpty());
}

void RightPad::setSlotCount(int count, int slot) {
    if (auto* b = dynamic_cast<SkillButton*>(getSlotButton(slot))) b->setCount(count);
}

void RightPad::press(sg2d::SGNode* node) {
    auto* button = dynamic_cast<ui::UIComponent*>(node);
    ui::ActionListener* world = hud::worldListener();
    if (button == nullptr || world == nullptr) return;
    // The event lives on the stack, so the listener must be done with it when the call returns.
    ui::ActionEvent event(button, button->getAction());
    world->actionPerformed(button, &event);
}

void RightPad::pressMain() { press(getMainButton()); }

void RightPad::pressSlot(int slot) {
    // The slot is added to a tag base, so a wrong one could name another child: -3840 would give
    // 255, the main button.
    if (slot < 0 || slot >= kSlotCount) return;
    press(getSlotButton(slot));
}

}  // namespace quorvel
