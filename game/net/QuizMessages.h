// The quiz's messages (0x6200 to 0x6203), the achievement ranking (0xd05c)
// and the intimacy item messages (0x7100 to 0x7103).
//
//   quorvel::ActivityAnswerResponse set;
//   if (set.decode(packet)) play(set.questions);
//   quorvel::ActivityAnswerResultRequest result(right, missed, experience);
//   quorvel::SendHandler::sendRequest(&result);
//
// The values the screens take unchanged keep wire-order names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::quiz {
inline constexpr uint16_t kQuestions = 0x6200, kQuestionsReply = 0x6201;
inline constexpr uint16_t kResult = 0x6202, kResultReply = 0x6203;
}  // namespace msg::quiz

namespace msg::intimacy {
inline constexpr uint16_t kItem = 0x7100, kItemReply = 0x7101;
inline constexpr uint16_t kUse = 0x7102, kUseReply = 0x7103;
}  // namespace msg::intimacy

using ActivityAnswerRequest = FieldsRequest<msg::quiz::kQuestions>;

// 0x6201. With a non-zero header flag: `message` and `messageKind` (1 shows
// it in a pop-up) only.
class ActivityAnswerResponse : public ReplyOf<msg::quiz::kQuestionsReply, ActivityAnswerResponse> {
public:
    static constexpr uint8_t kRight = 1;
    static constexpr uint8_t kTimeOut = 2;

    struct ActivityAnswerOption {
        static constexpr uint32_t kLeastWireSize = 3 + 1;
        std::string text;
        uint8_t mark = 0;  // 1 right, 2 taken on time-out, 0 other
    };
    struct ActivityAnswerProgram {
        static constexpr uint32_t kLeastWireSize = 3 + 1;
        std::string text;
        std::vector<ActivityAnswerOption> options;
    };

    void read(NetPackage* packet) override;

    uint8_t value1 = 0;
    uint8_t value2 = 0;
    uint8_t startAtOnce = 0;
    std::string confirmText;
    std::string secondText;
    uint8_t countdownSeconds = 0;
    uint8_t answerSeconds = 0;
    uint32_t rightExperience = 0;
    uint32_t missExperience = 0;
    std::vector<ActivityAnswerProgram> questions;
    // The refusal's text and how it shows.
    bool refused = false;
    std::string message;
    uint8_t messageKind = 0;
};

// Right answers, missed answers, the experience earned in all.
using ActivityAnswerResultRequest = FieldsRequest<msg::quiz::kResult, uint8_t, uint8_t, uint32_t>;

// 0xd05c: two values and the ranking rows.
class AchievementResponse : public ReplyOf<0xd05c, AchievementResponse> {
public:
    struct AchievementRankRow {
        static constexpr uint32_t kLeastWireSize = 4 + 4 + 3 + 4 * 4;
        uint32_t value1 = 0;
        uint32_t value2 = 0;
        std::string name;
        uint32_t value3 = 0;
        uint32_t value4 = 0;
        uint32_t value5 = 0;
        uint32_t value6 = 0;
    };

    void read(NetPackage* packet) override;

    // The ranking window's opener arguments (MenuArgs numbers and texts):
    // value1, value2, then six numbers a row; the names as texts. fromArgs
    // gives false for arguments of another shape.
    void toArgs(std::vector<int64_t>& numbers, std::vector<std::string>& texts) const;
    [[nodiscard]] bool fromArgs(const std::vector<int64_t>& numbers, const std::vector<std::string>& texts);

    uint32_t value1 = 0;
    uint32_t value2 = 0;
    std::vector<AchievementRankRow> rows;
};

// 0x7101: six values of the intimacy item shown.
class IntimacyResponse : public ReplyOf<msg::intimacy::kItemReply> {
public:
    void read(NetPackage* packet) override;
    uint32_t value1 = 0;
    std::string text;
    uint16_t value2 = 0;
    uint8_t value3 = 0;
    uint16_t value4 = 0;
    uint32_t value5 = 0;
};

// The item template, how many, the friend they go to.
using IntimacyUsedRequest = FieldsRequest<msg::intimacy::kUse, uint32_t, uint16_t, uint32_t>;

// 0x7103: one string, shown when not empty.
class IntimacyUsedResponse : public ReplyOf<msg::intimacy::kUseReply> {
public:
    void read(NetPackage* packet) override { text = readText(packet); }
    std::string text;

private:
    static std::string readText(NetPackage* packet);
};

}  // namespace quorvel
