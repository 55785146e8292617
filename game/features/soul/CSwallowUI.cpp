/*
 * Draws the fed card beside a copy of the pack's cards and turns touches into devour and upgrade
 * requests. init copies the cards, fills the cells and shows the fed card; setDevourTargets then
 * strips the cells of cards that are not candidates. Replies come back through onCardDevoured and
 * setCard, which update the copies and float the gained experience. The upgrade runs through a
 * quote request, two questions and a final request, with actionPerformed moving from one step to
 * the next.
 */
#include "game/features/soul/CSwallowUI.h"

#include <algorithm>

#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/SoundController.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CardViews.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPTextBox.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/world/SpriteExt1.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

constexpr int kZ = 1;
constexpr float kNameLift = 37;
constexpr int kPopUpPriority = 2;
constexpr const char* kQuoteAccepted = "ok";
constexpr const char* kSecondAccepted = "erci";
constexpr const char* kCancel = "cancel";
constexpr const char* kFont = "Arial";
constexpr float kFontSize = 20;

// The call that takes a floating text from its parent.
using RemoveChild = void (sg2d::SGNode::*)(sg2d::SGNode*);
// The declared type fixes the one-argument form, which the cast to a node callback in floatText
// relies on.
constexpr RemoveChild kRemoveChild = &sg2d::SGNode::removeChild;

CCardpack* drawer() {
    CDivine* window = CDivine::peekInstance();
    return window != nullptr ? window->getCardPack() : nullptr;
}

sg2d::SGPoint centreOf(const sg2d::SGSize& s) { return sg2d::SGPoint(s.width * 0.5f, s.height * 0.5f); }

}  // namespace

CSwallowUI* CSwallowUI::create(const BloodSoulCard& card, bool showUpgrade) {
    auto* window = new CSwallowUI(card);
    window->autorelease();
    window->init();
    // Has to follow init, since the button can only be found once the layout is loaded.
    window->setUpgradeButtonVisible(showUpgrade);
    return window;
}

CSwallowUI::~CSwallowUI() {
    // Open questions hold this window as their listener, so they are closed before it goes and no
    // answer can reach a destroyed object.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    CDivine* window = CDivine::peekInstance();
    // With the divining window gone there is no shared state left to reset. Otherwise the
    // empty-cell marks, the pending operation, the detail box and the window's link to this object
    // are cleared.
    if (window == nullptr) return;
    if (window->getCardPack() != nullptr) window->getCardPack()->setMarkEmptyCells(false);
    window->setPendingOp(CDivine::kIdle);
    window->clearDetailBox(nullptr);
    window->clearSwallowWindow(this);
}

bool CSwallowUI::init() {
    if (surface != nullptr) return true;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CSwallowUI");
    // Taken once, as a copy: later changes in the pack do not show here, and onCardDevoured keeps
    // this list up to date. It must come before fillCells, which draws from it.
    if (CCardpack* pack = drawer()) cards = pack->getCards();
    if (surface == nullptr) return true;
    // The full width is measured before showCardInfo first hands the bar to showBar, and is kept
    // as the reference for each later redraw.
    if (ui::UEPImageBox* bar = surface->findImageBox("jingyan")) barWidth = int(bar->getContentSize().width);
    fillCells();
    showCardInfo();
    return true;
}

void CSwallowUI::close() { ui::closeWithPopUps(*this); }

// Slots count from 0 and canvas names from 1: slot 0 is "1", slot 14 is "15", and slot 15 gives
// null.
ui::UEPCanvas* CSwallowUI::cellOf(int slot) const {
    if (surface == nullptr || slot < 0 || slot >= kCells) return nullptr;
    return surface->findCanvas(std::to_string(slot + 1));
}

void CSwallowUI::setUpgradeButtonVisible(bool visible) {
    if (ui::UEPButton* button = surface != nullptr ? surface->findButton("but7") : nullptr) {
        button->setVisible(visible);
    }
}

// ---- Drawing

