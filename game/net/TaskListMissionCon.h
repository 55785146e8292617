// One condition of a mission: its text and its state (1: done).
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGObject.h"

namespace quorvel {

class NetPackage;

class TaskListMissionCon : public sg2d::SGObject {
public:
    // Least bytes on the wire: an empty text and the state.
    static constexpr uint32_t kLeastWireSize = 3 + 1;

    void read(NetPackage* packet);

    std::string text;
    uint8_t state = 0;
};

}  // namespace quorvel
