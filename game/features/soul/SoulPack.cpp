/*
 * Shows the soul skill slots and the equipped skill beside them, driven by server replies. init
 * asks for the list, onList stores it and rebuilds the slot items, and markEquippedSkill then
 * marks the equipped one and asks for its detail, which onEquippedDetail draws. Opening a locked
 * slot takes two round trips with a pop-up between them. list and items share the slot number as
 * index, so they have to change together; what counts as equipped is read from
 * soul::equippedSoulSkill, not from the items.
 */
#include "game/features/soul/SoulPack.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulSkillItem.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr uint16_t kDetailReply = SkillInfoReponse::kTypeField;
// The detail reply is left out: listenForDetail adds and removes that listener as needed.
constexpr uint16_t kListened[] = {msg::soul::kSlotAskReply, msg::soul::kSlotOpenReply, msg::soul::kListReply};
// Where the equipped skill's digits and "lv" picture stand in "dengji".
constexpr float kDigitsDx = 7, kDigitsDy = 9, kLvDx = 15, kLvDy = 8;

const float kBlack[4] = {0, 0, 0, 1};

std::string slotName(size_t i) { return qv::formatPlaceholders("xz{0%d}", int(i)); }

}  // namespace

SoulPack* SoulPack::create() {
    auto* page = new SoulPack();
    page->autorelease();
    return page;
}

SoulPack::SoulPack() : listening(this, kListened) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SoulPack");
    if (surface == nullptr) return;
    ui::passTouchesThrough(surface);
}

SoulPack::~SoulPack() {
    // onSlotAsk hands this page to its pop-up as listener, so such pop-ups are closed before the
    // page is gone.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    SendHandler::removeListener(kDetailReply, this);
}

bool SoulPack::init() {
    SendHandler::sendSoulSkillListQuery();
    notice::startWaiting();
    return true;
}

void SoulPack::listenForDetail(bool on) {
    // The flag keeps one registration at most, however often markEquippedSkill asks for it.
    if (on == detailListened) return;
    detailListened = on;
    if (on) {
        SendHandler::addListener(kDetailReply, this);
    } else {
        SendHandler::removeListener(kDetailReply, this);
    }
}

void SoulPack::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::soul::kListReply: onList(packet); break;
        case kDetailReply: onEquippedDetail(packet); break;
        case msg::soul::kSlotAskReply: onSlotAsk(packet); break;
        case msg::soul::kSlotOpenReply: onSlotOpened(packet); break;
        default: break;
    }
}

void SoulPack::onList(NetPackage* packet) {
    ReplyHolder<SoulSkillListResponse> next = ui::waitedAnswer<SoulSkillListResponse>(
        packet, SoulSkillListResponse::kTypeField, "SoulPack",
        "a damaged soul skill list, the slots stay as they were");
    if (!next) return;
    // The swap and the rebuild belong together, since clicks look up list by the slot numbers that
    // rebuildSlots filled.
    list = std::move(next);
    rebuildSlots();
}

void SoulPack::rebuildSlots() {
    // These pointers are borrowed: the items are children of their slots and are removed by tag
    // below.
    items.clear();
    if (surface == nullptr || !list) return;
    const uint64_t owned = list->entries.size();
    // owned is 64 bits wide, so the server's counts cannot wrap in the sum. With 3 owned, 2 free
    // and 4 locked, 9 slots are filled: 0 to 2 with skills, 3 and 4 empty, 5 to 8 locked.
    const uint64_t all = std::min<uint64_t>(owned + list->freeSlots + list->lockedSlots, kMaxSlots);
    for (size_t i = 0; i < all; ++i) {
        ui::UEPFileNode* slot = surface->findFileNode(slotName(i));
        if (slot == nullptr) {
            // The null holds the place, so that an index in items stays the slot number.
            items.push_back(nullptr);
            continue;
        }
        slot->removeChildByTag(SoulSkillItem::kNodeTag, true);
        // The slot takes the touch and its parts do not, because onComponentClicked accepts a tap
        // only under the slot's own name.
        slot->setTouchEnabled(true);
        sg2d::SGArray* kids = slot->getChildren();
        for (uint32_t k = 0; kids != nullptr && k < kids->count(); ++k) {
            if (auto* c = dynamic_cast<qv::UICompoment*>(kids->objectAtIndex(k))) c->setTouchEnabled(false);
        }
        for (const char* part : {"x1", "x2", "x3", "dengji"}) {
            if (qv_uiedit::UEComponent* c = slot->findComponent(part)) c->setTouchEnabled(false);
        }
        SoulSkillItem* item = SoulSkillItem::create(i < owned ? &list->entries[i] : nullptr, slot);
        if (i >= owned + list->freeSlots) item->setLocked();
        slot->addChild(item, 0, SoulSkillItem::kNodeTag);
        items.push_back(item);
    }
    markEquippedSkill();
}

