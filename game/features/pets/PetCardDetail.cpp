/*
 * Shows one pet card from a detail reply and turns touches into requests. create keeps a reference
 * on the reply, init loads the layout, build fills it and setButtons picks the buttons from the
 * display mode, the reply's mode and the card. A touch leaves the card's data as it is; the
 * matching reply, arriving through onReceived, changes the card in place and updates what shows
 * it. A move to the skill, upgrade or evolution page is stored in nextPage and carried out by the
 * destructor, while the reply is still held.
 */
#include "game/features/pets/PetCardDetail.h"

#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardPages.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardListRequest.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PetLinkTarget.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

// The own card's replies; 0x663b in every mode.
constexpr uint16_t kOwnReplies[] = {msg::pets::kDiscarded, msg::pets::kCalled, msg::pets::kLocked};
constexpr int kGrey = 0x7F7F7F;
constexpr int kDescriptionEffect = 8, kTitleEffect = 0;
constexpr float kBlack[4] = {0, 0, 0, 1};
constexpr int kAlignLeft = 0, kAlignDescription = 1;
constexpr const char* kActionButtons[] = {"but1", "but2", "but3", "but4", "but5", "but6", "but8"};

// Grades 15, 16 and 17 count. For them but8 is hidden and unlearned skills are left out of the
// list. The test for but2 is a separate one without an upper bound, so grade 18 loses but2 and can
// keep but8.
bool highGrade(const PetCardInfo& card) { return card.grade >= 15 && card.grade <= 17; }

}  // namespace

// The display mode and the owner flag are set before init runs, because build and setButtons read
// them. Reply modes 0 and 3 give the owner controls; PetCardObtain sets mode 2 on a drawn card,
// which therefore shows without them.
PetCardDetail* PetCardDetail::create(PetCardDetailResponse* response, uint8_t displayMode) {
    if (response == nullptr) return nullptr;
    auto* window = new PetCardDetail();
    window->response = response;
    response->retain();
    window->displayMode = displayMode;
    window->ownerControls = response->mode == 0 || response->mode == 3;
    SendHandler::addListener(msg::pets::kAssistRemoved, window);
    return ui::inited(window);
}

PetCardDetail::~PetCardDetail() {
    // Comes first, since it copies the card out of the reply that is released below.
    openPage();
    for (uint16_t type : kOwnReplies) SendHandler::removeListener(type, this);
    SendHandler::removeListener(msg::pets::kAssistRemoved, this);
    if (response != nullptr) response->release();
    if (callbackTarget != nullptr) callbackTarget->release();
}

bool PetCardDetail::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetCardDetail");
    if (surface == nullptr) return false;
    if (displayMode == kOwnCard) {
        for (uint16_t type : kOwnReplies) SendHandler::addListener(type, this);
    }
    build();
    return true;
}

void PetCardDetail::setCloseCallback(sg2d::SGObject* target, CloseCallback function) {
    // Retaining the new target before releasing the old one keeps it alive when both are the same
    // object. The reference is held until the destructor, so the target is still there when onExit
    // calls it.
    if (target != nullptr) target->retain();
    if (callbackTarget != nullptr) callbackTarget->release();
    callbackTarget = target;
    callbackFunction = function;
}

void PetCardDetail::onExit() {
    if (callbackTarget != nullptr && callbackFunction != nullptr && !callbackDone) {
        // Set before the call, so that a second exit, or one caused by the callback itself, does
        // not call it again.
        callbackDone = true;
        (callbackTarget->*callbackFunction)(response);
    }
    MenuController::onExit();
}

void PetCardDetail::close() {
    requestClose();
}

// ---- Building

