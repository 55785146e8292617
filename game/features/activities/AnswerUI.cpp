/*
 * Runs the quiz event's panel from four server messages and one repeating tick. A start notice or
 * a question sets the times and starts the tick; the tick lowers them, redraws the digits and
 * moves the shown reward by steps computed when the question arrived. Results and removals act at
 * once through effects, markers and a pop-up, without touching the timers. The ticking flag
 * mirrors the scheduler, so starting and stopping must go through startTicking and stopTicking.
 */
#include "game/features/activities/AnswerUI.h"

#include <algorithm>
#include <cmath>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MyResourceManager.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/QuizEventMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/RowParts.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/GameMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

namespace mq = msg::quizevent;

// This list is handed to the listener table at construction. A type added here also needs a case
// in onReceived, or it is dropped there.
constexpr uint16_t kListened[] = {mq::kStart, mq::kQuestion, mq::kQuestionResult, mq::kKickOut};
constexpr const char* kAnswerOk = "answer_ok";
constexpr const char* kKickOutOk = "kickout_ok";
constexpr int kYDown = -1;
// The digit pictures begin at character '0', so the values drawn with them should not be negative:
// a minus sign lies before that first character.
constexpr int kFirstDigit = '0';
constexpr int kKeepPriority = 100;
constexpr int kMapLayer = 0;
constexpr int kMapZ = 0;
constexpr int kMarkers = 3;
// A marker state from here up means no change; below it, the state is the number taken off
// kMarkers.
constexpr uint8_t kNoMarkers = 3;
constexpr int kRightAnimation = 1, kWrongAnimation = 0;

// One set for the program, as the counter's steps always were.
int s_stepEarly = 0;
int s_stepMiddle = 0;
int s_stepLate = 0;

using ui::show;

}  // namespace

int AnswerUI::getStepEarly() { return s_stepEarly; }
int AnswerUI::getStepMiddle() { return s_stepMiddle; }
int AnswerUI::getStepLate() { return s_stepLate; }

AnswerUI::AnswerUI() : listening(this, kListened) {}

AnswerUI::~AnswerUI() { stopTicking(); }

bool AnswerUI::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AnswerUI");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    countdownLabel = surface->findLabel("1");
    rewardLabel = surface->findLabel("5");
    textCanvas = surface->findCanvas("2");
    if (MailRepair* strip = MailRepair::getInstance()) show(strip->find("hs"), false);
    return true;
}

void AnswerUI::onExit() {
    // stopTicking comes before the general unscheduling because it also clears the flag. If
    // ticking stayed true, a later startTicking would return without scheduling anything.
    stopTicking();
    unscheduleAllSelectors();
    stopAllActions();
    forgetInstance();
    ui::UIComponent::onExit();
}

void AnswerUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mq::kStart: onStart(packet); return;
        case mq::kQuestion: onQuestion(packet); return;
        case mq::kQuestionResult: onResult(packet); return;
        case mq::kKickOut: onKickOut(packet); return;
        default: return;
    }
}

void AnswerUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    // Both commands close the same pop-up, since the start notice and the removal notice are
    // opened under one id.
    if ((command == kAnswerOk || command == kKickOutOk) && PopUpNode::getInstance() != nullptr) {
        PopUpNode::closePopUpById(kPopUpId);
    }
}

void AnswerUI::setTextLine(const std::string& text) {
    if (textCanvas != nullptr) textCanvas->setLeftText(false, text, sg2d::sgc3(255, 255, 255), true, 0);
}

void AnswerUI::showPopUp(const char* okCommand, const std::string& text, int seconds) {
    GameMenu* hud = items::hud();
    PopUpNode* node = hud != nullptr ? hud->getPopUpNode() : nullptr;
    // Without a HUD the notice is left out, but the caller carries on: onStart still runs its
    // countdown.
    if (node == nullptr) return;
    // The panel hears its own buttons: the world's handler of the same
    // command answers another event.
    PopUpUI* popUp = PopUpNode::addPopUp(node, okCommand, "", qv::escapeMarkup(text), this, 0, kPopUpId, 0, 0, false,
                                         ui::kWhite);
    if (popUp == nullptr) return;
    popUp->startCountdown(float(seconds), nullptr, true);
    popUp->disableTouch();
}

