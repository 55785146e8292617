/*
 * Shows the result of one fight and, depending on how it is closed, takes the player out of the
 * fight scene. create builds the window, takes its reference on the result, loads the layout and
 * draws everything once. The constructor makes the window the one getInstance returns, and the
 * destructor withdraws it. A click on "close" or "b4" sends nothing itself: it sets leaveOnClose,
 * which the destructor reads.
 */
#include "game/features/pvp/PKRobotResult.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotRows.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/RowParts.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

PKRobotResult* s_open = nullptr;
constexpr int kCentred = 1;
constexpr uint8_t kWon = 0, kLost = 1;

using ui::show;

// The change is written as it came, behind the text for the side's outcome: a winner with 12 gets
// text 17, then 12, in green, a loser text 18 in red.
void drawChange(ui::UESurfaceNode* surface, const char* label, bool won, int32_t change) {
    const int id = won ? PKRobotResult::kWonText : PKRobotResult::kLostText;
    surface->setLabelText(label, qv::formatPlaceholders("{0%s}{1%d}", heroes::text(UITextLookup::kUtil, id),
                                                        int64_t(change)));
    ui::setTextColour(surface->findComponent(label), won ? ui::kGreen : ui::kRed);
}

}  // namespace

PKRobotResult* PKRobotResult::getInstance() { return s_open; }

PKRobotResult* PKRobotResult::create(PKRobotResultResponse* result) {
    auto* w = new PKRobotResult();
    if (!w->init(result)) {
        // This drops the sole reference, so the destructor runs and undoes the constructor's work;
        // leaveOnClose is still false, so no surrender is sent.
        w->release();
        return nullptr;
    }
    w->autorelease();
    w->drawResult();
    return w;
}

PKRobotResult::PKRobotResult() {
    s_open = this;
    SendHandler::addListener(msg::heroes::kCountdown, this);
}

PKRobotResult::~PKRobotResult() {
    // A newer window may have put itself here meanwhile, and its entry must survive the end of
    // this one.
    if (s_open == this) s_open = nullptr;
    // Only "close" and "b4" take the player out of the fight scene.
    if (leaveOnClose) SendHandler::sendSurrender();
    SendHandler::removeListener(msg::heroes::kCountdown, this);
}

bool PKRobotResult::init(PKRobotResultResponse* result) {
    if (result == nullptr) return false;
    // The holder takes over the reference added here; the caller keeps his own.
    result->retain();
    response.reset(result);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PKRobotResult");
    return surface != nullptr;
}

void PKRobotResult::drawResult() {
    const PKRobotResultResponse& r = *response;
    show(surface->findComponent("zhankuang"), r.outcome == kWon);
    show(surface->findComponent("zhankuang1"), r.outcome == kLost);
    Player* own = Player::getLocalPlayer();
    surface->setLabelText("name1", own != nullptr ? own->getName() : std::string());
    surface->setLabelText("jf1", std::to_string(r.ownPoints));
    drawChange(surface, "jf2", r.outcome == kWon, r.ownChange);
    surface->setLabelText("name2", r.opponentName);
    surface->setLabelText("jf3", std::to_string(r.opponentPoints));
    // The opponent's side mirrors the own one, so the test is turned round.
    drawChange(surface, "jf4", r.outcome != kWon, r.opponentChange);
    qv_uiedit::UEComponent* host = surface->findComponent("junxian001");
    if (r.newTitle.empty() || host == nullptr) return;
    const sg2d::SGSize size = host->getContentSize();
    if (TextShow* title = TextShow::create(int(size.width), 0, nullptr)) {
        // The title is the server's text.
        title->appendXml(("<a>" + qv::escapeMarkup(r.newTitle) + "</a>").c_str(), &kCentred);
        title->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        title->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        host->addChild(title);
    }
}

void PKRobotResult::close() {
    requestClose();
}

void PKRobotResult::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // A window already on its way out takes no more clicks, so "b5" cannot open a frame from it.
    if (isClosing()) return;
    if (name == "close" || name == "b4") {
        // The flag has to be set before close, since the destructor acts on it.
        leaveOnClose = true;
        close();
    } else if (name == "b5") {
        MenuManage* stack = items::hudStack();
        if (PKRobotManage* frame = stack != nullptr ? PKRobotManage::create(PKRobotManage::kChallengeTab) : nullptr) {
            // This window stays open below the frame with leaveOnClose untouched, so the fight
            // goes on being held.
            stack->addMenu(frame, 0);
        }
    }
}

}  // namespace quorvel
