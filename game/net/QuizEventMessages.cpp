#include "game/net/QuizEventMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void QuizStartNotice::read(NetPackage* p) {
    startSeconds = p->readByte();
    popupSeconds = p->readByte();
    text = p->readString();
}

void QuizQuestion::read(NetPackage* p) {
    markerState = p->readByte();
    answerSeconds = p->readByte();
    rewardTarget = p->readInt();
    questionText = p->readString();
}

void QuizQuestionResult::read(NetPackage* p) {
    resultKind = p->readByte();
    markerState = p->readByte();
    cellX = p->readShort();
    cellY = p->readShort();
    gained = p->readInt();
    announcement = p->readString();
}

void QuizKickOut::read(NetPackage* p) {
    text = p->readString();
    popupSeconds = p->readByte();
}

void QuizFinalResult::read(NetPackage* p) {
    outcome = p->readByte();
    firstCount = p->readByte();
    secondCount = p->readByte();
    firstTotal = p->readInt();
    secondTotal = p->readInt();
}

}  // namespace quorvel
