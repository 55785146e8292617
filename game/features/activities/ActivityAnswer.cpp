/*
 * Plays one timed quiz in a full-screen window, from asking the server for the questions to
 * reporting the score. init sends the request, onQuestions keeps the set, and startQuiz runs at
 * once or after the player's consent. From then on update drives the countdown and each question's
 * clock. An answer or a time-out goes through onAnswer and showAnswerEffect, and the end of the
 * effect calls advance, which shows the next question or calls finishQuiz. The running score lives
 * in the shared QuizRecord, and the window ends when onResult hears the reply to the report.
 */
#include "game/features/activities/ActivityAnswer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTime.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MyResourceManager.h"
#include "game/core/QuizRecord.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

namespace mq = msg::quiz;

// init and the destructor both walk this list, so each listener added is also removed. A type
// added here also needs a branch in onReceived.
constexpr uint16_t kListened[] = {mq::kQuestionsReply, mq::kResultReply};
constexpr int kBoxZ = 10;
constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kAtlasGroup = "game_1";
constexpr int kCountdownZero = 4;
// Pictures for the countdown: the seconds left plus 11, held at this top value, so 3, 2 and 1 show
// 14, 13 and 12. Five seconds would give 16 and shows 14 until fewer than 3 are left. Zero has a
// picture of its own, kCountdownZero.
constexpr int kCountdownTop = 14;
constexpr const char* kEffectFile = "uieffect/uieffect_000003/output/uieffect.xml";
constexpr const char* kEffectSprite = "000003";
// These four arrays run in parallel: the same index is one answer's block, chosen mark, right mark
// and text. They must keep the same order and the length 4 that the loops below use.
constexpr const char* kBlocks[] = {"a", "b", "c", "d"};
constexpr const char* kChosen[] = {"e", "f", "g", "h"};
constexpr const char* kRightMarks[] = {"zhengque0", "zhengque1", "zhengque2", "zhengque3"};
constexpr const char* kAnswerTexts[] = {"neirong0", "neirong1", "neirong2", "neirong3"};

ActivityAnswer* g_instance = nullptr;

std::string text(int table, int id) { return items::text(table, id); }
std::string number(int64_t n) { return qv::formatPlaceholders("{0%d}", n); }

// A null surface or a canvas the layout lacks is passed over, so callers need no check of their
// own.
void centerText(ui::UESurfaceNode* s, const char* name, const std::string& t) {
    if (ui::UEPCanvas* c = s != nullptr ? s->findCanvas(name) : nullptr) {
        c->setCenterText(true, t, sg2d::sgc3(255, 255, 255), 0, 16, "song");
    }
}

void leftText(ui::UESurfaceNode* s, const char* name, const std::string& t) {
    if (ui::UEPCanvas* c = s != nullptr ? s->findCanvas(name) : nullptr) {
        c->setLeftText(true, t, sg2d::sgc3(255, 255, 255), true, 0);
    }
}

}  // namespace

// Any value but 1 just looks the window up and may return null. The pointer is set before init, so
// a lookup made during init finds this window. It holds no reference: after autorelease the caller
// has to put the window on the scene to keep it alive.
ActivityAnswer* ActivityAnswer::getInstance(int create) {
    if (g_instance != nullptr || create != 1) return g_instance;
    auto* w = new ActivityAnswer();
    g_instance = w;
    w->autorelease();
    w->init();
    return w;
}

// Popups that listen to this window go first, so none can call back into a deleted object. The
// popups startQuiz hid are shown again here, whichever way the window ended.
ActivityAnswer::~ActivityAnswer() {
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
    if (g_instance == this) g_instance = nullptr;
    PopUpNode::setAllVisible(true);
    // A player who fell during the quiz still has the run reported.
    Player* own = Player::getLocalPlayer();
    // finishQuiz can run this late because it works on the record and plain members and touches no
    // surface. A quiz left by a living player is not reported here.
    if (started && !resultSent && own != nullptr && own->getHp() == 0) finishQuiz();
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    notice::stopWaiting();
    QuizRecord::current().open = false;
    CHuoDong::refreshCurrentView();
}

