/*
 * Shows the protection settings held by ProtectionAI, writes accepted changes straight back to
 * that record, and asks the server to start or stop the fight or list potions. init loads the
 * layout, fills the controls, may offer the exchange and then registers for two replies. Taps come
 * in through onComponentClicked, which hands toggles to onToggle; replies come in through
 * onReceived. Choosing a potion spans several calls: the query, onChoices, a tap on a row, then
 * onChildClosed, with choiceEntry, choices and chosenRow carrying the state between them.
 */
#include "game/features/autofight/OnHookFightUI.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/core/UserData.h"
#include "game/features/autofight/AutoFightSupport.h"
#include "game/features/autofight/PickupUI.h"
#include "game/net/NetPackage.h"
#include "game/net/OnHookSelectItemResponse.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/ProtectionAI.h"

namespace quorvel {

namespace {

using autofightui::protection;

constexpr int kTextExchangeOk = 221;
constexpr int kTextExchangeLater = 222;
constexpr int kTextExchangeOffer = 223;
constexpr int kTextNoAutoBuy = 317;
constexpr int kTextNoSpecialSkill = 318;
constexpr int kRefusalPriority = 10;
constexpr const char* kThresholdFormat = "{0%d}";
// The position in these two arrays is the potion entry number. build walks both up to kEntryCount,
// so a larger count needs another name in each, in the same order as the name tests in
// onComponentClicked.
constexpr const char* kIconCanvas[2] = {"xiala1", "xiala2"};
constexpr const char* kThresholdLabel[2] = {"textbox1", "textbox2"};
constexpr uint16_t kListened[] = {OnHookFightUI::kStartReply, OnHookFightUI::kChoicesReply};

std::string text(int table, int id) { return UITextLookup::get(table, id); }

bool fightRuns() { return g_userData != nullptr && g_userData->isOnHook(); }

void refreshHudButtons() {
    if (MainUI* hud = MainUI::getInstance()) hud->refreshOnHookButtons();
}

}  // namespace

OnHookFightUI* OnHookFightUI::create() {
    return ui::inited(new OnHookFightUI());
}

OnHookFightUI::~OnHookFightUI() {
    if (surface != nullptr) {
        if (ui::UEPTextInput* kuang = surface->findTextInput("kuang"); kuang != nullptr && kuang->getTextInput()) {
            kuang->getTextInput()->removeIMEListener(this);
        }
    }
    // The cast picks the ActionListener base, the same pointer offerExchange hands to its pop-up.
    // With several base classes that address can differ from the window's own.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
}

// The layout comes first because build and offerExchange look up controls in it. Listeners are
// added last, so a window whose layout failed is never registered and no reply meets controls that
// are not filled yet.
bool OnHookFightUI::init() {
    surface = autofightui::loadSettingsLayout(this, this, kLayout, "OnHookFightUI");
    if (surface == nullptr) return false;
    build();
    offerExchange();
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    return true;
}

void OnHookFightUI::build() {
    ProtectionAI* p = protection();
    autofightui::setToggle(surface->findToggleButton("button3"), p->getAutoBuy() != 0);
    autofightui::setToggle(surface->findToggleButton("button4"), p->getOptionFour() != 0);
    autofightui::setToggle(surface->findToggleButton("button5"), p->getAutoAnswerInvites() != 0);
    autofightui::setToggle(surface->findToggleButton("button6"), p->getAutoRevive() != 0);
    autofightui::setToggle(surface->findToggleButton("button7"), p->getAutoReply() != 0);
    autofightui::setToggle(surface->findToggleButton("button8"), p->getUseSpecialSkill() != 0);
    autofightui::setToggle(surface->findToggleButton("button9"), p->getOptionNine() != 0);
    if (ui::UEPTextInput* kuang = surface->findTextInput("kuang"); kuang != nullptr && kuang->getTextInput()) {
        qv::SimpleTextInput* input = kuang->getTextInput();
        input->setMaxLength(kReplyTextMax);
        if (input->getTextField() != nullptr) input->getTextField()->setString(p->getAutoReplyText().c_str());
        input->addIMEListener(this);
    }
    for (int entry = 0; entry < OnHookSettings::kEntryCount; ++entry) {
        if (ui::UEPLabel* l = surface->findLabel(kThresholdLabel[entry])) l->setTouchEnabled(true);
        showThreshold(entry);
    }
    // This switch is inverted: checked means no fight is running and a tap starts one, unchecked
    // means a tap stops it. onStartStop and onStartReply set it by the same meaning.
    autofightui::setToggle(surface->findToggleButton("kqgj"), !fightRuns());
    const bool buy = p->getAutoBuyAllowed() != 0;
    surface->setShown("gn1", !buy);
    surface->setShown("sm1", !buy);
    surface->setShown("gn2", buy);
    const bool special = p->getSpecialSkillAllowed() != 0;
    surface->setShown("gn8", !special);
    surface->setShown("sm3", !special);
    surface->setShown("gn9", special);
    surface->setShown("kw1", false);
    for (int entry = 0; entry < OnHookSettings::kEntryCount; ++entry) showPotionIcon(entry);
}

void OnHookFightUI::showThreshold(int entry) {
    ProtectionAI* p = protection();
    ui::UEPLabel* l = surface->findLabel(kThresholdLabel[entry]);
    const OnHookProtectEntry* e = p != nullptr ? p->getPotion(entry) : nullptr;
    if (l != nullptr && e != nullptr) l->setText(qv::formatPlaceholders(kThresholdFormat, int(e->threshold)));
}

// Icon and quality come from the settings record, but the number is counted in the bag at the
// moment of the call, so it stays as drawn until this runs again.
void OnHookFightUI::showPotionIcon(int entry) {
    ProtectionAI* p = protection();
    const OnHookProtectEntry* e = p != nullptr ? p->getPotion(entry) : nullptr;
    if (e == nullptr) return;
    autofightui::showItemIcon(surface->findCanvas(kIconCanvas[entry]), e->iconId, autofightui::bagCount(e->itemId),
                              e->quality);
}

// Reads and then clears the offer flag on ProtectionAI. Both button commands come back through
// actionPerformed, where exchangeConfirm sends the query and exchangeLater matches nothing.
void OnHookFightUI::offerExchange() {
    ProtectionAI* p = protection();
    if (p->getOfferExchange() == 0) return;
    PopUpUI* shown = PopUpNode::addPopUp(autofightui::popUpNode(), "exchangeConfirm", "exchangeLater",
                                         text(UITextLookup::kMenu, kTextExchangeOffer), this, 0, 0, 0, 0, false,
                                         ui::kWhite);
    if (shown != nullptr) {
        shown->setButtonTexts(text(UITextLookup::kMenu, kTextExchangeOk),
                              text(UITextLookup::kMenu, kTextExchangeLater));
    }
    // Once per run: not a change the server keeps.
    p->setOfferExchange(0);
}

void OnHookFightUI::onLeave() {
    // What changed reaches the server as the window goes, not whenever the
    // last hold on it goes.
    if (ProtectionAI* p = protection()) p->save();
}

// When beginClose returns false the rest is skipped, so a repeated call does no second save. The
// settings are dealt with before the pop-ups are taken down.
void OnHookFightUI::close() {
    if (!beginClose()) return;
    leaveOnce();
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

void OnHookFightUI::waitForServer() {
    notice::startWaiting();
}

// ---- Taps

void OnHookFightUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component)) {
        onToggle(name, toggle);
    } else if (name == "sqsz") {
        if (MenuManage* stack = getMenuManage()) stack->addMenu(PickupUI::create(), 0);
    } else if (name == "xiala1" || name == "xiala2") {
        ProtectionAI* p = protection();
        const OnHookProtectEntry* e = p != nullptr ? p->getPotion(name == "xiala1" ? 0 : 1) : nullptr;
        if (e != nullptr) MenuOpeners::open(getMenuManage(), MenuOpeners::kPickupItemDetail, MenuArgs{{e->itemId}, {}});
    } else if (name == "kw1") {
        closeChoices();
    } else if (name == "xia1") {
        if (choices == nullptr || component == nullptr) return;
        // The tag is the row's index in the list, counted from 0 by showChoices. With 4 items,
        // tags 0 to 3 pass, while 4 or a negative tag is dropped before it can index the list.
        const int row = component->getTag();
        if (row < 0 || size_t(row) >= choices->items.size()) return;
        // Kept for onChildClosed, which is told the pop-up's result but not the row it was opened
        // from.
        chosenRow = int16_t(row);
        const uint32_t itemId = choices->items[size_t(row)].itemId;
        // The potion is chosen in its pop-up, whose confirmation closes it
        // with the confirmed result (onChildClosed).
        MenuOpeners::open(getMenuManage(), MenuOpeners::kPickupItemDetail,
                          MenuArgs{{itemId, MenuOpeners::kPickupChoiceSource}, {}});
    } else if (name == kThresholdLabel[0] || name == kThresholdLabel[1]) {
        const int tag = name == kThresholdLabel[0] ? 0 : 1;
        if (MenuManage* stack = getMenuManage()) stack->addMenu(NumInput::create(this, tag, kThresholdMax, 1), 0);
    }
}

