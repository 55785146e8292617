/*
 * Fills the equipment half of the bag layout and keeps it in step with a container of worn items.
 * init builds two sibling nodes, one per tab, and tags each icon with its position; container
 * changes, drags and the cell getters find an icon again by that tag, so tags and container slots
 * have to agree. Taps carry the same position as the action's value. Network replies can arrive
 * from create on, before init has run, so their handler uses the layout and the stored power, not
 * the container or the icons.
 */
#include "game/features/bag/EquipShow.h"

#include <array>

#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/PublicConst.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/BagReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/RoleShow.h"

namespace quorvel {

namespace {

// Indexed by cell number minus 1: cell 1 shows position 3, cell 6 position 1, cell 8 position 12.
constexpr std::array<int, 12> kEquipPositions = {3, 4, 5, 6, 7, 1, 2, 12, 11, 10, 9, 8};
// Cells 6 to 9 have no fashion position, and their -1 makes init lock them. The rest lie in 13 to
// 20, above kLastEquipPosition, so a slot number alone tells fashion from equipment.
constexpr std::array<int, 12> kFashionPositions = {13, 14, 15, 16, 17, -1, -1, -1, -1, 20, 19, 18};
constexpr int kEmptyTextRgb = 0x2E345D;
constexpr int kLastEquipPosition = 12;
// Positions without a compose target and without a plus.
constexpr int kNoPlusA = 11, kNoPlusB = 12;
constexpr int kWornSource = 1, kBagScreenSource = 28;
constexpr float kPlusOffset = 10;
constexpr int kRoleShowTag = 1;

std::string positionText(int p) { return PublicConst::getInstance()->getEquipPartName(p); }

}  // namespace

// A cell number outside 1 to 12 gives 0, a value that stands in neither table.
int EquipShow::equipPositionOf(int cell) { return cell >= 1 && cell <= kCells ? kEquipPositions[size_t(cell - 1)] : 0; }

int EquipShow::fashionPositionOf(int cell) {
    return cell >= 1 && cell <= kCells ? kFashionPositions[size_t(cell - 1)] : 0;
}

// Joins the two reply types here but no container; that happens in init. The mode is kept for
// later, when it decides the source number passed to item popups.
EquipShow* EquipShow::create(ui::UESurfaceNode* surface, MenuManage* windowManager, int mode) {
    auto* view = new EquipShow();
    view->surface = surface;
    view->windowManager = windowManager;
    view->mode = mode;
    SendHandler::sendAttribute3517();
    SendHandler::sendRoleInfoQuery();
    SendHandler::addListener(msg::bag::kPowerReply, view);
    SendHandler::addListener(msg::bag::kAchievementReply, view);
    return view;
}

// The container is borrowed, so it has to be alive still when the view is deleted. Leaving out one
// of these removals would keep a pointer to a deleted view in a listener list.
EquipShow::~EquipShow() {
    if (equipPack != nullptr) equipPack->removeListener(this);
    SendHandler::removeListener(msg::bag::kPowerReply, this);
    SendHandler::removeListener(msg::bag::kAchievementReply, this);
}

void EquipShow::init(Player* unit, Pack* pack) {
    qv_uiedit::UEComponent* canvas = surface != nullptr ? surface->findComponent("equipshow") : nullptr;
    if (canvas == nullptr) {
        sg2d::SGLogError("EquipShow: no \"equipshow\" in the bag layout");
        return;
    }
    // The old container is left before the new one is joined. In the other order, passing the same
    // container twice could end with the view unregistered.
    if (equipPack != nullptr) equipPack->removeListener(this);
    if (pack != nullptr) pack->addListener(this);
    // Removing the two tab nodes takes the icons and pluses below them along. The members
    // equipNode and fashionNode point at removed nodes until they are assigned anew further down.
    for (int tag : {kEquipNodeTag, kFashionNodeTag}) {
        if (canvas->getChildByTag(tag) != nullptr) canvas->removeChildByTag(tag, true);
    }
    equipPack = pack;
    for (const char* name : {"uitabview", "uitabview1"}) {
        if (auto* t = dynamic_cast<ui::UEPToggleButton*>(surface->findComponent(name))) t->setKeepChecked(true);
    }
    equipNode = sg2d::SGNode::create();
    fashionNode = sg2d::SGNode::create();
    canvas->setAcceptDrop(true, kWornDragType);
    canvas->addChild(fashionNode, 0, kFashionNodeTag);
    canvas->addChild(equipNode, 0, kEquipNodeTag);
    addRoleShow(unit);
    // The level is read once, while building, so a player who reaches kPlusLevel with the view
    // already open sees no pluses appear.
    const bool plus = items::playerLevel() >= kPlusLevel;
    for (int n = 1; n <= kCells; ++n) {
        qv_uiedit::UEComponent* cell = surface->findComponent(qv::formatPlaceholders("itemshow{0%d}", n));
        // A layout may lack some cells. The number n still decides the position, so the cells that
        // are present keep their right one.
        if (cell == nullptr) continue;
        const int p = equipPositionOf(n);
        const sg2d::SGSize size = cell->getContentSize();
        const sg2d::SGPoint at = cell->getPosition();
        if (ItemShow* icon = ItemShow::create(-1, 0, size, true)) {
            // A null container still builds the cells, with each one empty.
            PropItemDisplay* r = pack != nullptr ? pack->getItem(int16_t(p)) : nullptr;
            if (r != nullptr) icon->setItem(r);
            if (plus && p != kNoPlusA && p != kNoPlusB) {
                if (ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile(kPlusAnimation, "gif")) {
                    a->setLoopForever(true);
                    a->setPosition(sg2d::SGPoint(at.x + kPlusOffset, at.y + kPlusOffset));
                    // The plus marks an empty position and hides while something is worn there. It
                    // shares the icons' parent under a shifted tag: position 3 has its plus at tag
                    // 203, clear of the icon tags 1 to 12.
                    a->setVisible(r == nullptr);
                    a->play(true);
                    equipNode->addChild(a, 1, p + kPlusTagOffset);
                }
            }
            icon->setEmptyText(positionText(p), kEmptyTextRgb);
            if (r == nullptr) icon->clear();
            icon->setPosition(at);
            icon->setAction(p, this, kEquipCommand);
            icon->setDragEnabled(true, kWornDragType);
            equipNode->addChild(icon, 0, p);
        }
        const int f = fashionPositionOf(n);
        if (ItemShow* icon = ItemShow::create(-1, 0, size, true)) {
            // A locked cell, such as cell 6, is given neither an action nor a drag type here, and
            // no item is looked up for it.
            if (f < 0) {
                icon->setLock(true, true, "");
            } else {
                icon->setEmptyText(positionText(f), kEmptyTextRgb);
                PropItemDisplay* r = pack != nullptr ? pack->getItem(int16_t(f)) : nullptr;
                if (r != nullptr) {
                    icon->setItem(r);
                } else {
                    icon->clear();
                }
                icon->setAction(f, this, kFashionCommand);
                icon->setDragEnabled(true, kWornDragType);
            }
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            // With the anchor at the centre, the position has to move by half the cell: a cell at
            // x 100 and 60 wide puts the icon at x 130.
            icon->setPosition(sg2d::SGPoint(at.x + size.width / 2, at.y + size.height / 2));
            fashionNode->addChild(icon, 0, f);
        }
    }
    // tab starts at 0, which is neither tab, so this first call gets past the equality test in
    // setTab and hides the fashion node.
    setTab(1);
}

// Tab 1 is equipment and 2 is fashion. Switching only changes visibility, so the icons of the
// hidden tab stay built and go on following the container.
void EquipShow::setTab(uint8_t t) {
    if (t == tab) return;
    tab = t;
    if (equipNode != nullptr) equipNode->setVisible(t == 1);
    if (fashionNode != nullptr) fashionNode->setVisible(t == 2);
    if (surface == nullptr) return;
    if (auto* a = dynamic_cast<ui::UEPToggleButton*>(surface->findComponent("uitabview"))) a->setChecked(t == 1);
    if (auto* b = dynamic_cast<ui::UEPToggleButton*>(surface->findComponent("uitabview1"))) b->setChecked(t == 2);
}

ItemShow* EquipShow::getEquipCell(int position) const {
    return equipNode != nullptr ? dynamic_cast<ItemShow*>(equipNode->getChildByTag(position)) : nullptr;
}

ItemShow* EquipShow::getFashionCell(int position) const {
    return fashionNode != nullptr ? dynamic_cast<ItemShow*>(fashionNode->getChildByTag(position)) : nullptr;
}

// Null where init made no plus: below kPlusLevel, for positions 11 and 12, and for a cell the
// layout lacks. Callers have to test the result.
sg2d::SGNode* EquipShow::getPlus(int position) const {
    return equipNode != nullptr ? equipNode->getChildByTag(position + kPlusTagOffset) : nullptr;
}

void EquipShow::addRoleShow(Player* unit) {
    qv_uiedit::UEComponent* canvas = surface != nullptr ? surface->findComponent("roleshow") : nullptr;
    if (canvas == nullptr || unit == nullptr) return;
    // The tag lets a repeated call replace the figure instead of stacking a second one over it.
    if (canvas->getChildByTag(kRoleShowTag) != nullptr) canvas->removeChildByTag(kRoleShowTag, true);
    roleShow = RoleShow::create(unit);
    const sg2d::SGSize size = canvas->getContentSize();
    roleShow->setContentSize(size);
    roleShow->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    roleShow->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    roleShow->refreshRole();
    canvas->addChild(roleShow, 0, kRoleShowTag);
}

void EquipShow::bindRoleShowToPlayer() {
    if (roleShow != nullptr) roleShow->attachToLocalPlayer();
}

void EquipShow::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || equipPack == nullptr || windowManager == nullptr) return;
    const int p = action->getValue();
    PropItemDisplay* r = equipPack->getItem(int16_t(p));
    ItemDetail* popup = nullptr;
    if (action->getCommand() == kEquipCommand) {
        if (r != nullptr) {
            // Positions matter in mode 2 only: position 3 opens with source 28, position 11 with
            // source 1. In other modes the mode number itself serves as the source.
            const int source = mode != 2 ? mode : (p == kNoPlusA || p == kNoPlusB) ? kWornSource : kBagScreenSource;
            popup = ItemDetail::createForOwnItem(r, source, 0, 0);
        } else if (p != kNoPlusA && p != kNoPlusB) {
            // An empty equipment position offers composing instead. Unlike the plus, this does not
            // depend on the player's level.
            popup = ItemDetail::createForComposeTarget(uint32_t(p));
        }
    } else if (action->getCommand() == kFashionCommand && r != nullptr) {
        // An empty fashion position has nothing to compose, so tapping it opens no popup.
        popup = ItemDetail::createForOwnItem(r, mode == 2 ? kWornSource : mode, 0, 1);
    }
    if (popup != nullptr) windowManager->addMenu(popup, 0);
}