bool ActivityAnswer::init() {
    state = kIdle;
    QuizRecord& record = QuizRecord::current();
    record.reset();
    record.open = true;
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    ActivityAnswerRequest ask;
    SendHandler::sendRequest(&ask);
    // Until the set arrives the window is an empty screen: the wait shows
    // it, and a wait that runs out ends it.
    notice::startWaiting(this);
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    return true;
}

// Whole seconds, which the equality test in update relies on. Fractions are dropped at both ends,
// so a start at 100.9 counts as 100 and 101.0 is already one second later.
int64_t ActivityAnswer::now() const { return int64_t(std::floor(sg2d::SGTime::nowSeconds())); }

// The flag is set before the close is requested, so replies, popup answers, clicks and effect ends
// that still arrive are ignored.
void ActivityAnswer::end() {
    if (ended) return;
    ended = true;
    unscheduleUpdate();
    requestClose();
}

// A response that is present means the question set has arrived, and a late time-out must then not
// close the quiz.
void ActivityAnswer::onWaitTimeout() {
    if (response == nullptr) end();
}

// ---- Replies

void ActivityAnswer::onReceived(NetPackage* packet) {
    if (packet == nullptr || ended) return;
    if (packet->getType() == mq::kQuestionsReply) onQuestions(packet);
    if (packet->getType() == mq::kResultReply) onResult(packet);
}

void ActivityAnswer::onQuestions(NetPackage* packet) {
    notice::stopWaiting();
    if (started) return;  // a set is being played
    auto set = std::make_unique<ActivityAnswerResponse>();
    if (!set->decode(packet)) {
        sg2d::SGLogWarning("ActivityAnswer: a damaged question set, the quiz closes");
        end();
        return;
    }
    if (set->refused) {
        if (set->messageKind == 1) {
            // This popup gets no listener because the window ends right after it; nothing here
            // waits for its button.
            PopUpNode::addPopUp(items::popUpNode(), "answer_ok", "", qv::escapeMarkup(set->message), nullptr, 0, 0,
                                0, 0, false, ui::kWhite);
        } else {
            notice::redServer(set->message);
        }
        end();
        return;
    }
    // Kept until the window is destroyed: update and showAnswerEffect read it without a check.
    response = std::move(set);
    if (response->startAtOnce != 0) {
        startQuiz();
        return;
    }
    // The two command names come back through actionPerformed, where "ok" starts the quiz and
    // "cancel" ends it without a report.
    PopUpUI* ask = PopUpNode::addPopUp(items::popUpNode(), "ok", "cancel", qv::escapeMarkup(response->confirmText),
                                       this, 0, 0, 0, 0, false, ui::kWhite);
    if (ask != nullptr) ask->setButtonTexts(text(5, 59), text(5, 60));
}

void ActivityAnswer::onResult(NetPackage* packet) {
    if (!resultSent) return;  // not ours
    notice::stopWaiting();
    if (!notice::refused(packet)) {
        const QuizRecord& record = QuizRecord::current();
        const std::string summary =
            qv::formatPlaceholders(text(6, 150), int(record.rightCount), record.experienceTotal);
        PopUpNode::addPopUp(items::popUpNode(), text(5, 59), "", summary, nullptr, 0, 0, 0, 0, false, ui::kWhite);
    }
    end();
}

void ActivityAnswer::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || ended) return;
    if (action->getCommand() == "ok") {
        startQuiz();
    } else if (action->getCommand() == "cancel") {
        end();
    }
}

// ---- The run

