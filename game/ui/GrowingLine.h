// A line of text that grows in sideways over four frames, stays its seconds
// and goes; a close asked for while it still grows waits until it is whole.
// The top notice, the centre message and the HUD's bottom line are each one:
//
//   shown.start(seconds);            // after the owner made and filled shown.line
//   shown.step(dt);                  // from the owner's update
//   shown.close();                   // at once if whole, else when grown
//
// The owner makes the line and adds it to itself; close() removes it from
// its parent and forgets it (and its key). Main thread only.
#pragma once

#include <string>

namespace quorvel {

class TextShow;

struct GrowingLine {
    static constexpr float kGrowthStep = 0.25f;

    TextShow* line = nullptr;
    // What the line shows, as its owner asked for it ("" for none).
    std::string key;
    float timeLeft = 0;
    float growth = 0;
    bool closePending = false;

    // From scale 0, for seconds.
    void start(float seconds);
    void close();
    void step(float dt);
    // The shade behind, then the text centred in its 0xRRGGBB colour at
    // size 20. markup is markup: outside text is escaped before it.
    void showColoured(const std::string& markup, int rgb) const;
};

}  // namespace quorvel
