// The marks the HUD keeps on its function buttons: the rewards button (A)
// and the activities button (B) glow while their mark is on. The main HUD
// reads them when it builds, so a mark outlives a map change; a feature
// clears its button's mark once nothing there waits, and leaving for the
// login drops both.
//
//   quorvel::HudMarks::clear(quorvel::HudMarks::kRewards);
//
// Main thread only.
#pragma once

namespace quorvel {

class HudMarks {
public:
    enum Mark { kRewards = 0, kActivities = 1, kCount = 2 };

    static bool isOn(Mark mark);
    static void set(Mark mark, bool on);
    static void clear(Mark mark) { set(mark, false); }
    static void clearAll();
};

}  // namespace quorvel