void EquipShow::onPackChanged(uint8_t op, PropItemDisplay* record, uint8_t) {
    if (record == nullptr) return;
    const int p = record->slot;
    // Slot 12 still belongs to the equipment node, slot 13 to the fashion node. A slot without an
    // icon ends the call below, and then no popup is refreshed either.
    sg2d::SGNode* holder = p > kLastEquipPosition ? fashionNode : equipNode;
    ItemShow* icon = holder != nullptr ? dynamic_cast<ItemShow*>(holder->getChildByTag(p)) : nullptr;
    if (icon == nullptr) return;
    sg2d::SGNode* plus = p <= kLastEquipPosition ? getPlus(p) : nullptr;
    if (op == Pack::kOpRemove) {
        icon->clear();
        if (plus != nullptr) plus->setVisible(true);
    } else {
        icon->setItem(record);
        if (plus != nullptr) plus->setVisible(false);
    }
    if (windowManager == nullptr || equipPack == nullptr) return;
    // Walks down from the top window to the first item popup whose inBag is 0 and settles with
    // that one. Popups with inBag set are passed over, while one for the other half (fashion
    // against equipment) ends the search.
    for (MenuController* w = windowManager->getCurrentMenu(); w != nullptr; w = w->getPreviousMenu()) {
        auto* popup = dynamic_cast<ItemDetail*>(w);
        if (popup == nullptr || popup->inBag != 0) continue;
        if ((p > kLastEquipPosition) != (popup->fashion != 0)) return;
        // The container is asked for the slot's present item; if it reports none, the popup is
        // left as it is.
        PropItemDisplay* now = equipPack->getItem(int16_t(p));
        if (now != nullptr && popup->isShowingItem(now)) popup->refreshItem(now);
        return;
    }
}