void ActivityAnswer::startQuiz() {
    // A second consent, or one without a question set, changes nothing. started is never cleared,
    // so one window plays one set.
    if (started || response == nullptr) return;
    started = true;
    PopUpNode::setAllVisible(false);
    state = kCountdown;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ActivityAnswer");
    if (surface == nullptr) {
        // Nothing to play on: the run is reported as it stands.
        finishQuiz();
        return;
    }
    ui::hideWorldBehind(surface);
    countdownSecondsLeft = response->countdownSeconds;
    countdownPicture = qv::UICompoment::create(40, 60);
    countdownPicture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    setCountdownImage(std::min(countdownSecondsLeft + 11, kCountdownTop));
    if (ui::UEPCanvas* holder = surface->findCanvas("zhuangtai")) {
        const sg2d::SGSize size = holder->getContentSize();
        countdownPicture->setPosition(sg2d::SGPoint(float(int(size.width / 2)), float(int(size.height / 2))));
        holder->addChild(countdownPicture);
    } else {
        addChild(countdownPicture);
    }
    countdownStart = now();
    // Frames begin only here, after response is known to be set and the countdown's start time is
    // taken.
    scheduleUpdate();
    setAnswersOpen(false);
}

void ActivityAnswer::setCountdownImage(int image) {
    // update asks for the zero picture on every frame of that second; the comparison keeps the
    // layer from being built again each time.
    if (countdownPicture == nullptr || image == countdownImage) return;
    countdownImage = image;
    float size[2] = {0, 0};
    qv::UILayerRect* layer = ui::UEEditDecode::shared()->makeAtlasLayerRect(kAtlas, kAtlasGroup, image, 10, 8, size);
    countdownPicture->setBackground(layer);
}

// With a countdown of 3, elapsed seconds 0, 1 and 2 show the numbers, 3 shows the zero picture,
// and the first question appears at 4. The zero thus gets a full second of its own.
void ActivityAnswer::update(float) {
    if (advanceNextFrame) {
        advanceNextFrame = false;
        advance();
        return;
    }
    if (state == kCountdown) {
        const int64_t elapsed = now() - countdownStart;
        const int16_t left = int16_t(int64_t(response->countdownSeconds) - elapsed);
        if (left > 0 && left != countdownSecondsLeft) {
            countdownSecondsLeft = left;
            setCountdownImage(std::min(left + 11, kCountdownTop));
        }
        if (elapsed == int64_t(response->countdownSeconds)) setCountdownImage(kCountdownZero);
        if (elapsed > int64_t(response->countdownSeconds)) {
            state = kIdle;
            if (countdownPicture != nullptr) countdownPicture->removeFromParentAndCleanup(true);
            // The parent held the picture, so the pointer must not outlive its removal;
            // setCountdownImage does nothing once it is null.
            countdownPicture = nullptr;
            if (response->questions.empty()) {
                finishQuiz();
                return;
            }
            showQuestion(true);
        }
    } else if (state == kAnswering) {
        const int64_t elapsed = now() - questionStart;
        questionSecondsLeft = int(std::max<int64_t>(0, int64_t(response->answerSeconds) - elapsed));
        centerText(surface, "daojishi", number(questionSecondsLeft));
        // Unlike the countdown, the limit itself already ends the question: with 15 seconds, the
        // display reaches 0 and the time-out is taken in the same frame.
        if (elapsed >= int64_t(response->answerSeconds)) {
            state = kIdle;
            onAnswer(-1);
        }
    }
}

void ActivityAnswer::setAnswersOpen(bool open) { answersOpen = open; }

void ActivityAnswer::refreshTotals() {
    const QuizRecord& record = QuizRecord::current();
    ui::UESurfaceNode::setLabelText(surface, "leijijingyan", number(record.experienceTotal));
    ui::UESurfaceNode::setLabelText(surface, "daduitishu", number(record.rightCount));
}

