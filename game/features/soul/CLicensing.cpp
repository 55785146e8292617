/*
 * Keeps the list of worn cards in step with the icons drawn in the slot canvases. create runs
 * init, which sets up the locks and the drop area; after that addCard draws and stores a card,
 * updateCard refreshes the stored copy and its level text, and removeCard and clearCards find the
 * icons again by tags built from the slot number. Touches and drops carry a slot, which is matched
 * against the list to get the card id for a request. They leave the list unchanged. The divining
 * window is looked up at each use and may be null.
 */
#include "game/features/soul/CLicensing.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CSwallowUI.h"
#include "game/features/soul/CDivine.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

namespace {

constexpr int kZ = 1;
constexpr int kLockTextEffect = 4;
constexpr int kCentred = 1;
const float kBlack[4] = {0, 0, 0, 1};
// The lock canvases follow the six slots: "itemshow7" locks slot 0.
constexpr int kLockCanvasOffset = 7;

std::string slotName(int n) { return qv::formatPlaceholders("itemshow{0%d}", n); }

}  // namespace

CLicensing* CLicensing::create(ui::UESurfaceNode* surface) {
    auto* panel = new CLicensing(surface);
    panel->init();
    panel->autorelease();
    return panel;
}

CLicensing::CLicensing(ui::UESurfaceNode* s) : surface(s) {}

CLicensing::~CLicensing() = default;

// Level 24 opens 0 slots, 25 opens 1, 40 gives 15 / 8 + 1 = 2, 41 gives 3 and 65 gives 6. Level 80
// would give 7 and is held to 6.
int CLicensing::openSlots(int level) {
    // Needed because integer division rounds towards zero: without it level 20 would give -5 / 8 +
    // 1 = 1, an open slot.
    if (level <= kFirstLockLevel - 1) return 0;
    const int open = (level - kFirstLockLevel) / kLevelsPerLock + 1;
    return open < kSlots ? open : kSlots;
}

bool CLicensing::init() {
    // Without a surface the panel still counts as made: slotOf then returns null, so cards are
    // stored but not drawn.
    if (surface == nullptr) return true;
    const int open = openSlots(items::playerLevel());
    for (int i = 0; i < kSlots; ++i) {
        ui::UEPCanvas* lock = surface->findCanvas(slotName(i + kLockCanvasOffset));
        if (lock == nullptr) continue;
        if (i < open) {
            lock->setVisible(false);
            continue;
        }
        // Only locks still closed get a text. With two slots open, i = 2 is the first to reach
        // this point and shows level 25 + 8 * 2 = 41.
        const sg2d::SGSize size = lock->getContentSize();
        TextShow* text = TextShow::create(0, kLockTextEffect, kBlack);
        text->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        text->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.5f));
        text->setText(qv::formatPlaceholders("LV.{0%d}", opensAtLevel(i)), ui::kWhite, kCentred,
                      nullptr);
        lock->addChild(text, kLockTextZ);
    }
    if (ui::UEPCanvas* area = surface->findCanvas("uiitemshow")) area->setAcceptDrop(true, CDivine::kWornDragType);
    return true;
}

ui::UEPCanvas* CLicensing::slotOf(int slot) const {
    // Slots 6 and up would name the lock canvases: they have no slot.
    if (surface == nullptr || slot < 0 || slot >= kSlots) return nullptr;
    return surface->findCanvas(slotName(slot + 1));
}

// Marks the caller's own card as worn before it is copied, so both agree. An id already in the
// list is not looked for, and removeCard takes out just the first match.
void CLicensing::addCard(BloodSoulCard& card) {
    card.worn = true;
    buildSlot(card);
    cards.push_back(card);
}

// Nests the canvas, the icon, a node and the picture, with tags offset by the slot. removeCard and
// updateCard follow the same tags down, so a change to one offset has to be made in all of them.
void CLicensing::buildSlot(const BloodSoulCard& card) {
    ui::UEPCanvas* canvas = slotOf(card.slot);
    if (canvas == nullptr) return;
    CDivine* window = CDivine::peekInstance();
    CCardpack* pack = window != nullptr ? window->getCardPack() : nullptr;
    const sg2d::SGSize size = canvas->getContentSize();
    sg2d::SGNode* node = sg2d::SGNode::create();
    node->setContentSize(size);
    node->setTag(card.slot + CDivine::kCellNodeTag);
    SpriteExt1* picture = CDivine::createCardEffect(card.quality, card.pictureId);
    picture->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.5f));
    node->addChild(picture, 0, CCardpack::kPictureTag);
    ItemShow* icon = ItemShow::create(-1, 0, size, true);
    icon->setTag(card.slot);
    // The action carries the slot and not the card id; actionPerformed turns it back into a card.
    icon->setAction(card.slot, this, kCommand);
    icon->setDragFlag(true);
    // Without the pack the icon shows the picture alone. drawLevel comes first because the height
    // it returns places the name picture.
    if (pack != nullptr) {
        const int y = pack->drawLevel(node, size, card.quality, card.level);
        pack->drawNamePicture(node, sg2d::SGPoint(size.width * 0.5f, float(y) + CCardpack::kNameLift), card.quality,
                              card.nameId, card.slot, sg2d::SGPoint(0.5f, 0.5f));
    }
    icon->addChild(node, kZ, card.slot + CDivine::kCellNodeTag);
    // The tag given here is the one onCardDroppedOnPack reads back, less kIconTag, to learn the
    // slot.
    canvas->addChild(icon, kZ, card.slot + CDivine::kIconTag);
    icon->setChildrenTouchEnabled(false);
    icon->setDragEnabled(true, CDivine::kWornDragType);
    // addCard stores the card after buildSlot returns, so getCards() does not hold a new card yet
    // during this call.
    if (window != nullptr) window->updateUpgradeMark(card);
}

