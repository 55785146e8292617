// A guide step run over a feature window's own test bed: the guide switched
// on in res://system.ini with a plain global script, one guide file written
// and started, and the lit box read back from the drawn screen. For the
// windows' tests that check what a guide target finds in them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/SGNode.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace guidetest {

// Writes the switch, the global script and the guide, then starts it at
// step 1; null when it did not start.
inline quorvel::NewPlayerHelper* startGuideIn(qvtest::QVTestRoots& roots, const std::string& script) {
    const bool written = qvtest::QVTestTempDir::writeFile(roots.res("system.ini"), "[Switch]\nNewPlayerHelper=true\n") &&
                         qvtest::QVTestTempDir::writeFile(roots.res("new_player/new_player.ini"),
                                                          "[NewPlayerGlobal]\n[lvup]\n[Second]\nCover=\n[Text]\n") &&
                         qvtest::QVTestTempDir::writeFile(roots.res("new_player/w.ini"), script);
    EXPECT_TRUE(written);
    return written ? quorvel::NewPlayerHelper::startNamedGuide("w.ini", 1) : nullptr;
}

// The brightness (r + g + b) at the middle of a node as drawn.
inline int brightnessAt(sg2d::SGNode* node) {
    const sg2dtest::Box b = sg2dtest::boxOf(node);
    const sg2dtest::RGBA p = sg2dtest::readPixel(b.x + b.w / 2, b.y + b.h / 2);
    return int(p.r) + p.g + p.b;
}

// Where the player's finger lands on the middle of a node, in the view's
// coordinates (y down) of a screen `viewHeight` high.
inline sg2d::SGPoint viewPointOf(sg2d::SGNode* node, int viewHeight) {
    const sg2dtest::Box b = sg2dtest::boxOf(node);
    return sg2d::SGPoint(float(b.x + b.w / 2), float(viewHeight - (b.y + b.h / 2)));
}

}  // namespace guidetest
