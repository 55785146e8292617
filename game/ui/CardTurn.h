// A card turned over in two quarter turns about its upright axis: the back
// turns away edge-on, then goes, and the face turns in from the other side
// and shows. The card starts the first quarter and, called back halfway,
// ends with the second; the reward card flips turn this way.
//
//   buildFace();   // hidden until the second quarter
//   ui::cardturn::turnAway(back, kQuarterTurnSeconds, this, callfunc_selector(MyCard::onHalfTurn));
//   ...
//   void MyCard::onHalfTurn() { ui::cardturn::turnIn(back, face, kQuarterTurnSeconds); back = nullptr; }
//
// Main thread only.
#pragma once

#include "engine/actions/SGCallFunc.h"

namespace sg2d {
class SGNode;
}

namespace ui::cardturn {

// The first quarter over `seconds`, then `halfway` on `target`; with no
// back to turn, `halfway` is called at once.
void turnAway(sg2d::SGNode* back, float seconds, sg2d::SGObject* target, sg2d::SEL_CallFunc halfway);

// The second quarter: the back (when there is one) leaves its parent, and
// the face (when there is one) turns in over `seconds` and shows. The
// caller forgets its back.
void turnIn(sg2d::SGNode* back, sg2d::SGNode* face, float seconds);

}  // namespace ui::cardturn