void SoulPack::markEquippedSkill() {
    uint32_t equipped = 0;
    const bool hasSkill = soul::equippedSoulSkill(&equipped);
    if (!hasSkill) {
        // The old detail is dropped here, yet the loop below still runs, to take the mark off the
        // skill that was equipped before.
        equippedInfo.reset();
        showEquippedSkill();
    }
    const size_t owned = list ? list->entries.size() : 0;
    const size_t opened = list ? owned + list->freeSlots : 0;
    for (size_t i = 0; i < std::min(opened, items.size()); ++i) {
        SoulSkillItem* item = items[i];
        if (item == nullptr) continue;
        const bool isIt = hasSkill && i < owned && list->entries[i].skillId == equipped;
        if (!isIt) {
            item->setEquipped(false);
        } else if (!item->isEquipped()) {
            item->setEquipped(true);
            listenForDetail(true);
            SendHandler::sendSkillDetailQuery(equipped);
        }
    }
}

void SoulPack::onEquippedDetail(NetPackage* packet) {
    // The query went out without a waiting notice, so a flagged reply is dropped silently and
    // there is no wait to stop.
    if (packet->getFlag() != 0) return;
    ReplyHolder<SkillInfoReponse> detail = ui::loggedReply<SkillInfoReponse>(
        packet, kDetailReply, "SoulPack", "a damaged detail of the equipped soul skill");
    if (!detail) return;
    equippedInfo = std::move(detail);
    showEquippedSkill();
}

void SoulPack::showEquippedSkill() {
    if (soul::equippedSoulSkill(nullptr)) {
        showEquippedSkillDetails();
    } else {
        showHint();
    }
}

void SoulPack::showHint() {
    if (surface == nullptr) return;
    if (qv::UIScrollView* lines = ui::scrollViewOf(surface, "gk")) lines->removeAllContent(true);
    if (qv_uiedit::UEComponent* icon = surface->findComponent("skill21")) {
        icon->removeRuntimeChildren(false);
        icon->setVisible(false);
    }
    if (qv_uiedit::UEComponent* name = surface->findComponent("mingzi")) {
        name->removeRuntimeChildren(false);
        const int width = SdkChannel::isTwGroupA() ? name->getWidth() : 0;
        if (TextShow* hint = TextShow::create(width, 0, kBlack)) {
            hint->setText(soul::text(UITextLookup::kWarning, kTextNoSoulSkill), ui::kRed, 0, nullptr);
            hint->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
            hint->setPosition(sg2d::SGPoint(0, name->getHeight() / 2.0f));
            name->addChild(hint);
        }
    }
    if (qv_uiedit::UEComponent* level = surface->findComponent("dengji")) level->removeRuntimeChildren(false);
}

