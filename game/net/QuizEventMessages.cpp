/*
 * Decodes the quiz event's pushes, each a fixed run of fields, so the order of the arguments is
 * the order on the wire and must not be changed for tidiness.
 */
#include "game/net/QuizEventMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void QuizStartNotice::read(NetPackage* p) {
    wire::readFields(p, startSeconds, popupSeconds, text);
}

void QuizQuestion::read(NetPackage* p) {
    wire::readFields(p, markerState, answerSeconds, rewardTarget, questionText);
}

void QuizQuestionResult::read(NetPackage* p) {
    wire::readFields(p, resultKind, markerState, cellX, cellY, gained, announcement);
}

// The text comes before the seconds here, the reverse of the start notice.
void QuizKickOut::read(NetPackage* p) {
    wire::readFields(p, text, popupSeconds);
}

void QuizFinalResult::read(NetPackage* p) {
    wire::readFields(p, outcome, firstCount, secondCount, firstTotal, secondTotal);
}

}  // namespace quorvel