void CLicensing::removeCard(uint64_t id) {
    for (auto it = cards.begin(); it != cards.end(); ++it) {
        if (it->id != id) continue;
        // The icon goes first, while the iterator still gives the slot. The erase invalidates the
        // iterator, which is why the method returns at once. An unknown id changes nothing.
        if (ui::UEPCanvas* canvas = slotOf(it->slot)) canvas->removeChildByTag(it->slot + CDivine::kIconTag, true);
        cards.erase(it);
        return;
    }
}

void CLicensing::clearCards() {
    for (const BloodSoulCard& card : cards) {
        if (ui::UEPCanvas* canvas = slotOf(card.slot)) canvas->removeChildByTag(card.slot + CDivine::kIconTag, true);
    }
    cards.clear();
}

// Changes a card already in the list; an unknown id is ignored. On the icon only the level text is
// redrawn, while the picture and the name stay as buildSlot drew them.
void CLicensing::updateCard(const BloodSoulCard& card) {
    for (BloodSoulCard& stored : cards) {
        if (stored.id != card.id) continue;
        stored.takeGrowth(card);
        stored.worn = card.worn;
        ui::UEPCanvas* canvas = slotOf(stored.slot);
        sg2d::SGNode* icon = canvas != nullptr ? canvas->getChildByTag(stored.slot + CDivine::kIconTag) : nullptr;
        sg2d::SGNode* node = icon != nullptr ? icon->getChildByTag(stored.slot + CDivine::kCellNodeTag) : nullptr;
        CDivine* window = CDivine::peekInstance();
        if (node != nullptr && window != nullptr && window->getCardPack() != nullptr) {
            window->getCardPack()->setLevelText(node, card.level);
        }
        CSwallowUI* devour = window != nullptr ? window->getSwallowWindow() : nullptr;
        // Mode 1 replaces the devour window's card without redrawing it. This is skipped while an
        // upgrade is marked as running.
        if (devour != nullptr && window->getPendingOp() != CDivine::kUpgradeRunning) devour->setCard(card, 1);
        return;
    }
}

void CLicensing::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    CDivine* window = CDivine::peekInstance();
    if (window == nullptr) return;
    CCardpack* pack = window->getCardPack();
    // A touch is dropped while the pack marks its empty cells, a sale is pending or cards are in
    // flight, so the current card does not change in the middle of those.
    if ((pack != nullptr && pack->isMarkingEmptyCells()) || window->getPendingOp() == CDivine::kSalePending ||
        window->getFlyingCount() != 0) {
        return;
    }
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kCommand) return;
    for (const BloodSoulCard& card : cards) {
        if (card.slot != action->getValue()) continue;
        // The current card is set before the request because other windows read its id later, as
        // the quick upgrade does. Waiting starts only once a card has matched, so a touch without
        // one leaves no wait behind.
        window->setCurrentCard(card);
        notice::startWaiting();
        if (card.state == BloodSoulCard::kStateUpgrading) {
            SendHandler::sendBloodSoul6119(card.id);
        } else {
            SendHandler::sendBloodSoul610A(card.id);
        }
        return;
    }
}

void CLicensing::onCardDroppedOnPack(qv::UICompoment*, qv::UICompoment* source) {
    auto* icon = dynamic_cast<ItemShow*>(source);
    if (icon == nullptr) return;
    // Undoes the offset added in buildSlot: a tag of kIconTag + 3 means slot 3.
    const int slot = icon->getTag() - CDivine::kIconTag;
    for (const BloodSoulCard& card : cards) {
        if (card.slot != slot) continue;
        // The operation is marked before the request is sent. The card and its icon stay here
        // until removeCard or clearCards is called.
        if (CDivine* window = CDivine::peekInstance()) window->setPendingOp(CDivine::kTakeOffPending);
        SendHandler::sendBloodSoul6104(CardWearResponse::kTakeOff, card.id);
        return;
    }
}

}  // namespace quorvel
