/*
 * Turns a caravan reply into moving carts, a log and two countdowns, and refills them when the
 * next reply comes. init just sends the request; onRoad loads the layout on the first good reply,
 * stores the reply in the fields, then runs resetRoad, placeCarts, fillLog and the refresh methods
 * in that order. A cart is known by its index in carts: the tag kCartTag + index sits on its road
 * node and on the parts that take taps, so the vector must keep its order between replies.
 * Meanwhile two scheduled ticks and the carts' own move actions keep the picture going.
 */
#include "game/features/activities/RunBusiness.h"

#include "engine/actions/SGCallFuncND.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/CaravanRules.h"
#include "game/features/activities/RunBusinessInfo.h"
#include "game/features/activities/RunBusinessUI.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/RewardHubCloser.h"
#include "game/ui/RowParts.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/BackLog.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

constexpr uint16_t kRoad = msg::caravan::kRoadReply;
constexpr uint16_t kQuick = msg::caravan::kQuickFinishReply;
// The constructor hands this list to the listener table and onExit walks it to remove the
// listeners, so the two stay in step. A type added here also needs its case in onReceived, where
// unknown types are dropped.
constexpr uint16_t kListened[] = {kRoad, kQuick};
// These three are ids looked up under UITextLookup::kWarning. Each text is a pattern: the first is
// filled with the counter, the other two with a countdown.
constexpr int kCounterText = 281;
constexpr int kFirstText = 282;
constexpr int kRunText = 283;
constexpr int kLogGap = 10;
const float kBlack[4] = {0, 0, 0, 1};

using ui::show;

}  // namespace

RunBusiness::RunBusiness() : listening(this, kListened) {}

RunBusiness::~RunBusiness() {
    RewardHubCloser::closeIfOpen();
    forgetInstance();
    unschedule(schedule_selector(RunBusiness::onFirstTick));
    unschedule(schedule_selector(RunBusiness::onRunTick));
    // The strip may no longer exist when the window is destroyed, hence the check. It is told 0
    // whether or not a run is still lasting.
    if (MailRepair* strip = MailRepair::getInstance()) strip->setRunBusinessVisible(0);
}

// The sign of runSeconds carries the state. The field starts at -1, so the answer is -1 until
// onRoad stores a reply. A run that onRunTick holds at one second still counts as 1.
int RunBusiness::getRunState() const {
    if (runSeconds > 0) return 1;
    return runSeconds < 0 ? -1 : 0;
}

// No layout is loaded here, so surface and the label and button pointers stay null until onRoad
// calls build. Code that can run before then has to check them.
bool RunBusiness::init() {
    ui::sendWaited(RunBusinessRequest());
    return true;
}

// Listeners, timers and actions are dropped on leaving the scene, not left to the destructor, so
// no reply, tick or cart arrival reaches a window that is off screen but still referenced.
void RunBusiness::onExit() {
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    unscheduleUpdate();
    unscheduleAllSelectors();
    stopAllActions();
    ui::UIComponent::onExit();
    forgetInstance();
}

void RunBusiness::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case kRoad: onRoad(packet); return;
        case kQuick:
            // A refusal ends the wait itself and shows its text.
            if (!notice::refused(packet)) notice::stopWaiting();
            return;
        default: return;
    }
}

// The wait begun by init has to end on each way out, so both failure exits and the normal one call
// stopWaiting. The fields are touched only once the reply has decoded and the surface exists.
void RunBusiness::onRoad(NetPackage* packet) {
    ReplyHolder<RunBusinessResponse> reply = ui::answer<RunBusinessResponse>(
        packet, RunBusinessResponse::kTypeField, "RunBusiness", "a damaged road, the window goes");
    if (!reply) {
        // A damaged road is answered as a refusal: the window goes.
        close();
        notice::stopWaiting();
        return;
    }
    // The layout is loaded once. A later reply finds surface set and goes straight to refilling
    // it, so the cached label and button pointers stay valid.
    if (surface == nullptr && !build()) {
        close();
        notice::stopWaiting();
        return;
    }
    // The fields are stored before resetRoad because that already calls refreshRun, which reads
    // counter and runSeconds. The reply is held locally and not used afterwards, so its vectors
    // can be moved out.
    counter = reply->counter;
    timerSeconds = reply->firstSeconds;
    runSeconds = reply->runSeconds;
    logLines = std::move(reply->logLines);
    carts = std::move(reply->carts);
    resetRoad();
    placeCarts();
    fillLog();
    refreshTimer();
    refreshRun();
    schedule(schedule_selector(RunBusiness::onFirstTick), kFirstTimerSeconds);
    schedule(schedule_selector(RunBusiness::onRunTick), kRunTimerSeconds);
    notice::stopWaiting();
}

