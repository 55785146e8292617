// What the world's run tests and the newcomer's chapter share: a session of
// the sample road in a window of a given size, the brightness of a drawn
// pixel, the windows and pop-ups a player meets on arrival, and the long
// press and drag that moves an item.
#pragma once

#include <memory>
#include <string>

#include "engine/base/SGPoint.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace sg2d {
class SGNode;
}
namespace quorvel {
class MenuController;
class PopUpUI;
}  // namespace quorvel

namespace runtest {

std::string sizeName(int w, int h);

// A drawn pixel's brightness, 0 to 255.
int lumaAt(const Picture& p, int x, int y);

// A deterministic session of a w x h window with the world started with
// `flags`, the sample account in the world and the arrival settled; null
// (with the reason as a failure) when it did not get there.
std::unique_ptr<PlaySession> enterSampleWorldAt(int w, int h, const std::string& flags);

// The pop-up question shown at its full size, or null.
quorvel::PopUpUI* fullSizePopUp();

// The first visible layout component under the node with that user tag.
sg2d::SGNode* withUserTag(sg2d::SGNode* node, int tag);

// The top window of the NPC dialog's own stack, or else the HUD's, as a W.
template <class W>
W* topOf() {
    W* w = dynamic_cast<W*>(npcStackTop());
    return w != nullptr ? w : dynamic_cast<W*>(hudWindow());
}

// A finger put down at `from`, held a second (the long press that picks
// an item up), moved to `to` in steps, and lifted.
void drag(PlaySession& play, const sg2d::SGPoint& from, const sg2d::SGPoint& to, int holdFrames = 60,
          int settleFrames = 2);

}  // namespace runtest