void PetCardDetail::build() {
    const PetCardInfo& card = response->card;
    if (qv_uiedit::UEComponent* canvas = surface->findComponent("jineng")) {
        if (ItemShow* icon = pets::putCardIcon(canvas, card, true, false)) icon->setTag(kIconTag);
    }
    ui::setLabel(surface, "tx1", card.name, petCardColour(card.qualityClass()));
    ui::setLabel(surface, "hsxl", card.tagText, petCardColour(card.tagColor));
    ui::setLabel(surface, "tx2", qv::intToString(card.level));
    ui::setLabel(surface, "tx3", pets::rangeText(card));
    ui::setLabel(surface, "tx4", card.infoText);
    if (qv_uiedit::UEComponent* holder = surface->findComponent("tx5")) {
        ui::setLabel(surface, "tx5", "");
        TextShow* text = TextShow::create(int(holder->getContentSize().width), kDescriptionEffect, kBlack);
        if (text != nullptr) {
            // The description is the server's markup, kept as markup; one
            // white run around it makes it a document.
            const std::string markup = "<f color=\"FFFFFFFF\">" + response->description + "</f>";
            text->appendXml(markup.c_str(), &kAlignDescription);
            text->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
            text->setPosition(sg2d::SGPoint(0, holder->getContentSize().height / 2));
            holder->addChild(text);
        }
    }
    ui::showPart(surface, "kjh", false);
    ui::showPart(surface, "bkjh", response->optionA == 2 && response->description.empty());

    ui::UEPScrollPan* pane = surface->findScrollPan("nk1");
    qv_uiedit::UEComponent* templ = ui::partNamed(pane, "ms1");
    // The template row gives the left edge, the width and the starting y of the list, and is
    // hidden itself. Each block returns the y at which the next one begins.
    if (templ != nullptr) {
        float y = templ->getPositionY();
        const float x = templ->getPositionX(), width = templ->getContentSize().width;
        templ->setVisible(false);
        for (const PetCardDetailSkill& skill : response->skills) y = addSkillBlock(skill, x, y, width);
    }
    setButtons();
}

// Level 0 gives the grey name with the unlearned text, a learned skill its name and level, and
// hasExtra adds a bracketed text after that. A skill Bite at level 3 of 10 reads "Bite 3/10". The
// name is escaped because it goes into markup, where a stray angle bracket would be read as a tag.
std::string PetCardDetail::skillTitle(const PetCardDetailSkill& skill) {
    const std::string name = qv::escapeMarkup(skill.name);
    if (skill.level == 0) {
        return qv::formatPlaceholders("<f color=\"FF7F7F7F\">{0%s}  {1%s}</f>", name,
                                      items::text(UITextLookup::kUtil, kUnlearnedText));
    }
    // The bytes C2 A0 are the UTF-8 form of one no-break space. They go in as two separate
    // characters, so their placeholders must stay adjacent and in this order.
    const char space1 = char(0xC2), space2 = char(0xA0);
    if (skill.hasExtra == 0) {
        return qv::formatPlaceholders("<f color=\"FFE8B01A\">{0%s}<f color=\"ff00ff00\">{1%c}{2%c}{3%d}/{4%d}</f></f>",
                                      name, space1, space2, int(skill.level), int(skill.maxLevel));
    }
    return qv::formatPlaceholders(
        "<f color=\"FFE8B01A\">{0%s}<f color=\"ff00ff00\">{1%c}{2%c}{3%d}/{4%d}<f color=\"ff00ffff\">{5%c}{6%c}"
        "({7%s})</f></f></f>",
        name, space1, space2, int(skill.level), int(skill.maxLevel), space1, space2,
        qv::escapeMarkup(items::text(UITextLookup::kWarning, kExtraText)));
}

// Adds the title, then the text below it, and returns the y for the next block. A skill that is
// left out returns y unchanged, so the next one takes its place without a gap.
float PetCardDetail::addSkillBlock(const PetCardDetailSkill& skill, float x, float y, float width) {
    if (skill.level == 0 && highGrade(response->card)) return y;
    qv::UIScrollView* view = ui::scrollViewOf(surface, "nk1");
    if (view == nullptr) return y;
    TextShow* title = TextShow::create(int(width), kTitleEffect, kBlack);
    if (title == nullptr) return y;
    title->appendXml(skillTitle(skill).c_str(), &kAlignLeft);
    title->setPosition(sg2d::SGPoint(x, y));
    view->addContent(title);
    y += title->getContentSize().height;
    TextShow* text = TextShow::create(int(width), kTitleEffect, kBlack);
    if (text != nullptr) {
        text->setText(skill.text + "\n\n", skill.level == 0 ? kGrey : ui::kWhite, kAlignLeft, nullptr);
        text->setPosition(sg2d::SGPoint(x, y));
        view->addContent(text);
        y += text->getContentSize().height;
    }
    ++skillBlocks;
    // Rounded down so that the next block starts on a whole unit: y 40 with a title 20.5 high and
    // a text 36 high gives 96.5, returned as 96.
    return std::floor(y);
}