void AnswerUI::onStart(NetPackage* packet) {
    ReplyHolder<QuizStartNotice> start = ui::answer<QuizStartNotice>(
        packet, QuizStartNotice::kTypeField, "AnswerUI", "a damaged quiz start");
    // A damaged message leaves the previous times, text and tick as they were.
    if (!start) return;
    startTime = float(start->startSeconds);
    setTextLine(items::text(UITextLookup::kWarning, kStartText));
    showPopUp(kAnswerOk, start->text, start->popupSeconds);
    startTicking();
}

// Splits the gain into a fast, a middle and a late step per tick. For a gain of 1000 in 10
// seconds, early is 900 / 40 = 22 and the other two are 50 / 30 = 1 after truncation. The roll
// then adds roughly 880 + 30 + 30 = 940, and onTick supplies the rest when the time runs out. A
// gain of 40 gives steps of 0, so the counter stands still until that last jump.
void AnswerUI::computeSteps() {
    // No time to roll in: the counter waits for the next question.
    if (totalTime <= 0) {
        s_stepEarly = s_stepMiddle = s_stepLate = 0;
        return;
    }
    const double total = double(totalTime);
    s_stepEarly = int(double(int64_t(double(rewardDelta) * 0.9)) / (total * 0.4 / 0.1));
    s_stepMiddle = int(double(int64_t(double(rewardDelta) * 0.05)) / (total * 0.3 / 0.1));
    s_stepLate = s_stepMiddle;
}

void AnswerUI::onQuestion(NetPackage* packet) {
    ReplyHolder<QuizQuestion> q = ui::answer<QuizQuestion>(
        packet, QuizQuestion::kTypeField, "AnswerUI", "a damaged question");
    if (!q) return;
    rewardTarget = q->rewardTarget;
    questionText = q->questionText;
    answerTime = float(q->answerSeconds);
    totalTime = float(q->answerSeconds);
    // The gain is measured from the number on show, not from the previous target, so a roll cut
    // short by a new question is made up in this one. A target below the shown value gives a
    // negative gain, and onTick's cap brings the counter down to it.
    rewardDelta = int64_t(rewardTarget) - shownReward;
    if (q->markerState < kNoMarkers) showMarkers(q->markerState);
    setTextLine(questionText);
    // The steps depend on totalTime and rewardDelta, so both must be set before this call.
    computeSteps();
    startTicking();
}

void AnswerUI::onResult(NetPackage* packet) {
    ReplyHolder<QuizQuestionResult> r = ui::answer<QuizQuestionResult>(
        packet, QuizQuestionResult::kTypeField, "AnswerUI", "a damaged question result");
    if (!r) return;
    GameMenu* hud = items::hud();
    // A missing HUD costs the announcement and the value change; the markers, the map effect and
    // the panel effect do not depend on it.
    if (!r->announcement.empty() && hud != nullptr) hud->showPost(r->announcement);
    if (r->markerState < kNoMarkers) showMarkers(r->markerState);
    markRightCell(r->cellX, r->cellY);
    if (r->resultKind != QuizQuestionResult::kNoEffect) playResultEffect(r->resultKind);
    if (hud != nullptr && hud->getEffectCartoon() != nullptr) hud->getEffectCartoon()->showValueChange(int(r->gained), kValueKind);
}

void AnswerUI::onKickOut(NetPackage* packet) {
    // Read whatever its flag: the server sends it as it is.
    QuizKickOut kick;
    if (!kick.decode(packet)) {
        sg2d::SGLogWarning("AnswerUI: a damaged removal notice");
        return;
    }
    showPopUp(kKickOutOk, kick.text, kick.popupSeconds);
    // State 0 shows all three markers and label 6.
    showMarkers(0);
}

void AnswerUI::markRightCell(int cellX, int cellY) {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    GameMap* map = world != nullptr ? world->getGameMap() : nullptr;
    // Any missing link from the scene to the map means there is no cell to mark, so the effect is
    // not even created.
    if (map == nullptr) return;
    ui::SimpleAnimat* right = ui::SimpleAnimat::createFromFile(kRightFile, kRightSprite);
    if (right == nullptr) {
        sg2d::SGLogWarning("AnswerUI: no effect %s", kRightFile);
        return;
    }
    if (MyResourceManager* resources = MyResourceManager::getInstance(0)) {
        if (right->getResource() != nullptr) resources->keepResource(right->getResource(), true, kKeepPriority, 0);
    }
    // Cells are 32 units wide and the effect is centred on its own middle: column 3 gives 3 * 32 +
    // 16 = 112.
    right->setPosition(sg2d::SGPoint(float(cellX * kCell + kCell / 2), float(cellY * kCell + kCell / 2)));
    right->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    right->setFrameInterval(kEffectFrameSeconds);
    // No pointer to the effect is kept, so it has to remove itself when its single run ends;
    // otherwise effects would pile up on the map with each result.
    right->setRemoveOnFinish(true);
    right->play(false);
    map->addToLayer(right, kMapZ, kMapLayer);
}