void CSwallowUI::fillCells() {
    for (const BloodSoulCard& shown : cards) fillCell(cellOf(shown.slot), shown);
}

// Builds the drawing on a node inside a touchable icon. Without the pack the level and the name
// are left out and the picture still shows.
void CSwallowUI::fillCell(ui::UEPCanvas* canvas, const BloodSoulCard& shown) {
    if (canvas == nullptr) return;
    const sg2d::SGSize size = canvas->getContentSize();
    sg2d::SGNode* node = sg2d::SGNode::create();
    node->setContentSize(size);
    SpriteExt1* picture = CDivine::createCardEffect(shown.quality, shown.pictureId);
    picture->setPosition(centreOf(size));
    node->addChild(picture);
    ItemShow* icon = ItemShow::create(-1, 0, size, true);
    // Carries the slot; actionPerformed looks the card up by it.
    icon->setAction(shown.slot, this, kCommand);
    if (CCardpack* pack = drawer()) {
        const int y = pack->drawLevel(node, size, shown.quality, shown.level);
        pack->drawNamePicture(node, sg2d::SGPoint(size.width * 0.5f, float(y) + kNameLift), shown.quality,
                              shown.nameId, shown.slot, sg2d::SGPoint(0.5f, 0.5f));
    }
    icon->addChild(node, kZ, shown.slot + CDivine::kCellNodeTag);
    icon->setChildrenTouchEnabled(false);
    // The tag is the bare slot, without the offset worn icons have. setDevourTargets and
    // findFirstCardIcon search for exactly this tag.
    canvas->addChild(icon, kZ, shown.slot);
}

// Both attribute values are written with the fed card's own attribute name and name id, so the two
// lines differ only in the number.
std::string CSwallowUI::attrLine(int32_t tenths) const { return cardviews::attrText(card.attrName, card.nameId, tenths); }

// May be called again after each detail reply: the name box and the picture canvas are emptied
// before they are drawn anew. Parts absent from the layout are skipped.
void CSwallowUI::showCardInfo() {
    if (surface == nullptr) return;
    if (ui::UEPTextBox* name = surface->findTextBox("mingzi")) {
        name->removeAllChildrenWithCleanup(true);
        if (CCardpack* pack = drawer()) {
            pack->drawNamePicture(name, sg2d::SGPoint(0, name->getContentSize().height), card.quality, card.nameId,
                                  card.slot, sg2d::SGPoint(0, 0));
        }
    }
    // The fourth line falls back on the card's attribute text when the next value is 0, so no zero
    // is shown as the next attribute.
    const struct {
        const char* name;
        std::string text;
        int rgb;
    } lines[] = {
        {"xianshi1", qv::formatPlaceholders("{0%d}", int(card.level)), ui::kWhite},
        {"xianshi2", cardviews::expText(card.exp, card.expMax), ui::kWhite},
        {"xianshi3", attrLine(card.attrValue), ui::kGreen},
        {"xianshi4", card.attrValue2 == 0 ? card.attrText : attrLine(card.attrValue2), ui::kRed},
    };
    for (const auto& line : lines) {
        ui::UEPTextInput* input = surface->findTextInput(line.name);
        if (input == nullptr) continue;
        cardviews::showText(input, line.text, cardviews::kTextEffectEdge, line.rgb,
                            input->getContentSize().height * 0.5f);
    }
    cardviews::showBar(surface->findImageBox("jingyan"), barWidth, card.exp, card.expMax);
    if (ui::UEPCanvas* canvas = surface->findCanvas("skill21")) {
        SpriteExt1* picture = CDivine::createCardEffect(card.quality, card.pictureId);
        picture->setPosition(centreOf(canvas->getContentSize()));
        canvas->removeAllChildrenWithCleanup(true);
        canvas->addChild(picture);
    }
}

// The picture is centred by the size passed in, which is the first cell's for each cell, and not
// by the size of the canvas it goes into.
void CSwallowUI::showEmptyCell(ui::UEPCanvas* canvas, const sg2d::SGSize& reference) {
    sg2d::SGSprite* empty = ui::UIResourcesManage::createSprite(kEmptyCell);
    if (empty == nullptr) return;
    empty->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    empty->setPosition(centreOf(reference));
    // Turned over vertically, as the labels in floatText are.
    empty->setScaleY(-1);
    canvas->addChild(empty);
}

