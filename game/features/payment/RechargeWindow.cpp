/*
 * Runs a recharge window from a Setup: the constructor hooks up messages and the update tick, and
 * init loads the layout, asks for the recharge list and starts a timed wait. The reply fills
 * options and rows, two parallel arrays per group, and reopens the remembered tab. From there a
 * row tap opens a card entry on the window's own stack, while a typed or preset amount goes to the
 * subclass through sendAmountOrder. Order replies end in a notice or a web page. Tabs below
 * kGroups show card rows, the others show amount panels.
 */
#include "game/features/payment/RechargeWindow.h"

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGUserDefault.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/core/VipLevelCache.h"
#include "game/features/payment/RechargeInput.h"
#include "game/features/payment/RechargeSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/VipMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/features/items/ItemsSupport.h"

namespace quorvel {

namespace {

using namespace msg::recharge;

// Ids into the kMenu text table; the next line's ids belong to the kVip table, so the two sets
// must not be mixed.
constexpr int kTextNoOptions = 189, kTextTimedOut = 190, kTextCardTitle = 185, kTextBadAmount = 203;
constexpr int kTextExpMissing = 2, kTextToLevel = 3, kTextTopLevel = 22;
constexpr int kCentred = 1;
constexpr int kHeaderTag = 0;
constexpr int kZRowText = 1;
constexpr const char* kRowName = "listBt{0%d}";
constexpr const char* kPresetName = "bt_money{0%d}";

// One counter for the whole process: a guarded window resets it to 0 when constructed, and a
// guarded window's update advances it.
int s_guardFrames = 0;

std::string text(int table, int id) { return UITextLookup::get(table, id); }

uint16_t channelId() { return uint16_t(PublicConst::getInstance()->getChannelId()); }

// Measures the holder once, at creation, so the holder needs its final size before this is called.
// The caller adds the returned node as a child.
TextShow* centredText(qv_uiedit::UEComponent* holder, const std::string& line, int rgb) {
    const float black[4] = {0, 0, 0, 1};
    const sg2d::SGSize size = holder->getContentSize();
    TextShow* t = TextShow::create(int(size.width), 0, black);
    t->setText(line, rgb, kCentred, nullptr);
    t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    t->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    return t;
}

}  // namespace

int rechargeClickGuardFrames() { return s_guardFrames; }

// The listener table is built from the caller's s, and its lists are read here. The stack is
// created before anything can ask for childStack, and scheduleUpdate is what makes update run and
// drive that stack.
RechargeWindow::RechargeWindow(const Setup& s) : setup(s), listening(this, s.listened, s.listenedCount) {
    ownStack = std::make_unique<MenuManage>(this);
    childStack = ownStack.get();
    setMenuType(kMenuType);
    scheduleUpdate();
    if (setup.clickGuard) {
        s_guardFrames = 0;
        setTouchEnabled(false);
    }
}

// Detaches the window from whatever may still call it: the inputs' IME lists, the waiting notice
// and its pop-ups. This has to happen in the destructor body, while surface and its inputs can
// still be reached. The card entry's stack goes next, then the references held on the rows and on
// the template.
RechargeWindow::~RechargeWindow() {
    for (const char* name : {"moneyinput", "moneyinput1"}) {
        if (ui::UEPTextInput* in = amountInput(name); in != nullptr && in->getTextInput() != nullptr) {
            in->getTextInput()->removeIMEListener(this);
        }
    }
    if (TopMessage* top = TopMessage::getInstance()) top->clearWaitingListener(this);
    if (!setup.infoOnce) notice::stopWaiting();
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    ownStack.reset();
    dropRows();
    if (rowTemplate != nullptr) rowTemplate->release();
}

// Returns false when the base or the layout fails, and later steps rely on that: buildVipHeader
// uses surface without a null check. Single missing components are tolerated, since the lookups
// test for null.
bool RechargeWindow::init() {
    if (!MenuController::init()) return false;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, setup.layout, setup.windowName);
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    setShown("money1", true);
    if (ui::UEPScrollPan* pane = surface->findScrollPan("money1")) optionList = pane->getScrollView();
    // The channel window shows its list only once a card tab is chosen.
    if (optionList != nullptr) optionList->setVisible(setup.webPay);
    for (const char* name : {"bt4", "money", "money0"}) setShown(name, false);
    // The template sits in the list the groups replace: held, so it outlives that.
    rowTemplate = surface->findComponent("bt4");
    if (rowTemplate != nullptr) rowTemplate->retain();
    setUpInputs();
    // The wait started on the next line is ended by onReceived, or after kInfoWaitSeconds by
    // onWaitTimeout, which leads to closing the window.
    SendHandler::sendRecharge4C00(channelId());
    notice::startWaiting(this, kInfoWaitSeconds);
    buildVipHeader();
    return true;
}

