/*
 * Keeps the last array reply that decoded and draws the window from it. init loads the layout and
 * asks for the array; onReceived moves each good reply into arrayInfo and refresh redraws texts,
 * main card, assists and skills, while reports of a change only lead to a new request. Touches are
 * answered from the same arrayInfo and from tags left by the drawing: kPictureTag marks a filled
 * assist slot, and a skill canvas carries its skill id. The surface must be loaded and arrayInfo
 * set before refresh runs.
 */
#include "game/features/pets/PetMagicArrayUI.h"

#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetAssistSelect.h"
#include "game/features/pets/PetCardPages.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/features/pets/PetMagicSkillDetail.h"
#include "game/features/pets/PetSkillViews.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

namespace {

// These are the types handed to the listener table. onReceived has one case for each, so a new
// case there needs its type here too.
constexpr uint16_t kHeard[] = {msg::pets::kArrayInfoReply, msg::pets::kAssistAdded, msg::pets::kCalled};
constexpr int kAlignLeft = 0, kAlignCentre = 1;
constexpr float kPictureX = 0.5f, kPictureY = 0.8f;
constexpr float kPicturePriority = 80.0f;

PetMagicArrayUI* s_instance = nullptr;

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

sg2d::SGPoint centreOf(qv_uiedit::UEComponent* c) {
    return sg2d::SGPoint(c->getContentSize().width / 2, c->getContentSize().height / 2);
}

// The slot a "d" canvas stands for: "d1" ... "d4" the assists, "d5" the main card.
int slotOf(const std::string& name) {
    // The loop runs one past kSlots to take in the main card: "d3" gives 3, "d5" gives kMainSlot.
    // Other names give -1, and the click handler takes anything from 0 up as a slot, so kMainSlot
    // must not be negative.
    for (int n = 1; n <= PetMagicArrayUI::kSlots + 1; ++n) {
        if (name == numbered("d", n)) return n == PetMagicArrayUI::kSlots + 1 ? PetAssistSelect::kMainSlot : n;
    }
    return -1;
}

bool isSkillCanvas(const std::string& name) {
    for (int n = 1; n <= PetMagicArrayUI::kSkills; ++n) {
        if (name == numbered("j", n)) return true;
    }
    return false;
}

}  // namespace

PetMagicArrayUI* PetMagicArrayUI::create() {
    return ui::inited(new PetMagicArrayUI());
}

PetMagicArrayUI* PetMagicArrayUI::getInstance() { return s_instance; }

void PetMagicArrayUI::requestInfo() { pets::refreshMagicArray(); }

PetMagicArrayUI::PetMagicArrayUI() : listening(this, kHeard) {
    s_instance = this;
    pets::setOpenMagicArray(this);
}

PetMagicArrayUI::~PetMagicArrayUI() {
    // A newer window may have been made before this one is destroyed. It then holds both
    // registrations, and clearing them here would make it unreachable, so only the current holder
    // clears.
    if (s_instance == this) {
        s_instance = nullptr;
        pets::setOpenMagicArray(nullptr);
    }
    unschedule(schedule_selector(PetMagicArrayUI::stepPicture));
}

bool PetMagicArrayUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetMagicArrayUI");
    // Leaving here means no request is sent for a window that cannot show the answer.
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    if (qv_uiedit::UEComponent* d5 = surface->findComponent("d5")) {
        // Hidden until a reply tells whether there is a main card; showNoMainCard and showMainCard
        // then switch it on and off.
        d5->setVisible(false);
        // This plus stays for the window's life.
        pets::addPlus(d5, centreOf(d5));
    }
    requestInfo();
    schedule(schedule_selector(PetMagicArrayUI::stepPicture), kStepSeconds);
    return true;
}

void PetMagicArrayUI::close() { requestClose(); }

void PetMagicArrayUI::stepPicture(float) {
    // There is no picture before the first array, nor while the array has no main card.
    if (mainPicture != nullptr) mainPicture->nextFrame();
}

// ---- Replies

void PetMagicArrayUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    const bool refused = Response::isErrorReply(packet);
    switch (packet->getType()) {
        case msg::pets::kCalled:
            // This wait is ended before requestInfo starts the next one. In the other order the
            // new wait would be taken down while the array is still on its way.
            notice::stopWaiting();
            if (refused) notice::redServer(Response::readServerMessage(packet));
            else requestInfo();
            return;
        case msg::pets::kAssistAdded:
            if (!refused) {
                // The wait goes on for the array asked next.
                requestInfo();
                return;
            }
            notice::redServer(Response::readServerMessage(packet));
            notice::stopWaiting();
            return;
        case msg::pets::kArrayInfoReply: {
            std::string refusal;
            ReplyHolder<PetMagicArrayInfoResponse> next =
                decodeReply<PetMagicArrayInfoResponse>(packet, PetMagicArrayInfoResponse::kTypeField, &refusal);
            // An empty result is either a refusal, whose text is shown, or a reply that could not
            // be decoded. In both cases arrayInfo stays as it was, so the page keeps the last good
            // array.
            if (next) {
                // The move comes before refresh because the drawing steps read arrayInfo. Card
                // pointers from getMainCard or assistIn point into the array replaced here and
                // must not be kept across replies.
                arrayInfo = std::move(next);
                refresh();
            } else if (refused) {
                notice::redServer(refusal);
            } else {
                sg2d::SGLogWarning("PetMagicArrayUI: a damaged array, the page kept");
            }
            notice::stopWaiting();
            return;
        }
        default: return;
    }
}

// ---- Drawing

void PetMagicArrayUI::refresh() {
    showTexts();
    // showMainCard uses the result of getMainCard without a null test, so it may run only under
    // this same condition, hasMainCard equal to 1.
    if (arrayInfo->hasMainCard == 1) showMainCard();
    else showNoMainCard();
    showAssists();
    showSkills();
}

void PetMagicArrayUI::showTexts() {
    qv_uiedit::UEComponent* holder = surface->findComponent("hzjc");
    if (holder == nullptr) return;
    // Only the lines go: the label's own text node stays.
    while (holder->getChildByTag(kTextLineTag) != nullptr) holder->removeChildByTag(kTextLineTag, true);
    float y = kFirstTextY;
    for (const std::string& line : arrayInfo->texts) {
        // An empty line takes no height and leaves no gap.
        if (line.empty()) continue;
        TextShow* text = pets::addTextBlock(holder, kTextLineTag);
        if (text == nullptr) return;
        text->setText(line, ui::kWhite, kAlignLeft, nullptr);
        text->setPosition(sg2d::SGPoint(0, y));
        // The height is read after setText because it depends on the text. If the first line is 18
        // high, it stands at 12 and the next at 12 + 18 + 2 = 32.
        y += text->getContentSize().height + kTextGap;
    }
}

std::string PetMagicArrayUI::nameLine(const PetCardInfo& card) {
    const std::string level = "Lv." + qv::intToString(card.level);
    // The alpha byte is set to FF in front of the colour, so 0xFF8000 is written as FFFF8000. The
    // 64-bit cast keeps the value positive although its top bit is set.
    const std::string colour =
        qv::formatPlaceholders("{0%X}", int64_t(0xFF000000u | petCardColour(card.qualityClass())));
    // The finished line is read as markup, so the name is escaped to keep its own characters from
    // being taken as markup.
    return qv::formatPlaceholders(items::text(UITextLookup::kUtil, kNameLineText), level, colour,
                                  qv::escapeMarkup(card.name));
}

const PetCardInfo* PetMagicArrayUI::getMainCard() const {
    return arrayInfo != nullptr && arrayInfo->hasMainCard == 1 ? &arrayInfo->mainCard : nullptr;
}

const PetCardInfo* PetMagicArrayUI::assistIn(int slot) const {
    if (arrayInfo == nullptr) return nullptr;
    // The last one named for a slot is the one drawn there.
    const PetCardInfo* found = nullptr;
    // There is no break, to agree with showAssists: it draws the cards in order, and each new icon
    // empties the canvas of the one before. Stopping at the first match could open a different
    // card from the one on screen.
    for (const PetCardInfo& card : arrayInfo->assistCards) {
        if (card.assistSlot == uint32_t(slot)) found = &card;
    }
    return found;
}

