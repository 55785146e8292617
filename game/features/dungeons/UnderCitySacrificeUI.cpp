/*
 * Puts one question at a time to the player, sends the chosen letter to the server and shows its
 * verdict. showQuestion() resets everything for a new question, tick() runs its clock, and a tap
 * goes through pick() to send(). The reply comes back through onReceived() to onVerdict(), which
 * sets result and lets showResult() play an effect; onResultShown() then closes the window or
 * leaves it open for the next question. answered and result together lock the choice from the
 * moment an answer goes until the next showQuestion().
 */
#include "game/features/dungeons/UnderCitySacrificeUI.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/Format.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MyResourceManager.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/net/DungeonEventMessages.h"
#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr uint16_t kVerdict = msg::dungeonevents::kSacrificeVerdict;
constexpr uint16_t kClosed = msg::kTakenD0a2;
// onReceived() has a branch for each of these types; one added here needs its own branch there.
constexpr uint16_t kListened[] = {kVerdict, kClosed};
constexpr float kTickSeconds = 1.0f;
constexpr unsigned kSecondsSize = 16;
constexpr const char* kFont = "song";
const sg2d::sgColor3B kWhite = {255, 255, 255};
const char* const kMarks[] = {"e", "f", "g", "h"};

struct Choice {
    const char* layout;
    const char* answer;
};
// The position in this table is the selection. It also picks the mark in kMarks and the numbered
// "zhengque" picture, so the orders must agree: a tap in "c" gives selection 2, sends "C" and
// shows mark "g".
constexpr Choice kChoices[] = {{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}};

std::string numbered(const char* stem, int k) { return qv::formatPlaceholders(std::string(stem) + "{0%d}", k); }

}  // namespace

UnderCitySacrificeUI::UnderCitySacrificeUI() : listening(this, kListened) {}

// Gives back the reference that showQuestion() took on the last question.
UnderCitySacrificeUI::~UnderCitySacrificeUI() {
    unschedule(schedule_selector(UnderCitySacrificeUI::tick));
    if (question != nullptr) question->release();
}

bool UnderCitySacrificeUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "UnderCitySacrificeUI");
    if (surface == nullptr) return false;
    dungeons::show(surface->findLabel("dabiaoti"), false);
    dungeons::show(surface->findLabel("dabiaoti1"), true);
    dungeons::show(surface->findCanvas("tongji"), false);
    dungeons::show(surface->findImageBox("jdbt"), true);
    dungeons::show(surface->findImageBox("umn1"), false);
    schedule(schedule_selector(UnderCitySacrificeUI::tick), kTickSeconds);
    return true;
}

void UnderCitySacrificeUI::close() {
    requestClose();
}

void UnderCitySacrificeUI::showQuestion(LegoinUnderCitySacrificeRespose* next) {
    // Retained before the old one is released: if the same question is passed again, the other
    // order could destroy it in between. The caller keeps its own reference, and null just drops
    // the current question.
    if (next != nullptr) next->retain();
    if (question != nullptr) question->release();
    question = next;
    selection = -1;
    result = kNone;
    answered = false;
    if (surface == nullptr || question == nullptr) return;
    remainingTime = float(question->getThirdValue());
    // Without an effect this serves as a reset: it clears a verdict's effect but also locks the
    // answers, so setAnswersTouchable(true) has to come after it. showSelection() hides all four
    // marks, as selection is -1 by now.
    showResult(false, false);
    showSelection();
    for (int k = 0; k < LegoinUnderCitySacrificeRespose::kAnswerCount; ++k) {
        dungeons::show(surface->findImageBox(numbered("zhengque", k)), false);
    }
    setAnswersTouchable(true);
    showProgress();
    if (ui::UEPCanvas* text = surface->findCanvas("timu")) text->setLeftText(true, question->getQuestionText(), kWhite, true, 0);
    const auto& answers = question->getAnswers();
    for (int k = 0; k < LegoinUnderCitySacrificeRespose::kAnswerCount; ++k) {
        if (ui::UEPCanvas* text = surface->findCanvas(numbered("neirong", k))) {
            text->setLeftText(true, answers[size_t(k)], kWhite, true, 0);
        }
    }
    countdown = surface->findCanvas("daojishi");
    showSeconds();
}