void PetCardDetail::check(const char* name, bool on) {
    if (ui::UEPToggleButton* t = surface->findToggleButton(name)) t->setChecked(on);
}

// Hides first and shows afterwards: but4 and but5 start hidden and come back for the owner when
// optionB or optionA is 1. Outside the own card all of kActionButtons goes, and the chat picker
// gets but7.
void PetCardDetail::setButtons() {
    const PetCardInfo& card = response->card;
    if (highGrade(card)) ui::showPart(surface, "but8", false);
    if (displayMode != kOwnCard) {
        for (const char* name : kActionButtons) ui::showPart(surface, name, false);
        if (displayMode == kChatPicker) ui::showPart(surface, "but7", true);
        return;
    }
    ui::showPart(surface, "but4", false);
    ui::showPart(surface, "but5", false);
    if (!ownerControls) {
        for (const char* name : {"but1", "but2", "but3"}) ui::showPart(surface, name, false);
    } else {
        ui::showPart(surface, "but1", card.notSummonable == 0);
        // Checked for a pet that is out and also for a card in an assist slot, because a touch
        // undoes either state.
        if (card.notSummonable == 0) check("but1", card.summoned != 0 || card.assistSlot != 0);
        check("but3", card.locked != 0);
        if (response->optionA == 1) ui::showPart(surface, "but5", true);
        if (response->optionB == 1) ui::showPart(surface, "but4", true);
        if (card.grade > 14) ui::showPart(surface, "but2", false);
    }
    ui::showPart(surface, "but6", false);
}

// ---- Touches

void PetCardDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    sg2d::SGLogDebug("PetCardDetail: Enter onTouchFromUEComp %s", name.c_str());
    if (isClosing()) return;
    PetCardInfo& card = response->card;
    if (name == "close" || name == "totalcontainers") {
        close();
        surface->setTouchDisabled(true);
    } else if (name == "but2" || name == "but4" || name == "but5") {
        nextPage = name == "but2" ? NextPage::kSkills : name == "but4" ? NextPage::kUpgrade : NextPage::kEvolution;
        close();
    } else if (name == "but8") {
        // This page opens over the window, which is hidden and not closed, so it does not go
        // through nextPage. Without a page or a stack the window stays visible.
        MenuController* page = pets::makePage(pets::Page::kMagicSkills, &card, this);
        MenuManage* hud = items::hudStack();
        if (page != nullptr && hud != nullptr) {
            hud->addMenu(page, 0);
            setVisible(false);
        }
    } else if (name == "but3") {
        PetCardLockRequest ask(card.cardId, card.locked);
        SendHandler::sendRequest(&ask);
        // Sets the toggle to the state the card has now; it changes when the lock reply arrives.
        // After a refusal it therefore still matches the card.
        check("but3", card.locked != 0);
        notice::startWaiting();
    } else if (name == "but1") {
        // The order matters: a card in an assist slot is taken out of it whatever summoned says.
        // Otherwise summoned 0 asks to call the pet, and any other value to dismiss it.
        if (card.assistSlot != 0) {
            PetMagicRemoveAssitRequest ask(card.assistSlot);
            SendHandler::sendRequest(&ask);
        } else if (card.summoned == 0) {
            check("but1", false);
            PetCardCallRequest ask(card.cardId);
            SendHandler::sendRequest(&ask);
        } else {
            check("but1", true);
            PetCardDismissRequest ask(card.cardId);
            SendHandler::sendRequest(&ask);
        }
        notice::startWaiting();
    } else if (name == "but7") {
        // The link goes to the previous menu, which has to be a PetLinkTarget; with any other menu
        // the touch does nothing and the window stays open.
        auto* target = dynamic_cast<PetLinkTarget*>(getPreviousMenu());
        if (target == nullptr) return;
        // The 64-bit id is passed as its low and high halves: 0x500000007 goes as 7 and 5.
        target->insertPetLink(uint32_t(card.cardId), uint32_t(card.cardId >> 32), linkText(card),
                              petCardColour(card.qualityClass()));
        close();
    }
}

