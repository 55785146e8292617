/*
 * Runs the manor window as a chain of requests and replies. init sends the first request, and
 * whichever comes first of the access and the information reply builds the layout. Each readable
 * information reply then makes a new record and own panel, while a visit puts a friend's panel on
 * the same surface and leaves the own record in place. Clicks and confirmed pop-ups send requests
 * and start the waiting notice; the reply handlers change what is shown. A finished mini-game's
 * score waits in pendingScore until the own manor has been loaded again.
 */
#include "game/features/manor/ManorUI.h"

#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorClock.h"
#include "game/features/manor/ManorFriend.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/features/manor/ManorSelf.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/ManorMessages.h"
#include "game/net/ManorViewReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/RewardHubCloser.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

namespace mm = msg::manor;

// Keep this in step with the switch in onReceived, where a type without a case is silently
// dropped.
constexpr uint16_t kListened[] = {mm::kAccessReply,     mm::kInfoReply,        mm::kFriendPageReply,
                                  mm::kVisitReply,      mm::kOpenFieldReply,   mm::kPlantReply,
                                  mm::kFieldUpdate,     mm::kHarvestReply,     mm::kProgress,
                                  mm::kWaterReply,      mm::kHarvestPriceReply, mm::kFieldPriceReply,
                                  mm::kPlaysReply,      mm::kGameReply,        mm::kTimeReductionReply,
                                  mm::kFriendRefreshReply};

constexpr int kNoEmptyField = 3, kWaitFor = 25;
constexpr uint8_t kAccessRefused = 1, kVipAsk = 8;
constexpr uint8_t kPlantEverywhere = 0, kAnySeed = 0;
// The harvest button sends 2, a confirmed "harvestAll_ok" sends 4, and a confirmed price for one
// field sends 3 with its index.
constexpr uint8_t kHarvestAll = 2, kHarvestAllConfirmed = 4, kHarvestNow = 3;
constexpr uint8_t kEveryField = 0;
constexpr uint8_t kEnterFree = 0, kEnterPaid = 1;
constexpr float kRefreshCooldownSlack = 0.5f;
constexpr const char* kSowHintFile = "uieffect/uieffect_000001/output/uieffect.xml";
constexpr const char* kSowHintSprite = "000001";
constexpr const char* kSowHintCanvas = "1";
constexpr const char* kExpText = "expshow";
constexpr float kExpGainX = 237, kExpGainY = 66, kExpGainRise = -30;
constexpr float kExpGainStay = 1.0f, kExpGainFade = 0.46f, kExpGainMove = 1.5f;

ManorUI* g_instance = nullptr;

qv_uiedit::UEComponent* find(ui::UESurfaceNode* surface, const char* name) {
    return surface != nullptr ? surface->findComponent(name) : nullptr;
}

}  // namespace

ManorUI::ManorUI() : listening(this, kListened) {}

ManorUI::~ManorUI() {
    // Open pop-ups hold this window as their listener, and a press after its destruction would
    // call a dead object. The cast picks the ActionListener base, whose address can differ from
    // that of the whole object.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    RewardHubCloser::closeIfOpen();
    // Passing null to the two setters gives back the references they took.
    setBaseData(nullptr);
    setPanel(nullptr);
    if (sowHint != nullptr) sowHint->release();
    if (g_instance == this) g_instance = nullptr;
}

ManorUI* ManorUI::getInstance() {
    if (g_instance != nullptr) return g_instance;
    // Assigned only after ui::inited returns, so getCurrent is still null during set-up, and after
    // a null result the next call tries again.
    g_instance = ui::inited(new ManorUI());
    return g_instance;
}

ManorUI* ManorUI::getCurrent() { return g_instance; }

bool ManorUI::init() {
    // No layout yet: until a reply arrives the window is empty and surface is null, which is why
    // other methods test it.
    SendHandler::sendManor6302();
    notice::startWaiting();
    return true;
}

void ManorUI::close() { requestClose(); }

void ManorUI::onChildClosed(int childType, int) {
    // Back from a top-up or the VIP window the manor may have changed.
    constexpr int kRechargeType = 6, kVipType = 9;
    // Left out in a friend's view, because the answer to this request would replace the friend's
    // panel with the own one.
    if ((childType == kRechargeType || childType == kVipType) && viewState == kOwnView) {
        SendHandler::sendManor6302();
        notice::startWaiting();
    }
}

