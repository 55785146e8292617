/*
 * Fills a small result window once from a QuizFinalResult and handles the button that leaves it.
 * The result is read during set-up and not stored, so the window shows the same values until it
 * closes.
 */
#include "game/features/activities/AnswerResult.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/QuizEventMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

AnswerResult* AnswerResult::create(const QuizFinalResult& result) {
    return ui::SetUpMaker::setUpOrDrop(new AnswerResult(), &AnswerResult::initWithResult, result);
}

bool AnswerResult::initWithResult(const QuizFinalResult& r) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AnswerResult");
    if (surface == nullptr) return false;
    // Image 11 and label 12 exclude each other: any outcome other than kWon shows the label.
    const bool won = r.outcome == QuizFinalResult::kWon;
    if (ui::UEPImageBox* mark = surface->findImageBox("11")) mark->setVisible(won);
    if (ui::UEPLabel* other = surface->findLabel("12")) other->setVisible(!won);
    surface->setLabelText("1", qv::formatPlaceholders("{0%d}", int(r.firstCount)));
    surface->setLabelText("3", qv::formatPlaceholders("{0%d}", int(r.secondCount)));
    // The labels interleave: 1 and 3 take the counts, 2 and 4 the totals. The totals pass as
    // 64-bit values, so formatting does not narrow them to int.
    surface->setLabelText("2", qv::formatPlaceholders("{0%d}", int64_t(r.firstTotal)));
    surface->setLabelText("4", qv::formatPlaceholders("{0%d}", int64_t(r.secondTotal)));
    return true;
}

void AnswerResult::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // A second tap while the window is closing is dropped, so the request is not sent twice.
    if (name != "hc" || isClosing()) return;
    notice::startWaiting();
    SendHandler::sendQuiz6F08();
    close();
}

}  // namespace quorvel
