/*
 * Upgrades one card by using up others as materials. The selection window hands over the card and
 * the materials, and the page keeps copies of both. Each new choice of materials sends their
 * summed experience for a preview, whose reply fills in the gains and brings up the confirm
 * button. Confirming sends the choice, after a question if a material's grade calls for one, and
 * the result is copied into the card, empties the materials and draws the page afresh.
 */
#include "game/features/pets/PetCardUpgrade.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardSums.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardListRequest.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/RowParts.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// The place in this array is the slot's index, for drawing the materials as well as for
// recognising a touched slot.
constexpr const char* kSlotNames[PetCardUpgrade::kSlots] = {"bt1", "bt2", "bt3", "bt4", "bt5", "bt6"};

std::string number(uint64_t n) { return std::to_string(n); }

}  // namespace

PetCardUpgrade* PetCardUpgrade::create(const PetCardInfo* card) { return createOn<PetCardUpgrade>(card); }

PetCardUpgrade::~PetCardUpgrade() {
    if (openedWithCard) askDetail(kDetailAgain);
}

bool PetCardUpgrade::init() {
    if (!loadPage(kLayout, "PetCardUpgrade", {msg::pets::kUpPreviewReply, msg::pets::kUpConfirmed})) return false;
    // These parts mean nothing without a card. "b3" stays hidden longer, until a preview arrives
    // for at least one material.
    for (const char* name : {"b3", "cw", "ms", "ms1"}) ui::showPart(surface, name, false);
    return true;
}

std::vector<PetCardInfo*> PetCardUpgrade::getSelectedCards() { return cardsOf(materials); }

// ---- The card and its materials

void PetCardUpgrade::onCardSelected(PetCardInfo* chosen) {
    setVisible(true);
    if (chosen == nullptr) {
        card.reset();
        ui::showPart(surface, "cw", false);
        ui::showPart(surface, "cwno", true);
        ui::showPart(surface, "ms", false);
        ui::showPart(surface, "ms1", false);
        ui::UESurfaceNode::setLabelText(surface, "m", "");
        ui::UESurfaceNode::setLabelText(surface, "m1", "");
        return;
    }
    // onUpgraded passes the page's own card just to have it drawn again, so only a different
    // record is copied. The copy keeps the page independent of the record it was given.
    if (chosen != card.get()) card = std::make_unique<PetCardInfo>(*chosen);
    drawCard();
}

void PetCardUpgrade::drawCard() {
    const uint32_t colour = petCardColour(card->qualityClass());
    ui::showPart(surface, "cwno", false);
    ui::showPart(surface, "cw", true);
    ui::setLabel(surface, "tx1", card->name, colour);
    ui::setLabel(surface, "xl1", card->tagText, colour);
    // onPreview writes coloured pieces to this label under the same tag. The empty chain replaces
    // them, so that they do not stay beside the plain text set next.
    pets::labelChain(surface->findComponent("tx2"), {}, kChainTag);
    ui::UESurfaceNode::setLabelText(
        surface, "tx2", qv::formatPlaceholders("Lv.{0%d}/{1%d}", int(card->level), int(card->maxLevel)));
    ui::showPart(surface, "ms", true);
    ui::showPart(surface, "ms1", true);
    pets::labelChain(surface->findComponent("m"), {}, kChainTag);
    ui::UESurfaceNode::setLabelText(surface, "m", pets::rangeText(*card));
    ui::UESurfaceNode::setLabelText(surface, "m1", card->infoText);
    pets::putIcon(surface->findComponent("11"), card->iconId, card->qualityClass());
    for (const char* slot : kSlotNames) pets::putPlus(surface->findComponent(slot));
}

void PetCardUpgrade::onCardsSelected(const std::vector<PetCardInfo*>& chosen) {
    materials.clear();
    for (const PetCardInfo* c : drawSlots(chosen, kSlotNames, kSlots)) {
        // The records are the selection window's: the page keeps copies.
        auto copy = std::make_unique<PetCardUpSourceInfo>();
        if (const PetCardUpSourceInfo* source = PetCardSelect::upgradeSourceOf(c)) {
            *copy = *source;
        } else {
            // No upgrade record is known for this card, so only the PetCardInfo part is filled and
            // the fields added by PetCardUpSourceInfo keep their initial values.
            static_cast<PetCardInfo&>(*copy) = *c;
        }
        materials.push_back(std::move(copy));
    }
    // The request needs the card's id and bonus percentage; without a card the materials are only
    // kept.
    if (card != nullptr) sendPreview();
}

void PetCardUpgrade::sendPreview() {
    std::vector<const PetCardUpSourceInfo*> sources;
    for (const auto& m : materials) sources.push_back(m.get());
    const pets::UpgradeSums sums = pets::upgradeSums(sources, card->expBonusPercent());
    // Materials worth 1000 and 500 at 10 percent send 1500 + 150 = 1650. An empty choice sends 0,
    // and its reply lets onPreview hide the confirm button again.
    PetCardUpPRequest ask(card->cardId, pets::toWire(sums.total()));
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

// ---- Touches

void PetCardUpgrade::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (pageTouch(name, "1")) return;
    if (slotIndex(name, kSlotNames, kSlots) >= 0) {
        // A card at its highest level still opens the selection, but with kTopLevelText passed
        // along in place of 0.
        const bool atTop = card != nullptr && card->level == card->maxLevel;
        openSelection(PetCardSelect::kUpgradeMaterials, int(kSlots), kNoCardText, atTop ? kTopLevelText : 0);
    } else if (name == "b3") {
        confirm();
    }
}