// Draws a row with one segment per question and lights "t2" in the first getFirstValue() of them.
// With values 2 and 5, segments 0 and 1 of five are lit.
void UnderCitySacrificeUI::showProgress() {
    qv_uiedit::UEComponent* segment = surface->findComponent("jdt1");
    qv_uiedit::UEComponent* holder = surface->findComponent("xjjdk");
    dungeons::show(segment, false);
    dungeons::show(holder, true);
    if (holder == nullptr) return;
    // The minimum is taken while the count is still unsigned, so a huge value from the server
    // cannot become a negative int.
    const int count = int(std::min<uint32_t>(question->getSecondValue(), kMostSegments));
    if (question->getSecondValue() > uint32_t(kMostSegments)) {
        sg2d::SGLogWarning("UnderCitySacrificeUI: %u questions, the first %d drawn", question->getSecondValue(),
                           kMostSegments);
    }
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (int i = 0; i < count; ++i) {
        // Segments are tagged with their index and kept, so a later question finds them again and
        // clones no second row over the first.
        auto* made = dynamic_cast<ui::UEPCanvas*>(holder->getChildByTag(i));
        qv_uiedit::UEComponent* at = made;
        if (at == nullptr) {
            if (segment == nullptr || decoder == nullptr) break;
            at = decoder->cloneComponent(surface, "jdt1", i);
            if (at == nullptr) break;
            const sg2d::SGPoint origin = segment->getPosition();
            at->setPosition(sg2d::SGPoint(origin.x + float(i) * segment->getContentSize().width, origin.y));
            at->setTag(i);
            holder->addChild(at);
        }
        dungeons::show(dungeons::findInRow(at, "t2"), uint32_t(i) < question->getFirstValue());
        at->setVisible(true);
    }
}

void UnderCitySacrificeUI::showSeconds() {
    if (countdown == nullptr) return;
    countdown->setCenterText(false, std::to_string(int(remainingTime)), kWhite, 0, kSecondsSize, kFont);
}

// Runs about once a second and subtracts the time really passed. The label cuts to whole seconds:
// 30 seconds less a step of 1.01 shows 28.
void UnderCitySacrificeUI::tick(float dt) {
    // Also makes the forfeit happen once: the tick that uses up the time sets it to 0, and later
    // ones stop here.
    if (remainingTime <= 0) return;
    remainingTime -= dt;
    if (countdown == nullptr) return;
    if (remainingTime <= 0) {
        // Time is up: forfeit, unless an answer already went.
        if (result == kNone && !answered) {
            notice::startWaiting();
            send(kTimedOut);
        }
        remainingTime = 0;
    }
    showSeconds();
}

// Sets answered, which locks pick() and keeps tick() from sending a forfeit on top. Without a
// question nothing is sent and the flag stays as it was.
void UnderCitySacrificeUI::send(const std::string& answer) {
    if (question == nullptr) return;
    answered = true;
    SendHandler::sendLegionUnderCity790D(question->getFirstUnitId(), question->getSecondUnitId(),
                                         question->getFourthValue(), answer);
}

void UnderCitySacrificeUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // A window already on its way out ignores taps, so a second tap on "close" does not send
    // again.
    if (isClosing()) return;
    if (name == "close") {
        // Leaving by hand sends the same answer as a clock that ran out.
        if (question != nullptr) send(kTimedOut);
        close();
    } else if (name == "dati") {
        pick(component);
    }
}

void UnderCitySacrificeUI::pick(qv_uiedit::UEComponent* component) {
    // The choices share the component name "dati"; which one was tapped shows in the name of the
    // file node around it.
    ui::UEPFileNode* layout = ui::findParentFileNode(component);
    if (layout == nullptr) return;
    // Locked, the answer that went keeps its mark: the verdict marks it.
    if (result != kNone || answered) return;
    selection = -1;
    const char* answer = nullptr;
    for (int k = 0; k < 4; ++k) {
        if (layout->getName() == kChoices[k].layout) {
            selection = k;
            answer = kChoices[k].answer;
        }
    }
    if (selection == -1) return;
    showSelection();
    notice::startWaiting();
    send(answer);
}