// Fails only when the layout does not load. Labels and buttons that are not found stay null, and
// the refresh methods cope with that.
bool RunBusiness::build() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RunBusiness");
    if (surface == nullptr) return false;
    timerLabel = surface->findLabel("2");
    counterLabel = surface->findLabel("1");
    runLabel = surface->findLabel("3");
    startButton = surface->findButton("ksps");
    quickButton = surface->findButton("zjjs");
    ui::hideWorldBehind(surface);
    // Without a start button no badge is created, as it would have no parent to hold it.
    BackLog* badge = startButton != nullptr ? BackLog::create(kStartBadgeKind) : nullptr;
    // The badge is pushed 8 past the button's right edge and 8 below zero vertically: a button 100
    // wide and a badge 20 wide give the position 88, -8.
    if (badge != nullptr) {
        badge->setPosition(sg2d::SGPoint(
            startButton->getContentSize().width - badge->getContentSize().width + 8, -8));
        startButton->addChild(badge);
    }
    return true;
}

void RunBusiness::resetRoad() {
    if (qv_uiedit::UEComponent* road = surface->findComponent("nk1")) {
        const int copies = int(road->getChildrenCount()) - 2;
        for (int t = kCartTag; t <= kCartTag + copies; ++t) road->removeChildByTag(t, true);
    }
    if (ui::UEPScrollPan* pane = surface->findScrollPan("xx")) {
        if (qv::UIScrollView* view = pane->getScrollView()) {
            view->removeAllContent(true);
            view->scrollTo(0, 0, false);
        }
    }
    // placeCarts makes each new cart visible, so the filter has to return to off or the toggle
    // would claim a filtering that is not in force.
    if (ui::UEPToggleButton* filter = surface->findToggleButton("xlqh")) filter->setChecked(false);
    refreshRun();
}