// Draws the question at questionIndex and clears the marks the previous one left. With 10
// questions and index 2 it shows number 3 and 7 still to come.
void ActivityAnswer::showQuestion(bool first) {
    if (response == nullptr || questionIndex >= int(response->questions.size())) return;
    const ActivityAnswerResponse::ActivityAnswerProgram& q = response->questions[size_t(questionIndex)];
    centerText(surface, "tihao", number(questionIndex + 1));
    leftText(surface, "timu", q.text);
    for (size_t i = 0; i < q.options.size() && i < 4; ++i) {
        leftText(surface, kAnswerTexts[i], q.options[i].text);
        ui::UESurfaceNode::setShown(surface, kChosen[i], false);
        ui::UESurfaceNode::setShown(surface, kRightMarks[i], false);
    }
    // Blocks the question has no answer for show nothing and take no tap;
    // they are hidden, so no empty answer box stands among the others.
    for (size_t i = q.options.size(); i < 4; ++i) {
        leftText(surface, kAnswerTexts[i], "");
        ui::UESurfaceNode::setShown(surface, kChosen[i], false);
        ui::UESurfaceNode::setShown(surface, kRightMarks[i], false);
    }
    for (size_t i = 0; i < 4; ++i) {
        if (ui::UEPFileNode* block = surface != nullptr ? surface->findFileNode(kBlocks[i]) : nullptr) {
            block->setVisible(i < q.options.size());
        }
    }
    setAnswersOpen(true);
    // The experience for a right answer is one value for the whole set, so it is written once.
    // Later totals are refreshed by showAnswerEffect.
    if (first) {
        ui::UESurfaceNode::setLabelText(surface, "bentijingyan", number(response->rightExperience));
        refreshTotals();
    }
    ui::UESurfaceNode::setLabelText(surface, "shengyutishu",
                                    number(int64_t(response->questions.size()) - questionIndex - 1));
    // Clock and state are set last, so the question's time starts once it has been drawn.
    state = kAnswering;
    questionStart = now();
    questionSecondsLeft = response->answerSeconds;
    centerText(surface, "daojishi", number(questionSecondsLeft));
}

// Takes an answer's index from 0 to 3, or -1 for a time-out. An index the question has no answer
// for returns before anything is changed, so the question stays open.
void ActivityAnswer::onAnswer(int choice) {
    if (response == nullptr || questionIndex >= int(response->questions.size())) return;
    if (evaluated == questionIndex) return;  // one evaluation a question
    const ActivityAnswerResponse::ActivityAnswerProgram& q = response->questions[size_t(questionIndex)];
    if (choice >= int(q.options.size()) || choice >= 4) return;
    evaluated = questionIndex;
    // The choice stops the question's clock.
    state = kIdle;
    setAnswersOpen(false);
    bool timeOutTaken = false;
    // Right answers are marked whatever was chosen. On a time-out the first answer marked
    // kTimeOut, if there is one, is also shown as chosen.
    for (size_t i = 0; i < q.options.size() && i < 4; ++i) {
        const uint8_t mark = q.options[i].mark;
        if (mark == ActivityAnswerResponse::kRight) ui::UESurfaceNode::setShown(surface, kRightMarks[i], true);
        if (choice == -1 && mark == ActivityAnswerResponse::kTimeOut && !timeOutTaken) {
            timeOutTaken = true;
            ui::UESurfaceNode::setShown(surface, kChosen[i], true);
        }
    }
    // The index moves on before the effect plays, so finishQuiz does not count this question as
    // missed if the player quits meanwhile. Until showQuestion runs, the closed answers and the
    // idle state keep taps and the clock away from the next question.
    ++questionIndex;
    if (choice >= 0) {
        ui::UESurfaceNode::setShown(surface, kChosen[size_t(choice)], true);
        showAnswerEffect(q.options[size_t(choice)].mark);
    } else {
        // A time-out is a missed answer, whether or not the question names one.
        showAnswerEffect(ActivityAnswerResponse::kTimeOut);
    }
}