void PetCardUpgrade::confirm() {
    if (card == nullptr) return;
    for (const auto& m : materials) {
        // One material within the grade range, both ends included, is enough to ask, and the
        // question is put once for the whole choice. The answer comes back through
        // actionPerformed, since this page is the pop-up's listener.
        if (m->grade >= kAskFromGrade && m->grade <= kAskToGrade) {
            PopUpNode::addPopUp(items::popUpNode(), kConfirmCommand, kCancelCommand,
                                items::text(UITextLookup::kUtil, kAskText), this, 0, kAskPopUpId, 0, 0, false,
                                ui::kWhite);
            return;
        }
    }
    sendChosen<PetCardUpCRequest>();
}

void PetCardUpgrade::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // Any other command, such as the cancel one, sends nothing. The pop-up can also be answered
    // after the page has begun to close, hence the last test.
    if (action != nullptr && action->getCommand() == kConfirmCommand && !isClosing()) sendChosen<PetCardUpCRequest>();
}

// ---- Replies

void PetCardUpgrade::onReceived(NetPackage* packet) {
    if (packet == nullptr || notice::refused(packet)) return;
    if (packet->getType() == msg::pets::kUpPreviewReply) onPreview(packet);
    else if (packet->getType() == msg::pets::kUpConfirmed) onUpgraded(packet);
}

void PetCardUpgrade::onPreview(NetPackage* packet) {
    ReplyHolder<PetCardUpPResponse> r = ui::waitedReply<PetCardUpPResponse>(
        packet, PetCardUpPResponse::kTypeField, "PetCardUpgrade", "a damaged preview");
    // The card may have been taken off the page while the preview was on its way.
    if (!r || card == nullptr) return;
    // A gain of 0 becomes an empty piece, so no "+0" appears: level 12 of 40 reads "Lv.12+3/40"
    // with three levels gained and "Lv.12/40" with none.
    const auto gain = [](uint64_t n, const char* form) { return n == 0 ? std::string() : qv::formatPlaceholders(form, int64_t(n)); };
    pets::labelChain(surface->findComponent("tx2"),
                     {{qv::formatPlaceholders("Lv.{0%d}", int(card->level)), ui::kWhite},
                      {gain(r->levelsGained, "+{0%d}"), ui::kGreen},
                      {qv::formatPlaceholders("/{0%d}", int(card->maxLevel)), ui::kWhite}},
                     kChainTag);
    pets::labelChain(surface->findComponent("m"),
                     {{number(card->rangeMin), ui::kWhite},
                      {gain(r->resultValueA, "(+{0%d})"), ui::kGreen},
                      {"-" + number(card->rangeMax), ui::kWhite},
                      {gain(r->resultValueB, "(+{0%d})"), ui::kGreen}},
                     kChainTag);
    std::vector<const PetCardUpSourceInfo*> sources;
    for (const auto& m : materials) sources.push_back(m.get());
    // Summed again from the materials now on the page. The experience shown is the full 64-bit
    // total, while the one sent was capped by toWire.
    const pets::UpgradeSums sums = pets::upgradeSums(sources, card->expBonusPercent());
    for (const char* name : {"xhjb", "hdjy", "mjjy"}) ui::showPart(surface, name, true);
    ui::UESurfaceNode::setLabelText(surface, "xhjb1", number(sums.cost));
    ui::UESurfaceNode::setLabelText(surface, "hdjy1", number(sums.total()));
    ui::UESurfaceNode::setLabelText(surface, "mjjy1", number(r->resultValueC));
    // The two parts take turns: "b3" shows with materials, "b4" without.
    ui::showPart(surface, "b3", !materials.empty());
    ui::showPart(surface, "b4", materials.empty());
}

void PetCardUpgrade::onUpgraded(NetPackage* packet) {
    ReplyHolder<PetCardUpCResponse> r = ui::waitedReply<PetCardUpCResponse>(
        packet, PetCardUpCResponse::kTypeField, "PetCardUpgrade", "a damaged upgrade result");
    if (!r || card == nullptr) return;
    // Read before copyUpgraded overwrites the card, for the comparison at the end.
    const uint8_t before = card->level;
    PetCardInfo::copyUpgraded(*card, r->card);
    // The hub listens for the list reply and fills its rows from it, which brings its cells in
    // line with the upgrade.
    PetCardListRequest ask;
    SendHandler::sendRequest(&ask);
    materials.clear();
    for (const char* name : {"xhjb", "hdjy", "mjjy", "b3"}) ui::showPart(surface, name, false);
    for (const char* name : {"xhjb1", "hdjy1", "mjjy1"}) ui::UESurfaceNode::setLabelText(surface, name, "");
    ui::showPart(surface, "b4", true);
    // Draws the page's own card with its new values, which also removes the preview's coloured
    // pieces and puts the plus back in each slot.
    onCardSelected(card.get());
    items::playSound(kUpgradeSound);
    // An upgrade that adds experience without reaching a new level gets the sound but no
    // animation.
    if (card->level != before) {
        sg2d::SGNode* root = surface->getRoot();
        if (root != nullptr) {
            const sg2d::SGSize size = root->getContentSize();
            playLevelUp(root, kLevelUpAnimation, kLevelUpSprite,
                        sg2d::SGPoint(size.width * 0.5f, size.height * 0.5f - kLevelUpLift));
        }
    }
}

}  // namespace quorvel
