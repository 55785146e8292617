/*
 * Shows the battlefield's scores and remaining time, driven by server messages and a per-frame
 * clock. init picks one of two label sets, then onReceived turns each message into changes of
 * phase, countdown, scores or target. update runs the countdown down locally between messages and
 * writes the time label during the fight. Scores are kept by the server's side number, and ownSide
 * decides which label each one is drawn in.
 */
#include "game/features/pvp/BattlefieldInfoUI.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::battlefield::kState, msg::battlefield::kScore, msg::battlefield::kTarget,
                                  msg::battlefield::kTimeLeft, msg::battlefield::kCountdownMessage};
constexpr int kSecondsUnit = 157, kMinutesUnit = 158;
// The server counts the map's loading into the phase it announces.
constexpr float kLoadingSeconds = 4;

std::string text(int id) { return UITextLookup::get(UITextLookup::kMenu, id); }

}  // namespace

BattlefieldInfoUI::BattlefieldInfoUI() : listening(this, kListened) {}

BattlefieldInfoUI::~BattlefieldInfoUI() = default;

bool BattlefieldInfoUI::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "BattlefieldInfoUI");
    if (surface == nullptr) return false;
    // The panel lies over the HUD, so touches must reach what is beneath it.
    ui::passTouchesThrough(surface);
    // The avatar state is read once here; the labels chosen below are kept for the panel's life,
    // so a later change of state does not switch them.
    const bool avatar = g_userData != nullptr && g_userData->getAvatarState() != 0;
    // One set of lines shows; the other's canvas may be hidden by the layout.
    if (qv_uiedit::UEComponent* hidden = surface->findComponent(avatar ? "1" : "2")) hidden->setVisible(false);
    if (qv_uiedit::UEComponent* shown = surface->findComponent(avatar ? "2" : "1")) shown->setVisible(true);
    enemyLabel = surface->findLabel(avatar ? "text01" : "text0");
    ownLabel = surface->findLabel(avatar ? "text11" : "text1");
    timeLabel = surface->findLabel(avatar ? "text21" : "text2");
    // Both lines are drawn at once with the starting zeros, so the layout's own sample text does
    // not stay until the first message.
    refreshSide(0);
    refreshSide(1);
    // The time stays hidden until a message puts the panel in the fighting phase.
    if (timeLabel != nullptr) timeLabel->setVisible(false);
    return true;
}

void BattlefieldInfoUI::onEnter() {
    scheduleUpdate();
    ui::UIComponent::onEnter();
}

// The target is read at drawing time, so a line must be drawn again whenever targetScore changes.
void BattlefieldInfoUI::drawSide(ui::UEPLabel* label, int id, int score) {
    if (label != nullptr) label->setText(qv::formatPlaceholders(text(id), score, int(targetScore)));
}

// The index is a server side, 0 or 1, not own or enemy. With ownSide 1, index 1 draws scores[1] in
// the own label and index 0 draws scores[0] in the enemy's. The masks keep the array index within
// 0 and 1.
void BattlefieldInfoUI::refreshSide(int i) {
    if (i == ownSide) {
        drawSide(ownLabel, kOwnText, scores[ownSide & 1]);
    } else {
        drawSide(enemyLabel, kEnemyText, scores[(1 - ownSide) & 1]);
    }
}

// Whole seconds are cut, not rounded: 45.7 reads as 45 seconds and 0.9 takes the last-second text.
// From a minute on one is added, so 150 seconds reads as 3 minutes.
std::string BattlefieldInfoUI::timeLeftText(float seconds) {
    const int s = int(seconds);
    const int m = int(seconds / 60);
    if (m < 1 && s < 1) return text(kLastSecondText);
    if (m < 1) return qv::formatPlaceholders("{0%d}{1%s}", s, text(kSecondsUnit));
    // 60 to 119.9 seconds read as 2 minutes.
    return qv::formatPlaceholders("{0%d}{1%s}", m + 1, text(kMinutesUnit));
}

void BattlefieldInfoUI::update(float dt) {
    // Once the time is used up nothing more is drawn, and the value is held at zero rather than
    // running negative.
    if (countdown <= 0) {
        countdown = 0;
        return;
    }
    countdown -= dt;
    const int32_t s = int32_t(countdown);
    // Frames within the same whole second end here: going from 9.9 to 9.8 does no text work, while
    // 9.0 to 8.9 goes on.
    if (s == lastShownSeconds) return;
    lastShownSeconds = s;
    if (phase != BattlefieldState::kFighting || timeLabel == nullptr) return;
    // Minutes read the same for a minute: the label renders again only on a new text.
    const std::string line = timeLeftText(countdown);
    if (line != timeLabel->getText()) timeLabel->setText(line);
}

