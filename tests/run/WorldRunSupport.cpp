/*
 * Starts the sample world for the run tests, then measures and handles what it shows. A session is
 * handed over only once the world has its user and the arrival has run on for 60 more frames. The
 * lookups walk live nodes and return borrowed pointers, while the drag feeds touches to the shared
 * view and advances the same session's frames between them.
 */
#include "tests/run/WorldRunSupport.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/platform/SGEGLView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/MenuController.h"
#include "game/ui/PopUpUI.h"
#include "game/world/GameWorld.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"

namespace runtest {

std::string sizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

int lumaAt(const Picture& p, int x, int y) {
    // Four bytes a pixel, row after row: in an 800-wide picture (3, 2) starts at byte 6412. An x
    // past the width would read from the next row.
    const size_t at = (size_t(y) * size_t(p.width) + size_t(x)) * 4;
    // The weights add up to 1000, so white stays 255 and pure green gives 149.
    return (p.rgba[at] * 299 + p.rgba[at + 1] * 587 + p.rgba[at + 2] * 114) / 1000;
}

std::unique_ptr<PlaySession> enterSampleWorldAt(int w, int h, const std::string& flags) {
    PlaySession::Options o;
    o.deterministic = true;
    o.width = w;
    o.height = h;
    auto play = std::make_unique<PlaySession>(o);
    enterSampleWorld(*play, flags);
    // A fatal assertion in the helper only returns from the helper, so the test's state is asked
    // before going on.
    if (::testing::Test::HasFatalFailure()) return nullptr;
    if (!play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200)) {
        ADD_FAILURE() << "the world at " << sizeName(w, h) << ": " << PlaySession::noticeText();
        return nullptr;
    }
    play->settle();
    play->frames(60);
    return play;
}

quorvel::PopUpUI* fullSizePopUp() {
    quorvel::PopUpUI* p = shownPopUp();
    return p != nullptr && !p->isClosed() && p->getPopScale() >= 1.0f ? p : nullptr;
}

sg2d::SGNode* withUserTag(sg2d::SGNode* node, int tag) {
    // A hidden node ends the search for its whole subtree, so a visible flag on a child alone is
    // not enough.
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node); c != nullptr && c->getUserTag() == tag) return node;
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (sg2d::SGNode* n = withUserTag(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), tag)) return n;
    }
    return nullptr;
}

void drag(PlaySession& play, const sg2d::SGPoint& from, const sg2d::SGPoint& to, int holdFrames, int settleFrames) {
    int ids[] = {1};
    float xs[] = {from.x}, ys[] = {from.y};
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    view.handleTouchesBegin(1, ids, xs, ys);
    play.frames(holdFrames);
    constexpr int kSteps = 12;
    // Counting from 1 to 12 makes the last move land on the target: from x 100 to 220 each step
    // adds 10.
    for (int i = 1; i <= kSteps; ++i) {
        xs[0] = from.x + (to.x - from.x) * float(i) / kSteps;
        ys[0] = from.y + (to.y - from.y) * float(i) / kSteps;
        view.handleTouchesMove(1, ids, xs, ys);
        play.frames(1);
    }
    view.handleTouchesEnd(1, ids, xs, ys);
    play.frames(settleFrames);
}

}  // namespace runtest
