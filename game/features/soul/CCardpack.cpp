/*
 * Keeps the records of the cards in the pack and draws them into the layout's cells. A record and
 * its view are tied only by slot: the cell holds an icon, the icon holds a node, and the node
 * holds the pictures, with icon and node found again by a tag made of a base plus the slot. The
 * divining window fills the pack from server replies. Touches come back through actionPerformed(),
 * where the window's pending operation decides whether a request is sent, and drops arrive through
 * onCardDropped().
 */
#include "game/features/soul/CCardpack.h"

#include <cstdio>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemShow.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CSwallowUI.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/SpriteExt1.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

constexpr int kZ = 1, kLockZ = 10;
constexpr float kDigitsDx = 7, kDigitsDy = 9, kLvDx = 15, kLvDy = 8;
constexpr uint8_t kQualityRgb[6][3] = {{0, 0, 0},     {255, 255, 255}, {53, 255, 248},
                                       {255, 0, 255}, {241, 156, 159}, {255, 210, 0}};

sg2d::sgColor3B colourOf(int quality) {
    uint8_t rgb[3];
    CCardpack::qualityColour(quality, rgb);
    return sg2d::sgc3(rgb[0], rgb[1], rgb[2]);
}

ItemShow* emptyIcon(const sg2d::SGSize& size) { return ItemShow::create(-1, 0, size, true); }

CDivine* divining() { return CDivine::peekInstance(); }

}  // namespace

float progressLength(int32_t full, int32_t cur, int32_t max) {
    if (cur == 0) return 0;
    // For a cur above zero this also catches a max of zero, so the division below is not reached
    // with it. A cur of 50 out of 200 on a bar of 120 gives 30.
    if (cur >= max) return float(full);
    // The product of two 32-bit values needs 64 bits.
    return float(int64_t(full) * int64_t(cur)) / float(max);
}

CCardpack* CCardpack::create(ui::UESurfaceNode* surface) {
    auto* pack = new CCardpack(surface);
    pack->autorelease();
    pack->init();
    return pack;
}

CCardpack::CCardpack(ui::UESurfaceNode* s) : surface(s) {}

CCardpack::~CCardpack() = default;

bool CCardpack::init() {
    if (ui::UEPCanvas* area = surface != nullptr ? surface->findCanvas("uilistbaseitem") : nullptr) {
        // The canvas accepts the pack's own drag type, which CDivine::onDragStop() reads to tell a
        // drop on the pack from one on the worn slots.
        area->setAcceptDrop(true, CDivine::kPackDragType);
    }
    return true;
}

ui::UEPCanvas* CCardpack::cellOf(int slot) const {
    if (surface == nullptr || slot < 0 || slot >= kCells) return nullptr;
    return surface->findCanvas(std::to_string(slot + 1));
}

// Looks the icon up by the tag buildCell() attached it with; null means a slot with no cell or
// with no card drawn in it, whatever the records say.
ItemShow* CCardpack::iconOf(int slot) const {
    ui::UEPCanvas* cell = cellOf(slot);
    return cell != nullptr ? dynamic_cast<ItemShow*>(cell->getChildByTag(slot + CDivine::kIconTag)) : nullptr;
}

// ---- Drawing

void CCardpack::qualityColour(int quality, uint8_t rgb[3]) {
    const bool known = quality >= 0 && quality < 6;
    for (int i = 0; i < 3; ++i) rgb[i] = known ? kQualityRgb[quality][i] : 255;
}

// Returns the height of the digits, which buildCell() uses to place the name picture, or 0 when
// nothing was drawn. The digits are anchored at their left edge and the level word at its right,
// so a longer number grows away from the word.
int CCardpack::drawLevel(sg2d::SGNode* parent, const sg2d::SGSize& size, int quality, int level) {
    if (parent == nullptr) return 0;
    const std::string digits = qv::formatPlaceholders("{0%d}", level);
    sg2d::SGLabelAtlas* label =
        sg2d::SGLabelAtlas::create(digits.c_str(), kDigits, kGlyphWidth, kGlyphHeight, '0');
    if (label == nullptr) return 0;
    label->setPosition(sg2d::SGPoint(size.width * 0.5f + kDigitsDx, size.height * 0.5f + kDigitsDy));
    label->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    label->setColor(colourOf(quality));
    label->setScaleY(-1);
    parent->addChild(label, kZ, kLevelTag);
    if (sg2d::SGSprite* lv = ui::UIResourcesManage::createSprite(kLevelWord)) {
        lv->setPosition(sg2d::SGPoint(size.width * 0.5f + kLvDx, size.height * 0.5f + kLvDy));
        lv->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
        lv->setScaleY(-1);
        lv->setColor(colourOf(quality));
        parent->addChild(lv, kZ);
    }
    return int(label->getContentSize().height);
}