ui::UEPTextInput* RechargeWindow::amountInput(const char* name) const {
    return surface != nullptr ? surface->findTextInput(name) : nullptr;
}

void RechargeWindow::setShown(const char* name, bool shown) {
    if (qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr) c->setVisible(shown);
}

// Gives each input the tag by which showHint later picks the hint to toggle. The second input is
// set up only with webPay, and an input missing from the layout is skipped.
void RechargeWindow::setUpInputs() {
    const std::pair<const char*, int> inputs[] = {{"moneyinput", kAmountTag}, {"moneyinput1", kSecondAmountTag}};
    for (const auto& [name, tag] : inputs) {
        if (tag == kSecondAmountTag && !setup.webPay) continue;
        ui::UEPTextInput* in = amountInput(name);
        if (in == nullptr || in->getTextInput() == nullptr) continue;
        in->getTextInput()->setTag(tag);
        in->getTextInput()->setMaxLength(kAmountLimit);
        in->getTextInput()->addIMEListener(this);
    }
}

void RechargeWindow::update(float) {
    if (setup.clickGuard) {
        // The counter is tested before it is advanced: the first update sees 0, so with
        // kGuardFrames at 10 touch comes on at the twelfth update, which sees 11.
        // onComponentClicked has its own test and lets clicks through from a count of 10.
        setTouchEnabled(s_guardFrames > kGuardFrames);
        ++s_guardFrames;
    }
    if (ownStack != nullptr) ownStack->update();
}

// ---- VIP header

void RechargeWindow::buildVipHeader() {
    if (ui::UEPLabel* lv = surface->findLabel("lv")) {
        const std::string digits = qv::formatPlaceholders("{0%d}", VipLevelCache::getVipLevel());
        if (sg2d::SGLabelAtlas* atlas = sg2d::SGLabelAtlas::create(digits.c_str(), kLevelFont, kLevelGlyphWidth,
                                                                   kLevelGlyphHeight, '0')) {
            atlas->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            atlas->setPosition(sg2d::SGPoint(lv->getContentSize().width / 2, lv->getContentSize().height / 2));
            atlas->setScaleY(-1);
            // The digits, the experience line and the hint all use kHeaderTag but hang under
            // different labels, so the tag stays unique within each parent. refreshVip and
            // levelDigits find the atlas again through it.
            lv->addChild(atlas, 0, kHeaderTag);
        }
    }
    if (ui::UEPLabel* exp = surface->findLabel("exp")) {
        expLine = centredText(exp, expText(), ui::kWhite);
        exp->addChild(expLine, 0, kHeaderTag);
    }
    refreshVip();
}

// Gives current over needed experience, for example "30/100".
std::string RechargeWindow::expText() const {
    return qv::formatPlaceholders("{0%d}/{1%d}", VipLevelCache::getVipExp(), VipLevelCache::getVipExpNext());
}

// Called once from buildVipHeader and again on each VIP status message, so it updates existing
// nodes and creates only the hint line, the first time. The null check on surface covers a call
// before the layout is loaded.
void RechargeWindow::refreshVip() {
    if (surface == nullptr) return;
    if (ui::UEPLabel* lv = surface->findLabel("lv")) {
        if (auto* atlas = dynamic_cast<sg2d::SGLabelAtlas*>(lv->getChildByTag(kHeaderTag))) {
            atlas->setString(qv::formatPlaceholders("{0%d}", VipLevelCache::getVipLevel()).c_str());
        }
    }
    if (expLine != nullptr) expLine->setText(expText(), ui::kWhite, kCentred, nullptr);
    const uint32_t e = VipLevelCache::getVipExp(), n = VipLevelCache::getVipExpNext();
    // With no next-level figure the bar and the hint keep what they last showed; only the digits
    // and the experience line are updated.
    if (n == 0) return;
    if (ui::UEPLabel* bar = surface->findLabel("qian1")) {
        // The full width is read once, before the first resize. Reading it on each refresh would
        // take the already shortened bar as full and shrink it further every time.
        if (fullBarWidth < 0) fullBarWidth = bar->getContentSize().width;
        // Clipping lets the narrower size cut off the bar's content instead of leaving it drawn
        // past the edge.
        bar->setClipChildren(true);
        bar->setContentSize(sg2d::SGSize(payment::vipBarWidth(fullBarWidth, e, n), bar->getContentSize().height));
    }
    // The e < n test also keeps the unsigned n - e from wrapping. With 30 of 100 at level 2 the
    // hint carries 70 and 3; with 100 of 100 it is the top-level text.
    hint = e < n ? qv::formatPlaceholders("{0%s}{1%d}{2%s}{3%d}", text(UITextLookup::kVip, kTextExpMissing), n - e,
                                          text(UITextLookup::kVip, kTextToLevel),
                                          int(VipLevelCache::getVipLevel()) + 1)
                 : text(UITextLookup::kVip, kTextTopLevel);
    if (ui::UEPLabel* c1 = surface->findLabel("c1")) {
        if (hintLine == nullptr) {
            hintLine = centredText(c1, hint, ui::kYellow);
            c1->addChild(hintLine, 0, kHeaderTag);
        } else {
            hintLine->setText(hint, ui::kYellow, kCentred, nullptr);
        }
    }
}

