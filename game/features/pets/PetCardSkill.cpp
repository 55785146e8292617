/*
 * Runs the skill page as requests and replies: a chosen card or a touch sends a request built from
 * the page's own copy of the card, and the slots change when the answer arrives through
 * onReceived. Slot drawing reads the held skills reply, so nothing may draw a slot before onSkills
 * has stored one. A reroll or a learn then edits that stored reply in place and redraws just the
 * slots it changed. Rerolling takes two round trips, a preview and a confirmed reset, joined by
 * the pop-up's command coming back to actionPerformed.
 */
#include "game/features/pets/PetCardSkill.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardSkillDetail.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/features/pets/PetSkillViews.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/RowParts.h"
#include "game/ui/TextColours.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// Layout names count from 1 while the code counts from 0: index 0 gives "skillicon1" and index 4
// with the stem "tx" gives "tx5".
std::string slotName(const char* stem, size_t index) { return stem + std::to_string(index + 1); }

// The slot of "skillicon1" ... "skillicon5", or -1.
int slotOf(const std::string& name) {
    // The whole name has to match, so "skillicon6" or a bare "skillicon" ends at -1.
    for (size_t i = 0; i < PetCardSkill::kSlots; ++i) {
        if (name == slotName("skillicon", i)) return int(i);
    }
    return -1;
}

}  // namespace

PetCardSkill* PetCardSkill::create(const PetCardInfo* card) { return createOn<PetCardSkill>(card); }

// Asking from the destructor covers every way the page can go, not just its close button.
PetCardSkill::~PetCardSkill() { askDetail(kDetailAgain); }

bool PetCardSkill::init() {
    // These are the four types onReceived dispatches; a further reply needs an entry here and a
    // case there.
    return loadPage(kLayout, "PetCardSkill",
                    {msg::pets::kSkillsReply, msg::pets::kSkillResetPreviewReply, msg::pets::kSkillResetReply,
                     msg::pets::kSkillClearLearned});
}

// Without a card nothing is sent and no wait is shown. The id is read at the time of the call, so
// it is the one the last skills reply wrote into the card.
template <class Request>
void PetCardSkill::ask() {
    if (card == nullptr) return;
    Request request(card->cardId);
    SendHandler::sendRequest(&request);
    notice::startWaiting();
}

// ---- Drawing

void PetCardSkill::onCardSelected(PetCardInfo* chosen) {
    setVisible(true);
    if (chosen == nullptr) return;
    // Handing the page its own card back keeps the existing copy; any other pointer replaces it,
    // and pointers taken from getCard earlier then dangle.
    if (chosen != card.get()) card = std::make_unique<PetCardInfo>(*chosen);
    drawCard("{0%d}/{1%d}");
    ask<PetCardSkillRequest>();
}

void PetCardSkill::drawCard(const char* levelForm) {
    ui::showPart(surface, "cwno", false);
    ui::showPart(surface, "cw", true);
    ui::setLabel(surface, "tx11", card->name, petCardColour(card->qualityClass()));
    ui::UESurfaceNode::setLabelText(surface, "tx12",
                                    qv::formatPlaceholders(levelForm, int(card->level), int(card->maxLevel)));
    pets::putIcon(surface->findComponent("11"), card->iconId, card->qualityClass());
}

// Needs `skills` to be set and does not check it: onSkills stores the reply first, onReset and
// onLearned test for it. The canvas is emptied before drawing, so repeated calls do not stack
// icons.
void PetCardSkill::drawSlot(size_t index) {
    const PetCardSkillSlot& slot = skills->slots[index];
    if (qv_uiedit::UEComponent* canvas = surface->findComponent(slotName("skillicon", index))) {
        canvas->removeAllChildrenWithCleanup(true);
        if (slot.skillId != 0) pets::putSkillIcon(canvas, pets::skillIconPath(slot.iconId, slot.level != 0));
        // The plus follows the slot's flag alone, on an empty slot too.
        if (slot.extra == 1) {
            // On a canvas 80 wide the plus goes to x 70, y 10.
            pets::addPlus(canvas, sg2d::SGPoint(canvas->getContentSize().width - kPlusInset, kPlusInset));
        }
    }
    const std::string label = slotName("tx", index);
    // An empty slot gets a blank label instead of a level such as "0/0".
    if (slot.skillId == 0) {
        ui::UESurfaceNode::setLabelText(surface, label, "");
        return;
    }
    ui::setLabel(surface, label, qv::formatPlaceholders("{0%d}/{1%d}", int(slot.level), int(slot.maxLevel)),
                   uint32_t(pets::skillLevelColour(slot.level, slot.maxLevel)));
}

// The two parts exclude each other: a price of 0 shows "txzsb" alone, a price of 20 shows "txszb1"
// and writes "20" into its label.
void PetCardSkill::showResetPrice(uint32_t price) {
    ui::showPart(surface, "txzsb", price == 0);
    ui::showPart(surface, "txszb1", price != 0);
    if (price != 0) ui::UESurfaceNode::setLabelText(surface, "tszsb2", qv::uintToString(price));
}

// ---- Touches

