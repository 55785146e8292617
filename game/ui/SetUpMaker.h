// The two-step making of a node whose constructor is private and whose
// set-up may fail: made with `new`, set up by its `setUp()`, then
// autoreleased, or released and null when the set-up failed. A class made
// this way names SetUpMaker its friend.
//
//   static LBCapable* create() { return ui::SetUpMaker::make<LBCapable>(); }
//
// Main thread only.
#pragma once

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

}  // namespace ui
