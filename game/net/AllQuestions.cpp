/*
 * Reads a character's questions all or nothing: they gather in a local list that replaces the
 * member only if the packet is still valid at the end, so a damaged reply leaves no questions.
 */
#include "game/net/AllQuestions.h"

#include "game/net/NetPackage.h"
#include "game/net/Question.h"
#include "game/net/WireCounts.h"

namespace quorvel {

AllQuestions::AllQuestions() : Response(kTypeField) {}

// Defined here because destroying the unique_ptrs needs the complete Question type, which the
// header only declares.
AllQuestions::~AllQuestions() = default;

void AllQuestions::read(NetPackage* packet) {
    questions.clear();
    uint32_t n = wire::readCount8(packet, Question::kLeastWireSize, "AllQuestions");
    std::vector<std::unique_ptr<Question>> next;
    next.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        auto question = std::make_unique<Question>();
        question->read(packet);
        next.push_back(std::move(question));
    }
    if (packet->isValid()) {
        questions = std::move(next);
    }
}

}  // namespace quorvel