void ManorUI::onResume(int resultCode) {
    MenuController::onResume(resultCode);
    if (viewState == kOwnView && surface != nullptr) updateSowHint(true);
}

void ManorUI::setBaseData(ManorBaseData* record) {
    if (record == baseData) return;
    // The new record is retained before the old one is released; the window keeps one reference to
    // the current record.
    if (record != nullptr) record->retain();
    if (baseData != nullptr) baseData->release();
    baseData = record;
}

void ManorUI::setPanel(Manor* next) {
    if (next == panel) return;
    Manor* old = panel;
    // The old panel leaves the tree before the new one enters, so the two never share the window,
    // but the window's own reference keeps it alive until the release at the end.
    if (old != nullptr) old->removeFromParentAndCleanup(true);
    panel = next;
    if (next != nullptr) {
        addChild(next);
        next->retain();
    }
    if (old != nullptr) old->release();
}

// --- the layout -------------------------------------------------------------

bool ManorUI::buildLayout() {
    // Both onAccess and onInfo may call this; the second call must not bind the layout or ask for
    // the friends again.
    if (surface != nullptr) return true;
    if (MailRepair* strip = MailRepair::getInstance()) strip->setManorRipeVisible(false);
    // The store clears its ripe mark on the answer that brought us here.
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ManorUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    if (auto* bar = dynamic_cast<qv::UICompoment*>(surface->findComponent(Manor::kBar))) {
        bar->setClipChildren(true);
        // Stores the bar's full width as a number inside the pointer, 180 for a bar 180.6 wide. It
        // is no address and must never be dereferenced or freed.
        bar->setUserData(reinterpret_cast<void*>(intptr_t(int(bar->getContentSize().width))));
    }
    friendList = ManorFriendList::create(surface);
    if (qv_uiedit::UEComponent* row = surface->findComponent(ManorFriendListItem::kTemplate)) row->setVisible(false);
    addChild(friendList);
    // Asks for page 1 only now that friendList exists, since onFriendPage drops a page when there
    // is no list.
    SendHandler::sendManor6303(ManorFriendList::kPageSize, 1);
    notice::startWaiting();
    return true;
}

// --- replies ------------------------------------------------------------------

void ManorUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mm::kAccessReply: onAccess(packet); return;
        case mm::kInfoReply: onInfo(packet); return;
        case mm::kFriendPageReply: onFriendPage(packet); return;
        case mm::kVisitReply: onFriendManor(packet); return;
        case mm::kOpenFieldReply: onFieldOpened(packet); return;
        case mm::kPlantReply: onPlanted(packet); return;
        case mm::kFieldUpdate: onFieldUpdate(packet); return;
        case mm::kHarvestReply: onHarvest(packet); return;
        case mm::kProgress: onProgress(packet); return;
        case mm::kWaterReply: onWatering(packet); return;
        // The two price replies share one handler; the command given here decides which request
        // actionPerformed sends once the player agrees.
        case mm::kHarvestPriceReply: onPrice(packet, "immediateHarvestOK"); return;
        case mm::kFieldPriceReply: onPrice(packet, "showOpenFeeFieldRequestOK"); return;
        case mm::kPlaysReply: onPlays(packet); return;
        case mm::kGameReply: onGame(packet); return;
        case mm::kTimeReductionReply: onReduction(packet); return;
        case mm::kFriendRefreshReply: onFriendRefresh(packet); return;
        default: return;
    }
}

void ManorUI::onAccess(NetPackage* packet) {
    // Only a refusal ends the wait here. After an acceptance the notice stays until a later reply,
    // such as the friend page, stops it.
    if (packet->getFlag() == kAccessRefused) {
        notice::stopWaiting();
        notice::redServer(Response::readServerMessage(packet));
        close();
        return;
    }
    // The layout once: a second access reply finds it built.
    if (!buildLayout()) close();
}

