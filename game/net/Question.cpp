#include "game/net/Question.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void Question::read(NetPackage* packet) {
    questionId = packet->readInt();
    text = packet->readString();
    carried = packet->readByte();
    answers.clear();
    uint32_t n = wire::readCount8(packet, 4 + wire::kLeastString + 4, "Question");
    answers.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Answer a;
        a.number = packet->readInt();
        a.text = packet->readString();
        a.value = packet->readInt();
        answers.push_back(std::move(a));
    }
}

}  // namespace quorvel
