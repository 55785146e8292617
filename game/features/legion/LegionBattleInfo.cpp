/*
 * Fills a loaded layout once from a battle reply that the window retains, then keeps its countdown
 * up to date. init picks the countdown or the idle look from the reply's seconds, and the
 * scheduled tick moves from the first to the second when the count falls below 1; a good answer to
 * the confirmation does so at once. The confirmation goes from the clicked button through a
 * pop-up, which has this window as its listener, to a request and back through onReceived. Pop-up
 * and tick therefore have to be withdrawn before the window goes.
 */
#include "game/features/legion/LegionBattleInfo.h"
#include "game/ui/SetUpMaker.h"

#include <cmath>

#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

using namespace msg::legionbattle;

// The switch in onReceived has a case for each of these types, so a further type needs an entry in
// both places.
constexpr uint16_t kListened[] = {kNotice, kQcanReply};
constexpr float kTickSeconds = 1.0f;
// The confirm button's command: addPopUp is given it and actionPerformed compares with it, so both
// have to use this one constant.
constexpr const char* kOk = "ok";
constexpr const char* kCancel = "calcel";
constexpr float kBlack[4] = {0, 0, 0, 1};

std::string text(int id) { return UITextLookup::get(UITextLookup::kUtil, id); }

}  // namespace

LegionBattleInfo* LegionBattleInfo::create(LegionBattleInfoResponse* response) {
    return ui::SetUpMaker::setUpOrDrop(new LegionBattleInfo(response), &LegionBattleInfo::init);
}

// The retain here is paired with the release in the destructor, so the window's reference to the
// reply lasts as long as the window does.
LegionBattleInfo::LegionBattleInfo(LegionBattleInfoResponse* reply) : response(reply), listening(this, kListened) {
    if (response != nullptr) response->retain();
}

// Repeats the clean-up of close, because a window can be destroyed without having been closed, for
// instance when init fails. A pop-up left behind would keep a listener that no longer exists.
LegionBattleInfo::~LegionBattleInfo() {
    closePopUp();
    unschedule(schedule_selector(LegionBattleInfo::tickCountdown));
    if (response != nullptr) response->release();
}

bool LegionBattleInfo::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionBattleInfo");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    // A null reply counts as 0 seconds and so leads to the idle look. Both looks write to the
    // surface, which is why the layout is loaded first.
    countdown = response != nullptr ? response->countdownSeconds : 0;
    if (countdown >= 1) {
        showCountdown();
    } else {
        showIdle();
    }
    fillHistory();
    fillStandings();
    fillRows();
    return true;
}

// Asks the scheduler and not the countdown field, because a good answer to the confirmation stops
// the tick while the field keeps the seconds that were left.
bool LegionBattleInfo::isCountingDown() const {
    sg2d::SGScheduler* scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
    return scheduler != nullptr &&
           scheduler->isScheduled(schedule_selector(LegionBattleInfo::tickCountdown), const_cast<LegionBattleInfo*>(this));
}

// Each element set here is set the other way in showIdle. One added to only one of the two methods
// would keep its state across the change.
void LegionBattleInfo::showCountdown() {
    surface->setShown("jl1", true);
    surface->setShown("jl", false);
    surface->setShown("djs1", true);
    surface->setShown("djs", true);
    surface->setLabelText("djs", qv::intToString(countdown));
    surface->setShown("qcan", true);
    schedule(schedule_selector(LegionBattleInfo::tickCountdown), kTickSeconds);
}

// Runs from init with no tick scheduled, from the last tick, and from a good answer while seconds
// remain; it leaves the countdown field as it is.
void LegionBattleInfo::showIdle() {
    surface->setShown("djs1", false);
    surface->setShown("djs", false);
    surface->setShown("jl", true);
    surface->setShown("jl1", false);
    surface->setShown("qcan", false);
    unschedule(schedule_selector(LegionBattleInfo::tickCountdown));
}

// With dt at 1, a countdown of 10 becomes 9.5 and is stored as 9; a countdown of 1 becomes 0.5, is
// stored as 0 and turns the window idle. A stall of 4 seconds takes 2, so 10 becomes 8.
void LegionBattleInfo::tickCountdown(float dt) {
    // Half of the frame's time per tick, cut toward zero: a tick under 2 s
    // takes one second, a longer stall more.
    countdown = int32_t(std::trunc(float(countdown) + dt * -0.5f));
    if (countdown < 1) {
        showIdle();
    } else {
        surface->setLabelText("djs", qv::intToString(countdown));
    }
}