void ManorUI::onInfo(NetPackage* packet) {
    notice::stopWaiting();
    std::string message;
    ReplyHolder<ManorInfoReply> info = decodeReply<ManorInfoReply>(packet, ManorInfoReply::kTypeField, &message);
    if (!info) {
        // A refusal brings the server's text; an empty message is taken as a reply that could not
        // be read.
        if (message.empty()) sg2d::SGLogWarning("ManorUI: a damaged manor closes the window");
        // The listener is null, unlike in confirm, because this window closes right below and
        // could not hear the button.
        PopUpNode::addPopUp(items::popUpNode(), "manor_ok", "", qv::escapeMarkup(message), nullptr, 0, 0, 0, 0, false,
                            ui::kWhite);
        close();
        return;
    }
    // Covers an information reply that arrives before the access reply has built the layout.
    if (surface == nullptr && !buildLayout()) {
        close();
        return;
    }
    viewState = kOwnView;
    setBaseData(ManorBaseData::create());
    baseData->setName(info->name);
    baseData->setLevel(info->progress.level);
    baseData->setExp(info->progress.exp);
    baseData->setExpMax(info->progress.expMax);
    baseData->setIncomeBonus(info->progress.incomeBonus);
    ManorSelf* own = ManorSelf::create();
    placeOwnFields(own, *info);
    // The plays must be in the record before bind, because ManorSelf::applyLayout compares them to
    // decide whether the restore countdown shows.
    baseData->setPlaysLeft(info->playsLeft);
    baseData->setPlaysMax(info->playsMax);
    baseData->setRestoreSeconds(float(info->restoreSeconds));
    own->bind(baseData, surface);
    // The panel goes in only once it is filled and bound; until then the previous one stays in the
    // window.
    setPanel(own);
    if (friendList != nullptr) friendList->deselect();
    // A negative value means no score is waiting, so a score of 0 is still reported. Resetting it
    // to -1 keeps the next information reply, say after the back button, from sending the same
    // score twice.
    if (pendingScore >= 0) {
        SendHandler::sendManor6313(uint32_t(pendingScore));
        notice::startWaiting();
        pendingScore = -1;
    }
    updateSowHint(true);
}

void ManorUI::onFriendPage(NetPackage* packet) {
    notice::stopWaiting();
    ReplyHolder<ManorFriendPageReply> page =
        ui::answer<ManorFriendPageReply>(packet, ManorFriendPageReply::kTypeField, "ManorUI", "a damaged friend page");
    // A page that gives no answer leaves the rows as they are.
    if (!page) return;
    if (friendList != nullptr) friendList->readPage(*page);
}

void ManorUI::onFriendManor(NetPackage* packet) {
    notice::stopWaiting();
    ReplyHolder<ManorFriendManorReply> visit = ui::answer<ManorFriendManorReply>(
        packet, ManorFriendManorReply::kTypeField, "ManorUI", "a damaged friend's manor");
    if (!visit) return;
    // From here on price replies are ignored, and returning from another window neither reloads
    // the manor nor shows the sow hint, until onInfo sets the own view again.
    viewState = kFriendView;
    ManorFriend* theirs = ManorFriend::create();
    theirs->setFriendId(visit->friendId);
    theirs->setFriendName(visit->name);
    theirs->setFriendLevel(visit->level);
    theirs->setFriendValue1(visit->value1);
    theirs->setFriendValue2(visit->value2);
    // The shared labels keep the own manor's figures.
    theirs->bind(baseData, surface);
    setPanel(theirs);
    placeFriendFields(theirs, *visit);
}

void ManorUI::onProgress(NetPackage* packet) {
    ReplyHolder<ManorProgressReply> p =
        ui::answer<ManorProgressReply>(packet, ManorProgressReply::kTypeField, "ManorUI", "a damaged progress reply");
    if (!p) return;
    if (baseData == nullptr) return;
    // Changes the record in place, so the name and the plays keep their values. A friend's panel
    // is bound to the same record, so the refresh works in either view.
    baseData->setLevel(p->progress.level);
    baseData->setExp(p->progress.exp);
    baseData->setExpMax(p->progress.expMax);
    baseData->setIncomeBonus(p->progress.incomeBonus);
    refreshPanel();
}

void ManorUI::onPrice(NetPackage* packet, const char* okCommand) {
    notice::stopWaiting();
    // A price that arrives after the player has moved on to a friend's manor is dropped, as its
    // field index belongs to the own manor.
    if (viewState != kOwnView) return;
    // Tested before decoding: with this flag the reply carries a text offering the VIP window
    // instead of a price.
    if (packet->getType() == mm::kFieldPriceReply && packet->getFlag() == kVipAsk) {
        confirm("intoVipUI", "cancel", Response::readServerMessage(packet));
        return;
    }
    ReplyHolder<ManorPriceReply> price =
        ui::answer<ManorPriceReply>(packet, packet->getType(), "ManorUI", "a damaged price");
    if (!price) return;
    // The field index travels as the pop-up's OK value and returns through action->getValue():
    // agreeing to open field 5 ends in sendManorOpenField(5).
    confirm(okCommand, "cancel", price->text, price->fieldIndex);
}

