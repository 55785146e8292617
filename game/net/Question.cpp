/*
 * Decodes one question and its answers.
 */
#include "game/net/Question.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void Question::read(NetPackage* packet) {
    wire::readFields(packet, questionId, text, carried);
    answers.clear();
    // The smallest answer is a 4-byte number, an empty text and a 4-byte value, whatever the
    // question's own length.
    uint32_t n = wire::readCount8(packet, 4 + wire::kLeastString + 4, "Question");
    wire::readEach(packet, n, answers, [&](Answer& a) {
        wire::readFields(packet, a.number, a.text, a.value);
    });
}

}  // namespace quorvel
