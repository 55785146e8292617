// The player's own manor panel: sow and harvest buttons, the mini-game's
// entry with its plays and restore countdown, the friends' list group.
//
//   quorvel::ManorSelf* own = quorvel::ManorSelf::create();
//   own->bind(record, surface);
//
// Main thread only.
#pragma once

#include "game/features/manor/Manor.h"

namespace quorvel {

// The player's own manor.
class ManorSelf : public Manor {
public:
    static ManorSelf* create();
    ~ManorSelf() override;

    void bind(ManorBaseData* record, ui::UESurfaceNode* surface) override;
    void applyLayout() override;

private:
    ManorSelf() = default;
};

}  // namespace quorvel