void LegionBattleInfo::fillHistory() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "xnk");
    if (view == nullptr || g_userData == nullptr) return;
    view->scrollX = false;
    view->scrollY = true;
    const int width = int(view->getContentSize().width);
    // Offset of the next entry, cut to a whole number at each step: with entries 24.5 high and the
    // gap of 10, the second stands at 34 and the third at 68.
    int y = 0;
    for (const auto& [count, amount] : g_userData->getLegionBattleValues()) {
        const std::string line = count < 2 ? qv::formatPlaceholders(text(kTextHistoryOne), amount)
                                           : qv::formatPlaceholders(text(kTextHistory), count, amount);
        TextShow* shown = TextShow::create(width, 0, kBlack);
        // An entry whose text node cannot be made is skipped without moving y, so it leaves no
        // hole.
        if (shown == nullptr) continue;
        shown->setText(line, kHistoryRgb, 0, nullptr);
        shown->setPosition(sg2d::SGPoint(0, float(y)));
        view->addContent(shown);
        y = int(float(y) + (shown->getContentSize().height + float(kHistoryGap)));
    }
    view->updateContentBounds();
}

void LegionBattleInfo::fillStandings() {
    if (response == nullptr) return;
    const LegionBattleInfoResponse& r = *response;
    // The first fighter decides for the whole block: with a value below 1 there, the image is
    // hidden and the later fighters are not looked at.
    if (r.fighters[0].value < 1) {
        surface->setShown("xnkimg", false);
        return;
    }
    for (size_t i = 0; i < r.fighters.size(); ++i) {
        if (r.fighters[i].value <= 0) continue;
        // The layout's names count from 1, so fighters[0] fills "gr1" and "gzj1".
        const std::string n = qv::intToString(int(i + 1));
        surface->setLabelText("gr" + n, r.fighters[i].text);
        surface->setLabelText("gzj" + n, qv::intToString(r.fighters[i].value));
    }
}

void LegionBattleInfo::fillRows() {
    if (response == nullptr) return;
    const LegionBattleInfoResponse& r = *response;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        // Unlike the first fighter, an empty row hides nothing and ends nothing: its labels keep
        // the layout's texts and the next row is still tried.
        if (r.rows[i].value <= 0) continue;
        const std::string n = qv::intToString(int(i + 1));
        surface->setLabelText("tx" + n, r.rows[i].text);
        surface->setLabelText("t" + n, qv::intToString(r.rows[i].value));
    }
    if (r.zjValue > 0) surface->setLabelText("zj", qv::intToString(r.zjValue));
    if (r.zj1Value > 0) surface->setLabelText("zj1", qv::intToString(r.zj1Value));
    for (size_t i = 0; i < r.figures.size(); ++i) {
        if (r.figures[i].value <= 0) continue;
        const std::string n = qv::intToString(int(i + 1));
        surface->setLabelText("nm" + n, r.figures[i].text);
        surface->setLabelText("ls" + n, qv::formatPlaceholders(text(kTextFigure), r.figures[i].value));
    }
}

// Pop-ups are found by their listener. The window has several bases, so the cast names its
// ActionListener part, whose address can differ from the window's own.
void LegionBattleInfo::closePopUp() {
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

void LegionBattleInfo::close() {
    if (!beginClose()) return;
    // The confirmation would otherwise send for a window that is gone.
    closePopUp();
    unschedule(schedule_selector(LegionBattleInfo::tickCountdown));
}

void LegionBattleInfo::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "jl") {
        notice::startWaiting();
        SendHandler::sendLegionBattlePersonRankingQuery(1);
    } else if (name == "qcan") {
        const int32_t value = response != nullptr ? response->qcanValue : 0;
        // No request leaves here: the pop-up reports its button to actionPerformed, which sends
        // the request.
        PopUpNode::addPopUp(GameScene::currentPopUps(), kOk, kCancel,
                            qv::formatPlaceholders(text(kTextQcan), value), this, 0, kQcanPopUp, 0, 0, false,
                            0xFFFFFF);
    }
}

void LegionBattleInfo::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // A command other than kOk, cancel included, ends here with nothing sent.
    if (isClosing() || action == nullptr || action->getCommand() != kOk) return;
    notice::startWaiting();
    SendHandler::sendGeneralD097();
}

void LegionBattleInfo::onReceived(NetPackage* packet) {
    if (packet == nullptr || isClosing()) return;
    std::string message;
    switch (packet->getType()) {
        case kQcanReply:
            // A refusal is told in red and the countdown goes on; only flag 0 makes the window
            // idle. The waiting begun in actionPerformed ends either way, even when the refusal's
            // text cannot be read.
            if (packet->getFlag() != 0) {
                if (readLegionBattleText(packet, message)) notice::redServer(message);
            } else {
                showIdle();
            }
            notice::stopWaiting();
            return;
        case kNotice:
            if (readLegionBattleText(packet, message)) notice::redServer(message);
            notice::stopWaiting();
            return;
        default:
            return;
    }
}

}  // namespace quorvel
