/*
 * Runs one panel through the arena fight: the notices set its state and time, update counts the
 * time down, and the result swaps the timer for an effect and then the board. The static entries
 * work on a single instance, which is created by the first fight state and merely updated by later
 * ones. The node tree owns the panel; the static pointer only finds it, so both purgeInstance and
 * the destructor must clear it. The effect's loop callback is what reveals the board, and a click
 * there sends the exit request.
 */
#include "game/features/pvp/PvpArenaStateFollow.h"

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/features/pvp/PvpArenaBattleAgain.h"
#include "game/features/pvp/PvpOutcome.h"
#include "game/net/ArenaMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

constexpr float kTimeRight = 200, kTimeTop = 100;
// Any result past the three plays the third effect and shows no picture.
constexpr int kOtherOutcome = 3;

PvpArenaStateFollow* s_instance = nullptr;
PvpArenaStateFollow::Clock s_clock = nullptr;

std::time_t now() { return s_clock != nullptr ? s_clock() : std::time(nullptr); }

// On while the panel is up; the store's arena rules ask it.
bool s_inArena = false;

void setInArena(uint8_t on) { s_inArena = on != 0; }

std::string number(uint32_t v) { return qv::formatPlaceholders("{0%d}", int(v)); }

}  // namespace

PvpArenaStateFollow::PvpArenaStateFollow() : qv::UICompoment(0, 0) {}

// A purged panel may die after a new one has taken its place. The check keeps the old one from
// clearing the new one's pointer and arena flag.
PvpArenaStateFollow::~PvpArenaStateFollow() {
    if (s_instance != this) return;
    s_instance = nullptr;
    setInArena(0);
}

PvpArenaStateFollow* PvpArenaStateFollow::getInstance() { return s_instance; }

bool PvpArenaStateFollow::isShown() { return s_inArena; }

void PvpArenaStateFollow::setClock(Clock clock) { s_clock = clock; }

void PvpArenaStateFollow::onFightState(NetPackage* packet) {
    if (s_instance != nullptr) {
        s_instance->applyFightState(packet);
        return;
    }
    // The pointer is set before init; if init fails, the delete clears it again through the
    // destructor.
    auto* panel = new PvpArenaStateFollow();
    s_instance = panel;
    if (!panel->init(packet)) {
        delete panel;
        return;
    }
    // With no HUD to take the panel as a child, the pool's release destroys it, and the destructor
    // then clears the pointer and the arena flag set below.
    panel->autorelease();
    GameScene* scene = GameScene::getInstance();
    GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    if (hud != nullptr) hud->addChild(panel, 0, kHudTag);
    setInArena(1);
}

void PvpArenaStateFollow::onFightResult(NetPackage* packet) {
    if (s_instance != nullptr) s_instance->showFightResult(packet);
}

void PvpArenaStateFollow::purgeInstance() {
    PvpArenaStateFollow* gone = s_instance;
    if (gone == nullptr) return;
    // Forgotten at once: the node itself may outlive this frame's pool.
    s_instance = nullptr;
    setInArena(0);
    gone->removeFromParentAndCleanup(true);
}

// The size must be set before the first state is applied, since a countdown is centred by it. A
// dropped packet doesn't fail init: the panel stays up in state 0 and waits for the next notice.
bool PvpArenaStateFollow::init(NetPackage* packet) {
    const sg2d::SGSize win = sg2d::SGDirector::sharedDirector()->getWinSize();
    setSize(unsigned(win.width), unsigned(win.height));
    applyFightState(packet);
    return true;
}

// The notice is decoded into a local first, so a damaged one leaves the current state and time as
// they were.
void PvpArenaStateFollow::applyFightState(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != PVPNotifyToFightState::kTypeField) return;
    PVPNotifyToFightState next;
    if (!next.decode(packet)) {
        sg2d::SGLogWarning("PvpArenaStateFollow: a damaged fight state dropped");
        return;
    }
    fightState = next.state;
    timeLeft = float(next.seconds);
    if (fightState == PVPNotifyToFightState::kFighting) {
        // The fight has begun, so a countdown still on screen goes, and per-frame updates start to
        // run the clock.
        removeChildByTag(kCountdownTag, true);
        scheduleUpdate();
    } else if (fightState == PVPNotifyToFightState::kCountdown) {
        // The map's loading has eaten into the countdown.
        const int64_t loadStart = g_userData != nullptr ? g_userData->session().enterTime : 0;
        // For example, 10 seconds announced, an enter time of 1000 and a clock now at 1004 leave
        // 10 + 1000 - 1004 = 6 to count. The sum is done in 64 bits because the times are whole
        // epoch seconds.
        const int64_t left = int64_t(next.seconds) + loadStart - int64_t(now());
        CDCartoon* cartoon = CDCartoon::create(int(left));
        if (cartoon == nullptr) return;
        cartoon->start();
        cartoon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        cartoon->setPosition(sg2d::SGPoint(float(getWidth()) / 2, float(getHeight()) / 2));
        addChild(cartoon, 0, kCountdownTag);
    }
}

// Time runs down only in the fighting state. If another state arrives while updates are scheduled,
// the label is still refreshed but its time stands still.
void PvpArenaStateFollow::update(float dt) {
    if (fightState == PVPNotifyToFightState::kFighting) timeLeft -= dt;
    refreshTimeLabel();
}

