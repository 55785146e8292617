/*
 * Shows the running snow battle and reacts to its messages. Packets enter through onReceived,
 * which decodes them by type and then redraws the scores, sets the time left, starts a countdown
 * or puts a window on the HUD's stack. The scores are statics of this file, drawn again by init,
 * while the time left belongs to one panel and starts at 0 until an end message sets it. A
 * repeating timer lowers that time and rewrites its label. Labels missing from the layout are
 * skipped, so each use tests for null.
 */
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/ui/SetUpMaker.h"

#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/pvp/SBSKillsChangUI.h"
#include "game/features/pvp/SnowBattleResultUI.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/SnowBattleMessages.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

// Each type here has its case in onReceived; a new message needs both the entry and the case.
constexpr uint16_t kListened[] = {msg::snow::kScores, msg::snow::kEnd,    msg::snow::kSkillChoice,
                                  msg::snow::kCountdown, msg::snow::kResult, msg::snow::kStart,
                                  msg::snow::kAnnouncement};
// Left edge, vertically centred.
constexpr int kAlignLeftMiddle = 3;
const qv::QVColor4F kGreen{0, 1, 0, 1};
const qv::QVColor4F kRed{1, 0, 0, 1};
const qv::QVColor4F kYellow{1, 1, 0, 1};

int32_t s_teamAScore = 0;
int32_t s_teamBScore = 0;
SnowBattleInfoUI::Clock s_clock = nullptr;

// Takes the result of a create call untested: a null window, or a moment without a HUD stack, adds
// nothing.
void addToHudStack(MenuController* window) {
    MenuManage* windows = GameScene::currentWindows();
    if (window != nullptr && windows != nullptr) windows->addMenu(window, 0);
}

}  // namespace

SnowBattleInfoUI::SnowBattleInfoUI() : listening(this, kListened) {}

SnowBattleInfoUI::~SnowBattleInfoUI() {
    unschedule(schedule_selector(SnowBattleInfoUI::onTick));
}

SnowBattleInfoUI* SnowBattleInfoUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new SnowBattleInfoUI(), &SnowBattleInfoUI::init);
}

bool SnowBattleInfoUI::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, nullptr, kLayout, "SnowBattleInfoUI");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    teamALabel = surface->findLabel("text0");
    teamBLabel = surface->findLabel("text1");
    for (ui::UEPLabel* score : {teamALabel, teamBLabel}) {
        if (score == nullptr) continue;
        score->setTextColor(score == teamALabel ? kGreen : kRed);
        score->alignText(kAlignLeftMiddle);
    }
    drawScores();
    timeLabel = surface->findLabel("text2");
    if (timeLabel != nullptr) timeLabel->setTextColor(kYellow);
    // A tick of zero takes nothing off the countdown but writes "00:00" at once, instead of
    // leaving the layout's own text until the first timed tick.
    tick(0);
    schedule(schedule_selector(SnowBattleInfoUI::onTick), kTickSeconds);
    return true;
}

void SnowBattleInfoUI::drawScores() {
    if (teamALabel != nullptr) {
        teamALabel->setText(qv::formatPlaceholders(UITextLookup::get(UITextLookup::kMenu, kTeamAText), s_teamAScore));
    }
    if (teamBLabel != nullptr) {
        teamBLabel->setText(qv::formatPlaceholders(UITextLookup::get(UITextLookup::kMenu, kTeamBText), s_teamBScore));
    }
}