std::string RechargeWindow::levelDigits() const {
    ui::UEPLabel* lv = surface != nullptr ? surface->findLabel("lv") : nullptr;
    auto* atlas = lv != nullptr ? dynamic_cast<sg2d::SGLabelAtlas*>(lv->getChildByTag(kHeaderTag)) : nullptr;
    return atlas != nullptr && atlas->getString() != nullptr ? std::string(atlas->getString()) : std::string();
}

std::string RechargeWindow::hintText() const { return hint; }

float RechargeWindow::barWidth() const {
    ui::UEPLabel* bar = surface != nullptr ? surface->findLabel("qian1") : nullptr;
    return bar != nullptr ? bar->getContentSize().width : -1;
}

// ---- Replies

void RechargeWindow::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    notice::stopWaiting();
    // Both order replies share one handler, which passes the packet's own type on to the decoder.
    switch (packet->getType()) {
        case kInfo: onInfo(packet); break;
        case kOrderAReply: case kOrderBReply: onOrder(packet); break;
        case kWebOrderReply: onWebOrder(packet); break;
        case msg::vip::kStatus: refreshVip(); break;
        default: break;
    }
}

void RechargeWindow::onInfo(NetPackage* packet) {
    if (setup.infoOnce && infoReceived) return;
    // Set before decoding, so with infoOnce even a refused or damaged first reply uses up the one
    // that counts.
    infoReceived = true;
    ReplyHolder<RechargeInfoResponse> info =
        ui::answer<RechargeInfoResponse>(packet, kInfo, "RechargeWindow", "a damaged recharge list, the window closes");
    if (!info) {
        // A refusal, or a reply that did not decode: there is nothing to pay with.
        close();
        return;
    }
    payKey = info->payKey;
    // Rows go before the options they were built from are replaced, because openCardEntry uses a
    // row's tag as an index into options.
    dropRows();
    for (int g = 0; g < kGroups; ++g) options[g] = std::move(info->groups[g]);
    buildOptionRows();
}

void RechargeWindow::onOrder(NetPackage* packet) {
    ReplyHolder<RechargeOrderResponse> order =
        ui::answer<RechargeOrderResponse>(packet, packet->getType(), "RechargeWindow", "a damaged order answer");
    if (order) payment::showRechargeNotice();
}

void RechargeWindow::onWebOrder(NetPackage* packet) {
    ReplyHolder<WebPayOrderResponse> order =
        ui::answer<WebPayOrderResponse>(packet, kWebOrderReply, "RechargeWindow", "a damaged web order answer");
    if (order) payment::openRechargeUrl(order->url);
}

void RechargeWindow::onWaitTimeout() {
    // The pop-up only carries the command; the window closes when actionPerformed receives it
    // back.
    PopUpNode::addPopUp(items::popUpNode(), kTimeOutCommand, "", text(UITextLookup::kMenu, kTextTimedOut), this, 0,
                        0, 0, 0, false, ui::kWhite);
}

void RechargeWindow::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action != nullptr && action->getCommand() == kTimeOutCommand) close();
}

// ---- Rows and tabs

void RechargeWindow::dropRows() {
    for (std::vector<qv_uiedit::UEComponent*>& group : rows) {
        for (qv_uiedit::UEComponent* row : group) {
            if (optionList != nullptr && row->getParent() != nullptr) row->removeFromParentAndCleanup(true);
            row->release();
        }
        group.clear();
    }
    currentGroup = -1;
}

