/*
 * Decodes the quiz, achievement and intimacy replies, and carries the achievement ranking through
 * flat argument lists and back. Lists are cleared first and sized from a count checked against the
 * packet. The two argument methods must stay mirror images: a field added to a row changes the
 * stride of six in both.
 */
#include "game/net/QuizMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void ActivityAnswerResponse::read(NetPackage* p) {
    questions.clear();
    refused = p->getFlag() != 0;
    // A refusal has a different, shorter body. The question list is already empty by now, while
    // the other fields of the set keep what they held.
    if (refused) {
        wire::readFields(p, message, messageKind);
        return;
    }
    wire::readFields(p, value1, value2, startAtOnce, confirmText, secondText, countdownSeconds, answerSeconds,
                     rightExperience, missExperience);
    const uint32_t n = wire::readCount8(p, ActivityAnswerProgram::kLeastWireSize, "ActivityAnswerResponse");
    questions.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        ActivityAnswerProgram& q = questions[i];
        q.text = p->readString();
        const uint32_t k = wire::readCount8(p, ActivityAnswerOption::kLeastWireSize, "ActivityAnswerProgram");
        q.options.resize(k);
        // No validity test is needed to end this loop, since an 8-bit count gives 255 options at
        // most.
        for (ActivityAnswerOption& o : q.options) {
            wire::readFields(p, o.text, o.mark);
        }
    }
}

void AchievementResponse::read(NetPackage* p) {
    rows.clear();
    wire::readFields(p, value1, value2);
    const uint32_t n = wire::checkCount(p, p->readInt(), AchievementRankRow::kLeastWireSize, 0xFFFF,
                                        "AchievementResponse");
    rows.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        AchievementRankRow& r = rows[i];
        wire::readFields(p, r.value1, r.value2, r.name, r.value3, r.value4, r.value5, r.value6);
    }
}

void AchievementResponse::toArgs(std::vector<int64_t>& numbers, std::vector<std::string>& texts) const {
    numbers = {int64_t(value1), int64_t(value2)};
    texts.clear();
    for (const AchievementRankRow& r : rows) {
        numbers.insert(numbers.end(), {int64_t(r.value1), int64_t(r.value2), int64_t(r.value3),
                                                 int64_t(r.value4), int64_t(r.value5), int64_t(r.value6)});
        texts.push_back(r.name);
    }
}

bool AchievementResponse::fromArgs(const std::vector<int64_t>& numbers, const std::vector<std::string>& texts) {
    // The size test comes first because the unsigned subtraction would wrap below 2. Two rows make
    // 14 numbers: 12 divides by 6 and gives 2, which must equal the number of texts.
    if (numbers.size() < 2 || (numbers.size() - 2) % 6 != 0 ||
        (numbers.size() - 2) / 6 != texts.size()) {
        return false;
    }
    value1 = uint32_t(numbers[0]);
    value2 = uint32_t(numbers[1]);
    rows.assign(texts.size(), AchievementRankRow());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row 1 starts at numbers[8]. The name is the row's third member, so it goes between n[1]
        // and n[2].
        const int64_t* n = &numbers[2 + 6 * i];
        rows[i] = {uint32_t(n[0]), uint32_t(n[1]), texts[i], uint32_t(n[2]), uint32_t(n[3]), uint32_t(n[4]),
                   uint32_t(n[5])};
    }
    return true;
}

void IntimacyResponse::read(NetPackage* p) {
    wire::readFields(p, value1, text, value2, value3, value4, value5);
}

std::string IntimacyUsedResponse::readText(NetPackage* p) { return p->readString(); }

}  // namespace quorvel