// Works in two passes: cards that are not candidates lose their icons, then free cells within the
// pack's capacity get the empty picture. The cards stay in the list, only their icons go, and a
// later call does not draw an icon again. With no candidates at all, each listed card's cell is
// emptied.
void CSwallowUI::setDevourTargets(uint64_t target, const std::vector<uint64_t>& candidates) {
    targetId = target;
    ui::UEPCanvas* first = cellOf(0);
    // Without a first cell the size is zero, which puts the empty pictures at the cell's origin.
    const sg2d::SGSize reference = first != nullptr ? first->getContentSize() : sg2d::SGSize(0, 0);
    for (const BloodSoulCard& shown : cards) {
        if (std::find(candidates.begin(), candidates.end(), shown.id) != candidates.end()) continue;
        ui::UEPCanvas* cell = cellOf(shown.slot);
        if (cell == nullptr) continue;
        cell->removeAllChildrenWithCleanup(true);
        showEmptyCell(cell, reference);
    }
    CDivine* window = CDivine::peekInstance();
    const int upTo = window != nullptr ? window->getCapacity() : 0;
    // Cells beyond the capacity stay untouched: a capacity of 8 covers slots 0 to 7, and one of 20
    // stops at slot 14. Without the divining window this pass does nothing.
    for (int i = 0; i < upTo && i < kCells; ++i) {
        ui::UEPCanvas* cell = cellOf(i);
        // An icon still tagged with the slot belongs to a candidate, so its cell is kept.
        if (cell == nullptr || dynamic_cast<ItemShow*>(cell->getChildByTag(i)) != nullptr) continue;
        // A cell emptied above already shows the picture.
        if (cell->getChildrenCount() > 0) continue;
        showEmptyCell(cell, reference);
    }
}

// Called for each card eaten. The erase returns the next position, so the loop goes on without a
// step of its own; an id not in the list changes nothing.
void CSwallowUI::onCardDevoured(uint64_t id, int exp) {
    for (auto it = cards.begin(); it != cards.end();) {
        if (it->id != id) {
            ++it;
            continue;
        }
        if (ui::UEPCanvas* cell = cellOf(it->slot)) {
            // Must come before floatText, which adds its label to this same cell and would
            // otherwise lose it at once. In a cell of 80 by 80, "+120" moves from (40, 40) to (40,
            // 0) and is green.
            cell->removeAllChildrenWithCleanup(true);
            const int w = int(cell->getContentSize().width), h = int(cell->getContentSize().height);
            floatText(cell, sg2d::SGPoint(w * 0.5f, h * 0.5f), sg2d::SGPoint(w * 0.5f, 0),
                      qv::formatPlaceholders("+{0%d}", exp), 1);
        }
        it = cards.erase(it);
    }
}

// Any mode but 1 merges the detail into the card and redraws it. The floated number is the stored
// gainedExp, so setGainedExp has to be called before this.
void CSwallowUI::setCard(const BloodSoulCard& next, int mode) {
    if (mode == 1) {
        card = next;
        return;
    }
    card.takeDetail(next);
    if (surface == nullptr) return;
    showCardInfo();
    showGainedExp();
}

void CSwallowUI::showGainedExp() {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas("expimage") : nullptr;
    if (canvas == nullptr) return;
    const int w = int(canvas->getContentSize().width), h = int(canvas->getContentSize().height);
    // Starts at the right edge, half way down, and ends at y 0, so it is green. The halving is in
    // whole numbers: a height of 45 starts at 22.
    floatText(canvas, sg2d::SGPoint(float(w), float(h / 2)), sg2d::SGPoint(float(w), 0),
              qv::formatPlaceholders("+{0%d}", gainedExp), 0);
}

