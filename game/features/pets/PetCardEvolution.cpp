/*
 * Leads one card through its evolution. onCardSelected copies the card and asks for a preview;
 * onPreview draws both stages and stores the material rules that the slots and the selection
 * window go by; onCardsSelected keeps copies of the chosen materials, and a touch on b1 sends the
 * request. onEvolved stores the result and closes the page, and the destructor looks at that
 * stored result to decide what opens next. Buttons b1 and b2 are switched as a pair: when one is
 * shown, the other is hidden.
 */
#include "game/features/pets/PetCardEvolution.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardListRequest.h"
#include "game/net/PetCardReplies.h"
#include "game/net/SendHandler.h"
#include "game/ui/CountedName.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// The order is the slot order: the name "3" stands at index 2, and a preview shows the slots whose
// index is below the material count.
constexpr const char* kSlotNames[PetCardEvolution::kSlots] = {"1", "2", "3", "4", "5"};

// The stage labels and icon canvas of each side: current, next.
struct Side {
    const char* name;
    const char* level;
    const char* icon;
};
constexpr Side kSides[2] = {{"tx1", "tx2", "11"}, {"tx3", "tx4", "22"}};

}  // namespace

PetCardEvolution* PetCardEvolution::create(const PetCardInfo* card) { return createOn<PetCardEvolution>(card); }

// confirmReply still exists while this body runs. With a result the evolved card's detail opens;
// without one the old card's detail is asked for again, provided the page was opened with a card.
PetCardEvolution::~PetCardEvolution() {
    if (confirmReply) openEvolvedDetail();
    else if (openedWithCard) askDetail(kDetailAgain);
}

bool PetCardEvolution::init() {
    if (!loadPage(kLayout, "PetCardEvolution", {msg::pets::kEvoPreviewReply, msg::pets::kEvolved})) return false;
    ui::showPart(surface, "b1", false);
    ui::showPart(surface, "b2", true);
    for (const char* slot : kSlotNames) pets::putPlus(surface->findComponent(slot));
    return true;
}

std::vector<PetCardInfo*> PetCardEvolution::getSelectedCards() { return cardsOf(materials); }

// ---- The card and its materials

void PetCardEvolution::drawStage(int side, const PetCardEvoStage& stage) {
    const Side& s = kSides[side];
    ui::setLabel(surface, s.name, stage.name, petCardColour(stage.qualityClass()));
    // This label is written for either side, so the side drawn last decides it; after a preview
    // that is the next stage.
    ui::setLabel(surface, "xl2", stage.tagText, petCardColour(stage.tagColor));
    ui::UESurfaceNode::setLabelText(surface, s.level,
                                    qv::formatPlaceholders("Lv.{0%d}/{1%d}", int(stage.level), int(stage.maxLevel)));
    pets::putIcon(surface->findComponent(s.icon), stage.iconId, stage.qualityClass());
}

void PetCardEvolution::onCardSelected(PetCardInfo* chosen) {
    // Comes before the null check, so that the page is visible again even when the selection ended
    // without a card.
    setVisible(true);
    if (chosen == nullptr) return;
    if (chosen != card.get()) card = std::make_unique<PetCardInfo>(*chosen);
    // Empties the slots: materials picked earlier do not carry over to a new choice of card.
    onCardsSelected({});
    ui::showPart(surface, "cwno", false);
    ui::showPart(surface, "cw", true);
    // The card's own fields fill the current side until the preview arrives and draws it again.
    PetCardEvoStage now;
    now.grade = card->grade;
    now.iconId = card->iconId;
    now.level = card->level;
    now.maxLevel = card->maxLevel;
    now.name = card->name;
    now.tagText = card->tagText;
    now.tagColor = card->tagColor;
    drawStage(0, now);
    PetCardEvoPreviewRequest ask(card->cardId);
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

void PetCardEvolution::onCardsSelected(const std::vector<PetCardInfo*>& chosen) {
    materials.clear();
    for (const PetCardInfo* c : drawSlots(chosen, kSlotNames, kSlots)) materials.push_back(std::make_unique<PetCardInfo>(*c));
    ui::showPart(surface, "b1", true);
    ui::showPart(surface, "b2", false);
}

// ---- Touches

void PetCardEvolution::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (pageTouch(name, "11")) return;
    if (name == "22" || name == "cw1") {
        askDetail(kDetailOfNextStage);
    } else if (slotIndex(name, kSlotNames, kSlots) >= 0) {
        // The selection is given the number of materials from the last preview. The last argument
        // is a text id for the state kNoMaterials and 0 for the others.
        openSelection(PetCardSelect::kEvolutionMaterials, materialCount, kNoCardText,
                      evolveState == kNoMaterials ? kClosedText : 0);
    } else if (name == "b1") {
        sendChosen<PetCardEvoConfirmRequest>();
    }
}