void CCardpack::drawNamePicture(sg2d::SGNode* parent, const sg2d::SGPoint& position, int quality, uint32_t nameId,
                                int slot, const sg2d::SGPoint& anchor) {
    if (parent == nullptr) return;
    char path[48];
    std::snprintf(path, sizeof path, kNamePicture, int(nameId));
    sg2d::SGSprite* name = ui::UIResourcesManage::createSprite(path);
    if (name == nullptr) return;
    name->setPosition(position);
    name->setAnchorPoint(anchor);
    name->setScaleY(-1);
    name->setColor(colourOf(quality));
    parent->addChild(name, kZ, kNameTagBase + slot);
}

void CCardpack::showLockMark(sg2d::SGNode* parent, uint8_t state, int slot) {
    if (parent == nullptr) return;
    const int tag = kLockTagBase + slot;
    if (state != BloodSoulCard::kStateLocked) {
        parent->removeChildByTag(tag, true);
        return;
    }
    sg2d::SGSprite* mark = ui::UIResourcesManage::createSprite(kLockMark);
    if (mark == nullptr) return;
    const sg2d::SGSize size = parent->getContentSize();
    mark->setScaleY(-1);
    mark->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    mark->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.5f));
    parent->addChild(mark, kLockZ, tag);
}

// Changes the text of digits that drawLevel() has already put under this parent; colour and
// position stay, and a parent without them is left as it is.
void CCardpack::setLevelText(sg2d::SGNode* parent, int level) {
    auto* label = parent != nullptr ? dynamic_cast<sg2d::SGLabelAtlas*>(parent->getChildByTag(kLevelTag)) : nullptr;
    if (label == nullptr) return;
    label->setString(qv::formatPlaceholders("{0%d}", level).c_str());
}

// ---- Cards

void CCardpack::addCard(BloodSoulCard card, bool visible, int slot) {
    // CDivine::findCardView() picks the pack or the worn panel by this flag, so it is cleared
    // before buildCell() has the view looked up for the upgrade mark.
    card.worn = false;
    buildCell(card, visible, slot);
    cards.push_back(std::move(card));
}

// Builds the view from the inside out: picture, digits, name and lock mark go on the node, the
// node on the icon, the icon on the cell. The views hang on slot while later lookups use
// card.slot, so callers pass the same number for both.
void CCardpack::buildCell(const BloodSoulCard& card, bool visible, int slot) {
    // A slot without a cell keeps its record only.
    ui::UEPCanvas* cell = cellOf(slot);
    if (cell == nullptr) return;
    const sg2d::SGSize size = cell->getContentSize();
    sg2d::SGNode* node = sg2d::SGNode::create();
    node->setContentSize(size);
    SpriteExt1* picture = CDivine::createCardEffect(card.quality, card.pictureId);
    CDivine* window = divining();
    if (window != nullptr && window->getPendingOp() == CDivine::kDevourOpen) {
        cell->removeChildByTag(card.slot + CDivine::kCellNodeTag, true);
    }
    ItemShow* icon = emptyIcon(size);
    // setAction() is handed the bare slot, the number actionPerformed() compares with card.slot.
    // addChild() below then replaces the tag with the slot plus kIconTag, which onCardDropped()
    // takes apart again.
    icon->setTag(slot);
    icon->setAction(icon->getTag(), this, kCommand);
    icon->setVisible(visible);
    picture->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.5f));
    node->addChild(picture, 0, kPictureTag);
    const int h = drawLevel(node, size, card.quality, card.level);
    // With digits 23 high the name is centred at 23 + 37 = 60; with no digits drawn it falls to
    // 37.
    drawNamePicture(node, sg2d::SGPoint(size.width * 0.5f, float(h) + kNameLift), card.quality, card.nameId, slot,
                    sg2d::SGPoint(0.5f, 0.5f));
    showLockMark(node, card.state, card.slot);
    icon->addChild(node, kZ, slot + CDivine::kCellNodeTag);
    icon->setDragFlag(true);
    cell->addChild(icon, kZ, slot + CDivine::kIconTag);
    icon->setChildrenTouchEnabled(false);
    // Junk is not made draggable, which keeps it off the worn slots.
    if (!card.isJunk()) icon->setDragEnabled(true, CDivine::kPackDragType);
    // This comes last because updateUpgradeMark() walks from the cell through icon and node by
    // tag, and finds nothing until both are attached.
    if (window != nullptr) window->updateUpgradeMark(card);
}

