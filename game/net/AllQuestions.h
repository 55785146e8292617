// The questions of a non-player character (0x3601). The asking menu sets
// the character number before reading; the response owns its questions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

class Question;

class AllQuestions : public Response {
public:
    static constexpr uint16_t kTypeField = 0x3601;

    AllQuestions();
    ~AllQuestions() override;

    void read(NetPackage* packet) override;

    uint32_t npcNumber = 0;
    std::vector<std::unique_ptr<Question>> questions;
};

}  // namespace quorvel