// Clones the component "123" once per cart, puts the copy in its lane and starts it moving. The
// vertical place comes from the index, the horizontal one from the cart's times.
void RunBusiness::placeCarts() {
    qv_uiedit::UEComponent* road = surface->findComponent("nk1");
    qv_uiedit::UEComponent* templ = surface->findComponent("123");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (carts.empty() || road == nullptr || templ == nullptr || decoder == nullptr) return;
    templ->setVisible(false);
    const float roadWidth = road->getContentSize().width;
    const int laneHeight = int(road->getContentSize().height) / caravan::kLaneParts;
    const std::string own = caravan::ownName();
    for (size_t i = 0; i < carts.size(); ++i) {
        const RunBusinessCart& cart = carts[i];
        const int lane = caravan::laneOf(int(i));
        // Shifts the cart by at most 5 up or down, so carts sharing a lane do not line up exactly.
        const int jitter = 5 - qv::randomInt(0, 10);
        const int tag = kCartTag + int(i);
        qv_uiedit::UEComponent* copy = decoder->cloneComponent(surface, "123", int(i));
        // A failed copy is skipped, but tags are built from the index, not from a running count.
        // If cart 1 fails, cart 2 still gets tag 2002 and a tap on it still finds carts[2].
        if (copy == nullptr) continue;
        const float y = float(lane * laneHeight + jitter);
        copy->setVisible(true);
        // The vertical position doubles as the drawing order, so where two carts overlap the one
        // with the larger y is drawn on top.
        road->addChild(copy, int(y), tag);
        copy->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        if (qv_uiedit::UEComponent* host = ui::inRow(copy, "p")) {
            // The animation's host and the name label carry the cart's tag as well, because
            // onComponentClicked receives the tapped part, not the whole copy, and reads the tag
            // from it.
            host->setTag(tag);
            if (ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile(kCartAnimation, kCartSprite)) {
                a->setLoopForever(true);
                a->setPosition(sg2d::SGPoint(host->getContentSize().width / 2, host->getContentSize().height / 2));
                const int frames = a->getSpriteMeta() != nullptr ? a->getSpriteMeta()->getFrameCount(0) : 0;
                // A random first frame keeps the carts from animating in step. Without sprite
                // data, or with zero frames, the animation begins where it stands.
                if (frames > 0) a->setAnimateFrame(0, qv::randomInt(0, frames));
                host->addChild(a);
                a->play(false);
            }
        }
        if (auto* name = dynamic_cast<ui::UEPLabel*>(ui::inRow(copy, "mss1"))) {
            name->setTouchEnabled(true);
            name->setTag(tag);
            ui::setLabel(name, cart.ownerName, cart.ownerName == own ? ui::kWhite : caravan::kindRgb(cart.kind));
        }
        // The start, end and duration are worked out from the road and cart widths and the total
        // and remaining seconds. A cart that cartMove reports as not moving is placed at startX
        // and gets no action.
        const caravan::CartMove move =
            caravan::cartMove(roadWidth, copy->getContentSize().width, cart.totalSeconds, cart.remainingSeconds);
        copy->setPosition(sg2d::SGPoint(move.startX, y));
        if (move.moves) {
            // The arrival callback runs after the move has finished. The tag travels inside the
            // pointer value itself, so there is no memory to free; onCartArrived casts it back the
            // same way.
            copy->runAction(sg2d::SGSequence::createWithTwoActions(
                sg2d::SGMoveTo::create(move.seconds, sg2d::SGPoint(move.endX, y)),
                sg2d::SGCallFuncND::create(this, callfuncND_selector(RunBusiness::onCartArrived),
                                           reinterpret_cast<void*>(intptr_t(tag)))));
        }
    }
}

// The player's own cart stays at the end of the road, while another player's is removed on
// arrival. Tag 2003 gives index 3, and the owner name stored there decides. The entry stays in
// carts even when the node goes, since erasing it would shift the indices behind the other tags.
void RunBusiness::onCartArrived(sg2d::SGNode* node, void* data) {
    const int index = int(reinterpret_cast<intptr_t>(data)) - kCartTag;
    if (carts.empty() || node == nullptr) return;
    if (index >= 0 && size_t(index) < carts.size() && carts[size_t(index)].ownerName == caravan::ownName()) {
        refreshRun();
        return;
    }
    node->removeFromParentAndCleanup(true);
}

// Null before the layout is loaded, and for an index whose node is not on the road.
sg2d::SGNode* RunBusiness::cartNode(int index) const {
    qv_uiedit::UEComponent* road = surface != nullptr ? surface->findComponent("nk1") : nullptr;
    return road != nullptr ? road->getChildByTag(kCartTag + index) : nullptr;
}

// All lines go into one text object as wide as the pane. Must run after resetRoad, which empties
// the pane; otherwise the new log would be added over the previous one.
void RunBusiness::fillLog() {
    ui::UEPScrollPan* pane = surface->findScrollPan("xx");
    qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
    if (logLines.empty() || view == nullptr) return;
    TextShow* text = TextShow::create(int(pane->getContentSize().width), 0, kBlack);
    if (text == nullptr) return;
    const int left = 0;
    for (size_t i = 0; i < logLines.size(); ++i) {
        // One line of the log per line of the server's.
        if (i > 0) text->appendRuns("\n", nullptr, &left, nullptr);
        text->appendXml(logLines[i].c_str(), &left);
    }
    // The pane was emptied with the road: the log starts a gap below its top.
    text->setPosition(sg2d::SGPoint(0, kLogGap));
    view->addContent(text);
    // The bounds are brought up to date after adding the text, so that scrolling covers its full
    // height.
    view->updateContentBounds();
}