// The toggle already has its new state here, so isChecked is the value to store. The two options
// that need a permission reach the record only if it is given; kqgj ignores the checked state and
// goes by whether a fight runs.
void OnHookFightUI::onToggle(const std::string& name, ui::UEPToggleButton* toggle) {
    ProtectionAI* p = protection();
    if (p == nullptr) return;
    const uint8_t on = toggle->isChecked() ? 1 : 0;
    if (name == "button3") {
        if (p->getAutoBuyAllowed() != 0) {
            p->setAutoBuy(on);
        } else {
            refuseToggle(toggle, kTextNoAutoBuy);
        }
    } else if (name == "button4") {
        p->setOptionFour(on);
    } else if (name == "button5") {
        p->setAutoAnswerInvites(on);
    } else if (name == "button6") {
        p->setAutoRevive(on);
    } else if (name == "button7") {
        p->setAutoReply(on);
    } else if (name == "button8") {
        if (p->getSpecialSkillAllowed() != 0) {
            p->setUseSpecialSkill(on);
        } else {
            refuseToggle(toggle, kTextNoSpecialSkill);
        }
    } else if (name == "button9") {
        p->setOptionNine(on);
    } else if (name == "kqgj") {
        onStartStop();
    }
}

// The record is left alone; only the toggle is cleared. The pop-up's listener is the game world,
// not this window, so its answer does not reach actionPerformed here. Without a scene the listener
// is null.
void OnHookFightUI::refuseToggle(ui::UEPToggleButton* toggle, int textId) {
    toggle->setChecked(false);
    GameScene* scene = GameScene::getInstance();
    ui::ActionListener* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    PopUpNode::addPopUp(autofightui::popUpNode(), "p_two_ok", "p_cancel", text(UITextLookup::kWarning, textId), world,
                        kRefusalPriority, 0, 0, 0, false, ui::kWhite);
}