void ManorUI::onFriendRefresh(NetPackage* packet) {
    notice::stopWaiting();
    ManorFriendRefreshReply reply;
    if (!reply.decode(packet)) {
        sg2d::SGLogWarning("ManorUI: a damaged friends' list renewal dropped");
        return;
    }
    // Taken before the failure test, so a refused renewal also updates the cooldown that
    // pressFriendRefresh checks.
    if (panel != nullptr) panel->setCooldown(float(reply.cooldown));
    if (reply.failed) {
        notice::redServer(reply.message);
        return;
    }
    // The renewal reply brings no friends itself, so the list is fetched again from page 1.
    SendHandler::sendManor6303(ManorFriendList::kPageSize, 1);
    notice::startWaiting();
}

void ManorUI::refreshPanel() {
    if (panel != nullptr) panel->refresh();
}

void ManorUI::confirm(const std::string& ok, const std::string& cancel, const std::string& serverText, int okValue) {
    // The server text is escaped so that any markup characters in it show as plain text. Passing
    // this as listener is what obliges the destructor to close open pop-ups.
    PopUpNode::addPopUp(items::popUpNode(), ok, cancel, qv::escapeMarkup(serverText), this, 0, 0, okValue, 0, false,
                        ui::kWhite);
}

// --- touches and pop-up commands ---------------------------------------------

void ManorUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "button1") {
        pressPlantAll();
    } else if (name == "button2") {
        SendHandler::sendManorHarvestNow(kHarvestAll, 0);
        notice::startWaiting();
    } else if (name == "button3") {
        SendHandler::sendManor630E(friendList != nullptr ? friendList->getSelectedFriendId() : 0, kEveryField);
        notice::startWaiting();
    } else if (name == "back" || name == "zcz1") {
        // The way back from a friend is a fresh information request; onInfo then swaps the panels,
        // so the friend's manor stays visible until the answer comes.
        SendHandler::sendManor6302();
        notice::startWaiting();
    } else if (name == "zcz") {
        SendHandler::sendManorEnterGame(kEnterFree);
        notice::startWaiting();
    } else if (name == "tjhybut") {
        pressFriendRefresh();
    } else if (friendList == nullptr || !friendList->handleClick(name)) {
        pressField(component, name);
    }
}

void ManorUI::pressPlantAll() {
    // Tested here first, so a manor with no field left to sow gets a notice and sends no request.
    if (!hasUnplantedField()) {
        notice::red(UITextLookup::kManor, kNoEmptyField);
        return;
    }
    SendHandler::sendManor6307(kPlantEverywhere, kAnySeed);
    notice::startWaiting();
}

void ManorUI::pressFriendRefresh() {
    const float cooldown = panel != nullptr ? panel->getCooldown() : 0;
    // The slack lets a press through when the countdown is all but over: 0.4 seconds left sends
    // the request, 0.6 does not.
    if (cooldown > kRefreshCooldownSlack) {
        const std::string left = formatDuration(cooldown);
        if (!left.empty()) {
            notice::redOwn(qv::formatPlaceholders(UITextLookup::get(UITextLookup::kManor, kWaitFor), left));
        }
        // Returns even when the time text is empty: the press is dropped without a notice, but
        // never sent early.
        return;
    }
    SendHandler::sendManor6314();
    notice::startWaiting();
}

void ManorUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    // The command string alone picks the branch. "cancel" matches none, so declining sends
    // nothing.
    const std::string& command = action->getCommand();
    const int value = action->getValue();
    if (command == "showOpenFeeFieldRequestOK") {
        SendHandler::sendManorOpenField(uint8_t(value));
        notice::startWaiting();
    } else if (command == "immediateHarvestOK") {
        SendHandler::sendManorHarvestNow(kHarvestNow, uint8_t(value));
        notice::startWaiting();
    } else if (command == "harvestAll_ok") {
        SendHandler::sendManorHarvestNow(kHarvestAllConfirmed, 0);
        notice::startWaiting();
    } else if (command == "intoVipUI") {
        MenuOpeners::open(items::hudStack(), MenuOpeners::kVip);
    } else if (command == "gameRule") {
        startGameAfterRules();
    } else if (command == "enterGameConfirm") {
        SendHandler::sendManorEnterGame(kEnterPaid);
        notice::startWaiting();
    }
}