// The first of the two questions. Its "ok" comes back to actionPerformed, because this window is
// the listener.
void CSwallowUI::askUpgradeConfirm(const std::string& text) {
    PopUpNode::addPopUp(items::popUpNode(), kQuoteAccepted, kCancel, text, this, kPopUpPriority, 0, 0, 0, false,
                        ui::kWhite);
}

ItemShow* CSwallowUI::findFirstCardIcon() const {
    for (int i = 0; i < kCells; ++i) {
        ui::UEPCanvas* cell = cellOf(i);
        // The cast leaves out cells that hold only the empty picture, which is a plain sprite.
        auto* icon = cell != nullptr ? dynamic_cast<ItemShow*>(cell->getChildByTag(i)) : nullptr;
        if (icon != nullptr && icon->isVisible() && icon->getChildrenCount() > 0) return icon;
    }
    return nullptr;
}

// ---- Touches

void CSwallowUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    CDivine* window = CDivine::peekInstance();
    if (name == "close") {
        close();
    } else if (name == "but6") {
        notice::startWaiting();
        if (SoundController* sound = SoundController::getInstance(1)) sound->playEffect(kSound, false);
        // One request eats every candidate; the reply names each.
        SendHandler::sendBloodSoul610E(targetId, 0);
    } else if (name == "but7") {
        notice::startWaiting();
        // The divining window's current card comes first, and the card held here serves only when
        // that window is gone.
        SendHandler::sendBloodSoul6115(window != nullptr ? window->getCurrentCard().id : card.id, 0);
    }
}

void CSwallowUI::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    CDivine* window = CDivine::peekInstance();
    if (command == kCommand) {
        const int slot = action->getValue();
        for (const BloodSoulCard& shown : cards) {
            if (shown.slot != slot) continue;
            // Names one card to eat, where "but6" sends 0 for all. Cards that are not candidates
            // are still in the list but have no icon left to touch.
            SendHandler::sendBloodSoul610E(targetId, shown.id);
            break;
        }
        // The guide is told of the touch even when no card matched the slot.
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) guide->touchTarget(source, nullptr);
    } else if (command == kQuoteAccepted) {
        // Accepting the quote only raises the second question; nothing is sent yet.
        PopUpNode::addPopUp(items::popUpNode(), kSecondAccepted, kCancel,
                            soul::text(UITextLookup::kWarning, CDivine::kTextUpgradeAgain), this, kPopUpPriority, 0, 0,
                            0, false, ui::kWhite);
    } else if (command == kSecondAccepted) {
        notice::startWaiting();
        // The value sent is the one the divining window holds at this moment, or 0 without that
        // window.
        SendHandler::sendBloodSoul6117(window != nullptr ? window->getCurrentCard().id : card.id,
                                       window != nullptr ? window->getUpgradeValue() : 0);
    }
}

void CSwallowUI::floatText(sg2d::SGNode* parent, const sg2d::SGPoint& from, const sg2d::SGPoint& to,
                           const std::string& text, int align) {
    if (parent == nullptr) return;
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), kFont, kFontSize);
    if (label == nullptr) return;
    // Align 1 centres the text on the point; any other value makes it end there, so it stays
    // inside a right edge.
    label->setAnchorPoint(align == 1 ? sg2d::SGPoint(0.5f, 0.5f) : sg2d::SGPoint(1, 0.5f));
    label->setPosition(from);
    label->setScaleY(-1);
    // The colour follows from the end point alone: exactly y 0 gives green, any other height red.
    label->setColor(to.y == 0 ? sg2d::sgc3(0, 255, 0) : sg2d::sgc3(255, 0, 0));
    // The parent takes the label away when it has moved.
    label->runAction(sg2d::SGSequence::createWithTwoActions(
        sg2d::SGMoveTo::create(kFloatSeconds, to),
        sg2d::SGCallFuncN::create(parent, static_cast<sg2d::SEL_CallFuncN>(kRemoveChild))));
    // Must be the same node that the action's last call targets, since that node removes the
    // label.
    parent->addChild(label);
}

}  // namespace quorvel
