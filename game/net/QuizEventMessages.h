// The quiz event's pushes on its own map: 0x6f05 the start, 0x6f06 a
// question, 0x6f07 a question's result, 0x6f0a the player's removal, and
// 0x6f0c the final result that opens the result window.
//
//   quorvel::ReplyHolder<quorvel::QuizQuestion> q =
//       quorvel::decodeReply<quorvel::QuizQuestion>(packet, quorvel::QuizQuestion::kTypeField, &text);
//
// The removal is read whatever its header flag (decode it directly).
#pragma once

#include <cstdint>
#include <string>

#include "game/net/MessageTypes.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::quizevent {
inline constexpr uint16_t kStart = 0x6f05, kQuestion = 0x6f06, kQuestionResult = 0x6f07;
inline constexpr uint16_t kReturn = 0x6f08, kKickOut = 0x6f0a;
inline constexpr uint16_t kFinalResult = msg::kQuizResult;
}  // namespace msg::quizevent

class QuizStartNotice : public ReplyOf<msg::quizevent::kStart> {
public:
    void read(NetPackage* packet) override;

    uint8_t startSeconds = 0;
    uint8_t popupSeconds = 0;
    std::string text;
};

class QuizQuestion : public ReplyOf<msg::quizevent::kQuestion> {
public:
    void read(NetPackage* packet) override;

    uint8_t markerState = 0;
    uint8_t answerSeconds = 0;
    uint32_t rewardTarget = 0;
    std::string questionText;
};

class QuizQuestionResult : public ReplyOf<msg::quizevent::kQuestionResult> {
public:
    // Result kinds: 0 right, 2 no effect on the panel, others wrong.
    static constexpr uint8_t kRight = 0, kNoEffect = 2;
    void read(NetPackage* packet) override;

    uint8_t resultKind = 0;
    uint8_t markerState = 0;
    uint16_t cellX = 0;
    uint16_t cellY = 0;
    uint32_t gained = 0;
    std::string announcement;
};

class QuizKickOut : public ReplyOf<msg::quizevent::kKickOut> {
public:
    void read(NetPackage* packet) override;

    std::string text;
    uint8_t popupSeconds = 0;
};

class QuizFinalResult : public ReplyOf<msg::quizevent::kFinalResult> {
public:
    static constexpr uint8_t kWon = 1;
    void read(NetPackage* packet) override;

    uint8_t outcome = 0;
    uint8_t firstCount = 0;
    uint8_t secondCount = 0;
    uint32_t firstTotal = 0;
    uint32_t secondTotal = 0;
};

}  // namespace quorvel