void PetCardSkill::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // The shared page handling gets each touch first; what it takes never reaches the slots or
    // buttons below.
    if (pageTouch(name, "1")) return;
    if (slotOf(name) >= 0) {
        openSkillDetail(size_t(slotOf(name)));
    } else if (name == "b1") {
        ask<PetCardSkillRPreviewRequest>();
    } else if (name == "b3") {
        // The server decides whether there is a candidate to learn.
        ask<PetCardSkillCLearnRequest>();
    }
}

void PetCardSkill::openSkillDetail(size_t index) {
    // A touch before the first skills reply has no slots to look in and does nothing.
    if (skills == nullptr || card == nullptr) return;
    const uint32_t skillId = skills->slots[index].skillId;
    if (skillId == 0) return;
    PetCardSkillDetail* window = PetCardSkillDetail::create(card->cardId, skillId);
    if (window != nullptr && getMenuManage() != nullptr) getMenuManage()->addMenu(window, 0);
}

void PetCardSkill::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // The cancel button carries a different command and ends here, as does a confirmation arriving
    // while the page is closing.
    if (action == nullptr || action->getCommand() != kResetCommand || isClosing()) return;
    ask<PetCardSkillResetRequest>();
}

// ---- Replies

void PetCardSkill::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    // Refusals are dealt with before the switch, so the handlers below see only replies that were
    // not refused.
    if (notice::refused(packet)) return;
    switch (packet->getType()) {
        case msg::pets::kSkillsReply: onSkills(packet); return;
        case msg::pets::kSkillResetPreviewReply: onResetPreview(packet); return;
        case msg::pets::kSkillResetReply: onReset(packet); return;
        case msg::pets::kSkillClearLearned: onLearned(packet); return;
        default: return;
    }
}

void PetCardSkill::onSkills(NetPackage* packet) {
    ReplyHolder<PetCardSkillResponse> next = ui::waitedReply<PetCardSkillResponse>(
        packet, PetCardSkillResponse::kTypeField, "PetCardSkill", "a damaged skill list");
    // With no decoded reply the page keeps its earlier skills and drawing.
    if (!next) return;
    skills = std::move(next);
    if (card != nullptr) {
        // The copy is brought up to date before drawCard, which reads its values from it. The tag
        // text is not among the fields taken from the reply, so "xl1" shows what came with the
        // card.
        card->cardId = skills->cardId;
        card->level = uint8_t(skills->level);
        card->maxLevel = uint8_t(skills->maxLevel);
        card->iconId = skills->iconId;
        card->grade = skills->grade;
        card->name = skills->name;
        drawCard("Lv.{0%d}/{1%d}");
        ui::setLabel(surface, "xl1", card->tagText);
    }
    for (size_t i = 0; i < kSlots; ++i) drawSlot(i);
    showResetPrice(skills->resetCost);
}

// Nothing is rerolled yet: the page passes itself as the pop-up's listener, and the reset request
// leaves from actionPerformed.
void PetCardSkill::onResetPreview(NetPackage* packet) {
    ReplyHolder<PetCardSkillRPreviewResponse> preview = ui::waitedReply<PetCardSkillRPreviewResponse>(
        packet, PetCardSkillRPreviewResponse::kTypeField, "PetCardSkill", "a damaged reset preview");
    if (!preview) return;
    // The pop-up node shows nothing for an empty text and refuses a second
    // pop-up of the same id.
    PopUpNode::addPopUp(items::popUpNode(), kResetCommand, kCancelCommand, qv::escapeMarkup(preview->text), this, 0,
                        kResetPopUpId, 0, 0, false, ui::kWhite);
}

void PetCardSkill::onReset(NetPackage* packet) {
    ReplyHolder<PetCardSkillResetResponse> reset = ui::waitedReply<PetCardSkillResetResponse>(
        packet, PetCardSkillResetResponse::kTypeField, "PetCardSkill", "a damaged reset result");
    if (!reset) return;
    if (skills != nullptr) {
        // The result holds one slot, the candidate at index 4; the four learned ones are left
        // alone.
        skills->slots[kSlots - 1] = reset->slot;
        drawSlot(kSlots - 1);
    }
    showResetPrice(reset->resetCost);
}

void PetCardSkill::onLearned(NetPackage* packet) {
    ReplyHolder<PetCardSkillCLearnResponse> learned = ui::waitedReply<PetCardSkillCLearnResponse>(
        packet, PetCardSkillCLearnResponse::kTypeField, "PetCardSkill", "a damaged learn result");
    if (!learned) return;
    if (PetCardUI* hub = PetCardUI::getInstance(true)) hub->updateCard(learned->card);
    if (skills != nullptr) {
        // The candidate must be copied before it is cleared, or the fourth slot would end up
        // empty. Skill ids 11, 12, 13, 14, 15 become 11, 12, 13, 15, 0.
        skills->slots[kSlots - 2] = skills->slots[kSlots - 1];
        skills->slots[kSlots - 1].skillId = 0;
        drawSlot(kSlots - 2);
        drawSlot(kSlots - 1);
    }
    items::playSound(kLearnSound);
}

}  // namespace quorvel