void ManorUI::onGameFinished(int score) {
    // The score is only stored here. onInfo sends it after the reply to this request has been
    // read, so a damaged or refused reply leaves it unsent.
    pendingScore = score;
    SendHandler::sendManor6302();
    notice::startWaiting();
}

// --- the sow hint and the experience gain --------------------------------------

void ManorUI::updateSowHint(bool show) {
    // The hint is for a manor where nothing grows: a single planted field hides it, even when show
    // is true.
    if (!show || hasPlantedField()) {
        if (sowHint != nullptr) sowHint->setVisible(false);
        return;
    }
    qv_uiedit::UEComponent* canvas = find(surface, kSowHintCanvas);
    if (sowHint == nullptr && canvas != nullptr) {
        sowHint = ui::SimpleAnimat::createFromFile(kSowHintFile, kSowHintSprite);
        if (sowHint == nullptr) {
            sg2d::SGLogWarning("ManorUI: no sow hint %s", kSowHintFile);
            // sowHint stays null here, so the next call tries to load the animation again.
            return;
        }
        // The window's own reference keeps the pointer valid whatever happens to the canvas; the
        // destructor releases it.
        sowHint->retain();
        sowHint->setLoopForever(true);
        sowHint->play(true);
        const sg2d::SGSize size = canvas->getContentSize();
        // The centre of the canvas: one of 80 by 60 gives (40, 30), and the middle anchor below
        // puts the sprite's own centre there.
        sowHint->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        sowHint->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        sowHint->setTag(kSowHintTag);
        canvas->removeChildByTag(kSowHintTag, true);
        canvas->addChild(sowHint);
    }
    if (sowHint != nullptr) sowHint->setVisible(true);
}

void ManorUI::showExpGain(int amount) {
    if (amount <= 0 || surface == nullptr || surface->getRoot() == nullptr) return;
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(qv::formatPlaceholders("+{0%d}", amount).c_str(), "song", 20);
    if (label == nullptr) return;
    label->setColor(sg2d::sgc3(0, 255, 0));
    label->setScaleY(-1);
    qv_uiedit::UEComponent* text = find(surface, kExpText);
    // Half the width of the experience text moves the gain to its middle: with origin.x 0 and a
    // text 60 wide, x is 0 + 237 + 30 = 267. Without the text it stays at 237.
    const float half = text != nullptr ? text->getContentSize().width / 2 : 0;
    const sg2d::SGPoint& origin = surface->getDesignOrigin();
    label->setPosition(sg2d::SGPoint(origin.x + kExpGainX + half, origin.y + kExpGainY));
    surface->getRoot()->addChild(label, 0, kExpGainTag);
    // Two sequences run side by side. This one holds the label for 1 second and fades it out by
    // 1.46 seconds; the one below moves it for 1.5 seconds and then removes it. The move must stay
    // the longer of the two, or the label would vanish before it has faded.
    label->runAction(sg2d::SGSequence::create(sg2d::SGDelayTime::create(kExpGainStay),
                                              sg2d::SGFadeOut::create(kExpGainFade), nullptr));
    label->runAction(sg2d::SGSequence::create(sg2d::SGMoveBy::create(kExpGainMove, sg2d::SGPoint(0, kExpGainRise)),
                                              sg2d::SGCallFuncN::create(this, callfuncN_selector(ManorUI::removeGainLabel)),
                                              nullptr));
}

// Called by the action with the label it ran on, so several gains shown at once each remove their
// own label.
void ManorUI::removeGainLabel(sg2d::SGNode* label) {
    if (label != nullptr) label->removeFromParentAndCleanup(true);
}

// --- time texts ---------------------------------------------------------------------

std::string ManorUI::formatClock(float seconds) { return ManorClock::clock(seconds); }

std::string ManorUI::formatDuration(float seconds) { return ManorClock::duration(seconds); }

}  // namespace quorvel
