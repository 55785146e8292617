// The empty quick-slot entry: kind 5, reads nothing.
#pragma once

#include "game/core/Fast.h"

namespace quorvel {

class NULLFast : public Fast {
public:
    NULLFast() { kind = kEmpty; }
    void read(NetPackage*) override {}
    sg2d::SGSprite* createIcon() override { return nullptr; }
    void setCooldown(float) override {}
};

}  // namespace quorvel
