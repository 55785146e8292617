// The two-step making of a node whose constructor is private and whose
// set-up may fail: made with `new`, set up by its `setUp()` (or by the
// set-up member named, with its arguments), then autoreleased, or released
// and null when the set-up failed. A class made by `make` names SetUpMaker
// its friend; `setUpOrDrop` takes the node its own create has made.
//
//   static LBCapable* create() { return ui::SetUpMaker::make<LBCapable>(); }
//   return ui::SetUpMaker::setUpOrDrop(new TaskListLayer(), &TaskListLayer::init, kind);
//
// ui::inited does the same for a node made with its arguments and set up by
// its init(), which most windows' create() wrote out by hand:
//
//   return ui::inited(new ItemLettering(item, nameMarkup, location));
//
// setUpKept is for a page whose frame shows it even bare: the page comes
// back autoreleased whatever its set-up reports (a missing layout is logged
// where it is loaded), as the enhancement and mount pages want:
//
//   return ui::SetUpMaker::setUpKept(new ItemSet(), &ItemSet::initPage);
//
// Main thread only.
#pragma once

#include <utility>

#include "engine/nodes/SGNode.h"

namespace ui {

struct SetUpMaker {
    template <class P>
    static P* make() {
        return setUpOrDrop(new P(), &P::setUp);
    }

    template <class P, class SetUp, class... Args>
    static P* setUpOrDrop(P* made, SetUp setUp, Args&&... args) {
        if (!(made->*setUp)(std::forward<Args>(args)...)) {
            made->release();
            return nullptr;
        }
        made->autorelease();
        return made;
    }

    template <class P, class SetUp, class... Args>
    static P* setUpKept(P* made, SetUp setUp, Args&&... args) {
        made->autorelease();
        (made->*setUp)(std::forward<Args>(args)...);
        return made;
    }
};

// Called through the node, so a window may keep its init() private: an
// init() of the node's signature overrides the node's whatever it says.
template <class P>
P* inited(P* made) {
    return SetUpMaker::setUpOrDrop(made, &sg2d::SGNode::init);
}

}  // namespace ui