void BattlefieldInfoUI::onReceived(NetPackage* packet) {
    GameMenu::stopWaiting();
    // In this switch a break means a failed decode and leads to the shared warning at the end;
    // handled and ignored messages return instead.
    switch (packet->getType()) {
        case msg::battlefield::kState: onState(packet); return;
        case msg::battlefield::kScore: {
            BattlefieldScore score;
            if (!score.decode(packet)) break;
            // The server counts sides from 1, the array from 0. A side other than 1 or 2 is
            // ignored, which also guards the write to scores.
            const int index = int(score.side) - 1;
            if (index != 0 && index != 1) return;
            scores[index] = int16_t(score.score);
            refreshSide(index);
            return;
        }
        case msg::battlefield::kTarget: {
            BattlefieldNumber target;
            if (!target.decode(packet, false)) break;
            targetScore = int16_t(target.value);
            // Both lines show the target, so both are redrawn.
            refreshSide(ownSide);
            refreshSide(1 - ownSide);
            return;
        }
        case msg::battlefield::kTimeLeft: onTimeLeft(packet); return;
        case msg::battlefield::kCountdownMessage: {
            BattlefieldNumber seconds;
            if (!seconds.decode(packet, true)) break;
            GameScene* scene = GameScene::getInstance();
            if (GameMessCountdown* line = scene != nullptr ? scene->showMessCountdown() : nullptr) {
                line->setMessage(text(kCountdownText), float(seconds.value), "");
            }
            return;
        }
        default: return;
    }
    sg2d::SGLogWarning("BattlefieldInfoUI: a damaged message 0x%04x dropped", packet->getType());
}

void BattlefieldInfoUI::onState(NetPackage* packet) {
    BattlefieldState state;
    if (!state.decode(packet)) {
        sg2d::SGLogWarning("BattlefieldInfoUI: a damaged state dropped");
        return;
    }
    stateByte = state.stateByte;
    phase = state.phase;
    // An announced 10 seconds becomes 6, and 3 becomes 0 rather than a negative time.
    countdown = std::max(0.0f, float(state.seconds) - kLoadingSeconds);
    // Side 2 maps to index 1; any other value counts as side 0.
    ownSide = state.side == 2 ? 1 : 0;
    // A changed ownSide swaps which score belongs to which label, so both are redrawn even though
    // no score has changed.
    refreshSide(0);
    refreshSide(1);
    qv_uiedit::UEComponent* canvas = surface->findComponent("daojishi");
    if (phase == BattlefieldState::kStartCountdown) {
        startCountdown();
    } else if (phase == BattlefieldState::kFighting) {
        // Removing by tag takes away the start animation and leaves the canvas's other children.
        if (canvas != nullptr) canvas->removeChildByTag(kCountdownTag, true);
        if (timeLabel != nullptr) timeLabel->setVisible(true);
    }
}

void BattlefieldInfoUI::startCountdown() {
    qv_uiedit::UEComponent* canvas = surface->findComponent("daojishi");
    if (canvas == nullptr) return;
    // A new countdown replaces the one running.
    canvas->removeChildByTag(kCountdownTag, true);
    // The animation takes whole seconds from the countdown onState has just set, so it must be
    // created after that value is stored.
    CDCartoon* cartoon = CDCartoon::create(int(countdown));
    if (cartoon == nullptr) return;
    cartoon->start();
    cartoon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize size = canvas->getContentSize();
    cartoon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    canvas->addChild(cartoon, 0, kCountdownTag);
}

void BattlefieldInfoUI::onTimeLeft(NetPackage* packet) {
    BattlefieldNumber seconds;
    if (!seconds.decode(packet, true)) {
        sg2d::SGLogWarning("BattlefieldInfoUI: a damaged time left dropped");
        return;
    }
    countdown = float(seconds.value);
    // Before any state the server's figure still holds the loading time.
    if (phase == 0) countdown = std::max(0.0f, countdown - kLoadingSeconds);
    // Setting the phase also marks the loading time as dealt with: a first message of 60 gives 56,
    // while a following 60 is taken in full.
    phase = BattlefieldState::kFighting;
    if (timeLabel != nullptr) timeLabel->setVisible(true);
    if (qv_uiedit::UEComponent* canvas = surface->findComponent("daojishi")) canvas->removeAllChildrenWithCleanup(true);
}

}  // namespace quorvel
