/*
 * Shows one skill of one card and lets the player learn or raise it through the server. Everything
 * displayed comes from the last detail reply, and nothing is worked out locally: a learn result
 * leads to a new detail request, whose reply redraws the window and then asks for the card's skill
 * list. That last answer is not heard here but by the skill page, and it sends no request of its
 * own, so the chain ends there.
 */
#include "game/features/pets/PetCardSkillDetail.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/features/pets/PetSkillViews.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// One list serves both adding and removing, so the two cannot drift apart. A type added here also
// needs a branch in onReceived.
constexpr uint16_t kHeard[] = {msg::pets::kSkillDetailReply, msg::pets::kSkillLearned};
constexpr int kAlignLeft = 0, kAlignCentre = 1;

}  // namespace

// The window keeps two ids and no pointer to the page's card, so the page may replace its copy
// while this is open.
PetCardSkillDetail* PetCardSkillDetail::create(uint64_t cardId, uint32_t skillId) {
    return ui::inited(new PetCardSkillDetail(cardId, skillId));
}

PetCardSkillDetail::~PetCardSkillDetail() {
    for (uint16_t type : kHeard) SendHandler::removeListener(type, this);
}

bool PetCardSkillDetail::init() {
    // Listening starts before the layout loads and before the request goes out. The destructor
    // takes both entries off again, also when init fails halfway.
    for (uint16_t type : kHeard) SendHandler::addListener(type, this);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetCardSkillDetail");
    if (surface == nullptr) return false;
    // Both panels stay hidden until a detail reply says which one applies.
    ui::showPart(surface, "nk3", false);
    ui::showPart(surface, "nk4", false);
    askDetail();
    return true;
}

void PetCardSkillDetail::close() { requestClose(); }

void PetCardSkillDetail::askDetail() {
    PetCardSkillDetailRequest ask(cardId, skillId);
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

void PetCardSkillDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (name == "close") {
        close();
        // The surface is still used after close(), so requestClose must not destroy the window on
        // the spot.
        surface->setTouchDisabled(true);
    } else if (name == "but1") {
        PetCardSkillLearnRequest ask(cardId, skillId);
        SendHandler::sendRequest(&ask);
        notice::startWaiting();
    }
}

// ---- Replies

void PetCardSkillDetail::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (notice::refused(packet)) return;
    if (packet->getType() == msg::pets::kSkillDetailReply) onDetail(packet);
    else if (packet->getType() == msg::pets::kSkillLearned) onLearned(packet);
}

void PetCardSkillDetail::onDetail(NetPackage* packet) {
    ReplyHolder<PetCardSkillDetailResponse> next = ui::waitedReply<PetCardSkillDetailResponse>(
        packet, PetCardSkillDetailResponse::kTypeField, "PetCardSkillDetail", "a damaged skill detail");
    if (!next) return;
    skillDetail = std::move(next);
    refresh();
    // The skill page hears the skills' reply and redraws its slots.
    PetCardSkillRequest skills(cardId);
    SendHandler::sendRequest(&skills);
    notice::startWaiting();
}

void PetCardSkillDetail::onLearned(NetPackage* packet) {
    // The expected type is passed explicitly because this reply class also serves the skill page's
    // learn result, which arrives under another message type.
    ReplyHolder<PetCardSkillCLearnResponse> learned = ui::waitedReply<PetCardSkillCLearnResponse>(
        packet, msg::pets::kSkillLearned, "PetCardSkillDetail", "a damaged learn result");
    if (!learned) return;
    if (PetCardUI* hub = PetCardUI::getInstance(true)) hub->updateCard(learned->card);
    askDetail();
    items::playSound(kLearnSound);
}

// Relies on skillDetail being set; onDetail, its one caller, stores the reply just before.
void PetCardSkillDetail::refresh() {
    const PetCardSkillDetailResponse& d = *skillDetail;
    if (qv_uiedit::UEComponent* canvas = surface->findComponent("jineng")) {
        // A later detail replaces the picture rather than stacking on it.
        canvas->removeAllChildrenWithCleanup(true);
        pets::putSkillIcon(canvas, pets::skillIconPath(d.iconId, true));
    }
    ui::UESurfaceNode::setLabelText(surface, "tx1", d.name);
    ui::UESurfaceNode::setLabelText(surface, "tx2", d.typeText);
    ui::UESurfaceNode::setLabelText(surface, "tx4", qv::intToString(d.detailNumber));
    if (qv_uiedit::UEComponent* holder = surface->findComponent("ms1")) {
        // The text is removed by its tag, so other children of the holder survive. "ms1" and "nk4"
        // can share the tag because each is searched separately.
        holder->removeChildByTag(kTextTag, true);
        if (TextShow* text = pets::addTextBlock(holder, kTextTag)) {
            text->setText(d.description, ui::kWhite, kAlignLeft, nullptr);
        }
    }
    if (d.learnState == kConditionPanel) {
        ui::showPart(surface, "nk3", false);
        ui::showPart(surface, "nk4", true);
        if (qv_uiedit::UEComponent* holder = surface->findComponent("nk4")) {
            holder->removeChildByTag(kTextTag, true);
            // The condition is the server's markup.
            if (TextShow* text = pets::addTextBlock(holder, kTextTag)) pets::appendMarkup(text, d.conditionText, kAlignCentre);
        }
    } else if (d.learnState == kCostPanel) {
        ui::showPart(surface, "nk3", true);
        ui::showPart(surface, "nk4", false);
        // Gold shows "hfjb" and hides "hfzsb", diamonds the reverse. For another kind the icons
        // are left untouched, while the amount below is still written.
        if (d.costKind == kDiamonds || d.costKind == kGold) {
            ui::showPart(surface, "hfjb", d.costKind == kGold);
            ui::showPart(surface, "hfzsb", d.costKind == kDiamonds);
        }
        ui::UESurfaceNode::setLabelText(surface, "tx5", qv::uintToString(d.cost));
    }
}

}  // namespace quorvel