void PetMagicArrayUI::showMainCard() {
    const PetCardInfo* mainCard = getMainCard();
    ui::showPart(surface, "d5", false);
    if (qv_uiedit::UEComponent* k5 = surface->findComponent("k5")) {
        // The old picture goes before the new one is made, and its name and tag lines go with it,
        // being its children.
        k5->removeChildByTag(kPictureTag, true);
        mainPicture = SpriteExt1::create(nullptr);
        // The id is padded to six digits: 1234 gives the key 001234 and the folder actor_001234.
        const std::string key = qv::formatPlaceholders("{0%06d}", int(mainCard->actorId));
        const std::string file = "z2u/actor/actor_" + key + "/output/actor.bin";
        mainPicture->loadResource(file.c_str(), key.c_str(), 1, 0, kPicturePriority);
        mainPicture->setAnimation(0, 1);
        const sg2d::SGSize size = k5->getContentSize();
        // Centred across and four fifths down: a k5 of 200 by 300 puts the pet at (100, 240).
        mainPicture->setPosition(sg2d::SGPoint(size.width * kPictureX, size.height * kPictureY));
        k5->addChild(mainPicture, 0, kPictureTag);
        // The bounds are read once the resource is loaded and the animation chosen, as the height
        // of the lines above the pet depends on them.
        const float top = mainPicture->getBoundsRecord().y1;
        const float effect[4] = {0, 0, 0, 1};
        TextShow* name = TextShow::create(kLineWidth, pets::kTextEffectNone, effect);
        if (name != nullptr) {
            pets::appendMarkup(name, nameLine(*mainCard), kAlignCentre);
            name->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            name->setPosition(sg2d::SGPoint(0, top - kNameLift));
            mainPicture->addChild(name, kLineZ);
            // The tag line stands above the name by the name's height plus the gap, cut to a whole
            // number. With top at -120 and a name 18 high, the name is at -140, h is 20 and the
            // tag is at -160.
            const float h = std::trunc(name->getContentSize().height + kTextGap);
            TextShow* tag = TextShow::create(kLineWidth, pets::kTextEffectNone, effect);
            if (tag != nullptr) {
                const int rgb = int(petCardColour(mainCard->tagColor));
                tag->appendRuns(mainCard->tagText, &rgb, &kAlignCentre, nullptr);
                tag->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                tag->setPosition(sg2d::SGPoint(0, top - kNameLift - h));
                mainPicture->addChild(tag, kLineZ);
            }
        }
    }
    ui::showPart(surface, "g5", true);
    ui::showPart(surface, "h5", true);
    ui::UESurfaceNode::setLabelText(surface, "I5", qv::uintToString(mainCard->score));
    ui::UESurfaceNode::setLabelText(surface, "j5", pets::rangeText(*mainCard));
    // e5 may still hold the no-main-card text of an earlier array.
    ui::UESurfaceNode::setLabelText(surface, "e5", "");
}

// The counterpart of showMainCard: what one shows the other hides or empties, so the window can go
// either way from one reply to the next.
void PetMagicArrayUI::showNoMainCard() {
    if (qv_uiedit::UEComponent* k5 = surface->findComponent("k5")) k5->removeChildByTag(kPictureTag, true);
    // The picture was removed with its tag above; the timer must not step it any more.
    mainPicture = nullptr;
    ui::showPart(surface, "d5", true);
    ui::showPart(surface, "g5", false);
    ui::showPart(surface, "h5", false);
    ui::UESurfaceNode::setLabelText(surface, "e5", items::text(UITextLookup::kUtil, kNoMainText));
    ui::UESurfaceNode::setLabelText(surface, "I5", "");
    ui::UESurfaceNode::setLabelText(surface, "j5", "");
}

void PetMagicArrayUI::showAssists() {
    // All slots are emptied first, because the last loop below takes a slot without kPictureTag as
    // empty. An icon left from the previous array would make a freed slot look filled.
    for (int p = 1; p <= kSlots; ++p) {
        if (qv_uiedit::UEComponent* d = surface->findComponent(numbered("d", p))) d->removeAllChildrenWithCleanup(true);
    }
    PetCardUI* hub = PetCardUI::getInstance(true);
    for (const PetCardInfo& card : arrayInfo->assistCards) {
        // The bounds also protect the main card's parts: slot 5 would otherwise write to e5 and
        // empty d5, whose plus is added only once, in init.
        if (card.assistSlot < 1 || card.assistSlot > uint32_t(kSlots)) {
            sg2d::SGLogWarning("PetMagicArrayUI: an assist in slot %u, left out", unsigned(card.assistSlot));
            continue;
        }
        const int p = int(card.assistSlot);
        // The hub gets the card even when the layout has no canvas for its slot.
        if (hub != nullptr) hub->updateCard(card);
        ui::UESurfaceNode::setLabelText(surface, numbered("c", p), "Lv." + qv::intToString(card.level));
        ui::setLabel(surface, numbered("f", p), card.name, petCardColour(card.qualityClass()));
        ui::setLabel(surface, numbered("e", p), card.tagText, petCardColour(card.tagColor));
        qv_uiedit::UEComponent* d = surface->findComponent(numbered("d", p));
        if (d == nullptr) continue;
        // The tag marks the slot as filled, both for the loop below and for onSlotClicked. A card
        // whose icon could not be made stays untagged, so its slot is drawn as empty and a touch
        // opens the candidate list.
        if (ItemShow* icon = pets::putCardIcon(d, card, true, false)) icon->setTag(kPictureTag);
    }
    for (int p = 1; p <= kSlots; ++p) {
        qv_uiedit::UEComponent* d = surface->findComponent(numbered("d", p));
        if (d == nullptr || d->getChildByTag(kPictureTag) != nullptr) continue;
        ui::UESurfaceNode::setLabelText(surface, numbered("c", p), "");
        ui::UESurfaceNode::setLabelText(surface, numbered("f", p), "");
        ui::setLabel(surface, numbered("e", p), items::text(UITextLookup::kUtil, kEmptySlotText), ui::kWhite);
        pets::addPlus(d, centreOf(d));
    }
}