void CCardpack::updateCard(const BloodSoulCard& card) {
    for (BloodSoulCard& stored : cards) {
        if (stored.id != card.id) continue;
        stored.slot = card.slot;
        stored.name = card.name;
        stored.takeGrowth(card);
        stored.worn = false;
        if (ui::UEPCanvas* cell = cellOf(card.slot)) {
            // The whole cell is emptied, marks included, before the card is drawn afresh, so no
            // second icon remains under the same tag.
            cell->removeAllChildrenWithCleanup(true);
            buildCell(card, true, card.slot);
        }
        CDivine* window = divining();
        CSwallowUI* devour = window != nullptr ? window->getSwallowWindow() : nullptr;
        if (devour != nullptr && window->getPendingOp() != CDivine::kUpgradeRunning) devour->setCard(card, 1);
        return;
    }
}

// Mode 0 drops the one card with this id, and only if it is in the normal state; another mode
// ignores the id and drops the junk. With junk in slots 2 and 5, mode 1 clears both.
void CCardpack::removeCard(uint64_t id, int mode) {
    if (mode == 0) {
        for (auto it = cards.begin(); it != cards.end(); ++it) {
            if (it->id != id || it->state != BloodSoulCard::kStateNormal) continue;
            if (ItemShow* icon = iconOf(it->slot)) icon->removeFromParentAndCleanup(true);
            cards.erase(it);
            return;
        }
        return;
    }
    for (auto it = cards.begin(); it != cards.end();) {
        if (!it->isJunk()) {
            ++it;
            continue;
        }
        if (ui::UEPCanvas* cell = cellOf(it->slot)) cell->removeChildByTag(it->slot + CDivine::kIconTag, true);
        it = cards.erase(it);
    }
}

// Redraws the records as visible icons, which also reveals cards still hidden for their flight.
// The operation goes back to idle only after the cells are built, as buildCell() reads it;
// clearing markEmptyCells makes the next refreshEmptyMarks() take the marks away.
void CCardpack::rebuildCells() {
    for (const BloodSoulCard& card : cards) {
        ui::UEPCanvas* cell = cellOf(card.slot);
        if (cell == nullptr) continue;
        cell->removeChildByTag(card.slot + CDivine::kIconTag, true);
        buildCell(card, true, card.slot);
    }
    if (CDivine* window = divining()) window->setPendingOp(CDivine::kIdle);
    markEmptyCells = false;
    cellsBuilt = true;
}

void CCardpack::clearCards() {
    for (const BloodSoulCard& card : cards) {
        if (ui::UEPCanvas* cell = cellOf(card.slot)) cell->removeChildByTag(card.slot + CDivine::kIconTag, true);
    }
    cards.clear();
}

void CCardpack::setCellVisible(int slot, bool visible) {
    if (ItemShow* icon = iconOf(slot)) icon->setVisible(visible);
}