// Kind 1 adds to the right count and the experience, kind 2 adds a miss and its own experience,
// and kind 0 adds nothing. With 100 for right and 20 for missed, kinds 1, 2 and 0 in turn give 120
// experience, one right and one missed.
void ActivityAnswer::showAnswerEffect(int kind) {
    QuizRecord& record = QuizRecord::current();
    int animation = -1;
    if (kind == 1) {
        record.rightCount = uint8_t(record.rightCount + 1);
        record.experienceTotal += response->rightExperience;
        items::playSound("right_answer");
        animation = 0;
    } else if (kind == 2) {
        ++missedCount;
        record.experienceTotal += response->missExperience;
        animation = 2;
    } else if (kind == 0) {
        animation = 1;
    }
    lastEffect = animation;
    refreshTotals();
    // Must be set before either way out below, because advance does nothing without it.
    effectRunning = true;
    ui::SimpleAnimat* effect = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), kEffectFile, kEffectSprite);
    ui::UEPCanvas* holder = surface != nullptr ? surface->findCanvas("zhuangtai") : nullptr;
    if (effect == nullptr || holder == nullptr) {
        // Without the effect the quiz goes on at the next frame.
        advanceNextFrame = true;
        return;
    }
    if (animation >= 0) effect->setAnimation(animation);
    effect->setPosition(sg2d::SGPoint(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
    holder->addChild(effect);
    effect->setLoopCallback(this, simpleanimat_selector(ActivityAnswer::onAnswerEffectEnd));
    effect->play(false);
}

void ActivityAnswer::onAnswerEffectEnd(ui::SimpleAnimat* animation) {
    if (animation != nullptr) {
        // The callback is cleared so that one effect moves the quiz on once. Removal is put off
        // because the animation is still inside its own callback.
        animation->setLoopCallback(nullptr, nullptr);
        animation->removeFromParentLater(true);
    }
    advance();
}

void ActivityAnswer::advance() {
    if (!effectRunning || ended) return;
    effectRunning = false;
    if (questionIndex < int(response->questions.size())) {
        showQuestion(false);
    } else {
        finishQuiz();
    }
}

// Closes the score and sends it once; later calls return at the first test. The window stays until
// onResult hears the reply.
void ActivityAnswer::finishQuiz() {
    if (resultSent || response == nullptr) return;
    state = kIdle;
    setAnswersOpen(false);
    QuizRecord& record = QuizRecord::current();
    const int count = int(response->questions.size());
    // Each question not yet answered counts as missed, the one on screen included. After 3 of 10
    // answers the index is 3, so 7 are added, and at 5 experience a miss the total grows by 35.
    if (questionIndex <= count - 1) {
        const int left = count - questionIndex;
        missedCount += left;
        record.experienceTotal += uint32_t(left) * response->missExperience;
        questionIndex = count;
    }
    // onResult drops replies until this is set, so it comes before the send.
    resultSent = true;
    ActivityAnswerResultRequest result(record.rightCount, uint8_t(missedCount), record.experienceTotal);
    SendHandler::sendRequest(&result);
}

// ---- Clicks

void ActivityAnswer::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (ended) return;
    ui::SimpleMessageBox* box = ui::SimpleMessageBox::shared();
    if (name == "close") {
        box->setButtonTexts(text(5, 59), text(5, 60));
        ui::UESurfaceNode* s = box->show(text(6, 153).c_str(), 3, this, ui::UEEditDecode::shared());
        if (s == nullptr) return;
        // The box is moved under this window, and a node must leave its old parent before it gets
        // a new one. Passing false keeps its actions and callbacks.
        if (s->getParent() != nullptr) s->removeFromParentAndCleanup(false);
        addChild(s, kBoxZ);
        // The box is flipped vertically, so its position is measured from the opposite edge: in a
        // window 640 high, 200 becomes 440.
        s->setScaleY(-1.0f);
        s->setPosition(sg2d::SGPoint(0, getContentSize().height - s->getPositionY()));
        return;
    }
    // The box's buttons are tested before answersOpen, so the player can also quit during the
    // countdown or an answer's effect. The quiz clock keeps running behind the box.
    if (name == box->getOkButtonName()) {
        box->close();
        finishQuiz();
        return;
    }
    if (name == box->getCancelButtonName()) {
        box->close();
        return;
    }
    if (!answersOpen || dynamic_cast<ui::UEPButton*>(component) == nullptr) return;
    // The tapped button does not say which answer it belongs to; the name of the block around it
    // does, and its place in kBlocks is the choice.
    ui::UEPFileNode* block = ui::findParentFileNode(component);
    if (block == nullptr) return;
    for (int i = 0; i < 4; ++i) {
        if (block->getName() == kBlocks[i]) {
            onAnswer(i);
            return;
        }
    }
}

}  // namespace quorvel