void EquipShow::onReceived(NetPackage* packet) {
    // A non-zero flag, like a packet that fails to decode, leaves the labels and the stored power
    // at their last values.
    if (packet->getFlag() != 0) return;
    BagNumbersReply reply(packet->getType(), 1);
    if (!reply.decode(packet) || surface == nullptr) return;
    // create registers two reply types, so a packet that is not kPowerReply is the achievement
    // one.
    if (packet->getType() == msg::bag::kPowerReply) {
        power = reply.numbers[0];
        if (auto* l = dynamic_cast<ui::UEPLabel*>(surface->findComponent("shili"))) {
            l->setText(qv::formatPlaceholders("{0%d}", int(power)));
        }
    } else if (auto* l = dynamic_cast<ui::UEPLabel*>(surface->findComponent("chengjiu"))) {
        l->setText(std::to_string(reply.numbers[0]));
    }
}

void EquipShow::onDragStop(qv::UICompoment*, qv::UICompoment* source) {
    auto* icon = dynamic_cast<ItemShow*>(source);
    if (icon == nullptr || equipPack == nullptr || windowManager == nullptr) return;
    // The dragged icon's tag is its container position, for equipment and fashion alike.
    PropItemDisplay* r = equipPack->getItem(int16_t(icon->getTag()));
    if (r == nullptr) return;
    ItemDetail* popup = ItemDetail::createForItem(r, kWornSource);
    // The popup is built first just to ask whether taking off is offered for this item. If it is
    // not, the drag ends without a window or a request from here.
    if (popup == nullptr || popup->getActionState(ItemAction::kTakeOff) != ItemDetail::kOffered) return;
    windowManager->addMenu(popup, 0);
    popup->doAction(ItemAction::kTakeOff);
}

}  // namespace quorvel
