/*
 * Walks an NPC's question tree on the client and sends just the final answer to the server. build
 * shows the start question, show rebuilds the talk text and the answer rows, and a tapped row
 * leads to choose, which either queues the next question through onCloseChild or sends the answer
 * and waits. The reply comes to onReceived, which closes the dialog through the menu. The dialog
 * holds a reference to the questions until it is destroyed, while the menu is a plain pointer and
 * must outlive it.
 */
#include "game/features/npc_services/NpcQuestion.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/net/AllQuestions.h"
#include "game/net/NetPackage.h"
#include "game/net/Question.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseChild.h"
#include "game/ui/GameMenu.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

// The questions are stored before the checks, so on failure too the deleted dialog releases them.
// The caller gives up its reference in either case and must not release it again.
NpcQuestion* NpcQuestion::create(NpcMenu* menu, Npc* npc, AllQuestions* questions) {
    auto* dialog = new NpcQuestion();
    dialog->menu = menu;
    dialog->questions = questions;
    if (menu == nullptr || questions == nullptr || !dialog->init() || !dialog->build(npc)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

NpcQuestion::~NpcQuestion() {
    // Repeats what onExit does, for a dialog destroyed without leaving the stage. It also runs
    // after a failed create, when no listener was ever added.
    SendHandler::removeListener(kAnswerReply, this);
    if (questions != nullptr) questions->release();
}

bool NpcQuestion::build(Npc* npc) {
    setContentSize(ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, NpcMenuUI::kFullLayout, "NpcQuestion");
    if (surface == nullptr) return false;
    npcdialog::showHead(surface, npc);
    // The first question of the start kind wins; without one the walk starts at index 0. With no
    // questions at all start stays -1, show ignores it, and the dialog opens without answers.
    int start = -1;
    for (size_t i = 0; i < questions->questions.size(); ++i) {
        if (questions->questions[i]->carried == kStartKind) {
            start = int(i);
            break;
        }
    }
    if (start < 0 && !questions->questions.empty()) start = 0;
    show(start);
    return true;
}

void NpcQuestion::onEnter() {
    ui::UIContainer::onEnter();
    SendHandler::addListener(kAnswerReply, this);
}

void NpcQuestion::onExit() {
    SendHandler::removeListener(kAnswerReply, this);
    ui::UIContainer::onExit();
}

void NpcQuestion::show(int index) {
    // An index outside the reply keeps the question now on screen.
    if (index < 0 || size_t(index) >= questions->questions.size()) return;
    shown = index;
    const Question& q = *questions->questions[size_t(index)];
    npcdialog::showTalk(surface->findCanvas("neirong"), q.text, kTextSize);
    ui::UEPScrollPan* list = surface->findScrollPan("gongneng");
    qv::UIScrollView* view = list != nullptr ? list->getScrollView() : nullptr;
    if (list == nullptr || view == nullptr) return;
    list->setClipChildren(true);
    // On the first call the count is still 0, so the view is cleared only after this method has
    // put rows into it.
    if (answerRowCount > 0) view->removeAllContent(true);
    answerRowCount = int(q.answers.size());
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    float y = 0;
    for (size_t j = 0; j < q.answers.size(); ++j) {
        qv_uiedit::UEComponent* row = decoder->cloneComponent(surface, npcdialog::kRowName, 0);
        if (row == nullptr) continue;
        row->setPosition(sg2d::SGPoint(0, y));
        // The text decides the row height, which then serves as row size, picture centre and step
        // to the next row: heights 30, 50 and 40 put the rows at 0, 30 and 80.
        const int h = npcdialog::putRowText(row, q.answers[j].text, kTextSize, false);
        row->setSize(unsigned(row->getWidth()), unsigned(h));
        view->addContent(row);
        if (qv_uiedit::UEComponent* b2 = row->findChildByName("b2", true)) {
            npcdialog::addRowPicture(row, false);
            b2->setPositionY(float(h / 2));
        }
        // The tag is the answer index plus kRowTagBase; onComponentClicked takes the base off
        // again.
        npcdialog::armRowButton(row, "question", int(j) + npcdialog::kRowTagBase, h);
        y += float(h);
    }
    view->updateContentBounds();
}

// An answer's value is first looked up as a question id. With value 7, a question 7 of kind 0 or 1
// is shown next; if question 7 has kind 2, or no question has id 7, then 7 itself is sent as the
// final answer.
void NpcQuestion::choose(int answer) {
    if (shown < 0) return;
    const Question& q = *questions->questions[size_t(shown)];
    if (answer < 0 || size_t(answer) >= q.answers.size()) return;
    const uint32_t link = q.answers[size_t(answer)].value;
    for (size_t i = 0; i < questions->questions.size(); ++i) {
        const Question& next = *questions->questions[i];
        if (next.questionId != link) continue;
        if (next.carried <= kLastWalkedKind) {
            // Shown on the next frame, outside the touch that chose it.
            CloseChild::closeLater(this, int(i), this, false);
            return;
        }
        break;
    }
    Npc* npc = menu->getNpc();
    // With the NPC gone nothing is sent and the dialog stays open.
    if (npc == nullptr) return;
    SendHandler::sendNpcQuestion3602(menu->getNpcId(), questions->npcNumber, link);
    notice::startWaiting();
}

// The value is the question index that choose handed to closeLater.
void NpcQuestion::onCloseChild(int value) { show(value); }

void NpcQuestion::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        menu->closeChild(0, this);
    } else if (name == "question" && component != nullptr) {
        choose(component->getTag() - npcdialog::kRowTagBase);
    }
}

void NpcQuestion::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    if (action->getCommand() == "closeNQ") {
        menu->closeChild(0, this);
    } else if (action->getCommand() == "question") {
        // An action carries the plain answer index, without the tag base that a touched row has.
        choose(action->getValue());
    }
}

void NpcQuestion::onReceived(NetPackage* packet) {
    // Other packets are dropped before stopWaiting, so they cannot end the wait for this answer.
    if (packet == nullptr || packet->getType() != kAnswerReply) return;
    notice::stopWaiting();
    sg2d::SGLog("NpcQuestion: question result %d", int(packet->getFlag()));
    // The server's refusal is shown before the dialog goes.
    if (packet->getFlag() != 0) {
        const std::string text = Response::readServerMessage(packet);
        notice::redServer(text);
    }
    // The menu gets 1 here and 0 when the player closes the dialog. It comes last, as the menu may
    // drop this dialog in the call.
    menu->closeChild(1, this);
}

}  // namespace quorvel