void UnderCitySacrificeUI::showSelection() {
    if (surface == nullptr) return;
    for (int k = 0; k < 4; ++k) dungeons::show(surface->findImageBox(kMarks[k]), selection == k);
}

void UnderCitySacrificeUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kVerdict) {
        onVerdict(packet);
    } else if (packet->getType() == kClosed) {
        // Closes without sending an answer, unlike a tap on "close".
        close();
    }
}

void UnderCitySacrificeUI::onVerdict(NetPackage* packet) {
    notice::stopWaiting();
    if (isClosing()) return;
    std::string refusal;
    ReplyHolder<SacrificeVerdict> verdict = decodeReply<SacrificeVerdict>(packet, kVerdict, &refusal);
    if (!verdict) {
        // Refused or damaged: the question is lost, as a wrong answer.
        if (!refusal.empty()) notice::redServer(refusal);
        if (!Response::isErrorReply(packet)) sg2d::SGLogWarning("UnderCitySacrificeUI: a damaged verdict taken as wrong");
        result = kOver;
        showResult(false, true);
        return;
    }
    if (verdict->wrong != 0) {
        result = kOver;
        showResult(false, true);
        return;
    }
    // With none remaining the window closes after the effect; otherwise it stays, locked, until
    // showQuestion() brings the next question.
    result = verdict->remaining == 0 ? kCorrectLast : kCorrectMore;
    showResult(true, true);
}

// Switches each touchable child of "dakuang", not the area itself. This is separate from the lock
// in pick(), which holds even while touches are on.
void UnderCitySacrificeUI::setAnswersTouchable(bool touchable) {
    qv_uiedit::UEComponent* area = surface != nullptr ? surface->findComponent("dakuang") : nullptr;
    sg2d::SGArray* children = area != nullptr ? area->getChildren() : nullptr;
    if (children == nullptr) return;
    for (uint32_t i = 0; i < children->count(); ++i) {
        if (auto* c = dynamic_cast<qv::UICompoment*>(children->objectAtIndex(i))) c->setTouchEnabled(touchable);
    }
}

void UnderCitySacrificeUI::showResult(bool correct, bool withEffect) {
    if (surface == nullptr) return;
    setAnswersTouchable(false);
    // A forfeit by the clock can leave selection at -1, and then there is no answer to mark.
    if (correct && selection >= 0) dungeons::show(surface->findImageBox(numbered("zhengque", selection)), true);
    qv_uiedit::UEComponent* holder = surface->findComponent("zhuangtai");
    if (holder == nullptr) return;
    // A verdict's effect still playing goes with its callback.
    holder->removeAllChildrenWithCleanup(true);
    if (!withEffect) return;
    ui::SimpleAnimat* effect = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), kEffectFile, kEffectSprite);
    if (effect == nullptr) {
        sg2d::SGLogWarning("UnderCitySacrificeUI: no effect %s of %s", kEffectSprite, kEffectFile);
        // Without an effect there is no callback to wait for, so its work is done here; otherwise
        // a finished window would stay open.
        onResultShown(nullptr);
        return;
    }
    effect->setAnimation(correct ? kCorrectAnimation : kWrongAnimation);
    const sg2d::SGSize size = holder->getContentSize();
    effect->setPosition(sg2d::SGPoint(float(int(size.width / 2)), float(int(size.height / 2))));
    holder->addChild(effect);
    effect->setLoopCallback(this, simpleanimat_selector(UnderCitySacrificeUI::onResultShown));
    effect->play(true);
}

void UnderCitySacrificeUI::onResultShown(ui::SimpleAnimat*) {
    // Touches come back, but pick() still refuses an answer while result or answered is set.
    setAnswersTouchable(true);
    if (result == kOver || result == kCorrectLast) close();
}

}  // namespace quorvel