// Builds the rows of all groups up front, but puts none in the list; showOptionGroup does that for
// one group at a time. Without a template or decoder there are no rows, yet the tab is still
// restored.
void RechargeWindow::buildOptionRows() {
    qv_uiedit::UEComponent* templ = rowTemplate;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (templ != nullptr && decoder != nullptr) {
        const float x = float(int(templ->getPositionX())), y = float(int(templ->getPositionY()));
        const float h = float(int(templ->getContentSize().height));
        for (int g = 0; g < kGroups; ++g) {
            for (size_t i = 0; i < options[g].size(); ++i) {
                qv_uiedit::UEComponent* row = decoder->cloneComponent(surface, "bt4", int(i));
                // Stopping here rather than skipping keeps row i matched to option i; a group may
                // then have fewer rows than options.
                if (row == nullptr) break;
                row->setName(qv::formatPlaceholders(kRowName, int(i)));
                row->setVisible(true);
                // Rows are stacked from the template's place: with y 10, height 50 and kRowGap 15,
                // row 2 lands at 10 + 2 * 65 = 140.
                row->setPosition(sg2d::SGPoint(x, y + float(i) * (h + kRowGap)));
                // The mask drops the top byte of the colour, so 0xFFFF8800 becomes 0xFF8800.
                row->addChild(centredText(row, options[g][i].text, int(options[g][i].colour & 0xFFFFFF)), kZRowText);
                // Held by the window because a row spends most of its time outside the list, where
                // no parent keeps it alive.
                row->retain();
                rows[g].push_back(row);
            }
        }
    }
    restoreLastTab();
}

void RechargeWindow::restoreLastTab() {
    sg2d::SGUserDefault* ud = sg2d::SGUserDefault::sharedUserDefault();
    int tab = 0;
    if (ud->getBoolForKey(kRechargedKey, false)) tab = ud->getIntegerForKey(kTabKey, 0);
    // The unsigned comparison rejects both ends at once: -1 turns into a huge number and 6 equals
    // kTabs. A stored value outside 0 to 5 selects no tab.
    if (unsigned(tab) >= unsigned(kTabs)) return;
    selectTab(tab);
}

void RechargeWindow::selectTab(int tab) {
    for (int i = 0; i < kTabs; ++i) {
        if (setup.toggles[i] == nullptr) continue;
        if (ui::UEPToggleButton* t = surface->findToggleButton(setup.toggles[i])) t->setChecked(i == tab);
    }
    showPanels(tab);
    // Only a change of card group refills the list. Going from tab 1 to tab 4 and back leaves
    // currentGroup at 1, so the rows and their scroll position stay as they were.
    if (tab >= 0 && tab < kGroups && currentGroup != tab) {
        currentGroup = tab;
        showOptionGroup(tab);
    }
    currentTab = tab;
}

// With webPay, tabs 3 and 4 share "money" and tab 5 has "money0"; without it, "money" serves every
// tab that is not a card group.
void RechargeWindow::showPanels(int tab) {
    const bool list = tab >= 0 && tab < kGroups;
    if (optionList != nullptr) optionList->setVisible(list);
    if (setup.webPay) {
        setShown("money0", tab == 5);
        setShown("money", tab == 3 || tab == 4);
    } else {
        setShown("money", !list);
    }
}

void RechargeWindow::showOptionGroup(int group) {
    if (optionList == nullptr) return;
    // An empty group shows a notice and leaves the previous group's rows in the list, although
    // currentGroup has already moved on. openCardEntry has to allow for that.
    if (rows[group].empty()) {
        notice::red(UITextLookup::kMenu, kTextNoOptions);
        return;
    }
    // The rows survive being taken out because the window holds its own reference to each, so they
    // can be added again on a later tab change.
    optionList->removeAllContent(false);
    for (qv_uiedit::UEComponent* row : rows[group]) optionList->addContent(row);
    optionList->scrollTo(0, 0, false);
}

std::string RechargeWindow::tabCaption(int tab) const {
    if (tab < 0 || tab >= kTabs || setup.toggles[tab] == nullptr || surface == nullptr) return std::string();
    ui::UEPToggleButton* t = surface->findToggleButton(setup.toggles[tab]);
    return t != nullptr ? t->getUserDataText() : std::string();
}

// ---- Clicks

sg2d::SGNode* RechargeWindow::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    // The card entry covers the whole window to keep the list's rows from
    // its taps, and so it covered the X too: the X is asked first, and
    // closes the window with the entry in it.
    if (isVisible() && surface != nullptr && childStack != nullptr && childStack->getCurrentMenu() != nullptr) {
        ui::UEPButton* x = surface->findButton("close");
        if (x != nullptr && x->isVisible()) {
            if (sg2d::SGNode* hit = x->hitTestTouchBegan(touch, event)) return hit;
        }
    }
    return MenuController::hitTestTouchBegan(touch, event);
}

