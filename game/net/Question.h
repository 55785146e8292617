// One question a non-player character asks, with its answers. A plain record
// owned by AllQuestions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;

class Question {
public:
    struct Answer {
        uint32_t number = 0;
        std::string text;
        uint32_t value = 0;
    };

    // Least bytes on the wire: id, empty text, carried byte, answer count.
    static constexpr uint32_t kLeastWireSize = 4 + 3 + 1 + 1;

    virtual ~Question() = default;

    // The caller checks the packet afterwards.
    void read(NetPackage* packet);

    uint32_t questionId = 0;
    std::string text;
    uint8_t carried = 0;
    std::vector<Answer> answers;
};

}  // namespace quorvel
