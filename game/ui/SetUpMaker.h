// The two-step making of a node whose constructor is private and whose
// set-up may fail: made with `new`, set up by its `setUp()` (or by the
// set-up member named, with its arguments), then autoreleased, or released
// and null when the set-up failed. A class made by `make` names SetUpMaker
// its friend; `setUpOrDrop` takes the node its own create has made.
//
//   static LBCapable* create() { return ui::SetUpMaker::make<LBCapable>(); }
//   return ui::SetUpMaker::setUpOrDrop(new TaskListLayer(), &TaskListLayer::init, kind);
//
// Main thread only.
#pragma once

#include <utility>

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
};

}  // namespace ui