// Fractions are cut, not rounded: 125.9 gives s = 125 and m = 2, so "02:05". Hours drop out
// through the modulo: 3725 gives m = 62 and shows "02:05" as well. The two remainders have at most
// two digits, so the text fits the buffer.
std::string SnowBattleInfoUI::formatTimeLeft(float seconds) {
    if (seconds <= 0) return "00:00";
    const int s = int(seconds);
    const int m = int(seconds / 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", m % 60, s % 60);
    return text;
}

void SnowBattleInfoUI::tick(float dt) {
    // Runs on below zero once the time is up; the label stays at "00:00" because formatTimeLeft
    // catches that, but getCountdown can return a negative number.
    countdown -= dt;
    if (timeLabel != nullptr) timeLabel->setText(formatTimeLeft(countdown));
}

void SnowBattleInfoUI::resetScores() {
    s_teamAScore = 0;
    s_teamBScore = 0;
}

int32_t SnowBattleInfoUI::getTeamAScore() { return s_teamAScore; }

int32_t SnowBattleInfoUI::getTeamBScore() { return s_teamBScore; }

void SnowBattleInfoUI::setClock(Clock clock) { s_clock = clock; }

// The moment counts from the session's enterTime, so the time since then is taken off it: with
// enterTime 1000, now 1040 and moment 100, 100 - 1040 + 1000 leaves 60 seconds. The sum is done in
// signed 64 bits, so a past moment comes out negative rather than wrapping round to a huge wait.
int64_t SnowBattleInfoUI::secondsUntil(uint32_t moment) {
    const int64_t now = s_clock != nullptr ? int64_t(s_clock()) : int64_t(std::time(nullptr));
    const int64_t loginStart = g_userData != nullptr ? g_userData->session().enterTime : 0;
    return int64_t(moment) - now + loginStart;
}

void SnowBattleInfoUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getFlag() != 0) {
        sg2d::SGLogWarning("SnowBattleInfoUI: message 0x%04x with flag %d dropped", packet->getType(),
                           int(packet->getFlag()));
        return;
    }
    // In this switch break means the packet failed to decode and leads to the shared warning at
    // the end; return means it was dealt with. A new case must keep to that, or good packets are
    // logged as damaged.
    switch (packet->getType()) {
        case msg::snow::kResult: onResult(packet); return;
        case msg::snow::kCountdown: {
            SnowBattleText t;
            if (!t.decode(packet, true)) break;
            GameScene* scene = GameScene::getInstance();
            // With no scene or no countdown box the message is dropped without a warning, since
            // the packet itself was sound.
            if (GameMessCountdown* c = scene != nullptr ? scene->showMessCountdown() : nullptr) {
                c->setMessage(t.text, float(t.seconds), "");
            }
            return;
        }
        case msg::snow::kSkillChoice: {
            SnowBattleValue v;
            if (!v.decode(packet)) break;
            addToHudStack(SBSKillsChangUI::create(int32_t(v.value)));
            return;
        }
        case msg::snow::kScores: {
            SnowBattleScores s;
            if (!s.decode(packet)) break;
            // Both statics are set before drawScores, which takes no arguments and reads them.
            s_teamAScore = s.teamA;
            s_teamBScore = s.teamB;
            drawScores();
            return;
        }
        case msg::snow::kEnd: {
            SnowBattleValue v;
            if (!v.decode(packet)) break;
            const int64_t left = secondsUntil(v.value);
            // An end already past becomes 0, not a negative time. The label follows at the next
            // tick, up to half a second later.
            countdown = left > 0 ? float(left) : 0;
            return;
        }
        case msg::snow::kStart: {
            SnowBattleValue v;
            if (!v.decode(packet)) break;
            onStart(v.value);
            return;
        }
        case msg::snow::kAnnouncement: {
            SnowBattleText t;
            if (!t.decode(packet, false)) break;
            GameMenu* menu = GameScene::currentHud();
            if (!t.text.empty() && menu != nullptr) menu->showPost(t.text);
            return;
        }
        default: return;
    }
    sg2d::SGLogWarning("SnowBattleInfoUI: a damaged message 0x%04x dropped", packet->getType());
}

void SnowBattleInfoUI::onResult(NetPackage* packet) {
    ReplyHolder<SBResultResponse> result = ui::loggedReply<SBResultResponse>(
        packet, SBResultResponse::kTypeField, "SnowBattleInfoUI", "a damaged result dropped");
    if (!result) return;
    // The window reads the reply only while create runs and keeps no pointer to it, so result may
    // end with this method. A damaged reply has returned above and leaves the countdown running.
    addToHudStack(SnowBattleResultUI::create(*result));
    countdown = 0;
}

void SnowBattleInfoUI::onStart(uint32_t moment) {
    const int64_t left = secondsUntil(moment);
    // A start already past has nothing to count down.
    if (left < 1) return;
    qv_uiedit::UEComponent* canvas = surface != nullptr ? surface->findComponent("daojishi") : nullptr;
    // The canvas is looked up first: without "daojishi" no countdown is made, as it would have no
    // parent to show it.
    CDCartoon* cartoon = canvas != nullptr ? CDCartoon::create(int(left)) : nullptr;
    if (cartoon == nullptr) return;
    cartoon->start();
    cartoon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize size = canvas->getContentSize();
    cartoon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    canvas->addChild(cartoon);
}

}  // namespace quorvel