void SoulPack::showEquippedSkillDetails() {
    if (surface == nullptr) return;
    qv::UIScrollView* lines = ui::scrollViewOf(surface, "gk");
    if (lines != nullptr) lines->removeAllContent(true);
    qv_uiedit::UEComponent* icon = surface->findComponent("skill21");
    if (icon != nullptr) {
        icon->removeRuntimeChildren(false);
        icon->setVisible(true);
    }
    qv_uiedit::UEComponent* name = surface->findComponent("mingzi");
    if (name != nullptr) name->removeRuntimeChildren(false);
    // Lines, icon and name are emptied by now, so a skill whose detail has not arrived does not
    // appear under another's name.
    if (!equippedInfo) return;
    const SkillDetailHooks& draw = skillDetailHooks();
    if (draw.fillDescription != nullptr) draw.fillDescription(lines, equippedInfo.get(), 0);
    if (draw.drawIcon != nullptr) draw.drawIcon(icon, equippedInfo.get());
    if (draw.drawTitle != nullptr) draw.drawTitle(name, equippedInfo.get());
    if (qv_uiedit::UEComponent* level = surface->findComponent("dengji")) {
        level->removeRuntimeChildren(false);
        soul::addLevelDigits(level, equippedInfo->level, kDigitsDx, kDigitsDy, kLvDx, kLvDy);
    }
}

void SoulPack::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (component == nullptr || !list) return;
    const int index = component->getUserTag();
    // The number is checked against the name, so a component that merely carries a tag is not
    // taken for a slot.
    if (index < 0 || name != slotName(size_t(index))) return;
    const size_t owned = list->entries.size();
    if (size_t(index) < owned) {
        openSkillDetail(list->entries[size_t(index)].skillId);
    } else if (uint64_t(index) >= owned + list->freeSlots) {
        askOpenSlot();
    }
}

void SoulPack::openSkillDetail(uint32_t skillId) {
    uint32_t equipped = 0;
    MenuArgs args({int64_t(skillId), int64_t(1)});
    // The detail goes along only when it belongs to the tapped skill and has already arrived.
    if (soul::equippedSoulSkill(&equipped) && equipped == skillId && equippedInfo) {
        // Lent: the window keeps a reference of its own while it shows it.
        equippedInfo->retain();
        args.reply = MenuArgs::holdReply(equippedInfo.get());
    }
    SoulMenu* frame = SoulMenu::getCurrent();
    if (MenuOpeners::open(frame != nullptr ? frame->getMenuManage() : nullptr, skillwindows::kSkillDetail, args) ==
        nullptr) {
        sg2d::SGLogWarning("SoulPack: the detail of soul skill %u cannot be opened", skillId);
    }
    // onEquippedDetail does not compare skill ids, so the page stops listening here, where a
    // window showing some other skill may open. markEquippedSkill turns it on again for a newly
    // marked skill.
    listenForDetail(false);
}

void SoulPack::askOpenSlot() {
    // First of two requests: the answer comes to onSlotAsk, whose pop-up leads through
    // actionPerformed to the second, and onSlotOpened finishes.
    SendHandler::sendSkill3359();
    notice::startWaiting();
}

void SoulPack::onSlotAsk(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    const std::string message = Response::readServerMessage(packet);
    // Escaped, so that markup characters in the server's text show as plain text in the pop-up.
    PopUpNode::addPopUp(items::popUpNode(), kOpenCommand, kBackCommand, qv::escapeMarkup(message), this, 0, 0, 0, 0,
                        false, ui::kWhite);
}

void SoulPack::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // kBackCommand ends here too, so declining sends nothing.
    if (action == nullptr || action->getCommand() != kOpenCommand) return;
    SendHandler::sendSkill335B(1);
    notice::startWaiting();
}

void SoulPack::onSlotOpened(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    const std::string message = Response::readServerMessage(packet);
    onSlotsOpened(1);
    notice::greenServer(message);
}

void SoulPack::onSlotsOpened(uint32_t n) {
    if (!list) return;
    // The list has to be told as well as the items, since onComponentClicked judges a tap by its
    // freeSlots. With 3 owned, 2 free and n = 1, the loop passes over items 0 to 4 and empties
    // item 5. An n above the number of locked items simply runs out.
    list->onSlotsOpened(n);
    for (SoulSkillItem* item : items) {
        if (n == 0) break;
        if (item == nullptr || !item->isLocked()) continue;
        item->setRecord(nullptr);
        --n;
    }
}

void SoulPack::onChildClosed(int childType, int resultCode) {
    if (childType == kDetailType && resultCode == kDetailSetSkill) markEquippedSkill();
}

}  // namespace quorvel