void PetMagicArrayUI::showSkills() {
    const auto& skills = arrayInfo->skills;
    for (int i = 1; i <= kSkills; ++i) {
        qv_uiedit::UEComponent* canvas = surface->findComponent(numbered("j", i));
        if (canvas == nullptr) continue;
        qv_uiedit::UEComponent* level = surface->findComponent(numbered("skilllevel", i));
        canvas->removeAllChildrenWithCleanup(true);
        // With two skills, canvases 3 and 4 end here: emptied, their level hidden and their tag
        // set so that a touch does nothing.
        if (skills.size() < size_t(i)) {
            canvas->setTag(kNoSkill);
            if (level != nullptr) level->setVisible(false);
            continue;
        }
        const PetMagicSkillInfo& s = skills[size_t(i - 1)];
        if (level != nullptr) {
            ui::UESurfaceNode::setLabelText(level,
                                            qv::formatPlaceholders("{0%d}/{1%d}", int(s.level), int(s.maxLevel)));
            level->setVisible(true);
        }
        // The click handler reads the skill id back from this tag, so nothing else may use the
        // canvas tag.
        canvas->setTag(int(s.skillId));
        pets::putSkillIcon(canvas, pets::skillIconPath(s.iconId, s.level != 0));
    }
}

// ---- Touches

void PetMagicArrayUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // Touches that still arrive once closing has begun are ignored.
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (slotOf(name) >= 0) {
        onSlotClicked(slotOf(name), component);
    } else if (name == "k5") {
        const PetCardInfo* mainCard = getMainCard();
        if (mainCard == nullptr) return;
        PetCardDetailRequest ask(mainCard->cardId, kDetailMode);
        SendHandler::sendRequest(&ask);
        notice::startWaiting();
    } else if (isSkillCanvas(name)) {
        const PetCardInfo* mainCard = getMainCard();
        // Skill canvases get their tags only from showSkills. Before the first array the main card
        // is null, which keeps an untagged canvas from being read as a skill.
        if (mainCard == nullptr || component == nullptr || component->getTag() == kNoSkill) return;
        PetMagicSkillDetail* window = PetMagicSkillDetail::create(mainCard->cardId, uint32_t(component->getTag()));
        MenuManage* hud = items::hudStack();
        if (window != nullptr && hud != nullptr) hud->addMenu(window, 0);
    }
}

void PetMagicArrayUI::onSlotClicked(int slot, qv_uiedit::UEComponent* canvas) {
    if (canvas == nullptr) return;
    // Started before the choice below, since both ways out wait for a reply.
    notice::startWaiting();
    // The slot's card is looked up in the array held now, never kept.
    const PetCardInfo* card = slot == PetAssistSelect::kMainSlot ? nullptr : assistIn(slot);
    // The main slot has a null card here, so a touch on d5 opens the candidate list; a touch on
    // the main pet itself arrives as k5. An assist counts as filled only with both its icon drawn
    // and its card in the array.
    if (canvas->getChildByTag(kPictureTag) == nullptr || card == nullptr) {
        // The candidate list's own reply ends the wait.
        PetAssistSelect* window = PetAssistSelect::create(slot);
        MenuManage* hud = items::hudStack();
        // If the list cannot be put on the stack, the wait started above is ended at once.
        if (window != nullptr && hud != nullptr) hud->addMenu(window, 0);
        else notice::stopWaiting();
        return;
    }
    PetCardDetailRequest ask(card->cardId, kDetailMode);
    SendHandler::sendRequest(&ask);
}

}  // namespace quorvel
