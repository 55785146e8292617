// The two-step making of a node whose constructor is private and whose
// set-up may fail: made with `new`, set up by its `setUp()`, then
// autoreleased, or released and null when the set-up failed. A class made
// this way names SetUpMaker its friend.
//
//   static LBCapable* create() { return ui::SetUpMaker::make<LBCapable>(); }
//
// ui::inited does the same for a node made with its arguments and set up by
// its init(), which most windows' create() wrote out by hand:
//
//   return ui::inited(new ItemLettering(item, nameMarkup, location));
//
// Main thread only.
#pragma once

#include "engine/nodes/SGNode.h"

namespace ui {

struct SetUpMaker {
    template <class P>
    static P* make() {
        auto* made = new P();
        if (!made->setUp()) {
            made->release();
            return nullptr;
        }
        made->autorelease();
        return made;
    }
};

// Called through the node, so a window may keep its init() private: an
// init() of the node's signature overrides the node's whatever it says.
template <class P>
P* inited(P* made) {
    if (!static_cast<sg2d::SGNode*>(made)->init()) {
        made->release();
        return nullptr;
    }
    made->autorelease();
    return made;
}

}  // namespace ui