void CCardpack::refreshEmptyMarks(bool lockPicture) {
    CDivine* window = divining();
    const int upTo = window != nullptr ? window->getCapacity() : capacity;
    for (int i = 0; i < upTo && i < kCells; ++i) {
        ui::UEPCanvas* cell = cellOf(i);
        if (cell == nullptr) continue;
        const int tag = kEmptyMarkTag + i;
        auto* mark = dynamic_cast<ItemShow*>(cell->getChildByTag(tag));
        const bool holdsCard = iconOf(i) != nullptr;
        // With marking off this is a sweep that removes the marks; with it on, a cell gets a mark
        // when it has neither a card nor a mark yet.
        if (!markEmptyCells) {
            if (mark != nullptr) mark->removeFromParentAndCleanup(true);
            continue;
        }
        if (holdsCard || mark != nullptr) continue;
        ItemShow* empty = emptyIcon(cell->getContentSize());
        empty->setLock(lockPicture, false, kEmptyMark);
        cell->addChild(empty, kZ, tag);
    }
}

void CCardpack::setCardState(uint64_t id, uint8_t state) {
    for (BloodSoulCard& card : cards) {
        if (card.id != id) continue;
        ItemShow* icon = iconOf(card.slot);
        sg2d::SGNode* node = icon != nullptr ? icon->getChildByTag(card.slot + CDivine::kCellNodeTag) : nullptr;
        if (node == nullptr) continue;
        card.state = state;
        showLockMark(node, state, card.slot);
        return;
    }
}

void CCardpack::onCardDropped(qv::UICompoment* target, qv::UICompoment* source) {
    if (target == nullptr) return;
    auto* icon = dynamic_cast<ItemShow*>(source);
    if (icon == nullptr) return;
    // The icon's tag is kIconTag plus the slot, so a tag of kIconTag + 3 names the card in slot 3.
    const int slot = icon->getTag() - CDivine::kIconTag;
    for (const BloodSoulCard& card : cards) {
        if (card.slot != slot || card.isJunk()) continue;
        CDivine* window = divining();
        if (window != nullptr && !window->mayPutOn()) return;
        if (window != nullptr) window->setPendingOp(CDivine::kPutOnPending);
        SendHandler::sendBloodSoul6104(CardWearResponse::kPutOn, card.id);
        return;
    }
}

ItemShow* CCardpack::findFirstDraggableCell(bool* built) const {
    // The flag is only ever raised here, so the caller sets it to false first.
    if (cellsBuilt && built != nullptr) *built = true;
    for (int i = 0; i < kCells; ++i) {
        ItemShow* icon = iconOf(i);
        if (icon != nullptr && icon->isDragEnabled() && icon->isVisible()) return icon;
    }
    return nullptr;
}

void CCardpack::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kCommand) return;
    CDivine* window = divining();
    const int v = action->getValue();
    const BloodSoulCard* touched = nullptr;
    for (const BloodSoulCard& card : cards) {
        if (card.slot == v) {
            touched = &card;
            break;
        }
    }
    // Only a card of the pack acts: an earlier selection is no answer to this touch.
    if (touched == nullptr) return;
    // A copy is kept, because a pointer into the list would not survive cards being added or
    // removed.
    selected = *touched;
    selectedSlot = uint8_t(v);
    if (window != nullptr) window->setCurrentCard(selected);
    if (selected.state == BloodSoulCard::kStateUpgrading) {
        notice::startWaiting();
        SendHandler::sendBloodSoul6119(selected.id);
        return;
    }
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) guide->touchTarget(source, nullptr);
    // The order of these checks matters: a pending sale swallows the touch, an open devour window
    // turns it into a request to feed the touched card to its target, and pictures in flight hold
    // back the detail request.
    const int op = window != nullptr ? window->getPendingOp() : CDivine::kIdle;
    if (op == CDivine::kSalePending) return;
    if (op == CDivine::kDevourOpen) {
        // The devour window knows which card eats; without it nothing is fed.
        CSwallowUI* devour = window != nullptr ? window->getSwallowWindow() : nullptr;
        if (devour == nullptr) return;
        devourTargetId = devour->getTargetId();
        SendHandler::sendBloodSoul610E(devourTargetId, selected.id);
        return;
    }
    if (window != nullptr && window->getFlyingCount() != 0) return;
    SendHandler::sendBloodSoul610A(selected.id);
    notice::startWaiting();
}

}  // namespace quorvel