void AnswerUI::playResultEffect(uint8_t kind) {
    if (textCanvas == nullptr) return;
    ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromFile(kResultFile, kResultSprite);
    if (effect == nullptr) {
        sg2d::SGLogWarning("AnswerUI: no effect %s", kResultFile);
        return;
    }
    // Any kind other than kRight plays the wrong-answer animation. The caller has already filtered
    // out kNoEffect.
    effect->setAnimation(kind == QuizQuestionResult::kRight ? kRightAnimation : kWrongAnimation);
    const sg2d::SGSize s = textCanvas->getContentSize();
    effect->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
    effect->setFrameInterval(kEffectFrameSeconds);
    effect->setRemoveOnFinish(true);
    effect->play(false);
    textCanvas->addChild(effect);
}

void AnswerUI::showMarkers(uint8_t state) {
    if (surface == nullptr || state >= kNoMarkers) return;
    // State 1 gives 3 - 1 = 2, so k1 and k2 appear while h1 and h2 are hidden. The guard above
    // keeps the count between 1 and 3.
    const int shown = kMarkers - state;
    show(surface->findLabel("6"), state == 0);
    for (int n = 1; n <= shown; ++n) {
        show(surface->findImageBox("k" + std::to_string(n)), true);
        show(surface->findImageBox("h" + std::to_string(n)), false);
    }
}

void AnswerUI::startTicking() {
    // A question can arrive while the start countdown is still ticking; the flag keeps the
    // selector from being scheduled a second time.
    if (ticking) return;
    ticking = true;
    // computeSteps divides by the literal 0.1, which matches this interval. Changing one without
    // the other would make the reward roll too fast or too slow.
    schedule(schedule_selector(AnswerUI::onTick), kTickSeconds);
}

void AnswerUI::stopTicking() {
    if (!ticking) return;
    ticking = false;
    unschedule(schedule_selector(AnswerUI::onTick));
}

void AnswerUI::onTick(float dt) {
    // Both countdowns draw on the same label. If a question is already running, its digits are
    // written later in the same tick and replace these.
    if (startTime > 0) {
        startTime = std::max(0.0f, startTime - dt);
        showDigits(countdownLabel, kCountdownTag, kCountdownFont, int64_t(startTime));
    }
    if (answerTime <= 0) return;
    answerTime -= dt;
    // Truncation goes towards zero, so a last tick that ends at -0.05 still shows 0.
    const int r = int(answerTime);
    showDigits(countdownLabel, kCountdownTag, kCountdownFont, r);
    const double total = double(totalTime);
    // The phases compare whole seconds. With 10 seconds in total, 9 to 6 use the early step, 5 to
    // 3 the middle one and 2 to 0 the late one.
    if (total / 2 < r && r <= total) shownReward += s_stepEarly;
    else if (total / 5 < r && r <= total / 2) shownReward += s_stepMiddle;
    else if (0 <= r && r <= total / 5) shownReward += s_stepLate;
    // The cap keeps the counter from passing the new total, whatever the steps add up to.
    shownReward = std::min<int64_t>(shownReward, rewardTarget);
    if (answerTime < 0) {
        // Ending on the exact target makes up for what truncating the steps lost.
        shownReward = rewardTarget;
        stopTicking();
    }
    showDigits(rewardLabel, kRewardTag, kRewardFont, shownReward);
}

void AnswerUI::showDigits(ui::UEPLabel* label, int tag, const char* font, int64_t value) {
    if (label == nullptr) return;
    const std::string text = std::to_string(value);
    // The digits are built once per label and found again by tag; later calls change just the
    // string. With no such child the cast yields null and a new one is made.
    if (auto* digits = dynamic_cast<sg2d::SGLabelAtlas*>(label->getChildByTag(tag))) {
        digits->setString(text.c_str());
        return;
    }
    sg2d::SGLabelAtlas* digits = sg2d::SGLabelAtlas::create(text.c_str(), font, kDigitW, kDigitH, kFirstDigit);
    if (digits == nullptr) return;
    digits->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // The interface's y axis points down, so the digits are flipped to stand upright.
    digits->setScaleY(kYDown);
    digits->setTag(tag);
    const sg2d::SGSize s = label->getContentSize();
    digits->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
    label->addChild(digits);
}

}  // namespace quorvel
