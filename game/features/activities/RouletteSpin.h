// The lottery wheel's running light as numbers: a highlight that steps
// around twenty slots, waiting a number of frames between steps taken from
// a delay table. It speeds up, passes the drawn slot twice (the second pass
// switches to the slowing row), passes it a third time, makes one more lap
// at top speed, slows over the last seven slots and stops on the target at
// its fourth arrival. Slot, level and countdown carry over from one spin to
// the next.
//
//   quorvel::RouletteSpin spin;
//   spin.start(7, 0);
//   while (spin.isSpinning()) if (spin.frame()) place(spin.getSlot());
//
// Plain data; main thread only.
#pragma once

namespace quorvel {

class RouletteSpin {
public:
    static constexpr int kSlots = 20;
    static constexpr int kLevels = 7;
    static constexpr int kProfiles = 3;
    static constexpr int kTopLevel = kLevels - 1;
    static constexpr int kLastLap = 3;
    // The slowing slots: the seven that end at the target.
    static constexpr int kSlowingSlots = 7;

    static constexpr int kAcceleration[kLevels] = {10, 9, 8, 7, 4, 2, 1};
    static constexpr int kDeceleration[kProfiles][kLevels] = {
        {23, 21, 19, 17, 13, 3, 1}, {23, 21, 19, 17, 16, 3, 1}, {23, 20, 18, 13, 9, 3, 1}};

    static bool isSlot(int value) { return value >= 1 && value <= kSlots; }
    // Whether `slot` lies within the seven slots that end at `target`,
    // counted around the ring.
    static bool inSlowingSlots(int slot, int target);

    // A new spin towards `target` (1 to 20) with a slowing row 0 to 2; the
    // light starts where the last spin left it.
    void start(int target, int profile);
    // One frame: true when the light stepped onto a new slot. The spin
    // ends on the frame the light reaches the target the fourth time.
    bool frame();

    bool isSpinning() const { return spinning; }
    int getSlot() const { return slot; }
    int getCountdown() const { return countdown; }
    int getLaps() const { return laps; }
    int getSpeedLevel() const { return speedLevel; }
    int getProfile() const { return profile; }
    int getTarget() const { return target; }
    bool isAccelerating() const { return accelerating; }
    // The delay the next step waits, read from the current row and level.
    int currentDelay() const;

private:
    void step();
    void adjustSpeed();

    int slot = 1;
    int countdown = 0;
    int laps = 0;
    int speedLevel = 0;
    int profile = 0;
    int target = -1;
    bool spinning = false;
    bool accelerating = true;
};

}  // namespace quorvel
