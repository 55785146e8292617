// The skill record of a quick-slot skill entry: its name, a flag and the
// icon number of "skillicon/%d.png".
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGObject.h"

namespace quorvel {

class NetPackage;

class SkillShow : public sg2d::SGObject {
public:
    SkillShow() = default;
    // u8 flag, string name, u16 icon number; bounded by the packet.
    void read(NetPackage* packet);

    std::string name;
    uint8_t flag = 0;
    uint16_t iconId = 0;
};

}  // namespace quorvel