// Called by onRoad and by each step of onFirstTick. At zero the label is hidden, not shown with an
// empty countdown.
void RunBusiness::refreshTimer() {
    if (timerLabel == nullptr) return;
    if (timerSeconds > 0) {
        timerLabel->setVisible(true);
        timerLabel->setText(qv::formatPlaceholders(items::text(UITextLookup::kWarning, kFirstText),
                                                   caravan::countdownText(timerSeconds)));
    } else {
        timerLabel->setVisible(false);
    }
}

// The start button and the two run labels exclude each other: while runSeconds is above zero the
// labels show and the button is hidden, otherwise the reverse. Texts are set only while running,
// as they would be invisible anyway.
void RunBusiness::refreshRun() {
    const bool running = runSeconds > 0;
    show(counterLabel, running);
    show(runLabel, running);
    if (running) {
        if (counterLabel != nullptr) {
            counterLabel->setText(qv::formatPlaceholders(items::text(UITextLookup::kWarning, kCounterText), counter));
        }
        if (runLabel != nullptr) {
            runLabel->setText(qv::formatPlaceholders(items::text(UITextLookup::kWarning, kRunText),
                                                     caravan::countdownText(runSeconds)));
        }
    }
    show(startButton, !running);
    show(quickButton, false);
}

// Runs every 5 seconds and takes off the time really passed, so the label moves in steps: 12
// becomes 7, then 2, then 0. The clamp stops it going negative, and at 0 refreshTimer hides the
// label.
void RunBusiness::onFirstTick(float dt) {
    if (timerSeconds <= 0) return;
    timerSeconds = timerSeconds - dt > 0 ? timerSeconds - dt : 0;
    refreshTimer();
}

void RunBusiness::onRunTick(float dt) {
    if (runSeconds <= 0) return;
    // The run ends on the server: the client holds at one second until
    // the next reply brings the start button back.
    runSeconds = runSeconds - dt > 1.0f ? runSeconds - dt : 1.0f;
    refreshRun();
}

void RunBusiness::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // close only requests the closing, so taps can still arrive before the window is gone.
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "ksps") {
        // The stack is looked up first, so a route map is not created, and its request not sent,
        // when nothing could hold it.
        if (MenuManage* stack = getMenuManage()) {
            if (RunBusinessUI* map = RunBusinessUI::create()) stack->addMenu(map, 0);
        }
    } else if (name == "mss1" || name == "p") {
        if (component != nullptr) openCart(component->getTag());
    } else if (name == "xlqh") {
        if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component)) applyFilter(toggle->isChecked());
    }
}

void RunBusiness::openCart(int tag) {
    if (carts.empty()) return;
    const int index = tag - kCartTag;
    // The tag comes from a node the road may have reused: checked first.
    if (index < 0 || size_t(index) >= carts.size()) {
        sg2d::SGLogWarning("RunBusiness: a cart tap of tag %d names no cart", tag);
        return;
    }
    MenuManage* stack = getMenuManage();
    RunBusinessInfo* info = RunBusinessInfo::create(carts[size_t(index)].ownerId, carts[size_t(index)].kind);
    if (stack != nullptr && info != nullptr) stack->addMenu(info, 0);
}

// Hides carts of kind 0 while on and shows every cart still on the road while off. Carts that have
// left the road have no node under their tag and are passed over.
void RunBusiness::applyFilter(bool on) {
    qv_uiedit::UEComponent* road = surface != nullptr ? surface->findComponent("nk1") : nullptr;
    if (road == nullptr) return;
    for (size_t i = 0; i < carts.size(); ++i) {
        auto* node = dynamic_cast<ui::UEPFileNode*>(road->getChildByTag(kCartTag + int(i)));
        if (node != nullptr) node->setVisible(!on || carts[i].kind != 0);
    }
}

void RunBusiness::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    if (action->getCommand() == "close") {
        close();
    } else if (action->getCommand() == "confirm") {
        // The answer comes back as kQuick, which just ends the wait. The counters and buttons stay
        // as they are until the next road reply.
        ui::sendWaited(QuickRunBusinessRequset());
    }
}

}  // namespace quorvel