std::string PetCardDetail::linkText(const PetCardInfo& card) {
    // The chat input escapes the link's text itself: it stays plain here.
    if (card.level == 0) return card.name;
    return qv::formatPlaceholders("Lv.{0%d} {1%s}", int(card.level), card.name);
}

// Discarding takes two steps: the command sends the request here, and the window closes when
// kDiscarded comes back.
void PetCardDetail::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kDiscardCommand) return;
    PetCardDiscardRequest ask(response->card.cardId);
    SendHandler::sendRequest(&ask);
}

// ---- Replies

void PetCardDetail::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (notice::refused(packet)) return;
    PetCardInfo& card = response->card;
    switch (packet->getType()) {
        case msg::pets::kDiscarded: {
            PetCardListRequest ask;
            SendHandler::sendRequest(&ask);
            close();
            return;
        }
        case msg::pets::kCalled:
            notice::stopWaiting();
            // The new state is not read from the reply: summoned flips, 0 to 1 and anything else
            // to 0. This must therefore run once for each accepted call or dismissal.
            card.summoned = card.summoned == 0 ? 1 : 0;
            check("but1", card.summoned == 1);
            if (pets::openMagicArray() != nullptr) close();
            return;
        case msg::pets::kLocked: onLocked(); return;
        case msg::pets::kAssistRemoved: onLeftArray(); return;
        default: return;
    }
}

void PetCardDetail::onLocked() {
    PetCardInfo& card = response->card;
    // Flipped in the same way as summoned. It has to come first, as the toggle, the lock picture
    // and the hub are all updated from the new value.
    card.locked = card.locked == 0 ? 1 : 0;
    check("but3", card.locked == 1);
    qv_uiedit::UEComponent* canvas = surface->findComponent("jineng");
    sg2d::SGNode* icon = canvas != nullptr ? canvas->getChildByTag(kIconTag) : nullptr;
    if (icon != nullptr) {
        if (card.locked == 1) pets::addLockPicture(icon);
        else icon->removeChildByTag(pets::kLockTag, true);
    }
    if (pets::openMagicArray() != nullptr) pets::refreshMagicArray();
    // Only an open hub holds cards to update: one made here would stand on no stack.
    if (PetCardUI* hub = PetCardUI::getInstance(true)) hub->updateCard(card);
    notice::stopWaiting();
}

void PetCardDetail::onLeftArray() {
    PetCardInfo& card = response->card;
    // Cleared before the hub is told, so that the card it receives no longer names a slot.
    card.assistSlot = 0;
    if (PetCardUI* hub = PetCardUI::getInstance(true)) hub->applyPushedCard(card);
    if (pets::openMagicArray() != nullptr) {
        pets::refreshMagicArray();
        close();
        return;
    }
    notice::stopWaiting();
}

void PetCardDetail::openPage() {
    pets::Page page;
    switch (nextPage) {
        case NextPage::kUpgrade: page = pets::Page::kUpgrade; break;
        case NextPage::kEvolution: page = pets::Page::kEvolution; break;
        case NextPage::kSkills: page = pets::Page::kSkills; break;
        default: return;
    }
    // The bonus goes into a copy, which leaves the reply's own card as it was. The copy ends with
    // this function, so the page has to take what it needs while it is being made.
    PetCardInfo copy = response->card;
    copy.setExpBonusPercent(response->expBonusPercent);
    MenuController* window = pets::makePage(page, &copy, nullptr);
    MenuManage* stack = items::hudStack();
    if (window != nullptr && stack != nullptr) stack->addMenu(window, 0);
}

}  // namespace quorvel