// ---- Replies

void PetCardEvolution::onReceived(NetPackage* packet) {
    if (packet == nullptr || notice::refused(packet)) return;
    if (packet->getType() == msg::pets::kEvoPreviewReply) onPreview(packet);
    else if (packet->getType() == msg::pets::kEvolved) onEvolved(packet);
}

void PetCardEvolution::onPreview(NetPackage* packet) {
    ReplyHolder<PetCardEvoPreviewResponse> r = ui::waitedReply<PetCardEvoPreviewResponse>(
        packet, PetCardEvoPreviewResponse::kTypeField, "PetCardEvolution", "a damaged preview");
    if (!r) return;
    ui::showPart(surface, "cw1no", false);
    ui::showPart(surface, "cw1", true);
    drawStage(0, r->current);
    drawStage(1, r->next);
    ui::setLabel(surface, "tx5", ui::countedName(r->materialName, r->materialCount),
                   petCardColour(r->qualityClass()));
    evolveState = r->evolveState;
    materialClass = r->qualityClass();
    materialCount = r->materialCount;
    materialName = r->materialName;
    // As many slots as the evolution takes cards.
    for (size_t i = 0; i < kSlots; ++i) ui::showPart(surface, kSlotNames[i], i < materialCount);
    // The number must match exactly. With 3 needed, slots 1 to 3 are shown and b1 appears if 3
    // materials are chosen; with 0 needed it appears as soon as there is a card and no material.
    const bool ready = card != nullptr && materials.size() == materialCount;
    ui::showPart(surface, "b1", ready);
    ui::showPart(surface, "b2", !ready);
}

void PetCardEvolution::onEvolved(NetPackage* packet) {
    ReplyHolder<PetCardEvoConfirmResponse> r = ui::waitedReply<PetCardEvoConfirmResponse>(
        packet, msg::pets::kEvolved, "PetCardEvolution", "a damaged evolution result");
    if (!r) return;
    // Stored before close, because the destructor picks its path by it.
    confirmReply = std::move(r);
    PetCardListRequest ask;
    SendHandler::sendRequest(&ask);
    items::playSound(kEvolvedSound);
    // The old card's other pages show a card and materials that are gone.
    if (card != nullptr) closeStalePages(getMenuManage(), card->cardId, this);
    close();
}

void PetCardEvolution::openEvolvedDetail() {
    // Set before create, which reads it: 0 gives the detail its owner controls, 1 leaves them out.
    // create takes its own reference, so the reply outlives this page.
    confirmReply->mode = openedWithCard ? 0 : 1;
    PetCardDetail* detail = PetCardDetail::create(confirmReply.get(), PetCardDetail::kOwnCard);
    if (detail == nullptr) return;
    PetCardUI* hub = PetCardUI::getInstance(true);
    // The hub's stack is preferred; without an open hub, or with one that stands on no stack, the
    // HUD's stack is used.
    MenuManage* stack = hub != nullptr && hub->getMenuManage() != nullptr ? hub->getMenuManage() : items::hudStack();
    if (stack == nullptr) return;
    stack->addMenu(detail, 0);
    const sg2d::SGSize size = surface->getContentSize();
    playLevelUp(detail, kLevelUpAnimation, kLevelUpSprite,
                sg2d::SGPoint(size.width / 2, size.height / 2 - kLevelUpLift));
}

}  // namespace quorvel