// Tab toggles are matched before the fixed button names. Rows and presets are recognised by
// rebuilding their name from the component's number: a row with tag 3 must be called "listBt3",
// and a preset uses its user tag in the same way.
void RechargeWindow::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (setup.clickGuard && s_guardFrames < kGuardFrames) return;
    if (name == "close") {
        close();
        return;
    }
    for (int tab = 0; tab < kTabs; ++tab) {
        if (setup.toggles[tab] != nullptr && name == setup.toggles[tab]) {
            selectTab(tab);
            return;
        }
    }
    if (name == "b8") {
        submitTyped("moneyinput");
    } else if (name == "b10") {
        // The channel layout may carry the button without its input: nothing to read.
        if (setup.webPay && amountInput("moneyinput1") != nullptr) submitTyped("moneyinput1");
    } else if (component != nullptr && name == qv::formatPlaceholders(kRowName, component->getTag())) {
        openCardEntry(component);
    } else if (component != nullptr && name == qv::formatPlaceholders(kPresetName, component->getUserTag())) {
        submitAmount(component->getUserDataText());
    }
}

void RechargeWindow::openCardEntry(qv_uiedit::UEComponent* row) {
    // A row left in the list from the group shown before an empty one
    // belongs to that group: only the selected group's own rows pay.
    if (currentGroup < 0 || currentGroup >= kGroups) return;
    const std::vector<qv_uiedit::UEComponent*>& shown = rows[currentGroup];
    const int k = row->getTag();
    // Comparing the pointer, not just the index, is what turns away a leftover row: it may carry a
    // valid tag for the selected group and would otherwise open that group's option.
    if (k < 0 || size_t(k) >= shown.size() || shown[size_t(k)] != row || size_t(k) >= options[currentGroup].size()) {
        return;
    }
    const RechargeOption& option = options[currentGroup][size_t(k)];
    const std::string title =
        qv::formatPlaceholders(text(UITextLookup::kMenu, kTextCardTitle), tabCaption(currentTab), option.amount);
    // The entry gets the group, the amount and the pay key from the last information reply, and
    // lives on childStack above the list.
    if (RechargeInput* entry = RechargeInput::create(int8_t(currentGroup), option.amount, title, payKey)) {
        childStack->addMenu(entry, 0);
    }
    rememberTab();
}

// A missing input reads as empty text and goes through the same amount check as typed text.
void RechargeWindow::submitTyped(const char* inputName) {
    ui::UEPTextInput* in = amountInput(inputName);
    const std::string typed = in != nullptr ? in->getText() : std::string();
    if (!payment::isValidAmount(typed)) {
        notice::red(UITextLookup::kMenu, kTextBadAmount);
        return;
    }
    submitAmount(typed);
}

void RechargeWindow::submitAmount(const std::string& amountText) {
    // When the subclass sends nothing, no wait is started, since no reply would end it, and the
    // tab is not remembered.
    if (!sendAmountOrder(payment::amountOf(amountText))) return;
    notice::startWaiting();
    rememberTab();
}

// Stores the flag along with the tab, because restoreLastTab ignores the tab number until the flag
// is set and falls back to tab 0.
void RechargeWindow::rememberTab() {
    sg2d::SGUserDefault* ud = sg2d::SGUserDefault::sharedUserDefault();
    ud->setBoolForKey(kRechargedKey, true);
    ud->setIntegerForKey(kTabKey, currentTab);
    ud->flush();
}

// ---- Hints over the amount inputs

void RechargeWindow::onIMEAttached(qv::UICompoment* input) { showHint(input, false); }

void RechargeWindow::onIMEDetached(qv::UICompoment* input) {
    auto* field = dynamic_cast<qv::SimpleTextInput*>(input);
    // The hint comes back only over an empty field, so it never covers an amount already typed.
    if (field == nullptr || field->getText().empty()) showHint(input, true);
}

// Relies on the tags from setUpInputs; an input with another tag changes nothing.
void RechargeWindow::showHint(qv::UICompoment* input, bool shown) {
    if (input == nullptr) return;
    if (input->getTag() == kAmountTag) setShown("tssr", shown);
    if (input->getTag() == kSecondAmountTag && setup.webPay) setShown("tssr1", shown);
}

}  // namespace quorvel