void OnHookFightUI::onStartStop() {
    if (fightRuns()) {
        // The store ends the fight as the stop is sent.
        SendHandler::sendOnHook5910();
        // Has to follow the send, which ends the fight on this side; refreshed earlier, the HUD
        // would still find it running.
        refreshHudButtons();
        autofightui::setToggle(surface->findToggleButton("kqgj"), true);
        return;
    }
    // Nothing changes here until the server answers.
    if (ProtectionAI* p = protection()) p->save();
    // The save above goes first so that the query does not overtake changed settings. The waiting
    // notice started here ends in onStartReply.
    SendHandler::sendOnHookQuery();
    waitForServer();
}

// ---- Inputs

void OnHookFightUI::onIMEDetached(qv::UICompoment* input) {
    ui::UEPTextInput* kuang = surface != nullptr ? surface->findTextInput("kuang") : nullptr;
    ProtectionAI* p = protection();
    if (isClosing() || kuang == nullptr || p == nullptr || input != kuang->getTextInput()) return;
    const std::string typed = kuang->getTextInput()->getText();
    if (typed != p->getAutoReplyText()) p->setAutoReplyText(typed);
}

// The tag is the entry number given to NumInput when the label was tapped; others than 0 and 1 are
// dropped. A value of 150 is stored as 100, and the label is redrawn from the record.
void OnHookFightUI::onNumInput(int value, int enterTag) {
    ProtectionAI* p = protection();
    if (isClosing() || p == nullptr || (enterTag != 0 && enterTag != 1)) return;
    p->setThreshold(enterTag, std::min(value, kThresholdMax));
    showThreshold(enterTag);
}

void OnHookFightUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (isClosing() || action == nullptr) return;
    if (action->getCommand() == "exchangeConfirm") {
        // Has to match the number sent in the query, because onChildClosed later stores the chosen
        // potion under this entry, long after the reply was asked for.
        choiceEntry = 0;
        SendHandler::sendOnHookSelectItemQuery(0);
        waitForServer();
    }
}

// ---- Replies

void OnHookFightUI::onReceived(NetPackage* packet) {
    if (isClosing() || packet == nullptr) return;
    if (packet->getType() == kChoicesReply) {
        onChoices(packet);
    } else if (packet->getType() == kStartReply) {
        onStartReply(packet);
    }
}

// The waiting notice ends before the flag is tested, so a refusal also frees the player. A nonzero
// flag means refused, and the window then stays open.
void OnHookFightUI::onStartReply(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        // The world shows the reason.
        autofightui::setToggle(surface->findToggleButton("kqgj"), !fightRuns());
        return;
    }
    close();
}

// The reply is decoded into a new object, so a refused or damaged one leaves the list already on
// screen and its rows as they are.
void OnHookFightUI::onChoices(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0) return;
    auto next = std::make_unique<OnHookSelectItemResponse>();
    if (!next->decode(packet)) {
        sg2d::SGLogWarning("OnHookFightUI: potion choices broken, nothing shown");
        return;
    }
    // Has to run before the new list is moved in, since it resets choices and would otherwise
    // throw the new list away.
    closeChoices();
    choices = std::move(next);
    showChoices();
}

// The layout's own xia1 element serves as row 0 and is cloned for the rest, so a single item needs
// neither decoder nor scroll pane. An empty list returns before the panel is shown.
void OnHookFightUI::showChoices() {
    if (choices->items.empty()) return;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    ui::UEPScrollPan* pane = surface->findScrollPan("xia");
    qv_uiedit::UEComponent* templ = surface->findComponent("xia1");
    if (templ == nullptr) return;
    surface->setShown("kw1", true);
    // Start and width are cut to whole numbers before they are added up: from x 10 with a width of
    // 60.5, the rows stand at 10, 70 and 130, all at the same y.
    const float x0 = float(int(templ->getPositionX()));
    const float y0 = float(int(templ->getPositionY()));
    templ->setTag(0);
    for (size_t i = 0; i < choices->items.size(); ++i) {
        qv_uiedit::UEComponent* row = templ;
        if (i > 0) {
            row = decoder != nullptr ? decoder->cloneComponent(surface, "xia1", int(i)) : nullptr;
            // The first row that cannot be made ends the list; the rows placed before it stay.
            if (row == nullptr || pane == nullptr || pane->getScrollView() == nullptr) break;
            row->setVisible(true);
            row->setPosition(sg2d::SGPoint(x0 + float(i) * float(int(row->getContentSize().width)), y0));
            pane->getScrollView()->addContent(row);
            clones.push_back(row);
        }
        const OnHookSelectItem& item = choices->items[i];
        autofightui::showItemIcon(row, item.iconId, item.count, item.quality);
    }
}

// Also runs before each new list is shown. The vector holds plain pointers to rows that are
// removed here, so it has to be emptied with them. The template is not among them: it stays in the
// layout and loses just its icon.
void OnHookFightUI::closeChoices() {
    choices.reset();
    surface->setShown("kw1", false);
    for (qv_uiedit::UEComponent* row : clones) row->removeFromParentAndCleanup(true);
    clones.clear();
    autofightui::removeItemIcon(surface->findComponent("xia1"));
}

void OnHookFightUI::onChildClosed(int childType, int resultCode) {
    if (childType != kItemPopUpType || resultCode != kItemConfirmed || choices == nullptr) return;
    // Tested again because a new reply can replace the list between the tap and the confirmation:
    // row 4 of the old list does not exist in a new list of 3.
    if (chosenRow < 0 || size_t(chosenRow) >= choices->items.size()) return;
    const OnHookSelectItem& item = choices->items[size_t(chosenRow)];
    if (ProtectionAI* p = protection()) p->setPotion(choiceEntry, item.itemId, item.iconId, item.quality);
    showPotionIcon(choiceEntry);
    // Comes last because item refers into choices, which this call frees.
    closeChoices();
}

}  // namespace quorvel