// The label is created on the first call and reused after that. The time is cut to whole seconds:
// 12.7 shows 12 with the unit, while 0.9 and anything below zero show the last-second text.
void PvpArenaStateFollow::refreshTimeLabel() {
    const int n = int(timeLeft);
    // Every frame asks; the text changes once a second.
    const int shown = n < 1 ? 0 : n;
    // The null check matters: if the label could not be created, the next call tries again even
    // though the second is unchanged.
    if (timeLabel != nullptr && shown == lastShownSeconds) return;
    lastShownSeconds = shown;
    const std::string text =
        n < 1 ? UITextLookup::get(UITextLookup::kMenu, kLastSecondText)
              : qv::formatPlaceholders("{0%d}{1%s}", n, UITextLookup::get(UITextLookup::kMenu, kSecondsUnit));
    if (timeLabel != nullptr) {
        // The label renders again only when its text changes.
        if (text != timeLabel->getString()) timeLabel->setString(text.c_str());
        return;
    }
    timeLabel = sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), "Arial", 16, 8, 0xFFFF0000u, 0xFF000000u);
    if (timeLabel == nullptr) return;
    timeLabel->setPosition(sg2d::SGPoint(float(getWidth()) - kTimeRight, kTimeTop));
    timeLabel->setScaleY(-1);
    addChild(timeLabel);
}

// Below a minute only the seconds appear: 59 gives 59 and its unit. From 60 on both parts are
// written, so 60 gives 1 and 0, and 125 gives 2 and 5.
std::string PvpArenaStateFollow::durationText(int32_t s) {
    const std::string secondsUnit = UITextLookup::get(UITextLookup::kUtil, kSecondsText);
    if (s < 60) return qv::formatPlaceholders("{0%d}{1%s}", int(s % 60), secondsUnit);
    return qv::formatPlaceholders("{0%d}{1%s}{2%d}{3%s}", int(s / 60),
                                  UITextLookup::get(UITextLookup::kUtil, kMinutesText), int(s % 60), secondsUnit);
}

ui::UESurfaceNode* PvpArenaStateFollow::getBoard() {
    return dynamic_cast<ui::UESurfaceNode*>(getChildByTag(kBoardTag));
}

// Both sides use the same label scheme under their own prefix, "d" for the first and "e" for the
// second: 0 is the name, 1 the profession, 2 to 6 the figures and 7 the change. The array starts
// at value2, so index k fills label 2 + k; k = 3 for the second side writes value5 to "e5".
void PvpArenaStateFollow::fillBoard(ui::UESurfaceNode* board, const PVPNotifyToFightResult& result) {
    pvp::showOutcomePicture(board, pvp::outcome(result.result));
    board->setLabelText("zdhsnum", durationText(result.fightSeconds));
    const struct {
        char prefix;
        const PVPNotifyToFightResult::Side* side;
    } sides[] = {{'d', &result.first}, {'e', &result.second}};
    for (const auto& s : sides) {
        const std::string p(1, s.prefix);
        board->setLabelText(p + "0", s.side->name);
        board->setLabelText(p + "1", PublicConst::getInstance()->getProfessionName(int8_t(s.side->profession & 0xFF)));
        const uint32_t values[] = {s.side->value2, s.side->value3, s.side->value4, s.side->value5, s.side->value6};
        for (int k = 0; k < 5; ++k) board->setLabelText(p + std::to_string(2 + k), number(values[k]));
        pvp::showChange(board->findLabel(p + "7"), s.side->change);
    }
}

void PvpArenaStateFollow::showFightResult(NetPackage* packet) {
    // The clock stops before the result is decoded, so even a damaged result ends the countdown.
    unscheduleUpdate();
    ReplyHolder<PVPNotifyToFightResult> result(new PVPNotifyToFightResult());
    if (!result->decode(packet)) {
        sg2d::SGLogWarning("PvpArenaStateFollow: a damaged fight result dropped");
        return;
    }
    // A repeated result replaces the earlier board, so getBoard finds one board under the tag.
    removeChildByTag(kBoardTag, true);
    ui::UESurfaceNode* board =
        ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PvpArenaStateFollow", 1, kBoardTag);
    if (board != nullptr) {
        // The board is filled while hidden and stays so until the effect has looped once, see
        // onResultEffectLoop.
        board->setVisible(false);
        fillBoard(board, *result);
    }
    const pvp::Outcome* shown = pvp::outcome(result->result);
    if (shown == nullptr) shown = pvp::outcome(kOtherOutcome);
    if (pvp::playOutcomeEffect(this, *shown, kEffectTag, 2, this,
                               simpleanimat_selector(PvpArenaStateFollow::onResultEffectLoop), false) == nullptr) {
        // Nothing to wait for: the board shows at once, so the player can leave.
        if (board != nullptr) board->setVisible(true);
    }
}

// Updates are already unscheduled here, so the label has to be refreshed by hand to show the
// last-second text.
void PvpArenaStateFollow::onResultEffectLoop(ui::SimpleAnimat*) {
    removeChildByTag(kEffectTag, true);
    if (sg2d::SGNode* board = getChildByTag(kBoardTag)) board->setVisible(true);
    timeLeft = 0;
    refreshTimeLabel();
}

void PvpArenaStateFollow::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // Any click on the board cancels an earlier queue-again, even one on a component that does
    // nothing else. "b2" arms it afresh below, so this reset has to come first.
    PvpArenaBattleAgain::setBattleAgainState(0);
    const bool again = name == "b2";
    if (name != "b1" && name != "close" && !again) return;
    // The board is only marked for removal, as the click being handled comes from one of its own
    // components. The panel itself stays until purgeInstance.
    if (ui::UESurfaceNode* board = getBoard()) board->setRemoveRequested(true);
    PVPRequestToExitScene request;
    SendHandler::sendRequest(&request);
    if (again) {
        PvpArenaBattleAgain::setBattleAgainState(1);
        PvpArenaBattleAgain::createInstance();
    }
}

}  // namespace quorvel
